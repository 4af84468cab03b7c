/*
 * Checks how scenes are loaded: from a build list or a registered function, at once, at the end of
 * a frame, or in the background over several frames. Loads change nothing visible until the world
 * is stepped, so the tests drive a TestWorld frame by frame and look at the active scene, the
 * object lookups and the log between steps. Background loads hand back a shared operation whose
 * progress, completion and failure are followed the same way. The build list and registrations are
 * static state of SceneManager, so they are set up before each test and reset after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ByNameFixtures.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneLoadQueue.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using namespace platform::testing;

namespace {

class SceneLoading : public ::testing::Test {
protected:
    // The world t already exists here, because members are built before SetUp runs. The journal is
    // shared between tests, so it is emptied to make later comparisons see only this test's names.
    void SetUp() override {
        UseTestAssets();
        WakeJournal().clear();
        ASSERT_TRUE(SceneManager::LoadBuildList());
    }
    // Runs while t is still alive, since fixture members are destroyed after TearDown. Without the
    // reset, a scene registered by one test, such as "Code", could leak into the next.
    void TearDown() override { SceneManager::ResetRegistrations(); }
    std::vector<std::string> RootNames(Scene* s) {
        std::vector<std::string> out;
        for (GameObject* g : s->GetRootGameObjects()) out.push_back(g->name());
        return out;
    }
    TestWorld t{RegisterByNameTypes};
};

TEST_F(SceneLoading, TheBuildListNamesScenesInOrder) {
    EXPECT_EQ(SceneManager::buildList(), (std::vector<std::string>{"Start", "Level", "Broken"}));
    EXPECT_EQ(SceneManager::BuildIndexOf("Level"), 1);
    EXPECT_EQ(SceneManager::ScenePathOf("Level"), "Scenes/LevelScene.json");
    EXPECT_TRUE(SceneManager::HasScene("Start"));
    EXPECT_FALSE(SceneManager::HasScene("Nowhere"));
}

// A list that cannot be loaded returns false and leaves the previous one in place, which is why
// the count is still the three scenes loaded by SetUp after each bad file.
TEST_F(SceneLoading, AMalformedBuildListIsOneErrorAndChangesNothing) {
    EXPECT_FALSE(SceneManager::LoadBuildList("BadBuildList.json"));
    EXPECT_EQ(t.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(t.log().Contains("Build list \"BadBuildList.json\" is malformed at scenes[1].name", LogLevel::Error));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_FALSE(SceneManager::LoadBuildList("Missing.json"));
    t.log().Clear();
    EXPECT_FALSE(SceneManager::LoadBuildList("OverflowBuildList.json")) << "a number out of range is malformed JSON too";
    EXPECT_TRUE(t.log().Contains("Build list \"OverflowBuildList.json\" is malformed: at line 1, column 48: number overflow",
                                 LogLevel::Error));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
}

TEST_F(SceneLoading, AListedSceneWhoseFileIsMissingSaysSo) {
    // "Gone" is listed but has no file, while "Elsewhere" is not listed at all; the two mistakes
    // get different messages.
    SceneManager::SetBuildList({"Start", "Gone"});
    EXPECT_EQ(SceneManager::LoadSceneImmediate("Gone"), nullptr);
    EXPECT_TRUE(t.log().Contains("Scene 'Gone' couldn't be loaded because its file \"Scenes/Gone.json\" is missing", LogLevel::Error));
    // A missing file is found at the call, so no operation is returned. A file that exists but
    // cannot be parsed does return one, which fails in a later frame.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Gone"), nullptr);
    SceneManager::LoadScene("Elsewhere");
    EXPECT_TRUE(t.log().Contains("Scene 'Elsewhere' couldn't be loaded because it has not been added to the build settings", LogLevel::Error));
}

// A background load that fails, whatever the reason, reports failure and the loads behind it go on.
TEST_F(SceneLoading, AFailedBackgroundLoadLetsTheQueueGoOn) {
    // The failing scene is queued first, so the good one can only finish if the failure releases
    // the queue.
    SceneManager::SetBuildList({"Overflow", "Start"});
    auto bad = SceneManager::LoadSceneAsync("Overflow");
    auto good = SceneManager::LoadSceneAsync("Start");
    ASSERT_NE(bad, nullptr);
    ASSERT_NE(good, nullptr);
    t.StepFrames(10);
    EXPECT_TRUE(bad->isDone());
    EXPECT_TRUE(bad->failed());
    EXPECT_TRUE(good->isDone());
    EXPECT_FALSE(good->failed());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
    EXPECT_TRUE(t.log().Contains("Data file \"Scenes/Overflow.json\" is malformed: at line 1, column 19: number overflow", LogLevel::Error));
}

TEST_F(SceneLoading, ByNameOrIndexAtTheEndOfTheFrameAndAdditively) {
    std::vector<std::string> loaded;
    t.world().sceneLoaded.Add([&](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
    GameObject* keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the loads below,
    // where a raw pointer could not.
    Ref<GameObject> keep(keeper);

    SceneManager::LoadScene(0);
    EXPECT_TRUE(loaded.empty()) << "a plain load waits for the end of the frame";
    t.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    EXPECT_EQ(RootNames(&SceneManager::GetActiveScene()), (std::vector<std::string>{"Root", "Loose"}));

    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    t.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start") << "an additive load leaves the active scene";
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    ASSERT_NE(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("LevelRoot")->GetComponent<Crate>()->label, "level scene");

    // This is a single load of a scene that is already present additively. Both loaded scenes are
    // dropped and "Level" is loaded afresh, so the count falls from 2 to 1 and "Level" appears
    // twice in the recorded list.
    SceneManager::LoadScene("Level");
    t.Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    EXPECT_TRUE(keep) << "objects kept across loads stay";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "Level", "Level"}));

    // The list has three scenes, so valid indices are 0 to 2. The unknown name and index 7 log one
    // error each.
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(7);
    EXPECT_EQ(t.log().Count(LogLevel::Error), 2u);
}

// The operation is taken by value because a coroutine copies its parameters into its frame, which
// keeps it alive while suspended. The steps vector is only pointed to and must outlive the
// routine.
Routine AwaitLoad(std::shared_ptr<AsyncOperation> op, std::vector<std::string>* steps) {
    co_await op;
    steps->push_back("resumed, done=" + std::string(op->isDone() ? "yes" : "no"));
}

class Waiter : public Behaviour {
    PLATFORM_OBJECT_NAMED(Waiter, Behaviour, "Test.LoadWaiter")
};

TEST_F(SceneLoading, ABackgroundLoadHeldAtNineTenthsThenActivated) {
    GameObject* host = GameObject::Create("Host");
    // The load of "Start" replaces the current scene. A host left in that scene would be destroyed
    // with it, and the waiting routine could not resume.
    Object::DontDestroyOnLoad(host);
    auto* waiter = host->AddComponent<Waiter>();

    auto op = SceneManager::LoadSceneAsync("Start");
    ASSERT_NE(op, nullptr);
    // Activation is turned off before the first step, so the load has no frame in which it could
    // go through.
    op->allowSceneActivation(false);
    int completions = 0;
    op->completed.Add([&](AsyncOperation& o) {
        ++completions;
        EXPECT_TRUE(o.isDone());
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start") << "the scene is in place when completion is told";
    });
    std::vector<std::string> steps;
    waiter->StartCoroutine(AwaitLoad(op, &steps));
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);

    t.StepFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f) << "prepared, and held";
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    EXPECT_EQ(GameObject::Find("Root"), nullptr) << "nothing of the scene is visible yet";
    EXPECT_TRUE(WakeJournal().empty()) << "nor awake";
    EXPECT_TRUE(steps.empty());

    op->allowSceneActivation(true);
    t.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
    EXPECT_NE(GameObject::Find("Root"), nullptr);
    EXPECT_EQ(WakeJournal(), (std::vector<std::string>{"Root", "First"}));
    t.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"resumed, done=yes"})) << "a routine waiting on it resumes the frame after";

    int late = 0;
    op->OnCompleted([&](AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "a listener added once done is told at once";
}

TEST_F(SceneLoading, DataScenesArePreparedOverSeveralFrames) {
    // Four objects, two steps each, at three objects a frame.
    t.world().System<SceneLoadQueue>().objectsPerFrame = 3;
    auto op = SceneManager::LoadSceneAsync("Start", LoadSceneMode::Additive);
    std::vector<float> progress;
    // The work is 4 × 2 = 8 units. The first frame does 3 (0.9 × 3/8), the second reaches 6 (0.9 ×
    // 6/8), and the third does the last 2 and activates, giving 1. The limit of 4 stops the loop
    // if the load never finishes.
    for (int i = 0; i < 4 && !op->isDone(); ++i) {
        t.Step();
        progress.push_back(op->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.9f * 3 / 8, 0.9f * 6 / 8, 1.0f}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "") << "additive";
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(SceneLoading, LoadsRunInOrderAndAHeldOneHoldsTheRest) {
    // A scene can be built by a function instead of a data file. It loads by name without being in
    // the build list, and returning true reports success.
    SceneManager::RegisterScene("Code", [](Scene&) {
        GameObject::Create("FromCode");
        return true;
    });
    auto first = SceneManager::LoadSceneAsync("Code", LoadSceneMode::Additive);
    auto second = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // Only the first load is held, yet the second stays at 0 because it is not started until the
    // one ahead of it is through.
    first->allowSceneActivation(false);
    t.StepFrames(4);
    EXPECT_FLOAT_EQ(first->progress(), 0.9f);
    EXPECT_FLOAT_EQ(second->progress(), 0.0f);
    first->allowSceneActivation(true);
    t.StepFrames(3);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_NE(GameObject::Find("FromCode"), nullptr);
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
}

TEST_F(SceneLoading, ABackgroundLoadThatCannotBeReadFailsCleanly) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(12), nullptr);
    EXPECT_EQ(t.log().Count(LogLevel::Error), 2u);

    t.log().Clear();
    // Counted before the load so that the comparison below shows that a failed load leaves no
    // objects behind.
    const std::size_t live = ObjectTable::Instance().LiveCount();
    auto op = SceneManager::LoadSceneAsync("Broken");
    ASSERT_NE(op, nullptr);
    t.StepFrames(3);
    // A failed operation is also done, with progress short of 1, so isDone alone does not mean
    // that the scene was loaded.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_LT(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "") << "the running scene stays";
    EXPECT_EQ(ObjectTable::Instance().LiveCount(), live);
    EXPECT_EQ(t.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(t.log().Contains("Data file \"Scenes/Broken.json\" is malformed", LogLevel::Error));
}

// This test does not use the fixture, because the world has to end inside the test body, while a
// prepared load is still held. The count is taken before the world exists, so it also covers the
// world's own objects. Only the shared operation survives the inner scope, and it stays not done.
TEST(SceneLoadingTeardown, AWorldEndingMidLoadFreesThePreparedObjects) {
    const std::size_t live = ObjectTable::Instance().LiveCount();
    std::shared_ptr<AsyncOperation> op;
    {
        TestWorld w{RegisterByNameTypes};
        UseTestAssets();
        ASSERT_TRUE(SceneManager::LoadBuildList());
        op = SceneManager::LoadSceneAsync("Start");
        op->allowSceneActivation(false);
        w.StepFrames(2);
        EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    }
    SceneManager::ResetRegistrations();
    EXPECT_EQ(ObjectTable::Instance().LiveCount(), live);
    EXPECT_FALSE(op->isDone()) << "the handle outlives the world harmlessly";
}

}  // namespace
