/*
 * Pins down at which point of a frame coroutines run, what ends them, and when their memory is
 * freed. Routines write their steps to one global list, and so do the host's Update and
 * LateUpdate, so the order of the list shows where in a frame a routine resumed. A probe object
 * inside most routine bodies counts live coroutine frames, and tests expect zero once the routines
 * have ended or been stopped. Both globals outlive a test and have to be reset, and time moves
 * only when a test steps its world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

std::vector<std::string> g_steps;

// Counts live coroutine frames: one lives in each routine below, so a count of zero means every
// frame has been freed.
int g_liveFrames = 0;
struct FrameProbe {
    FrameProbe() { ++g_liveFrames; }
    ~FrameProbe() { --g_liveFrames; }
    // A copy would not count up but its destructor would count down, leaving the total too low.
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
};

void Note(const std::string& s) { g_steps.push_back(s); }

// The steps of the routines alone, without the hosts' frame callbacks.
std::vector<std::string> RoutineSteps() {
    std::vector<std::string> out;
    for (auto& s : g_steps)
        if (s != "Update" && s != "LateUpdate") out.push_back(s);
    return out;
}

class RoutineHost : public Behaviour {
    PLATFORM_OBJECT(RoutineHost, Behaviour)
public:
    std::function<void(RoutineHost&)> onStart;
    void Start() override {
        if (onStart) onStart(*this);
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

void RegisterRoutineTypes() {}

RoutineHost* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<RoutineHost>(); }

// Needs one run more than its count: Steps(2) notes step0 and waits, notes step1 and waits, then
// notes done on the second resume. With a count of zero it would finish without waiting.
Routine Steps(int count) {
    FrameProbe probe;
    for (int i = 0; i < count; ++i) {
        Note("step" + std::to_string(i));
        co_await NextFrame{};
    }
    Note("done");
}

Routine EndOfFrameTwice() {
    FrameProbe probe;
    co_await WaitForEndOfFrame();
    Note("eof1");
    co_await WaitForEndOfFrame();
    Note("eof2");
}

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        // Both globals carry over from the test before.
        g_steps.clear();
        g_liveFrames = 0;
    }
    void TearDown() override {}
    TestWorld t{RegisterRoutineTypes};
};

TEST_F(Routines, RunAtOnceThenResumeAfterUpdateOfLaterFrames) {
    RoutineHost* h = MakeHost();
    // Lets the host pass its first frame, so that its Start and first callbacks are out of the way
    // before the list is cleared.
    t.Step();
    g_steps.clear();
    h->StartCoroutine(Steps(2));
    EXPECT_EQ(g_steps, (std::vector<std::string>{"step0"})) << "runs at once up to its first wait";
    g_steps.clear();
    t.Step();
    // The resume falls between Update and LateUpdate, so a routine sees what Update did this
    // frame, and LateUpdate sees what the routine did.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Update", "step1", "LateUpdate"}));
    g_steps.clear();
    t.Step();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Update", "done", "LateUpdate"}));
    EXPECT_EQ(g_liveFrames, 0);
}

TEST_F(Routines, EndOfFrameComesAfterLateUpdateOfTheSameFrame) {
    RoutineHost* h = MakeHost();
    t.Step();
    h->onStart = nullptr;
    g_steps.clear();
    // Started between frames, the routine reaches its first wait at once; that wait ends with the
    // next frame, not with the one already over.
    h->StartCoroutine(EndOfFrameTwice());
    t.Step();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Update", "LateUpdate", "eof1"}));
    g_steps.clear();
    t.Step();
    // The second wait began at the end of the previous frame and must not be met by that same
    // moment, so it takes one full frame more.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Update", "LateUpdate", "eof2"}));
}

// The flag is set through a pointer when the wait is over, so the caller's variable has to outlive
// any resume.
Routine WaitThen(bool realTime, float seconds, bool* done) {
    FrameProbe probe;
    if (realTime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    *done = true;
}

// Every case waits one second. With the time scale at 0, five stepped seconds do not finish the
// game-time wait, while one stepped second finishes the real-time one.
TEST(RoutineTime, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    struct Case {
        const char* what;
        bool realTime;
        float timeScale;
        float stepped;
        bool done;
    };
    const Case cases[] = {
        {"game time, not yet", false, 1.0f, 0.9f, false},
        {"game time, due", false, 1.0f, 1.0f, true},
        {"game time, stopped clock", false, 0.0f, 5.0f, false},
        {"real time, not yet", true, 1.0f, 0.9f, false},
        {"real time, due", true, 1.0f, 1.0f, true},
        {"real time, stopped clock", true, 0.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        TestWorld w{RegisterRoutineTypes};
        RoutineHost* h = MakeHost();
        bool done = false;
        // Set after the world is made and before the routine starts, so the wait runs under this
        // scale from its beginning.
        Time::timeScale(c.timeScale);
        h->StartCoroutine(WaitThen(c.realTime, 1.0f, &done));
        w.StepSeconds(c.stepped, 0.02f);
        EXPECT_EQ(done, c.done) << c.what;
    }
}

// Never returns by itself, so its frame is freed only when someone outside destroys it. That makes
// it the right probe for stopping and for ownership.
Routine Forever(int* resumes) {
    FrameProbe probe;
    for (;;) {
        co_await WaitForSeconds(0.1f);
        ++*resumes;
    }
}

TEST(RoutineOwner, RoutinesBelongToTheirBehaviour) {
    struct Case {
        const char* what;
        std::function<void(RoutineHost&)> act;
        // An optional second action, run right after the first, for cases that ask whether undoing
        // it revives the routine.
        std::function<void(RoutineHost&)> after;
        bool goesOn;
    };
    const Case cases[] = {
        {"disabled: goes on", [](RoutineHost& h) { h.enabled(false); }, nullptr, true},
        {"object deactivated: stops, and stays stopped once active again",
         [](RoutineHost& h) { h.gameObject()->SetActive(false); }, [](RoutineHost& h) { h.gameObject()->SetActive(true); },
         false},
        {"parent deactivated: stops", [](RoutineHost& h) { h.transform()->parent()->gameObject()->SetActive(false); }, nullptr,
         false},
        {"deactivated and reactivated in one frame: stops",
         [](RoutineHost& h) {
             h.gameObject()->SetActive(false);
             h.gameObject()->SetActive(true);
         },
         nullptr, false},
        {"destroyed at the end of the frame", [](RoutineHost& h) { Object::Destroy(h.gameObject()); }, nullptr, false},
        {"destroyed at once", [](RoutineHost& h) { Object::DestroyImmediate(&h); }, nullptr, false},
    };
    for (const Case& c : cases) {
        g_liveFrames = 0;
        TestWorld w{RegisterRoutineTypes};
        GameObject* parent = GameObject::Create("parent");
        GameObject* go = GameObject::Create("host", parent->transform());
        RoutineHost* h = go->AddComponent<RoutineHost>();
        // Some actions destroy the host, after which the raw pointer dangles; the handle tells
        // whether it is still there.
        Ref<RoutineHost> ref(h);
        int resumes = 0;
        h->StartCoroutine(Forever(&resumes));
        w.StepSeconds(0.25f, 0.05f);
        const int before = resumes;
        // Five steps of 0.05 make 0.25 seconds, enough for two waits of 0.1 but not for a third.
        // This proves that the routine was running before the action.
        EXPECT_EQ(before, 2) << c.what;
        c.act(*h);
        if (c.after && ref) c.after(*ref);
        w.Step(0.05f);  // an object destroyed at the end of the frame still lives through it
        // Counted after one more frame, because a routine may still resume in the frame that ends
        // its owner. Later growth then means that it truly goes on.
        const int settled = resumes;
        // Half a second would give a live routine several more resumes, so an unchanged count is a
        // clear sign that it stopped.
        w.StepSeconds(0.5f, 0.05f);
        EXPECT_EQ(resumes > settled, c.goesOn) << c.what;
        EXPECT_EQ(g_liveFrames, c.goesOn ? 1 : 0) << c.what << ": the frame of an ended routine is freed";
        EXPECT_EQ(w.log().Count(LogLevel::Error), 0u) << c.what;
    }
    EXPECT_EQ(g_liveFrames, 0) << "the world frees what is left";
}

Routine Child(const char* name, int frames) {
    FrameProbe probe;
    Note(std::string(name) + ".begin");
    // With zero frames the loop never waits, and the child runs from begin to end in one go.
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    Note(std::string(name) + ".end");
}

Routine Parent() {
    FrameProbe probe;
    Note("parent.begin");
    // Awaiting a routine runs it as part of this one; the line below is reached once the child has
    // ended.
    co_await Child("a", 2);
    Note("parent.between");
    co_await Child("b", 0);
    Note("parent.end");
}

TEST_F(Routines, NestedRoutinesRunInsideAndHandBackWhenTheyEnd) {
    RoutineHost* h = MakeHost();
    t.Step();
    g_steps.clear();
    h->StartCoroutine(Parent());
    EXPECT_EQ(g_steps, (std::vector<std::string>{"parent.begin", "a.begin"}));
    g_steps.clear();
    t.Step();
    t.Step();
    // Child a waits two frames, so the first frame shows only the host's callbacks. In the second,
    // a ends, and the parent goes on in the same resume through the whole of b to its own end,
    // with no frame lost between them.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Update", "LateUpdate", "Update", "a.end", "parent.between", "b.begin",
                                                 "b.end", "parent.end", "LateUpdate"}));
    EXPECT_EQ(g_liveFrames, 0);
}

TEST_F(Routines, StoppingANestedRoutineFreesEveryFrame) {
    RoutineHost* h = MakeHost();
    RoutineHandle r = h->StartCoroutine(Parent());
    // Two frames are alive: the parent, suspended on its child, and child a at its first wait.
    EXPECT_EQ(g_liveFrames, 2);
    EXPECT_TRUE(RoutineScheduler::Get().IsRunning(r.id));
    // The handle names the outer routine, yet the child it waits for must go with it.
    h->StopCoroutine(r);
    EXPECT_EQ(g_liveFrames, 0);
    EXPECT_FALSE(RoutineScheduler::Get().IsRunning(r.id));
    // Frames are stepped after the stop to show that nothing left behind resumes; "a.end" would
    // appear in the second.
    t.StepFrames(3);
    EXPECT_EQ(RoutineSteps(), (std::vector<std::string>{"parent.begin", "a.begin"}));
}

// When nested, it waits a frame and then awaits a plain copy of itself, which waits another frame
// and throws. The exception has to pass through the outer routine as well, so the note after the
// await must not appear.
Routine Throws(bool nested) {
    FrameProbe probe;
    co_await NextFrame{};
    if (nested) {
        co_await Throws(false);
        Note("after the throwing child");
    }
    throw std::runtime_error("routine boom");
}

TEST_F(Routines, WhatARoutineThrowsIsLoggedWithItsOwnerAndEndsIt) {
    for (bool nested : {false, true}) {
        g_steps.clear();
        RoutineHost* bad = MakeHost("Troublemaker");
        RoutineHost* good = MakeHost("good");
        bad->StartCoroutine(Throws(nested));
        good->StartCoroutine(Steps(3));
        // Five frames are enough for both: the nested throw comes in the second, and Steps(3) is
        // done in the third.
        t.StepFrames(5);
        EXPECT_EQ(RoutineSteps().back(), "done") << "the other routine goes on";
        EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "after the throwing child"), 0);
        EXPECT_EQ(g_liveFrames, 0);
        // Level, owner and message must match in a single log entry; three separate entries that
        // match one each would not do.
        bool named = false;
        for (auto& e : t.log().entries())
            named |= e.level == LogLevel::Error && e.contextName() == "Troublemaker" && e.text.find("routine boom") != std::string::npos;
        EXPECT_TRUE(named) << (nested ? "nested" : "plain");
        // Without this the second pass could find the error logged by the first.
        t.log().Clear();
    }
}

// Takes a pointer to its own handle, because the handle exists only after StartCoroutine has
// returned, while the routine's first stretch runs inside that call.
Routine StopsItself(RoutineHost* self, bool all, const RoutineHandle* me) {
    FrameProbe probe;
    // This wait gives the caller time to store the handle; reading it earlier would find it still
    // unset.
    co_await NextFrame{};
    Note("before stop");
    if (all)
        self->StopAllCoroutines();
    else
        self->StopCoroutine(*me);
    // A running coroutine cannot be destroyed under its own feet, so the stop takes effect at the
    // next wait, and the note after that wait must not appear.
    Note("runs on to its next wait");
    co_await NextFrame{};
    Note("never");
}

TEST_F(Routines, ARoutineStoppedFromInsideEndsAtItsNextWait) {
    for (bool all : {false, true}) {
        TestWorld w{RegisterRoutineTypes};
        g_steps.clear();
        RoutineHost* h = MakeHost();
        RoutineHandle me;
        me = h->StartCoroutine(StopsItself(h, all, &me));
        // Three frames: one for the resume that stops it, and more in which a routine that had
        // survived would note "never".
        w.StepFrames(3);
        EXPECT_EQ(RoutineSteps(), (std::vector<std::string>{"before stop", "runs on to its next wait"}));
        EXPECT_EQ(g_liveFrames, 0);
    }
}

TEST_F(Routines, StopAllOnlyStopsTheOwnersRoutines) {
    RoutineHost* a = MakeHost("a");
    RoutineHost* b = MakeHost("b");
    int ra = 0, rb = 0;
    a->StartCoroutine(Forever(&ra));
    a->StartCoroutine(Forever(&ra));
    b->StartCoroutine(Forever(&rb));
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(a), 2u);
    a->StopAllCoroutines();
    t.StepSeconds(0.3f, 0.05f);
    // The first wait of 0.1 seconds had not passed when both were stopped, so neither counted even
    // once.
    EXPECT_EQ(ra, 0);
    EXPECT_GT(rb, 0);
    // What remains is the single routine of b.
    EXPECT_EQ(g_liveFrames, 1);
}

TEST_F(Routines, AnInactiveObjectCannotStartARoutine) {
    RoutineHost* h = MakeHost("Sleeper");
    h->gameObject()->SetActive(false);
    // The handle is false and no step is noted, which means the body never ran, not even up to its
    // first wait. The coroutine had already been created by the call to Steps, so refusing it must
    // also free it.
    RoutineHandle r = h->StartCoroutine(Steps(1));
    EXPECT_FALSE(r);
    EXPECT_TRUE(g_steps.empty());
    EXPECT_EQ(g_liveFrames, 0);
    EXPECT_TRUE(t.log().Contains("Coroutine couldn't be started because the the game object 'Sleeper' is inactive!", LogLevel::Error));
}

// A wait condition of the test's own, polled through keepWaiting. Starting from 3 it answers true,
// true, false, so the third check ends the wait. It counts checks, and a scheduler that polled
// more than once a frame would finish early.
struct CountDown {
    int* left;
    bool keepWaiting() { return --*left > 0; }
};

// Passes through four kinds of wait in turn, with a note after each, so the last note tells which
// one it has reached.
Routine Conditions(bool* flag, int* counter, RoutineHandle other) {
    FrameProbe probe;
    co_await WaitUntil([flag] { return *flag; });
    Note("until");
    co_await WaitWhile([flag] { return *flag; });
    Note("while");
    co_await CountDown{counter};
    Note("custom");
    co_await other;
    Note("other ended");
}

TEST_F(Routines, ConditionsAreCheckedOnceAFrame) {
    RoutineHost* h = MakeHost();
    bool flag = false;
    int counter = 3;
    // Steps(6) is done in the sixth frame, before the other routine comes to await it; waiting on
    // a routine that has already ended must not hang.
    RoutineHandle other = h->StartCoroutine(Steps(6));
    h->StartCoroutine(Conditions(&flag, &counter, other));
    // Picks out the notes of the routine under test, as the steps of the other one and the host's
    // callbacks share the list.
    auto mine = [] {
        std::vector<std::string> out;
        for (auto& s : g_steps)
            if (s == "until" || s == "while" || s == "custom" || s == "other ended") out.push_back(s);
        return out;
    };
    t.StepFrames(3);
    // Three frames pass with the flag still false, so the first wait holds.
    EXPECT_TRUE(mine().empty());
    flag = true;
    t.Step();
    EXPECT_EQ(mine(), (std::vector<std::string>{"until"}));
    t.StepFrames(2);
    // The flag stays true, which is what the second wait waits out, so two more frames bring
    // nothing new.
    EXPECT_EQ(mine(), (std::vector<std::string>{"until"}));
    // Clearing the flag ends the second wait in the next frame, and the countdown can begin.
    flag = false;
    t.Step();
    EXPECT_EQ(mine(), (std::vector<std::string>{"until", "while"}));
    t.StepFrames(3);
    EXPECT_EQ(mine(), (std::vector<std::string>{"until", "while", "custom"}));
    t.StepFrames(3);
    EXPECT_EQ(mine(), (std::vector<std::string>{"until", "while", "custom", "other ended"}));
    EXPECT_EQ(g_liveFrames, 0);
}

// The token is a parameter, so it lives in the coroutine frame from creation. Its use count shows
// whether a frame exists even when the body never ran, which a probe inside the body could not.
Routine Holds(std::shared_ptr<int> token) {
    co_await NextFrame{};
    Note("held " + std::to_string(*token));
}

TEST_F(Routines, FramesThatNeverRanAreFreed) {
    auto token = std::make_shared<int>(7);
    {
        Routine r = Holds(token);
        EXPECT_EQ(token.use_count(), 2) << "the frame keeps its argument";
    }
    EXPECT_EQ(token.use_count(), 1) << "a routine never started is freed with its frame";

    RoutineHost* h = MakeHost();
    h->gameObject()->SetActive(false);
    h->StartCoroutine(Holds(token));
    EXPECT_EQ(token.use_count(), 1) << "a routine that could not start is freed";
    h->gameObject()->SetActive(true);
    h->StartCoroutine(Holds(token));
    // One owner is the test and the other is the frame, now suspended at its first wait.
    EXPECT_EQ(token.use_count(), 2);
    Object::DestroyImmediate(h->gameObject());
    t.Step();
    EXPECT_EQ(token.use_count(), 1) << "the frame goes with its owner, unresumed";
    // The note after the wait is missing, so the frame was destroyed where it stood and not run to
    // its end.
    EXPECT_TRUE(RoutineSteps().empty());
}

// A routine whose locals refer to its owner (a scope guard that writes it back): the frame must go
// while the owner still exists, whichever way the owner goes.
class Guarded : public Behaviour {
    PLATFORM_OBJECT(Guarded, Behaviour)
public:
    std::string label = "guarded";
    bool destroySelfFirst = false;
    struct Guard {
        Guarded* owner;
        ~Guard() { Note(owner->label + ".guard"); }  // reads the owner: freed memory if it went first
    };
    // An endless member coroutine that keeps a raw pointer to its owner in a local. It can end
    // only by being destroyed, and that is when the guard reads the owner's label.
    Routine Run() {
        Guard guard{this};
        // Destroys the owner from inside its own running routine. The memory must stay valid until
        // the routine reaches the wait below, since the guard is still in scope.
        if (destroySelfFirst) Object::DestroyImmediate(gameObject());
        for (;;) co_await NextFrame{};
    }
    void OnDestroy() override { Note(label + ".OnDestroy"); }
};

TEST_F(Routines, ARoutineEndsWithItsOwnerWhileTheOwnerStillExists) {
    struct Case {
        const char* what;
        std::function<void(Guarded&)> destroy;
    };
    const Case cases[] = {
        {"the behaviour destroyed at once", [](Guarded& g) { Object::DestroyImmediate(&g); }},
        {"its object destroyed at once", [](Guarded& g) { Object::DestroyImmediate(g.gameObject()); }},
        {"its parent destroyed at the end of the frame", [](Guarded& g) { Object::Destroy(g.transform()->parent()->gameObject()); }},
    };
    for (const Case& c : cases) {
        g_steps.clear();
        // A handle and not a pointer, because one of the cases destroys the parent itself before
        // the cleanup at the end of the loop.
        Ref<GameObject> parent = GameObject::Create("parent");
        auto* g = GameObject::Create("g", parent->transform())->AddComponent<Guarded>();
        g->StartCoroutine(g->Run());
        t.Step();
        c.destroy(*g);
        // The deferred destruction in the last case needs a frame to end before it happens.
        t.Step();
        // OnDestroy comes first and the guard second, and the guard's line is readable only if the
        // owner's label still exists at that point.
        EXPECT_EQ(g_steps, (std::vector<std::string>{"guarded.OnDestroy", "guarded.guard"})) << c.what;
        Object::DestroyImmediate(parent);
    }
}

TEST_F(Routines, ARoutineThatDestroysItsOwnerEndsAtItsNextWaitAndTheOwnerWaitsForIt) {
    auto* g = MakeHost()->gameObject()->AddComponent<Guarded>();
    g->destroySelfFirst = true;
    g->StartCoroutine(g->Run());
    // Both lines are there without a single frame stepped: the routine runs inside StartCoroutine,
    // destroys its owner, reaches its first wait and is freed there.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"guarded.OnDestroy", "guarded.guard"}));
    EXPECT_EQ(GameObject::Find("host"), nullptr);
    t.Step();
}

TEST_F(Routines, NoRoutineStartsOnABehaviourBeingDestroyed) {
    struct Late : Behaviour {
        PLATFORM_OBJECT(Late, Behaviour)
    public:
        // By this time destruction has begun, so a routine accepted now would have no owner to end
        // it later. The frame made by Steps has to be freed on refusal.
        void OnDestroy() override { EXPECT_FALSE(StartCoroutine(Steps(3))); }
    };
    Object::DestroyImmediate(GameObject::Create("late")->AddComponent<Late>());
    EXPECT_EQ(g_liveFrames, 0);
    EXPECT_TRUE(t.log().Contains("is being destroyed", LogLevel::Error));
}

}  // namespace
