// The first-generation front end in its own scenes: the start screen's settings and buttons, the
// settings screen's switches and volume steps as they are saved, the level buttons' locks and
// stars, and the swipe pager of the level chooser and the help pages.

#include <gtest/gtest.h>

#include <string>

#include "game/classic/ChooseLevelControl.h"
#include "game/classic/HelpControl.h"
#include "game/classic/LevelButtonControl.h"
#include "game/classic/SettingControl.h"
#include "game/classic/StartSurfaceButtonControl.h"
#include "game/classic/StartSurfaceControl.h"
#include "game/classic/ClassicFixture.h"
#include "platform/base/Application.h"
#include "platform/base/KeyValueStore.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Find.h"

using namespace platform;

namespace game_testing {
namespace {

using FrontEnd = ClassicTest;

// Plays through the start screen, settings, level chooser and help pages in their real scenes,
// using simulated clicks, keys and pointer moves. Two stores carry state between scenes: GameData
// for the running game and PlayerPrefs for what is saved. Values a scene reads on opening must be
// written before Open. A click only requests the next scene, so tests step a frame or more before
// checking which one is active, and look objects up again after a change.
TEST_F(FrontEnd, AFirstStartTurnsSoundAndMusicOnAtFullVolume) {
    GameData::isOnSound = false;
    GameData::soundValue = 0.4f;
    Open("StartSurface");
    EXPECT_TRUE(GameData::isOnSound);
    EXPECT_TRUE(GameData::isOnBgm);
    EXPECT_FLOAT_EQ(GameData::soundValue, 1.0f);
    EXPECT_FLOAT_EQ(GameData::bgmValue, 1.0f);
    ASSERT_NE(Music(), nullptr);
    EXPECT_FALSE(Music()->mute());
    EXPECT_TRUE(audio.IsPlaying("mainmenuBgm"));
    EXPECT_TRUE(GameData::loadingOverlayTemplate) << "the start screen hands its loading overlay on";
}

struct SavedSwitch {
    const char* name;
    bool on;
    float stored;  // what the settings screen writes for volume 0.6
};

class SettingsAreSaved : public ClassicTest, public ::testing::WithParamInterface<SavedSwitch> {};

// The stored value carries the switch (volume + 1 while on); the volume itself is not restored.
TEST_P(SettingsAreSaved, AndReadBackByTheNextStart) {
    const SavedSwitch c = GetParam();
    Open("Setting");
    SettingControl* setting = Find<SettingControl>();
    // Set after the scene is open and before the switches are used, because the switches save
    // whatever volume GameData holds at that moment.
    GameData::soundValue = 0.6f;
    GameData::bgmValue = 0.6f;
    if (c.on) {
        setting->SetSoundStateOn();
        setting->SetBGMStateOn();
    } else {
        setting->SetSoundStateOff();
        setting->SetBGMStateOff();
    }
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundValue"), c.stored);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BgmValue"), c.stored);
    // Opening the start screen reads the stored number back: 1.6 means on and 0.6 means off. In
    // both cases the volume returns to 1.
    Open("StartSurface");
    EXPECT_EQ(GameData::isOnSound, c.on);
    EXPECT_EQ(GameData::isOnBgm, c.on);
    EXPECT_FLOAT_EQ(GameData::soundValue, 1.0f);
    EXPECT_FLOAT_EQ(GameData::bgmValue, 1.0f);
    EXPECT_EQ(Music()->mute(), !c.on);
}

