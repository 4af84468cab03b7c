// Booting a level in the game scene: the level template by the current level, the vehicle from
// the level table, the level start counted and an interstitial asked for, the display's first
// frame; and the pedals, selectors and pause button acting on the driven vehicle.

#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "game/level/LevelFixture.h"
#include "game/screens/UI_Pause.h"
#include "game/vehicle/PanCtrl.h"
#include "platform/runtime/Find.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/SpriteButton.h"
#include "platform/testing/RecordingAudioBackend.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace game_testing {
namespace {

// Opens levels through the fixture and checks the state found on the first frame, then calls the
// display's own handlers and reads the result from the driven Car. OpenLevel has to come before
// the handlers, as it supplies the display and the vehicle; what a boot is meant to reset or have
// recorded is prepared before it. The handlers write the car's motor, steer and handbrake inputs
// and the game manager's drag flag.
class LevelBoot : public LevelTest {};

TEST_F(LevelBoot, EachLevelBootsWithTheVehicleItsTableNames) {
    for (int level : {1, 2}) {
        // Set to half speed before each boot, so the scale of 1 found afterwards shows that
        // opening the level resets it.
        TimeManager::scale(0.5f);
        UI_Game* ui = OpenLevel(level);
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(Driven(), nullptr);
        EXPECT_EQ(Driven()->gameObject()->tag(), level == 1 ? "Car" : "Car02");
        EXPECT_EQ(TimeManager::scale(), 1.0f);
        EXPECT_TRUE(t.log().Contains("PlayLevel" + std::to_string(level)));
        EXPECT_TRUE(t.log().Contains("ShowInterstitialAdByCheckAllAdTypes"));
    }
}

TEST_F(LevelBoot, TheFirstFramePlaysTheMusicHidesTheBarsAndSelectsDrive) {
    // Installed before the level opens, or the start of the music would go unrecorded.
    auto& audio = platform::testing::RecordingAudioBackend::Install();
    UI_Game* ui = OpenLevel(1);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(audio.IsPlaying("gameBgm"));
    for (Image* i : {ui->progressBar.get(), ui->p_img.get(), ui->p_bg.get(), ui->progressBar02.get(), ui->p_img02.get(), ui->p_bg02.get()}) {
        ASSERT_NE(i, nullptr);
        EXPECT_FALSE(i->gameObject()->activeSelf()) << i->gameObject()->name();
    }
    EXPECT_TRUE(ui->isDriveSelected());
    EXPECT_EQ(ui->DBtn->GetComponent<BaseSprite>()->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(ui->RBtn->GetComponent<BaseSprite>()->color(), Color(0.6f, 0.6f, 0.6f, 0.6f));
    EXPECT_EQ(ui->gasButton->GetComponent<BaseSprite>()->color(), Color(1, 1, 1, 0.6f));
}

TEST_F(LevelBoot, AMissingLevelTemplateGoesBackToTheLevelSelect) {
    OpenLevel(25);  // the game has 24 levels
    EXPECT_TRUE(t.log().Contains("there is no level template at the resource path \"Level/Level25\"", LogLevel::Error));
    // The boot does not jump straight to the level select: the Loading scene is active, with the
    // destination in loadingSceneName.
    EXPECT_EQ(Game()->loadingSceneName, "LevelSelect");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
}

TEST_F(LevelBoot, GasDrivesOrReversesAsSelectedAndNothingWhileControlIsOff) {
    UI_Game* ui = OpenLevel(1);
    ASSERT_NE(ui, nullptr);
    Car* car = Driven();
    SpriteButton* gas = ui->gasButton.get();
    ui->OnGasBtnDown02(gas);
    EXPECT_EQ(car->motorInput(), 1.0f);
    EXPECT_FALSE(Game()->SliderTouchIsActive);
    EXPECT_EQ(gas->GetComponent<BaseSprite>()->color(), Color(1, 1, 1, 1));
    ui->OnGasBtnUp02(gas);
    EXPECT_EQ(car->motorInput(), 0.0f);
    EXPECT_TRUE(Game()->SliderTouchIsActive);
    ui->PressRBtn();
    ui->OnGasBtnDown02(gas);
    EXPECT_EQ(car->motorInput(), -1.0f);
    ui->OnGasBtnUp02(gas);

    // The release above left the motor input at 0, so 0 after the next press means the press was
    // ignored. The back and brake pedals act even without control.
    Game()->isCanControll = false;
    ui->OnGasBtnDown02(gas);
    EXPECT_EQ(car->motorInput(), 0.0f) << "the gas pedal waits for control";
    ui->OnBackBtnDown02(gas);
    EXPECT_EQ(car->motorInput(), -1.0f) << "the back pedal does not";
    ui->OnBreakBtnDown02(ui->breakeButton.get());
    EXPECT_TRUE(car->handBrakeInput());
    ui->OnBreakBtnUp02(ui->breakeButton.get());
    EXPECT_FALSE(car->handBrakeInput());
}

TEST_F(LevelBoot, TheWheelSteersTheVehicle) {
    UI_Game* ui = OpenLevel(1);
    ASSERT_NE(ui, nullptr);
    ui->pan->angle = 135.0f;  // half of its lock to the left
    // Called by hand so that the display reads the angle at once. 135 is 45 past the centre at 90,
    // out of a lock of 90, which gives a steer of -0.5, left being negative.
    ui->Update();
    EXPECT_FLOAT_EQ(Driven()->steerInput(), -0.5f);
}

TEST_F(LevelBoot, ThePauseButtonAsksForAnInterstitialAndOpensThePauseScreen) {
    UI_Game* ui = OpenLevel(1);
    ASSERT_NE(ui, nullptr);
    // Booting has already logged the same request, so the log is emptied to prove that the pause
    // button makes its own.
    t.log().Clear();
    ui->PressPauseBtn();
    EXPECT_TRUE(t.log().Contains("ShowInterstitialAdByCheckAllAdTypes"));
    EXPECT_FALSE(Game()->SliderTouchIsActive);
    EXPECT_NE(FindObjectOfType<UI_Pause>(), nullptr);
}

}  // namespace
}  // namespace game_testing
