/*
 * Checks the manager that owns the game's time scale, and the freezer component that takes locks
 * on it. Callers write a requested scale and take or release locks by holder object. While a lock
 * is held the manager reads 0 and keeps the request for later; the engine's own scale follows on
 * the next step. Tests therefore compare the manager's reading, the engine's scale and the log
 * before and after each step. The manager is a singleton, so creation, survival across scenes and
 * removal of duplicates are covered too.
 */
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/TimeFreezer.h"
#include "core/TimeManager.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

class TimeManagerTest : public ::testing::Test {
protected:
    TestWorld t{RegisterCoreTypes};
    // Counts the correction lines the manager writes when it finds the engine's scale off.
    // Searching backwards from position 0 can match only at the start of a line, so this is a
    // prefix test.
    std::size_t FixLines() {
        std::size_t n = 0;
        for (auto& line : t.log().Lines()) n += line.rfind("Fix TimeSale :", 0) == 0;
        return n;
    }
};

TEST_F(TimeManagerTest, LockReadsZeroAtOnceEngineFollowsNextFrame) {
    TimeManager::scale(1.0f);
    t.Step();
    GameObject* holder = GameObject::Create("holder");
    TimeManager::FreezeTime(holder);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    EXPECT_EQ(Time::timeScale(), 1.0f) << "taking a lock does not touch the engine at once";
    t.Step();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(FixLines(), 0u) << "locked frames force 0 without a line";
}

TEST_F(TimeManagerTest, RequestedScaleWaitsForTheLastLock) {
    GameObject* holder = GameObject::Create("holder");
    TimeManager::FreezeTime(holder);
    t.Step();
    // A scale written under a lock is only remembered. The manager goes on reading 0 until the
    // release, then reads 1 at once, and the engine gets it on the next step. That step finds 0
    // where 1 is due, hence the correction line.
    TimeManager::scale(1.0f);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    t.Step();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    TimeManager::UnFreezeTime(holder);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    t.Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(t.log().Contains("Fix TimeSale :1", LogLevel::Info));
}

TEST_F(TimeManagerTest, WritingTheScaleAppliesAtOnceAndLogsNothing) {
    TimeManager::scale(1.0f);
    t.Step();
    TimeManager::scale(1.0f);
    // With no lock held the write goes straight to the engine, so the following step finds both
    // equal and has nothing to correct.
    TimeManager::scale(0.5f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    t.Step();
    EXPECT_EQ(FixLines(), 0u);
}

TEST_F(TimeManagerTest, ScaleChangedBehindItsBackIsPutRightWithALine) {
    TimeManager::scale(0.5f);
    // Writing to the engine directly bypasses the manager. Its request of 0.5 wins on the next
    // step, and the line names the restored value, not the 2 it replaced.
    Time::timeScale(2.0f);
    t.Step();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(t.log().Contains("Fix TimeSale :0.5"));
}

TEST_F(TimeManagerTest, FreezeThresholdIsOneThousandth) {
    struct Case { float requested; bool frozen; };
    // The limit is inclusive: 0.001 counts as frozen and 0.0011 does not. No lock is taken here,
    // so a low requested scale alone is enough to read as frozen.
    for (Case c : {Case{0.001f, true}, Case{0.0011f, false}, Case{0.0f, true}, Case{1.0f, false}}) {
        TimeManager::scale(c.requested);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.frozen) << c.requested;
    }
}

TEST_F(TimeManagerTest, ReleaseBeforeAnyManagerCreatesNone) {
    GameObject* holder = GameObject::Create("holder");
    // A release must not go through the accessor that creates a manager, or merely cleaning up
    // would leave a new one behind.
    TimeManager::UnFreezeTime(holder);
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<TimeManager>().empty());
}

TEST_F(TimeManagerTest, LocksAreNotCountedAndDestroyedHoldersArePruned) {
    GameObject* a = GameObject::Create("a");
    TimeManager::FreezeTime(a);
    // Holders form a set, so freezing twice with one holder needs just one release. Callers that
    // need nested locks must use separate holder objects.
    TimeManager::FreezeTime(a);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);
    TimeManager::UnFreezeTime(a);
    EXPECT_EQ(TimeManager::scale(), TimeManager::Instance()->preTimeScale);

    GameObject* b = GameObject::Create("b");
    TimeManager::FreezeTime(b);
    t.Step();
    // The holder dies without releasing its lock, and its entry stays until a step prunes it. The
    // pruning step still runs frozen, so the count is already 0 while the engine remains at 0 for
    // that frame.
    Object::DestroyImmediate(b);
    EXPECT_EQ(TimeManager::scale(), 0.0f) << "an unpruned dead holder still counts";
    t.Step();  // prunes
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    t.Step();  // the requested scale returns one frame later
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, CreatedManagerSurvivesLoadsAndTakesTheEngineScale) {
    // A new manager adopts the engine's current scale as its request, so creating one does not
    // change the speed of the game. The second half repeats this with 0.75 to show that neither
    // the old request nor old locks pass to a replacement.
    Time::timeScale(0.25f);
    TimeManager* m = TimeManager::GetInstance();
    EXPECT_EQ(m->preTimeScale, 0.25f);
    EXPECT_EQ(m->gameObject()->name(), "TimeManager");
    EXPECT_EQ(m->gameObject()->scene()->name(), "DontDestroyOnLoad");
    SceneManager::RegisterScene("Other", [](Scene&) { return true; });
    SceneManager::LoadSceneImmediate("Other");
    EXPECT_EQ(TimeManager::UnSafeInstance(), m);
    SceneManager::UnregisterScene("Other");

    Object::DestroyImmediate(m->gameObject());
    Time::timeScale(0.75f);
    TimeManager* fresh = TimeManager::GetInstance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->preTimeScale, 0.75f);
    EXPECT_EQ(fresh->lockTimeFreezeItemsCount(), 0);
}

