/*
 * Tests delayed calls that a component asks for by method name, once or repeatedly. A name is
 * looked up in the type registry, and a due call runs between Update and LateUpdate, timed by
 * scaled game time. Pending calls belong to one component and vanish with it. The probe writes its
 * callbacks into a global journal, while its two hooks let a test act from inside Update or a
 * delayed call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

// Shared by all probes and worlds. The fixture clears it before each test, and a plain TEST that
// reads it has to do so itself.
std::vector<std::string> g_journal;

// The hooks run after the journal line is written and receive the probe itself, so a lambda needs
// no captured pointer to it.
class InvokeProbe : public Behaviour {
    PLATFORM_OBJECT(InvokeProbe, Behaviour)
public:
    int ticks = 0;
    std::function<void(InvokeProbe&)> onUpdate;
    std::function<void(InvokeProbe&)> onTick;
    void Update() override {
        g_journal.push_back("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_journal.push_back("LateUpdate"); }
    void Tick() {
        ++ticks;
        // Carries the frame number, so a test can tell in which frame the call ran as well as in
        // what order.
        g_journal.push_back("Tick@" + std::to_string(Time::frameCount()));
        if (onTick) onTick(*this);
    }
    void Boom() { throw std::runtime_error("delayed boom"); }
    // Registered like the others but takes an argument, so a delayed call, which has none to give,
    // must be refused.
    void Take(int) {}
};

// Handed to each TestWorld made here. The static flag makes repeated runs do nothing, so the type
// is registered once per process.
void RegisterInvokeTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Instance()
        .Type<InvokeProbe>()
        .Method("Tick", &InvokeProbe::Tick)
        .Method("Boom", &InvokeProbe::Boom)
        .Method("Take", &InvokeProbe::Take);
}

InvokeProbe* Make(const char* name = "caller") { return GameObject::Create(name)->AddComponent<InvokeProbe>(); }

class Invoke : public ::testing::Test {
protected:
    void SetUp() override { g_journal.clear(); }
    TestWorld t{RegisterInvokeTypes};
};

TEST_F(Invoke, CallDueThisFrameRunsAfterUpdateAndBeforeLateUpdate) {
    InvokeProbe* p = Make();
    // Gets Start out of the way, so the next frame holds just the callbacks under test.
    t.Step();  // Start
    p->onUpdate = [](InvokeProbe& self) {
        self.Invoke("Tick", 0.0f);
        // Makes the request a one-time one. It destroys the lambda that is running, so it has to
        // stay the last statement.
        self.onUpdate = nullptr;
    };
    g_journal.clear();
    t.Step();
    // Read after the step, the counter still shows the frame just run, so it matches the number in
    // the journal.
    const int frame = Time::frameCount();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"Update", "Tick@" + std::to_string(frame), "LateUpdate"}));
}

TEST(InvokeTiming, DelaysRunOnScaledTime) {
    struct Case {
        const char* what;
        float delay;
        float timeScale;
        float seconds;  // of real time stepped
        int calls;
    };
    // What counts is stepped time multiplied by the scale. At half speed 1.9 s gives 0.95 s, short
    // of the 1 s delay, while 2.0 s gives exactly 1 s. At scale 0 even 5 s add nothing. The delay
    // of -3 is due at once, so a single 0.02 s frame is enough.
    const Case cases[] = {
        {"not yet due", 1.0f, 1.0f, 0.9f, 0},
        {"due", 1.0f, 1.0f, 1.0f, 1},
        {"a stopped time scale holds it", 1.0f, 0.0f, 5.0f, 0},
        {"half speed takes twice as long", 1.0f, 0.5f, 1.9f, 0},
        {"half speed, due", 1.0f, 0.5f, 2.0f, 1},
        {"a negative delay means now", -3.0f, 1.0f, 0.02f, 1},
    };
    for (const Case& c : cases) {
        // A new world and probe per case, so no pending call carries over into the next one.
        TestWorld w{RegisterInvokeTypes};
        InvokeProbe* p = Make();
        Time::timeScale(c.timeScale);
        p->Invoke("Tick", c.delay);
        w.StepSeconds(c.seconds, 0.02f);
        EXPECT_EQ(p->ticks, c.calls) << c.what;
    }
}

TEST_F(Invoke, RepeatingKeepsItsRhythmAndCanCancelItself) {
    InvokeProbe* p = Make();
    p->InvokeRepeating("Tick", 0.5f, 0.25f);
    t.StepSeconds(1.5f, 0.05f);
    EXPECT_EQ(p->ticks, 5) << "0.5, 0.75, 1.0, 1.25, 1.5";
    EXPECT_TRUE(p->IsInvoking("Tick"));

    // The next call is due at 1.75 s and cancels from within itself. The following second would
    // have room for four calls (1.75, 2.0, 2.25, 2.5), but only the first may run, so the call
    // must not be queued again after it returns.
    p->onTick = [](InvokeProbe& self) { self.CancelInvoke("Tick"); };
    t.StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(p->ticks, 6);
    EXPECT_FALSE(p->IsInvoking());
}

TEST(InvokeOwner, CallsBelongToTheComponent) {
    struct Case {
        const char* what;
        std::function<void(InvokeProbe&)> act;
        int calls;
    };
    // Each action happens 0.2 s in, well before the call is due at 0.5 s, and the clock then runs
    // on to 1.2 s.
    const Case cases[] = {
        {"disabled: goes on", [](InvokeProbe& p) { p.enabled(false); }, 1},
        {"object inactive: goes on", [](InvokeProbe& p) { p.gameObject()->SetActive(false); }, 1},
        {"component destroyed: dropped", [](InvokeProbe& p) { Object::Destroy(&p); }, 0},
        {"object destroyed: dropped", [](InvokeProbe& p) { Object::DestroyImmediate(p.gameObject()); }, 0},
    };
    for (const Case& c : cases) {
        g_journal.clear();
        TestWorld w{RegisterInvokeTypes};
        InvokeProbe* p = Make();
        p->Invoke("Tick", 0.5f);
        w.StepSeconds(0.2f, 0.05f);
        c.act(*p);
        w.StepSeconds(1.0f, 0.05f);
        // Counted from the journal, not from p->ticks, because two of the cases have destroyed the
        // probe by now.
        int calls = 0;
        // rfind with position 0 tests whether the line starts with "Tick", whatever frame number
        // follows.
        for (auto& line : g_journal) calls += line.rfind("Tick", 0) == 0 ? 1 : 0;
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(w.log().Count(LogLevel::Error), 0u) << c.what;
    }
}

TEST_F(Invoke, NamesTheTypeCannotCallAreLoggedOncePerCallAndNothingRuns) {
    InvokeProbe* p = Make();
    p->Invoke("NoSuchMethod", 0.1f);
    p->InvokeRepeating("NoSuchMethod", 0.1f, 0.1f);
    p->Invoke("Take", 0.1f);  // needs an argument
    // Checked before any time passes: a bad name is refused when the call is asked for. That is
    // also why the repeating request logs once and not at every interval, giving three errors for
    // three requests.
    EXPECT_FALSE(p->IsInvoking());
    t.StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(t.log().Count(LogLevel::Error), 3u);
    EXPECT_TRUE(t.log().Contains("Trying to Invoke method: InvokeProbe.NoSuchMethod couldn't be called.", LogLevel::Error));
    EXPECT_TRUE(t.log().Contains("InvokeProbe.Take", LogLevel::Error));
}

TEST_F(Invoke, ZeroRepeatRateIsRefused) {
    InvokeProbe* p = Make();
    // Not even the first call, due at once, may run. A repeat interval of zero would never move
    // the next due time forward.
    p->InvokeRepeating("Tick", 0.0f, 0.0f);
    t.StepFrames(3);
    EXPECT_EQ(p->ticks, 0);
    EXPECT_TRUE(t.log().Contains("repeat rate", LogLevel::Error));
}

TEST_F(Invoke, CancelAndIsInvokingByName) {
    InvokeProbe* p = Make();
    InvokeProbe* other = Make("other");
    p->Invoke("Tick", 1.0f);
    p->Invoke("Boom", 1.0f);
    other->Invoke("Tick", 1.0f);
    EXPECT_TRUE(p->IsInvoking("Tick"));
    // A registered name with nothing pending answers false, just as an unknown one would.
    EXPECT_FALSE(p->IsInvoking("Take"));
    p->CancelInvoke("Boom");
    EXPECT_TRUE(p->IsInvoking());
    EXPECT_FALSE(p->IsInvoking("Boom"));
    // Without a name, all calls of this component are dropped, here the Tick that was still
    // waiting.
    p->CancelInvoke();
    EXPECT_FALSE(p->IsInvoking());
    EXPECT_TRUE(other->IsInvoking("Tick")) << "cancelling is per component";
    t.StepSeconds(1.5f, 0.05f);
    EXPECT_EQ(p->ticks, 0);
    EXPECT_EQ(other->ticks, 1);
}

TEST_F(Invoke, ThrowingCallIsLoggedWithItsOwnerAndTheOthersStillRun) {
    InvokeProbe* bad = Make("Troublemaker");
    InvokeProbe* good = Make("good");
    bad->Invoke("Boom", 0.1f);
    good->Invoke("Tick", 0.1f);
    t.StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(good->ticks, 1);
    bool named = false;
    // Level, object name and message must match in one and the same entry; scattered over several
    // they would prove nothing.
    for (auto& e : t.log().entries()) named |= e.level == LogLevel::Error && e.contextName() == "Troublemaker" &&
                                               e.text.find("delayed boom") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(Invoke, CallsAskedForInsideACallWaitForTheNextFrame) {
    InvokeProbe* p = Make();
    p->onTick = [](InvokeProbe& self) {
        // If requests made during a call were served in the same pass, the first step would
        // already bring ticks to 3. One call per step keeps a zero delay from looping within a
        // frame.
        if (self.ticks < 3) self.Invoke("Tick", 0.0f);
    };
    p->Invoke("Tick", 0.0f);
    t.Step();
    EXPECT_EQ(p->ticks, 1);
    t.Step();
    EXPECT_EQ(p->ticks, 2);
}

}  // namespace
