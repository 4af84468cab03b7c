// The first generation's in-level menus in its level scene: the parking goal that declares the
// win, the win menu's stars, sounds, buttons and stored grade, the game-over menu and the pause
// menu on its toggle.

#include <gtest/gtest.h>

#include <string>

#include "game/classic/ClassicFixture.h"
#include "game/classic/GameOverMenu.h"
#include "game/classic/GameWinMenu.h"
#include "game/classic/StopMenu.h"
#include "game/classic/StopStage.h"
#include "game/level/StopCube.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Quaternion.h"
#include "platform/sprite2d/ToggleButton.h"

using namespace platform;
using platform::testing::AudioEvent;

namespace game_testing {
namespace {

// Each test starts with the level scene open and then stages the end of play through GameData's
// statics and a placed truck instead of driving. Park only prepares the goal; nothing is decided
// until a frame runs, so a t.Step() or Wait() has to follow it.
class InLevel : public ClassicTest {
protected:
    void SetUp() override { Open("LoadLevelScene"); }
    // The truck has stood in both gates for over a second, facing `yaw` degrees off the space.
    void Park(float yaw) {
        // The yaw is added to the space's own heading, so the cases hold however the scene turns
        // it. With the space at 90, a yaw of 340 gives 430, the same heading as 70.
        StopStage* stage = Find<StopStage>();
        GameObject* truck = GameObject::Create("Truck");
        truck->transform()->rotation(Quaternion::Euler(0.0f, stage->transform()->eulerAngles().y + yaw, 0.0f));
        for (StopCube* gate : {stage->cube1.get(), stage->cube2.get()}) {
            // Both gates get the same truck and a time already past one second, so a win needs
            // neither physics contacts nor waiting.
            gate->time = 1.1f;
            gate->hitObject = truck;
        }
    }
    static float StarScale(const Ref<GameObject>& star) { return star->transform()->localScale().x; }
    std::vector<float> StarPitches() const {
        std::vector<float> pitches;
        for (const AudioEvent& e : audio.Starts("showStar")) pitches.push_back(e.pitch);
        return pitches;
    }
};

// The name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores. A turn to the left is written as 360 minus the angle.
struct Heading {
    const char* name;
    float yaw;
    bool wins;
};

class ParkingHeading : public InLevel, public ::testing::WithParamInterface<Heading> {};

// Both sides of the 0/360 seam count; exactly 20 degrees off either way does not.
TEST_P(ParkingHeading, DecidesTheWin) {
    Park(GetParam().yaw);
    t.Step();
    EXPECT_EQ(Find<StopStage>()->winOver, GetParam().wins);
    EXPECT_EQ(GameData::isWin, GetParam().wins);
    EXPECT_EQ(GameData::isStop, GetParam().wins);
    EXPECT_EQ(Find<GameWinMenu>() != nullptr, GetParam().wins);
}

// 340.5 is 360 - 19.5, which is 19.5 degrees to the left and wins; 340 is a full 20 to the left
// and fails just as 20 does.
INSTANTIATE_TEST_SUITE_P(Classic, ParkingHeading,
                         ::testing::Values(Heading{"Straight", 0.0f, true}, Heading{"NineteenRight", 19.5f, true},
                                           Heading{"TwentyRight", 20.0f, false}, Heading{"TwentyLeft", 340.0f, false},
                                           Heading{"NineteenLeft", 340.5f, true}, Heading{"Across", 90.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InLevel, TheWinMenuOpensOnceUnderTheInterfaceRoot) {
    Park(0.0f);
    t.Step();
    // The truck still stands in the gates during this frame, so a goal that fired again would add
    // a second menu here.
    t.Step();
    auto menus = FindObjectsOfType<GameWinMenu>(true);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->transform()->parent()->gameObject()->tag(), "UIManager");
}

// The game time is left alone, which here earns grade 3. At about 0.85 s only the first star has
// begun, by 2.45 s all three are full, and the buttons, held back for the 2.4 s of showtime, are
// up by 2.75 s.
TEST_F(InLevel, AFastWinShowsThreeStarsWithRisingSoundsThenTheButtons) {
    Park(0.0f);
    t.Step();
    GameWinMenu* win = Find<GameWinMenu>();
    // The menu appears in the first step; this one gives it a frame of its own before its hidden
    // parts and the stored grade are read.
    t.Step();
    EXPECT_EQ(StarScale(win->s1), 0.0f);
    // Hidden means x and y at zero while z stays 1, so the comparison is with (0, 0, 1) and not
    // with a zero vector.
    EXPECT_EQ(win->nextButton->transform()->localScale(), Vector3(0, 0, 1));
    EXPECT_EQ(PlayerPrefs::GetInt("Level1", -1), 3);
    Wait(0.85f);
    EXPECT_GT(StarScale(win->s1), 0.0f) << "the first star pops in at 0.8 s";
    EXPECT_EQ(StarScale(win->s2), 0.0f);
    Wait(1.6f);
    EXPECT_NEAR(StarScale(win->s3), 1.0f, 0.05f);
    EXPECT_EQ(StarPitches(), (std::vector<float>{1.0f, 1.2f, 1.6f}));
    EXPECT_FLOAT_EQ(win->showtime, 2.4f);
    Wait(0.3f);
    EXPECT_NEAR(win->nextButton->transform()->localScale().x, 1.0f, 0.05f);
    EXPECT_EQ(audio.StartCount("winJingle"), 1);
}

TEST_F(InLevel, ASlowWinShowsNoStarBringsTheButtonsAtOnceAndKeepsABetterGrade) {
    // Three seconds left is under the five that the lowest star needs, so the grade is 0. With no
    // stars to show, the buttons need not wait and are full within 0.3 s.
    GameData::gameTime = 3.0f;
    // The better grade has to be stored before the win, because the menu writes its own grade soon
    // after it opens.
    PlayerPrefs::SetInt("Level1", 2);
    Park(0.0f);
    t.Step();
    GameWinMenu* win = Find<GameWinMenu>();
    Wait(0.3f);
    EXPECT_NEAR(win->resetButton->transform()->localScale().x, 1.0f, 0.05f);
    EXPECT_EQ(StarScale(win->s1), 0.0f);
    EXPECT_TRUE(StarPitches().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Level1"), 2) << "a lower grade never replaces a better one";
}

TEST_F(InLevel, AWinWithoutAStarStoresGradeZero) {
    GameData::gameTime = 3.0f;
    Park(0.0f);
    t.Step();
    t.Step();
    // The default of -1 tells a stored grade of 0 from no entry at all; a default of 0 would pass
    // even if nothing were written.
    EXPECT_EQ(PlayerPrefs::GetInt("Level1", -1), 0);
}

TEST_F(InLevel, StarSoundsFollowTheSoundSwitchAndTheJingleTheMusicSwitch) {
    GameData::isOnBgm = false;
    Park(0.0f);
    // This outlasts the 2.4 s star show and the growth of the buttons, so the later tests use the
    // same wait before they click one.
    Wait(2.8f);
    EXPECT_EQ(StarPitches().size(), 3u);
    EXPECT_EQ(audio.StartCount("winJingle"), 0);
}

TEST_F(InLevel, NextLevelClearsTheFlagsAndOpensTheLevelSceneAfterTheLoadingOverlay) {
    Open("ChooseLevel");  // which hands the loading overlay on
    Open("LoadLevelScene");
    Park(0.0f);
    Wait(2.8f);
    Click(Find<GameWinMenu>()->nextButton);
    EXPECT_EQ(GameData::currentLevel, 2);
    EXPECT_FALSE(GameData::isWin);
    EXPECT_FALSE(GameData::isStop);
    EXPECT_NE(GameObject::Find("ClassicLoading(Clone)"), nullptr);
    Wait(1.3f);
    EXPECT_EQ(Active(), "LoadLevelScene");
    // The scene has the same name before and after the load, so the vanished win menu is what
    // shows that the level was really opened anew.
    EXPECT_EQ(Find<GameWinMenu>(), nullptr) << "a fresh level";
}

TEST_F(InLevel, NextLevelAfterTheLastOpensTheChooser) {
    // Level 20 is the last one here, so the next-level button has nowhere to go but the chooser.
    GameData::currentLevel = 20;
    Park(0.0f);
    Wait(2.8f);
    Click(Find<GameWinMenu>()->nextButton);
    Wait(1.5f);
    EXPECT_EQ(Active(), "ChooseLevel");
}

TEST_F(InLevel, RetryAndTheChooserFromTheWinMenu) {
    Park(0.0f);
    Wait(2.8f);
    Click(Find<GameWinMenu>()->resetButton);
    // Retry loads within one step, unlike the next-level button, which first shows its overlay.
    t.Step();
    EXPECT_EQ(Active(), "LoadLevelScene");
    EXPECT_FALSE(GameData::isStop);
    EXPECT_EQ(Find<GameWinMenu>(), nullptr);
    // The reload took the first truck and its gates with it, so the new stage has to be parked in
    // again.
    Park(0.0f);
    Wait(2.8f);
    Click(Find<GameWinMenu>()->chooseButton);
    t.Step();
    EXPECT_EQ(Active(), "ChooseLevel");
}

TEST_F(InLevel, TimeUpShowsTheGameOverMenuOnceStopsPlayAndPlaysItsJingle) {
    // This menu is in the scene from the start, scaled to nothing, whereas the win menu does not
    // exist until the win.
    GameOverMenu* over = Find<GameOverMenu>();
    EXPECT_EQ(over->transform()->localScale(), Vector3(0, 0, 1));
    GameData::gameTime = 0.0f;
    t.Step();
    EXPECT_TRUE(over->isOn);
    EXPECT_TRUE(GameData::isGameOver);
    EXPECT_TRUE(GameData::isStop);
    // The jingle comes about half a second after the menu: still silent at 0.4 s, heard once by
    // 0.6 s.
    Wait(0.4f);
    EXPECT_EQ(audio.StartCount("gameOver"), 0);
    Wait(0.2f);
    EXPECT_EQ(audio.StartCount("gameOver"), 1);
    EXPECT_NEAR(over->transform()->localScale().x, 1.0f, 0.05f);
    Wait(1.0f);
    EXPECT_EQ(audio.StartCount("gameOver"), 1) << "it comes up once";
    Click(over->retryButton);
    t.Step();
    EXPECT_FALSE(GameData::isGameOver);
    EXPECT_FALSE(GameData::isStop);
    EXPECT_EQ(Active(), "LoadLevelScene");
}

TEST_F(InLevel, WithMusicOffTheGameOverJingleStaysSilent) {
    GameData::isOnBgm = false;
    // Raising the flag by hand opens the menu too, so it does not depend on the clock reaching
    // zero.
    GameData::isGameOver = true;
    Wait(1.0f);
    EXPECT_TRUE(Find<GameOverMenu>()->isOn);
    EXPECT_EQ(audio.StartCount("gameOver"), 0);
}

TEST_F(InLevel, TheGoalWinsOnce) {
    Park(0.0f);
    t.Step();
    GameData::isGameOver = true;
    Park(0.0f);
    Wait(0.5f);
    EXPECT_EQ(FindObjectsOfType<GameWinMenu>(true).size(), 1u) << "the goal wins once";
}

TEST_F(InLevel, ThePauseToggleBringsUpThePauseMenuAndContinueTakesItAway) {
    StopMenu* pause = Find<StopMenu>();
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    ToggleButton* toggle = pause->stopButton.get();
    // The click goes through the toggle's ClickableItem, so the toggle changes state and calls its
    // listeners as it does for a player.
    toggle->GetComponent<ClickableItem>()->SimulateClick();
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    EXPECT_TRUE(GameData::isStop);
    Wait(0.4f);
    EXPECT_EQ(pause->transform()->localScale(), Vector3::one());
    Click(pause->continueButton);
    // The toggle is on while play runs and off while paused, so Continue must switch it back or
    // the next click would not pause.
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_FALSE(GameData::isStop);
    // The menu was hidden by Continue, so it is paused again to bring the back button up.
    toggle->GetComponent<ClickableItem>()->SimulateClick();
    Click(pause->backButton);
    t.Step();
    EXPECT_EQ(Active(), "StartSurface");
}

}  // namespace
}  // namespace game_testing
