// The back key and the exit dialog: when the key opens the dialog, when it is ignored, what each
// of the dialog's three buttons does and counts, and that it leaves a level's clock running.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TimeManager.h"
#include "game/GameFixture.h"
#include "game/flow/CheckExitGame.h"
#include "game/flow/ExitGame.h"
#include "game/level/LevelFixture.h"
#include "outreach/OutreachManagers.h"
#include "outreach/PromotMoregames.h"
#include "outreach/PromotMoreGamesList.h"
#include "platform/base/Application.h"
#include "platform/base/KeyValueStore.h"
#include "platform/device/InputTesting.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/device/LinkOpener.h"

using namespace platform;

namespace game_testing {
namespace {

// CheckExitGame watches the key and opens a copy of the template it holds, so the fixture supplies
// a bare object with ExitGame on it. A test makes a watcher, presses the key and looks at the
// dialogs, the stored counters and the log.
class BackKey : public GameTest {
protected:
    BackKey() {
        Resources::RegisterTemplate("Test/ExitGame", [] {
            GameObject* dialog = GameObject::Create("ExitGameTemplate");
            dialog->AddComponent<ExitGame>();
            return dialog;
        });
    }
    // Registrations outlast a single test, so the template and both scene names are taken out here
    // for every test, including those that registered no scene.
    ~BackKey() override {
        Resources::Unregister("Test/ExitGame");
        SceneManager::UnregisterScene("Loading");
        SceneManager::UnregisterScene("Conver");
    }