INSTANTIATE_TEST_SUITE_P(Classic, SettingsAreSaved, ::testing::Values(SavedSwitch{"SwitchedOn", true, 1.6f}, SavedSwitch{"SwitchedOff", false, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrontEnd, TheSwitchesShowOnePictureOfEachPairAndMusicOffMutesTheCameraMusic) {
    Open("Setting");
    SettingControl* s = Find<SettingControl>();
    // A pair shows one picture by scaling the other to zero. Both objects stay in the scene.
    EXPECT_EQ(Scale(s->soundOn), Vector3::one());
    EXPECT_EQ(Scale(s->soundOff), Vector3::zero());
    // The visible "on" picture is the one to press, and pressing it switches the music off.
    Click(s->BgmOn);
    EXPECT_FALSE(GameData::isOnBgm);
    EXPECT_EQ(Scale(s->BgmOn), Vector3::zero());
    EXPECT_EQ(Scale(s->BgmOff), Vector3::one());
    EXPECT_TRUE(Music()->mute());
    Click(s->soundOn);
    EXPECT_FALSE(GameData::isOnSound);
    EXPECT_EQ(Scale(s->soundOff), Vector3::one());
    Click(s->b_Goback);
    // The click only asks for the scene. These frames let it open and read the saved switches,
    // which the checks below rely on.
    t.Step();
    t.Step();
    EXPECT_EQ(Active(), "StartSurface");
    EXPECT_FALSE(GameData::isOnSound) << "the start screen reads what was saved";
    EXPECT_TRUE(Music()->mute());
}

TEST_F(FrontEnd, AVolumeStepWhileSwitchedOffSwitchesOnFirstAndTheStepsStayWithinAFifthAndOne) {
    Open("Setting");
    SettingControl* s = Find<SettingControl>();
    s->SetSoundStateOff();
    // Stepping down while off first switches the sound on at 1.0 and then takes one step of 0.2.
    // That gives 0.8, stored as 1.8.
    s->DecreaseSound();
    EXPECT_TRUE(GameData::isOnSound);
    EXPECT_NEAR(GameData::soundValue, 0.8f, 1e-5f);
    EXPECT_NEAR(PlayerPrefs::GetFloat("SoundValue"), 1.8f, 1e-5f);
    // Three of these steps go from 0.8 to 0.2 and the other two must change nothing. On the way up
    // four steps reach 1.0 and the last two are held there.
    for (int i = 0; i < 5; ++i) s->DecreaseSound();
    EXPECT_NEAR(GameData::soundValue, 0.2f, 1e-5f);
    for (int i = 0; i < 6; ++i) s->IncreaseSound();
    EXPECT_NEAR(GameData::soundValue, 1.0f, 1e-5f);

    s->SetBGMStateOff();
    s->DecreaseBGM();
    EXPECT_TRUE(GameData::isOnBgm);
    // Unlike the sound volume, a music step is also checked on the audio source that is playing.
    EXPECT_NEAR(Music()->volume(), 0.8f, 1e-5f);
    EXPECT_NEAR(PlayerPrefs::GetFloat("BgmValue"), 1.8f, 1e-5f);
}

TEST_F(FrontEnd, StartPlaysTheStartSoundOverTheOpeningBoxThenOpensTheChooser) {
    Open("StartSurface");
    StartSurfaceControl* start = Find<StartSurfaceControl>();
    StartSurfaceButtonControl* box = Find<StartSurfaceButtonControl>();
    EXPECT_EQ(box->t_Pic->transform()->localScale(), Vector3::zero());
    Click(start->b_StartGame);
    // The press starts the sound once and stops the menu music at the same moment.
    EXPECT_EQ(audio.StartCount("start"), 1);
    EXPECT_FALSE(audio.IsPlaying("mainmenuBgm"));
    Wait(0.4f);
    EXPECT_EQ(box->t_txt->transform()->localScale(), Vector3::zero()) << "the box reveals half way through";
    Wait(0.7f);
    EXPECT_EQ(box->t_txt->transform()->localScale(), Vector3::one());
    // After 1.1 seconds the box is fully open but the scene has not changed. The chooser is there
    // only by 1.6 seconds.
    EXPECT_EQ(Active(), "StartSurface");
    Wait(0.5f);
    EXPECT_EQ(Active(), "ChooseLevel");
}

TEST_F(FrontEnd, WithSoundOffStartGoesStraightOn) {
    // A stored 1.0 is full volume with the switch off. Only a number above 1 counts as on, so this
    // value tests the border.
    PlayerPrefs::SetFloat("SoundValue", 1.0f);
    Open("StartSurface");
    Click(Find<StartSurfaceControl>()->b_StartGame);
    t.Step();
    t.Step();
    EXPECT_EQ(Active(), "ChooseLevel");
    EXPECT_EQ(audio.StartCount("start"), 0);
}

TEST_F(FrontEnd, TheStartScreensOtherButtons) {
    Open("StartSurface");
    // This button leaves a line in the log and no scene change, so the next click still finds the
    // start screen.
    Click(Find<StartSurfaceControl>()->b_MoreGame);
    EXPECT_TRUE(t.log().Contains("MoreGame"));
    Click(Find<StartSurfaceControl>()->b_Setting);
    t.Step();
    EXPECT_EQ(Active(), "Setting");
    EXPECT_TRUE(t.log().Contains("Setting"));
    Click(Find<SettingControl>()->b_Goback);
    t.Step();
    // The way back loaded the start screen anew, so its control has to be found again and a
    // pointer from before would be stale.
    Click(Find<StartSurfaceControl>()->b_Help);
    t.Step();
    EXPECT_EQ(Active(), "Help");
}

TEST_F(FrontEnd, TheSideButtonsFlyInWithinASecond) {
    // Loads the scene without Open, which would step a frame. The resting position has to be read
    // before the fly-in moves the button away from it.
    ASSERT_NE(SceneManager::LoadSceneImmediate("StartSurface"), nullptr);
    StartSurfaceControl* start = Find<StartSurfaceControl>();
    const Vector3 home = start->b_Help->transform()->position();
    t.Step();
    t.Step();
    const Vector3 early = start->b_Help->transform()->position();
    EXPECT_LT(early.x, home.x - 3.0f) << "help comes in from the left";
    EXPECT_GT(early.y, home.y + 2.0f);
    Wait(1.1f);
    EXPECT_LT((start->b_Help->transform()->position() - home).magnitude(), 1e-3f);
}

TEST_F(FrontEnd, OnAPhoneTheBackKeyLeavesTheChooserForTheStartScreen) {
    Open("ChooseLevel");
    // The key is held for one frame and then released. The extra frames give a scene change time
    // to happen, so staying on the chooser is a real result and not just an early look.
    platform::testing::PressKey(KeyCode::Escape);
    t.Step();
    platform::testing::ReleaseKey(KeyCode::Escape);
    t.Step();
    t.Step();
    EXPECT_EQ(Active(), "ChooseLevel") << "a desktop has no back key";
    // The same key sequence is repeated with only the platform changed, so the platform alone
    // explains the different outcome.
    Application::platform(RuntimePlatform::Android);
    platform::testing::PressKey(KeyCode::Escape);
    t.Step();
    platform::testing::ReleaseKey(KeyCode::Escape);
    t.Step();
    t.Step();
    EXPECT_EQ(Active(), "StartSurface");
    EXPECT_FALSE(GameData::isPC) << "the start screen knows it is on a phone";
}

// Grades as the win menu stored them: level 1 with three stars, level 2 with none.
class LevelButtons : public ClassicTest {
protected:
    // Runs before a test opens the chooser, so the buttons find these grades when they start.
    LevelButtons() {
        PlayerPrefs::SetInt("Level1", 3);
        PlayerPrefs::SetInt("Level2", 0);
    }
    // Searches inactive buttons too and returns null for an unknown level. Locked() and Enabled()
    // use the result unchecked, so they may only be asked about levels that have a button.
    static LevelButtonControl* Button(int level) {
        for (LevelButtonControl* b : FindObjectsOfType<LevelButtonControl>(true))
            if (b->level == level) return b;
        return nullptr;
    }
    // The lock counts as shown while its renderer is enabled. Whether the button takes presses is
    // a separate state, read by Enabled().
    static bool Locked(int level) { return Button(level)->lockLevel->GetComponent<MeshRenderer>()->enabled(); }
    static bool Enabled(int level) { return Button(level)->button->enabled(); }
};

TEST_F(LevelButtons, AWonLevelIsOpenWithItsStarsAndItsSuccessorNeedsAStar) {
    Open("ChooseLevel");
    ASSERT_NE(Button(20), nullptr) << "the chooser has a button for each of the 20 levels";
    EXPECT_FALSE(Locked(1));
    EXPECT_EQ(SpriteName(Button(1)->star3), "LightStar");
    EXPECT_FALSE(Locked(2)) << "any stored grade opens a level, 0 included";
    EXPECT_TRUE(Enabled(2));
    EXPECT_EQ(SpriteName(Button(2)->star1), "DarkStar");
    EXPECT_TRUE(Locked(3)) << "its predecessor was won without a star";
    EXPECT_FALSE(Enabled(3));
    EXPECT_TRUE(Locked(20));
}

TEST_F(LevelButtons, ADebugBuildOpensEveryButtonAndReadsItsOwnGrades) {
    GameData::isDebugVersioin = true;
    // Level 1 now has 2 under the debug key and 3 under the normal one. The dark third star below
    // proves that the debug build reads its own key.
    PlayerPrefs::SetInt("DebugLevel1", 2);
    Open("ChooseLevel");
    for (int level : {1, 3, 20}) {
        EXPECT_FALSE(Locked(level)) << level;
        EXPECT_TRUE(Enabled(level)) << level;
    }
    EXPECT_EQ(SpriteName(Button(1)->star2), "LightStar");
    EXPECT_EQ(SpriteName(Button(1)->star3), "DarkStar");
}

TEST_F(LevelButtons, APressShowsTheLoadingOverlayAndOpensTheLevelSceneTwoSecondsLater) {
    Open("ChooseLevel");
    Click(Button(2)->button);
    // The level number is set by the press itself, long before the scene changes.
    EXPECT_EQ(GameData::currentLevel, 2);
    EXPECT_NE(GameObject::Find("ClassicLoading(Clone)"), nullptr);
    // Together with the 0.2 seconds below this brackets the delay: still the chooser at 1.9
    // seconds, the level by 2.1.
    Wait(1.9f);
    EXPECT_EQ(Active(), "ChooseLevel");
    Wait(0.2f);
    EXPECT_EQ(Active(), "LoadLevelScene");
}

TEST_F(LevelButtons, ALockedButtonTakesNoPress) {
    Open("ChooseLevel");
    Click(Button(5)->button);
    // Longer than the two-second delay, so a level that had been started would be open by now.
    Wait(2.5f);
    EXPECT_EQ(Active(), "ChooseLevel");
    EXPECT_EQ(GameData::currentLevel, 1);
}

// The pager follows the pointer over the empty band under the level buttons.
class Pager : public ClassicTest {
protected:
    // The frame after the press lets the pager record where the pointer went down. Without it the
    // move that follows would count as the starting point.
    void Press(float x, float y = 60.0f) {
        platform::testing::MoveMouse(Vector2(x, y));
        platform::testing::PressMouse();
        t.Step(1.0f / 30.0f);
    }
    // The pointer jumps to its new place at once and then rests there. The waiting time alone
    // decides whether the gesture is a quick flick or a slow drag.
    void DragTo(float x, float seconds, float y = 60.0f) {
        platform::testing::MoveMouse(Vector2(x, y));
        Wait(seconds);
    }
    void Release() {
        platform::testing::ReleaseMouse();
        t.Step(1.0f / 30.0f);
    }
    void Swipe(float from, float to, float seconds, float y = 60.0f) {
        Press(from, y);
        DragTo(to, seconds, y);
        Release();
    }
    // One page is 12.8 units wide, which is the 1280-pixel screen at 100 pixels to the unit, so
    // page n rests at -12.8 * n.
    static float PagesX(SwipePager* p) { return p->pagesParent->transform()->position().x; }
};

TEST_F(Pager, AQuickFlickTurnsOnePageAndLightsItsDot) {
    Open("ChooseLevel");
    ChooseLevelControl* chooser = Find<ChooseLevelControl>();
    Swipe(900, 700, 0.1f);  // two units to the left
    // Two units are far less than half a page, so it is the speed that turns the page here and not
    // the distance.
    EXPECT_EQ(chooser->currentPage, 1);
    EXPECT_EQ(SpriteName(chooser->dots[1]), "LightDot");
    EXPECT_EQ(SpriteName(chooser->dots[0]), "DarkDot");
    Wait(0.25f);
    EXPECT_NEAR(PagesX(chooser), -12.8f, 1e-3f);
}

TEST_F(Pager, ASlowDragSnapsToTheNearestPageAtOnce) {
    Open("ChooseLevel");
    ChooseLevelControl* chooser = Find<ChooseLevelControl>();
    // The same distance as the flick above but over half a second. That is too slow to turn the
    // page, and two units are nearer to page 0.
    Swipe(900, 700, 0.5f);
    EXPECT_EQ(chooser->currentPage, 0);
    EXPECT_NEAR(PagesX(chooser), 0.0f, 1e-4f);
    // Nine units are past the half-way mark of 6.4, so the second page is now the closer one.
    Swipe(1000, 100, 0.5f);  // nine units: the second page is nearer the middle
    EXPECT_EQ(chooser->currentPage, 1);
    EXPECT_NEAR(PagesX(chooser), -12.8f, 1e-4f);
}

// Level 1's button stands at (200, 490) on the screen.
TEST_F(Pager, ASwipeThatBeginsOnALevelButtonStartsNoLevelButATapDoes) {
    Open("ChooseLevel");
    ChooseLevelControl* chooser = Find<ChooseLevelControl>();
    // Begins on the button and moves 1.5 units. The wait below outlasts the loading delay, so a
    // press that had slipped through would show.
    Swipe(250, 100, 0.1f, 490);
    EXPECT_EQ(chooser->currentPage, 1);
    Wait(2.5f);
    EXPECT_EQ(Active(), "ChooseLevel");
    Swipe(100, 300, 0.1f, 490);
    // Lets the slide finish, so that level 1's button is back in its place before the tap.
    Wait(0.3f);
    EXPECT_EQ(chooser->currentPage, 0);
    // Five pixels of movement still count as a tap. The wait then covers the two-second delay
    // before the level opens.
    Swipe(200, 205, 0.1f, 490);
    Wait(2.2f);
    EXPECT_EQ(Active(), "LoadLevelScene");
    EXPECT_EQ(GameData::currentLevel, 1);
}

TEST_F(Pager, FlicksPastTheEndsStayOnTheEndPages) {
    Open("HelpPages");
    HelpControl* help = Find<HelpControl>();
    // A flick to the right on the first page asks for a page before it, and the pager must come
    // back to 0.
    Swipe(500, 700, 0.1f);
    Wait(0.25f);
    EXPECT_EQ(help->currentPage, 0);
    EXPECT_NEAR(PagesX(help), 0.0f, 1e-3f);
    // Two of these flicks reach the last page and the third has nowhere to go. The pages therefore
    // rest at 2 * -12.8 = -25.6.
    for (int i = 0; i < 3; ++i) {
        Swipe(900, 700, 0.1f);
        Wait(0.25f);
    }
    EXPECT_EQ(help->currentPage, 2) << "three pages of help";
    EXPECT_NEAR(PagesX(help), -25.6f, 1e-3f);
    Click(help->b_Goback);
    t.Step();
    EXPECT_EQ(Active(), "StartSurface");
}

}  // namespace
}  // namespace game_testing