TEST_F(TimeManagerTest, SecondManagerInASceneDestroysItsOwnObject) {
    SceneManager::RegisterScene("Two", [](Scene&) {
        GameObject::Create("first")->AddComponent<TimeManager>();
        GameObject::Create("second")->AddComponent<TimeManager>();
        return true;
    });
    SceneManager::LoadSceneImmediate("Two");
    TimeManager* first = TimeManager::UnSafeInstance();
    ASSERT_NE(first, nullptr);
    auto all = FindObjectsOfType<TimeManager>();
    ASSERT_EQ(all.size(), 2u);
    // Picks the duplicate by comparing with the instance, so the test does not depend on the order
    // in which the search returns them.
    TimeManager* second = all[0] == first ? all[1] : all[0];
    // The duplicate is only marked during the load and still turns up in the search. Its object is
    // gone after the next step, which the Ref taken below can observe.
    EXPECT_TRUE(second->WillBeDestroyed());
    Ref<GameObject> secondObject(second->gameObject());
    t.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(TimeManager::UnSafeInstance(), first);
    EXPECT_EQ(first->gameObject()->name(), "TimeManager");
    SceneManager::UnregisterScene("Two");
}

TEST_F(TimeManagerTest, SearchPicksTheFirstFoundAndDestroysTheOthers) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<TimeManager>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<TimeManager>();
    Ref<GameObject> rb(b);
    TimeManager::instance.Reset();  // lost track of the manager: the next access searches
    TimeManager* found = TimeManager::GetInstance();
    ASSERT_NE(found, nullptr);
    // Destruction of the surplus manager is deferred, so the count is right only after a step.
    t.Step();
    EXPECT_EQ(FindObjectsOfType<TimeManager>().size(), 1u);
    EXPECT_EQ(TimeManager::GetInstance(), found);
}

struct KeywordCase {
    std::string scene;
    std::vector<std::string> keywords;
    bool matches;
};

// Has no world of its own, unlike the fixture above, so the test body creates one for each
// parameter.
class TimeFreezerKeywords : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(TimeFreezerKeywords, MatchesTheActiveSceneIgnoringCase) {
    TestWorld t(RegisterCoreTypes);
    const KeywordCase& c = GetParam();
    SceneManager::RegisterScene(c.scene, [](Scene&) { return true; });
    SceneManager::LoadSceneImmediate(c.scene);
    GameObject* go = GameObject::Create("f");
    // Enabling is what checks the keywords and takes the lock, so the object stays inactive until
    // they are set. CheckSceneKeywords can be asked directly before that.
    go->SetActive(false);
    auto* f = go->AddComponent<TimeFreezer>();
    f->freezeTimeSceneKeywords = c.keywords;
    EXPECT_EQ(f->CheckSceneKeywords(), c.matches);
    go->SetActive(true);
    EXPECT_EQ(TimeManager::scale() == 0.0f, c.matches) << "enabling takes a lock only on a match";
    SceneManager::UnregisterScene(c.scene);
}

// A keyword may match any part of the scene name, and one hit in the list is enough: "load"
// matches "Loading" although "x" does not. An empty list never matches. The index in the generated
// name keeps names unique, as "Menu" occurs three times.
INSTANTIATE_TEST_SUITE_P(Keywords, TimeFreezerKeywords,
                         ::testing::Values(KeywordCase{"LevelSelect", {"level"}, true}, KeywordCase{"LevelAll", {"LEVEL"}, true},
                                           KeywordCase{"levelall", {"LeVeL"}, true}, KeywordCase{"Menu", {"level"}, false},
                                           KeywordCase{"Menu", {""}, true}, KeywordCase{"Menu", {}, false},
                                           KeywordCase{"Loading", {"x", "load"}, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index) + "_" + info.param.scene; });

TEST_F(TimeManagerTest, FreezerSwitchesAreIndependent) {
    GameObject* go = GameObject::Create("f");
    go->SetActive(false);
    auto* f = go->AddComponent<TimeFreezer>();
    f->alwaysFreeze = true;
    go->SetActive(true);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    go->SetActive(false);
    EXPECT_EQ(TimeManager::scale(), 0.0f) << "without alwaysUnFreeze the lock stays on disable";
    // The lock left by the disable has to be released by hand before the second switch is tried,
    // or the last check would not start from an unlocked state.
    f->UnFreezeTime();
    EXPECT_NE(TimeManager::scale(), 0.0f);

    f->alwaysUnFreeze = true;
    // alwaysFreeze is still on, so enabling takes the lock again and this time disabling gives it
    // back.
    go->SetActive(true);
    go->SetActive(false);
    EXPECT_NE(TimeManager::scale(), 0.0f);

    // Two freezers on one object share one lock.
    GameObject* shared = GameObject::Create("shared");
    shared->AddComponent<TimeFreezer>()->FreezeTime();
    shared->AddComponent<TimeFreezer>()->FreezeTime();
    // The lock is held by the game object and not by the component, so releasing through either
    // freezer would free both.
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);
}

}  // namespace
