/*
 * Pins down when behaviours are called: on creation, activation, each frame, destruction,
 * application notices and scene loads. Recorder components write each callback into a shared
 * journal, prefixed with their label, and the tests compare the lines gathered since the last
 * Take. Steps of length 0 run a frame without a fixed update, which keeps those lists short. The
 * scene tests register builder functions by name and check that objects wake after a successful
 * build and not at all after a failed one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::Journal;
using platform::testing::Quiet;
using platform::testing::Recorder;
using platform::testing::TestWorld;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    // Copies the journal and empties it, so each expectation covers just what happened since the
    // previous call. Calling it without using the result discards setup lines.
    std::vector<std::string> Take() {
        auto out = Journal();
        Journal().clear();
        return out;
    }
    TestWorld t;
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
    // One fixed step is 0.02 s long, so this frame owes exactly one FixedUpdate, which comes after
    // Start and before Update.
    t.Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    t.Step(0.0f);  // no fixed step owed
    EXPECT_EQ(Take(), (Lines{"r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // Elsewhere AddComponent runs Awake before it returns; on an inactive object it must wait.
    auto* r = go->AddComponent<Recorder>();
    t.Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
    // Disabled after waking but before the first frame, so Start is still owed when the behaviour
    // is enabled again. Awake is not repeated.
    r->enabled(false);
    EXPECT_EQ(Take(), (Lines{"r.OnDisable"}));
    t.Step();
    EXPECT_TRUE(Take().empty()) << "a disabled behaviour neither starts nor updates";
    r->enabled(true);
    t.Step(0.0f);
    EXPECT_EQ(Take(), (Lines{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ParentDeactivationReachesChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>()->label = "c";
    Take();
    parent->SetActive(false);
    // The child's own switch stays on while the parent holds it inactive, which is why turning the
    // parent on again is enough to enable it.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Take(), (Lines{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.OnEnable"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameDestroyImmediateDoesNot) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>()->label = "a";
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>()->label = "b";
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    Ref<GameObject> ra(a), rb(b);
    t.Step(0.0f);
    Take();

    // Marks the object only. In the next step a still gets Update and LateUpdate beside b, and its
    // OnDisable and OnDestroy come last.
    Object::Destroy(a);
    EXPECT_TRUE(ra) << "still there until the frame ends";
    t.Step(0.0f);
    EXPECT_FALSE(ra);
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}))
        << "a destroyed object still takes part in the rest of its frame";

    Object::DestroyImmediate(b);
    EXPECT_FALSE(rb);
    EXPECT_EQ(Take(), (Lines{"b.OnDisable", "b.OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestroyRunsOnScaledTime) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    Object::Destroy(a, 1.0f);
    // At scale 0 the two stepped seconds add nothing to the delay. Back at scale 1, 0.9 s is still
    // short of the 1 s asked for, and another 0.2 s makes 1.1 s and passes it.
    Time::timeScale(0.0f);
    t.StepSeconds(2.0f, 0.1f);
    EXPECT_TRUE(ra) << "no game time has passed";
    Time::timeScale(1.0f);
    t.StepSeconds(0.9f, 0.1f);
    EXPECT_TRUE(ra);
    t.StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(ra);
}

TEST_F(Lifecycle, ThrowingCallbackIsLoggedWithItsObjectAndTheFrameGoesOn) {
    GameObject* bad = GameObject::Create("Troublemaker");
    bad->AddComponent<Recorder>()->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    GameObject* good = GameObject::Create("good");
    good->AddComponent<Recorder>()->label = "g";
    t.Step(0.0f);
    auto lines = Take();
    // Searches for the one line that matters, since the throwing recorder has written lines of its
    // own.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "g.Update"), lines.end());
    EXPECT_TRUE(t.log().Contains("boom", LogLevel::Error));
    bool named = false;
    for (auto& e : t.log().entries()) named |= e.contextName() == "Troublemaker";
    EXPECT_TRUE(named);
}

TEST_F(Lifecycle, MissingReferenceThrowsIntoTheFrameLoopNotTheProcess) {
    GameObject* target = GameObject::Create("target");
    Ref<GameObject> ref(target);
    // Destroyed before the frame runs, so the Ref used in the Update hook is already empty. Using
    // -> on it throws instead of following a dangling pointer, and the frame loop turns that into
    // one logged error.
    Object::DestroyImmediate(target);
    GameObject* user = GameObject::Create("user");
    user->AddComponent<Recorder>()->onUpdate = [ref](Recorder&) { ref->SetActive(false); };
    t.Step();
    EXPECT_EQ(t.log().Count(LogLevel::Error), 1u);
}

TEST_F(Lifecycle, OnlyBehavioursThatOverrideUpdateAreListed) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Quiet>();
    go->AddComponent<Recorder>();
    t.Step();
    // Two behaviours were added but one entry is expected: a behaviour without its own Update is
    // left out of the per-frame walk.
    EXPECT_EQ(t.world().updateListSize(), 1u);
}

TEST_F(Lifecycle, FixedUpdateRunsOncePerOwedStep) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Takes care of Start without using up any fixed time, so the first case begins with nothing
    // carried over.
    t.Step(0.0f);
    Take();
    struct Case { float dt; int fixed; };
    // 0.05 owes two steps and carries 0.01; the next 0.01 completes a third.
    for (Case c : {Case{0.05f, 2}, Case{0.01f, 1}, Case{0.015f, 0}, Case{0.0f, 0}}) {
        // The remainder carries from case to case, so their order matters. After the second case
        // it is zero; 0.015 is then short of a 0.02 step, and a frame of length 0 adds nothing to
        // it.
        t.Step(c.dt);
        auto lines = Take();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "r.FixedUpdate"), c.fixed) << "dt " << c.dt;
    }
}

TEST_F(Lifecycle, ApplicationNotificationsReachActiveBehaviours) {
    struct Listener : Behaviour {
        PLATFORM_OBJECT(Listener, Behaviour)
    public:
        // Counters go up for true and down for false, so a single number shows both that one call
        // came and which value it carried.
        int paused = 0, focused = 0, quit = 0;
        void OnApplicationPause(bool p) override { paused += p ? 1 : -1; }
        void OnApplicationFocus(bool f) override { focused += f ? 1 : -1; }
        void OnApplicationQuit() override { ++quit; }
    };
    auto* a = GameObject::Create("a")->AddComponent<Listener>();
    GameObject* off = GameObject::Create("off");
    auto* b = off->AddComponent<Listener>();
    // Switched off before the notices are sent, so all three must pass it by.
    off->SetActive(false);
    t.world().SendApplicationPause(true);
    t.world().SendApplicationFocus(false);
    t.world().SendApplicationQuit();
    EXPECT_EQ(a->paused, 1);
    EXPECT_EQ(a->focused, -1);
    EXPECT_EQ(a->quit, 1);
    EXPECT_EQ(b->paused + b->focused + b->quit, 0);
}

TEST_F(Lifecycle, SceneLoadReplacesObjectsButNotPersistentOnes) {
    SceneManager::RegisterScene("Next", [](Scene&) {
        GameObject::Create("fromNext")->AddComponent<Recorder>()->label = "n";
        return true;
    });
    GameObject* stays = GameObject::Create("stays");
    // Moves the object into a scene of its own, named DontDestroyOnLoad, which a load does not
    // replace.
    Object::DontDestroyOnLoad(stays);
    GameObject* goes = GameObject::Create("goes");
    Ref<GameObject> rs(stays), rg(goes);
    int loaded = 0;
    // Adds 1 only for the scene named Next, so the count checks the name as well as the single
    // notification.
    t.world().sceneLoaded.Add([&](Scene* s, LoadSceneMode) { loaded += s->name() == "Next"; });

    SceneManager::LoadScene("Next");
    EXPECT_TRUE(rg) << "a plain load happens at the end of the frame";
    t.Step();
    EXPECT_FALSE(rg);
    EXPECT_TRUE(rs);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(GameObject::Find("fromNext"), nullptr);
    EXPECT_EQ(GameObject::Find("stays"), stays);
    EXPECT_EQ(stays->scene()->name(), "DontDestroyOnLoad");
    SceneManager::UnregisterScene("Next");
}

TEST_F(Lifecycle, SceneObjectsWakeOnlyAfterTheWholeSceneIsBuilt) {
    SceneManager::RegisterScene("Two", [](Scene&) {
        GameObject::Create("first")->AddComponent<Recorder>()->label = "1";
        // Marks the point between the two objects. If AddComponent woke them at once, as it does
        // outside a build, "1.Awake" would come before this line.
        Journal().push_back("built first");
        GameObject::Create("second")->AddComponent<Recorder>()->label = "2";
        return true;
    });
    // The immediate form loads without a frame being stepped, so the journal holds waking lines
    // but no Start or Update.
    SceneManager::LoadSceneImmediate("Two");
    EXPECT_EQ(Take(), (Lines{"built first", "1.Awake", "1.OnEnable", "2.Awake", "2.OnEnable"}));
    SceneManager::UnregisterScene("Two");
}

TEST_F(Lifecycle, FailedSceneBuildLeavesNothingBehind) {
    SceneManager::RegisterScene("Broken", [](Scene&) {
        GameObject::Create("half")->AddComponent<Recorder>();
        // Returning false reports a failed build. The load answers null and the object made so far
        // is removed. Because waking waits for the end of the build, it goes without any callback,
        // not even OnDisable or OnDestroy.
        return false;
    });
    EXPECT_EQ(SceneManager::LoadSceneImmediate("Broken"), nullptr);
    EXPECT_EQ(GameObject::Find("half"), nullptr);
    EXPECT_TRUE(Take().empty()) << "nothing of a failed scene ever woke";
    SceneManager::UnregisterScene("Broken");
}

}  // namespace
