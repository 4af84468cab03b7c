// The front end as a player sees it, drawn through OpenGL on the offscreen driver at 1280 x 720:
// the splash's two logos, the main menu (with its switches unfolded and with the daily bonus
// window), the level select, the help screen and the exit dialog, over the menu and over a
// level. The pictures are kept under <build>/screenshots for a person to look at; a few pixels
// that matter are checked.

#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "game/flow/CheckExitGame.h"
#include "game/flow/MyGameManager.h"
#include "game/screens/UI_Conver.h"
#include "platform/backend/GlFixture.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/LocalTime.h"
#include "platform/device/InputTesting.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/SceneManager.h"

using namespace platform;

namespace {

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

class FrontEndShot : public platform::testing::GlFixture {
protected:
    FrontEndShot() : GlFixture(RegisterGameTypes, kShotWidth, kShotHeight) {
        game_testing::UseGameAssets();
        SceneManager::LoadBuildList();
    }
    void Open(const std::string& scene) { ASSERT_NE(SceneManager::LoadSceneImmediate(scene), nullptr); }
    void Run(float seconds) { t.StepSeconds(seconds, 1.0f / 30.0f); }
    // A pixel in 1280 x 720 screen pixels from the top-left corner, as a person reads a picture.
    static Color Pixel(const Texture2D& shot, int x, int yFromTop) { return shot.GetPixel(x, kShotHeight - 1 - yFromTop); }
    static float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3.0f; }
};

TEST_F(FrontEndShot, TheSplashShowsTheStudioThenTheGame) {
    if (!window) return;
    PlayerPrefs::SetInt("hasStartUpBefore", 1);
    Open("Splash");
    Run(1.0f);
    Texture2D* studio = Frame();
    Keep(*studio, "front-splash-studio");
    EXPECT_GT(Brightness(Pixel(*studio, 20, 20)), 0.9f) << "a light background";
    Run(1.8f);
    Texture2D* game = Frame();
    Keep(*game, "front-splash-game");
    EXPECT_NE(Pixel(*studio, 300, 340), Pixel(*game, 300, 340)) << "the second logo has taken the first one's place";
}

TEST_F(FrontEndShot, TheMainMenu) {
    if (!window) return;
    PlayerPrefs::SetInt("NowDay", static_cast<int>(LocalTime::Now().DaysSinceEpoch()));  // no daily bonus today
    Open("Conver");
    Run(0.5f);
    Texture2D* menu = Frame();
    Keep(*menu, "front-main-menu");
    const Color play = Pixel(*menu, 870, 335);
    EXPECT_GT(play.g, play.r) << "the green PLAY button";
    EXPECT_GT(play.g, play.b);
    FindObjectOfType<UI_Conver>()->PressSetBtn();
    Run(0.5f);
    Keep(*Frame(), "front-main-menu-settings");
}

TEST_F(FrontEndShot, TheMainMenuGreetsWithTheDailyBonus) {
    if (!window) return;
    Open("Conver");
    Run(2.6f);
    Texture2D* daily = Frame();
    Keep(*daily, "front-daily-bonus");
    EXPECT_LT(Brightness(Pixel(*daily, 30, 690)), 0.45f) << "the screen darkens behind the window";
}

TEST_F(FrontEndShot, TheLevelSelectWithStarsAndLocks) {
    if (!window) return;
    PlayerPrefs::SetInt("level", 6);
    PlayerPrefs::SetInt("levelGainStar1", 3);
    PlayerPrefs::SetInt("levelGainStar2", 2);
    PlayerPrefs::SetInt("levelGainStar3", 1);
    Open("LevelSelect");
    Run(0.5f);
    Texture2D* select = Frame();
    Keep(*select, "front-level-select");
    // Level 1 (open, top left) against level 8 (locked, bottom right).
    EXPECT_GT(Brightness(Pixel(*select, 265, 240)), Brightness(Pixel(*select, 1015, 465)) + 0.1f);
}

TEST_F(FrontEndShot, TheHelpScreen) {
    if (!window) return;
    Open("Help");
    Run(0.5f);
    Keep(*Frame(), "front-help");
}

TEST_F(FrontEndShot, TheExitDialogOverTheMenu) {
    if (!window) return;
    PlayerPrefs::SetInt("NowDay", static_cast<int>(LocalTime::Now().DaysSinceEpoch()));
    Open("Conver");
    Run(0.3f);
    platform::testing::PressKey(KeyCode::Escape);
    t.Step();
    platform::testing::ReleaseKey(KeyCode::Escape);
    Run(0.3f);
    ASSERT_NE(FindObjectOfType<CheckExitGame>()->dialog(), nullptr);
    Texture2D* dialog = Frame();
    Keep(*dialog, "front-exit-dialog");
    EXPECT_LT(Brightness(Pixel(*dialog, 20, 20)), 0.5f) << "the menu is shaded behind the dialog";
}

TEST_F(FrontEndShot, TheExitDialogOverALevel) {
    if (!window) return;
    MyGameManager::GetInstance()->curLevel = 1;
    Open("LevelAll");
    game_testing::PhysicsSeconds(t, 1.0f);
    platform::testing::PressKey(KeyCode::Escape);
    t.Step();
    platform::testing::ReleaseKey(KeyCode::Escape);
    Run(0.3f);
    Texture2D* dialog = Frame();
    Keep(*dialog, "front-exit-dialog-in-level");
    const Color yes = Pixel(*dialog, 480, 390);
    EXPECT_GT(yes.r, yes.g + 0.2f) << "the red YES button over the level's display";
}

}  // namespace
