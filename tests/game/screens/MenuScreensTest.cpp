// The screens around the levels: the main menu's first-visit unlock and settings fold-out, the
// ways between the menu, help and level select, play resumed on entry, the music, and the
// sound and music switches.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TimeManager.h"
#include "game/flow/FlowFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "game/screens/UI_Conver.h"
#include "game/screens/UI_Help.h"
#include "game/screens/UI_LevelSelect.h"
#include "game/screens/UI_Setting.h"
#include "platform/base/KeyValueStore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ToggleButton.h"
#include "platform/testing/RecordingAudioBackend.h"

using namespace platform;
using platform::testing::RecordingAudioBackend;

namespace game_testing {
namespace {

// Makes each screen asleep, gives it its blocker and other references, wakes it, and then calls
// its button handlers directly instead of sending touches. What comes of it is read from the
// active scene, the store, the run state in MyGameManager, the play speed and a recording audio
// backend. Scene changes and music are checked after a stepped frame, while the state of a button,
// blocker or switch can be checked right after the call.
BoxCollider* Blocker() { return GameObject::Create("bg")->AddComponent<BoxCollider>(); }
ClickableItem* Item(const char* name) { return GameObject::Create(name)->AddComponent<ClickableItem>(); }
// Made asleep and woken once its references are set, as a scene file does.
UI_Conver* Menu() {
    GameObject* go = GameObject::Create("UI_Conver");
    go->SetActive(false);
    auto* menu = go->AddComponent<UI_Conver>();
    menu->uiSet = GameObject::Create("SettingsGroup");
    menu->bg = Blocker();
    go->SetActive(true);
    return menu;
}
// The settings fold along x only, from (0, 1, 1) to full size, so x alone tells how far they are
// open.
float SetScale(UI_Conver* m) { return m->uiSet->transform()->localScale().x; }

class Menus : public FlowTest {
protected:
    // The recorder is installed before a test makes its screen, so music begun in the screen's
    // first frame is caught.
    Menus() : audio(RecordingAudioBackend::Install()) {}
    RecordingAudioBackend& audio;
};

TEST_F(Menus, TheFirstVisitOfTheMenuUnlocksLevelOneAndALaterOneChangesNothing) {
    Menu();
    t.Step();
    // The default of -1 tells a missing key from a stored level.
    EXPECT_EQ(PlayerPrefs::GetInt("level", -1), 1);
    PlayerPrefs::SetInt("level", 7);
    // A second menu over the same store stands for a later visit; it must not put 7 back to 1.
    Menu();
    t.Step();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
}

TEST_F(Menus, TheMenuStartsWithItsSettingsFoldedItsBlockerOffAndTheMenuMusic) {
    UI_Conver* menu = Menu();
    t.Step();
    // Blocker() doesn't switch the collider off, so it is the menu that did.
    EXPECT_FALSE(menu->bg->enabled());
    EXPECT_EQ(menu->uiSet->transform()->localScale(), Vector3(0, 1, 1));
    EXPECT_TRUE(audio.IsPlaying("mainmenuBgm"));
}

TEST_F(Menus, TheSettingsUnfoldInAThirdOfASecondAndASecondPressTurnsThemBackFromWhereTheyStand) {
    UI_Conver* menu = Menu();
    t.Step();
    menu->PressSetBtn();
    // Seven frames of 0.05 s, just past the 0.3 s the unfolding takes.
    t.StepSeconds(0.35f, 0.05f);
    EXPECT_FLOAT_EQ(SetScale(menu), 1.0f);
    menu->PressSetBtn();
    // A third of the folding time, so the scale must be caught between its ends.
    t.StepSeconds(0.1f, 0.05f);
    const float partWay = SetScale(menu);
    EXPECT_GT(partWay, 0.0f);
    EXPECT_LT(partWay, 1.0f);
    menu->PressSetBtn();  // unfolds again from part way, over a full 0.3 s
    // At an even speed, 0.1 s of folding would be undone in 0.1 s. Still being short of 1 after
    // 0.2 s shows that the turn takes the full time again, however small the distance.
    t.StepSeconds(0.2f, 0.05f);
    EXPECT_LT(SetScale(menu), 1.0f);
    t.StepSeconds(0.15f, 0.05f);
    EXPECT_FLOAT_EQ(SetScale(menu), 1.0f);
    EXPECT_TRUE(menu->isShowSet);
}

struct WayOut {
    const char* name;
    // Makes the screen and calls the handler with no frame between, so the blocker's state
    // afterwards comes from waking and pressing alone.
    std::function<void(ClickableItem*, BoxCollider*)> press;
    const char* scene;
    // Whether the press has to leave the blocker enabled.
    bool blocks;
};

class MenuWayOut : public Menus, public ::testing::WithParamInterface<WayOut> {};

TEST_P(MenuWayOut, DisablesTheButtonLeavesAndBlocksFurtherTouches) {
    // Held in a Ref because the scene change destroys the button; a raw pointer would dangle at
    // the last check.
    Ref<ClickableItem> item(Item("Button"));
    GetParam().press(item.get(), Blocker());
    t.Step();
    EXPECT_EQ(Active(), GetParam().scene);
    EXPECT_FALSE(item) << "the button went with its scene";
}

TEST_P(MenuWayOut, BlocksTouchesOnlyWhereTheScreenHasABlocker) {
    ClickableItem* item = Item("Button");
    BoxCollider* blocker = Blocker();
    // Switched off first, so that finding it on can only come from the screen. No frame is
    // stepped, so both objects still exist when they are checked.
    blocker->enabled(false);
    GetParam().press(item, blocker);
    EXPECT_FALSE(item->enabled());
    EXPECT_EQ(blocker->enabled(), GetParam().blocks);
}

template <class Screen>
Screen* ScreenWith(BoxCollider* blocker) {
    GameObject* go = GameObject::Create("Screen");
    go->SetActive(false);
    auto* s = go->AddComponent<Screen>();
    // Lets one helper serve screens with and without a `bg` member; for those without, the blocker
    // passed in is ignored.
    if constexpr (requires { s->bg; }) s->bg = blocker;
    go->SetActive(true);
    return s;
}

// The lambdas run inside the test body. The values themselves are made before a fixture exists, so
// screens can't be created here directly.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuWayOut,
    ::testing::Values(
        WayOut{"MenuStart", [](ClickableItem* i, BoxCollider* b) { ScreenWith<UI_Conver>(b)->PressStartBtn(i); }, "LevelSelect", true},
        WayOut{"MenuHelp", [](ClickableItem* i, BoxCollider* b) { ScreenWith<UI_Conver>(b)->PressHelpBtn(i); }, "Help", true},
        WayOut{"HelpClose", [](ClickableItem* i, BoxCollider* b) { ScreenWith<UI_Help>(b)->CloseBtn(i); }, "Conver", true},
        WayOut{"LevelSelectBack", [](ClickableItem* i, BoxCollider* b) { ScreenWith<UI_LevelSelect>(b)->PressBackBtn(i); }, "Conver", false},
        WayOut{"PagedLevelSelectBack", [](ClickableItem* i, BoxCollider* b) { ScreenWith<UI_LevelSelect_new01>(b)->PressBackBtn(i); },
               "Conver", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct Entry {
    const char* name;
    std::function<void()> make;
    // False for the help screen, which must leave the play speed as it finds it.
    bool resumes;
};

class ScreenEntry : public Menus, public ::testing::WithParamInterface<Entry> {};

TEST_P(ScreenEntry, PlaysTheMenuMusicAndResumesStoppedPlayWhereTheScreenDoes) {
    TimeManager::scale(0.0f);
    // Lets the stop take hold first, so that a speed of 1 afterwards is the screen's doing.
    t.Step();
    GetParam().make();
    t.Step();
    EXPECT_EQ(TimeManager::scale(), GetParam().resumes ? 1.0f : 0.0f);
    EXPECT_TRUE(audio.IsPlaying("mainmenuBgm"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenEntry,
                         ::testing::Values(Entry{"Menu", [] { Menu(); }, true},
                                           Entry{"Help", [] { ScreenWith<UI_Help>(Blocker()); }, false},
                                           Entry{"LevelSelect", [] { ScreenWith<UI_LevelSelect>(nullptr); }, true},
                                           Entry{"PagedLevelSelect", [] { ScreenWith<UI_LevelSelect_new01>(Blocker()); }, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class Switches : public Menus {
protected:
    UI_Setting* Settings() {
        auto* s = GameObject::Create("UI_Setting")->AddComponent<UI_Setting>();
        return s;
    }
    static ToggleButton* Toggle(const char* name, bool on) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<ClickableItem>();
        auto* toggle = go->AddComponent<ToggleButton>();
        toggle->initialIsOn(on);
        return toggle;
    }
    // A settings panel whose toggles are bound to it, as the scene binds them.
    UI_Setting* Panel() {
        // The panel sleeps until its toggles are set and bound. Both toggles begin as on, so one
        // found off has been changed by the panel.
        GameObject* go = GameObject::Create("Panel");
        go->SetActive(false);
        auto* s = go->AddComponent<UI_Setting>();
        s->soundBtn = Toggle("Sound", true);
        s->musicBtn = Toggle("Music", true);
        // Bound before the panel wakes, so a toggle event raised while it takes over the run state
        // would reach the handler and the log. The first test below depends on this.
        s->soundBtn->OnToggle.AddListener(s, [s](ToggleButton* b) { s->PressSoundBtn(b); });
        s->musicBtn->OnToggle.AddListener(s, [s](ToggleButton* b) { s->PressMusicBtn(b); });
        go->SetActive(true);
        return s;
    }
    // Fetched once for each test. After ResetStatics() ask GetInstance() again, as the last test
    // does.
    MyGameManager* gm = MyGameManager::GetInstance();
};

// No frame is stepped: the panel must have copied the run state to its toggles by the time it is
// awake, without raising the events a press would raise.
TEST_F(Switches, StartFromTheRunStateWithoutCountingAsAPress) {
    gm->IsSoundOn = false;
    gm->IsBgmOn = true;
    UI_Setting* s = Panel();
    EXPECT_FALSE(s->soundBtn->IsOn());
    EXPECT_TRUE(s->musicBtn->IsOn());
    EXPECT_FALSE(t.log().Contains("False")) << "no press was reported";
}

TEST_F(Switches, SoundWritesTheRunStateAndTheLog) {
    UI_Setting* s = Panel();
    // Setting the toggle raises OnToggle, which leads to PressSoundBtn; the handler isn't called
    // directly.
    s->soundBtn->IsOn(false);
    EXPECT_FALSE(gm->IsSoundOn);
    EXPECT_TRUE(t.log().Contains("False"));
    s->soundBtn->IsOn(true);
    EXPECT_TRUE(gm->IsSoundOn);
    EXPECT_TRUE(t.log().Contains("True"));
}

TEST_F(Switches, MusicOffStopsTheMusicAtOnceAndOnPlaysTheMenuMusic) {
    UI_Setting* s = Panel();
    // The game's music is started on purpose: switching music back on must give the menu's, not
    // resume what was playing before.
    MySoundManager::GetInstance()->PlayBgm(MySoundManager::BgmType::GameBgm);
    t.Step();
    ASSERT_TRUE(audio.IsPlaying("gameBgm"));
    s->musicBtn->IsOn(false);
    t.Step();
    EXPECT_FALSE(gm->IsBgmOn);
    EXPECT_TRUE(audio.Playing().empty());
    s->musicBtn->IsOn(true);
    t.Step();
    EXPECT_TRUE(gm->IsBgmOn);
    EXPECT_TRUE(audio.IsPlaying("mainmenuBgm"));
}

TEST_F(Switches, AreNotKeptAcrossRuns) {
    UI_Setting* s = Panel();
    s->musicBtn->IsOn(false);
    s->soundBtn->IsOn(false);
    // Only the run state is dropped and the store stays, so a setting written there would still be
    // found by the last check.
    MyGameManager::ResetStatics();  // the next run
    EXPECT_TRUE(MyGameManager::GetInstance()->IsBgmOn);
    EXPECT_TRUE(MyGameManager::GetInstance()->IsSoundOn);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsBgmOn"));
}

}  // namespace
}  // namespace game_testing