    // Without a template the watcher's field is left as it was made, which is the case for the
    // error path.
    CheckExitGame* Watcher(bool withTemplate = true) {
        auto* w = GameObject::Create("Watcher")->AddComponent<CheckExitGame>();
        if (withTemplate) w->exitGameTemplate = Resources::Load<GameObject>("Test/ExitGame");
        return w;
    }
    // The key is down for one frame and up for the next, so a second Back() counts as a new press
    // and not as a key still held.
    void Back() {
        platform::testing::PressKey(KeyCode::Escape);
        t.Step();
        platform::testing::ReleaseKey(KeyCode::Escape);
        t.Step();
    }
    // A closed dialog may still be found until its destruction is carried out, so objects waiting
    // for that are not counted.
    static std::size_t Dialogs() {
        std::size_t n = 0;
        for (ExitGame* d : FindObjectsOfType<ExitGame>()) n += d->gameObject()->IsDestroyPending() ? 0 : 1;
        return n;
    }
    // The request shows only in the log, so this text must match the logged line exactly, down to
    // "False" and "True" with capitals.
    bool AskedForInterstitial() { return t.log().Contains("ShowInterstitialAdByCheckAllAdTypes -> ignoreMoreGameList False -> menu \"\" -> reward in place True"); }
};

TEST_F(BackKey, OpensOneDialogNamedExitGameAfterAskingForAnInterstitial) {
    CheckExitGame* w = Watcher();
    Back();
    ASSERT_NE(w->dialog(), nullptr);
    EXPECT_EQ(w->dialog()->name(), "ExitGame");
    EXPECT_TRUE(AskedForInterstitial());
    // The "{0}" is part of the stored key as it stands; a number filled in there would name
    // another entry.
    EXPECT_TRUE((PlayerPrefs::GetInt("exit page display times {0}") > 0));
    Back();
    EXPECT_EQ(Dialogs(), 1u) << "a second back key while the dialog is open does nothing";
}

TEST_F(BackKey, AsksForNoInterstitialWhenSwitchedOff) {
    Watcher()->showAdaBeforeDialog = false;
    Back();
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_FALSE(AskedForInterstitial());
}

TEST_F(BackKey, WithoutADialogTemplateLogsAndOpensNothing) {
    Watcher(false);
    Back();
    EXPECT_EQ(Dialogs(), 0u);
    // The line begins with the name of the watcher's object, so it changes if Watcher() names it
    // otherwise.
    EXPECT_TRUE(t.log().Contains("Watcher --> Null ExitGame Prefab", LogLevel::Error));
}

// The arrangement is kept as a function because parameters are built before the fixture exists;
// run inside the test, its scenes and objects belong to that test's world.
struct Ignored {
    const char* name;
    std::function<void()> arrange;
};

class BackKeyIgnored : public BackKey, public ::testing::WithParamInterface<Ignored> {};

TEST_P(BackKeyIgnored, OpensNothing) {
    // This runs before the watcher is made, since loading a scene would take an earlier watcher
    // away with the old one.
    GetParam().arrange();
    CheckExitGame* w = Watcher();
    Back();
    EXPECT_EQ(w->dialog(), nullptr);
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_FALSE(AskedForInterstitial());
}

INSTANTIATE_TEST_SUITE_P(
    While, BackKeyIgnored,
    ::testing::Values(
        Ignored{"TheLoadingSceneIsUp",
                [] {
                    // Returning true counts as a successful load of an empty scene; the name alone
                    // is what the back key rule looks at.
                    SceneManager::RegisterScene("Loading", [](Scene&) { return true; });
                    SceneManager::LoadSceneImmediate("Loading");
                }},
        Ignored{"TheMoreGamesWindowShows",
                [] {
                    // A manager that never starts, so it keeps the window it is given.
                    GameObject* holder = GameObject::Create("OutreachManagers");
                    // The holder is switched off before the component is added, because a
                    // component added to an active object can wake at once.
                    holder->SetActive(false);
                    auto* manager = holder->AddComponent<Outreach::OutreachManagers>();
                    manager->currentPromotMoregames = GameObject::Create("PromotMoregames")->AddComponent<Outreach::PromotMoregames>();
                }},
        Ignored{"TheMoreGamesPageShows",
                [] {
                    auto* page = Outreach::PromotMoreGamesList::Instance();
                    page->readyToShow(true);
                    page->ShowAndCheckRightNow(nullptr, nullptr);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// A registered empty scene under another name shows that the Loading case is decided by the name
// and not by a scene having been loaded.
TEST_F(BackKey, OtherScenesOpenTheDialog) {
    SceneManager::RegisterScene("Conver", [](Scene&) { return true; });
    SceneManager::LoadSceneImmediate("Conver");
    Watcher();
    Back();
    EXPECT_EQ(Dialogs(), 1u);
}

TEST_F(BackKey, NoClosesTheDialogAndTheNextBackKeyOpensANewOne) {
    CheckExitGame* w = Watcher();
    Back();
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    Ref<GameObject> first(w->dialog());
    first->GetComponent<ExitGame>()->No();
    // Destruction is put off to the end of the frame, so the dialog is gone only after this step.
    t.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE((PlayerPrefs::GetInt("exit page close tap times {0}") > 0));
    EXPECT_FALSE(Application::quitRequested());
    Back();
    EXPECT_NE(w->dialog(), nullptr);
    EXPECT_EQ(Dialogs(), 1u);
}

TEST_F(BackKey, YesCountsAndQuits) {
    CheckExitGame* w = Watcher();
    Back();
    // No step follows: the counter, the log line and the quit request are all in place when Yes()
    // returns.
    w->dialog()->GetComponent<ExitGame>()->Yes();
    EXPECT_TRUE((PlayerPrefs::GetInt("exit page exit tap times {0}") > 0));
    EXPECT_TRUE(t.log().Contains("ExitGame.QuitGame"));
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(BackKey, MoreGamesCountsOpensTheMoreGamesDialogAndCloses) {
    CheckExitGame* w = Watcher();
    Back();
    Ref<GameObject> dialog(w->dialog());
    auto* exit = dialog->GetComponent<ExitGame>();
    // With this flag set, the button leads to the publisher's store page, which the recorded link
    // below confirms.
    exit->moreGamesPublisherPageFlag = true;
    exit->ShowMoreGame();
    t.Step();
    EXPECT_TRUE((PlayerPrefs::GetInt("exit page moregames tap times {0}") > 0));
    EXPECT_EQ(LinkOpener::opened(), std::vector<std::string>{"market://search?q=pub:Pallix Games"}) << "the publisher's page";
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(Application::quitRequested());
}

}  // namespace
}  // namespace game_testing

namespace game_testing {
namespace {

// Here the level scene brings its own CheckExitGame, so the dialog is tested over real play and
// not with a watcher made by hand.
class ExitInLevel : public LevelTest {};

// Kept as the game had it: the dialog does not stop play, so the level's clock runs on behind it.
TEST_F(ExitInLevel, TheDialogOverALevelLeavesItsClockRunning) {
    ASSERT_NE(OpenLevel(1), nullptr);
    Seconds(1.5f);
    // The time left is kept as a whole number, so three seconds pass below to be sure that it has
    // dropped.
    const int before = Game()->residueGameTime;
    platform::testing::PressKey(KeyCode::Escape);
    Steps(1);
    platform::testing::ReleaseKey(KeyCode::Escape);
    Seconds(3.0f);
    // The dialog must still be open after the wait, or a falling clock would say nothing about
    // play behind it.
    ASSERT_NE(FindObjectOfType<CheckExitGame>()->dialog(), nullptr);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_LT(Game()->residueGameTime, before);
}

}  // namespace
}  // namespace game_testing
