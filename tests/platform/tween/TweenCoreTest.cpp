// The shared tween core, driven through its generic value tweens on the manual clock.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/ClassicTween.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/TweenFactory.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/TweenTypes.h"

namespace platform::tween {
namespace {

using platform::testing::TestWorld;

// The closures in FloatTween reach `value` and `writes` through `this`, so two FloatTweens in one
// test would write the same field. Tests that need a second tween give it a local float and call
// To directly.
class TweenCoreTest : public ::testing::Test {
protected:
    // A float tween on `value`, linear unless told otherwise, recording every write.
    Tween FloatTween(float end, float duration) {
        // The getter reads the field when the engine asks for it, not when the tween is made, so a
        // test may change `value` before the tween begins.
        return To<float>([this] { return value; },
                         [this](float v) {
                             value = v;
                             // Counts setter calls rather than changes, so a write that repeats
                             // the present value still shows.
                             ++writes;
                         },
                         end, duration)
            .SetEase(Ease::Linear);
    }

    TestWorld t{RegisterTweenTypes};
    float value = 0.0f;
    int writes = 0;
};

TEST_F(TweenCoreTest, RunsFromStartToEndOverItsDuration) {
    // The returned handle is dropped: the world's steps drive the tween, and no handle has to be
    // kept for it to run.
    FloatTween(10.0f, 1.0f);
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Four steps of 0.125 s bring the elapsed time to 0.75 s, so 10 * 0.75 = 7.5. Quarters and
    // eighths add up exactly in binary floats, which keeps rounding out of these checks.
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(value, 10.0f) << "the last step lands exactly on the end";
}

TEST_F(TweenCoreTest, DefaultEaseIsOutQuad) {
    // Calls To directly because FloatTween would set Linear and hide the default.
    To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    t.StepSeconds(0.5f, 0.125f);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenCoreTest, CompletionRunsAfterTheFinalValueIsWritten) {
    // -1 lies outside the 0 to 4 path, so a callback that never ran cannot pass for one that saw a
    // real value.
    float seenAtCompletion = -1.0f;
    int completions = 0;
    Tween tw = FloatTween(4.0f, 0.5f).OnComplete([&] {
        seenAtCompletion = value;
        ++completions;
    });
    // 40 frames are about 0.67 s for a 0.5 s tween. The frames left over would expose a second
    // completion.
    t.StepFrames(40, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(seenAtCompletion, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw) << "a finished tween is killed and its handle reads as empty";
    EXPECT_FALSE(tw.IsActive());
}

struct LoopCase {
    const char* name;
    LoopType type;
    std::vector<float> expected;  // value after each 0.5 s step of a 1 s, 0 -> 10 tween, 3 loops
};

TEST(TweenLoops, LoopTypesOverSeveralLoops) {
    // A time exactly on a loop boundary belongs to the next loop: at 1.0 s Restart already reads 0
    // again, while Yoyo is at its turning point and Incremental starts its second loop from 10. At
    // 3.0 s no loop is left, so the end value is written, and the seventh entry, at 3.5 s, checks
    // that it stays.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, {5, 0, 5, 0, 5, 10, 10}},
        {"yoyo", LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}},
        {"incremental", LoopType::Incremental, {5, 10, 15, 20, 25, 30, 30}},
    };
    for (const LoopCase& c : cases) {
        // A new world for each case keeps tweens and clock time from carrying over to the next
        // one.
        TestWorld w{RegisterTweenTypes};
        float v = 0.0f;
        int steps = 0;
        To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            w.StepSeconds(0.5f, 0.125f);
            seen.push_back(v);
        }
        EXPECT_EQ(seen, c.expected) << c.name;
        // The last loop counts as well, so three loops give three calls and not just the two in
        // between.
        EXPECT_EQ(steps, 3) << c.name;
    }
}

TEST_F(TweenCoreTest, YoyoMirrorsTimeAndYoyoInverseMirrorsTheEase) {
    float yoyo = 0.0f;
    float inverse = 0.0f;
    To<float>([&] { return yoyo; }, [&](float x) { yoyo = x; }, 1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    To<float>([&] { return inverse; }, [&](float x) { inverse = x; }, 1.0f, 1.0f)
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::YoyoInverse);
    t.StepSeconds(1.25f, 0.125f);  // a quarter into the way back
    // Yoyo eases the mirrored time: 1 - 0.25 = 0.75, squared is 0.5625. YoyoInverse eases the 0.25
    // itself, 0.0625, and takes that off the end value.
    EXPECT_FLOAT_EQ(yoyo, 0.5625f) << "the way back replays the way out in reverse";
    EXPECT_FLOAT_EQ(inverse, 1.0f - 0.0625f) << "the way back starts slowly from the end";
}

TEST_F(TweenCoreTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    // A loop count of -1 means endless, so there is no final value that Complete could jump to.
    Tween tw = FloatTween(1.0f, 0.1f).SetLoops(-1).OnComplete([&] { completed = true; });
    t.StepSeconds(5.0f);
    tw.Complete();
    // One more step after Complete, so that a completion put off to the next pass would be seen
    // too.
    t.Step();
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tw.IsPlaying()) << "completing an endless tween does nothing";
    // 5 s hold 50 loops of 0.1 s. One fewer is accepted because the summed frame times may fall
    // just short of the last boundary.
    EXPECT_GE(tw.CompletedLoops(), 49);
}

TEST_F(TweenCoreTest, RelativeEndIsAnOffsetFromTheValueAtTheStart) {
    value = 3.0f;
    FloatTween(2.0f, 1.0f).SetRelative().SetDelay(0.5f);
    // Still inside the 0.5 s delay, so the start has not been read yet.
    t.Step(0.25f);
    value = 10.0f;  // changed during the delay: the start is read when the delay ends
    t.StepSeconds(2.0f, 0.125f);
    // The start is 10 and the offset 2. A start read at creation would have ended at 3 + 2 = 5,
    // and an absolute end at 2.
    EXPECT_FLOAT_EQ(value, 12.0f);
}

TEST_F(TweenCoreTest, DelayHoldsTheValueUntilItEnds) {
    value = 1.0f;
    FloatTween(2.0f, 1.0f).SetDelay(1.0f);
    t.StepSeconds(0.5f, 0.125f);
    // Checks the number of writes, since writing the unchanged start value of 1 would slip past a
    // check of the value.
    EXPECT_EQ(writes, 0);
    t.StepSeconds(1.0f, 0.125f);  // 0.5 s of the delay left, 0.5 s into the tween
    EXPECT_FLOAT_EQ(value, 1.5f);
}

TEST_F(TweenCoreTest, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    To<float>([&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) takes the tween off the time scale, which is the one difference between the
    // two tweens.
    To<float>([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::timeScale(0.0f);
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::timeScale(1.0f);
    // With the scale back at 1 both advance by 0.25 s. The scaled tween goes on from 0, with no
    // catching up for the frozen half second.
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenCoreTest, KillLeavesTheValueAndSkipsCompletionCompleteJumpsToTheEnd) {
    int killedCompletions = 0;
    int kills = 0;
    Tween a = FloatTween(10.0f, 1.0f).OnComplete([&] { ++killedCompletions; }).OnKill([&] { ++kills; });
    t.StepSeconds(0.5f, 0.125f);
    a.Kill();
    // Had the tween survived Kill, this half second would have carried the value from 5 to 10.
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(killedCompletions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(a);

    float b = 0.0f;
    int completions = 0;
    Tween tb = To<float>([&] { return b; }, [&](float x) { b = x; }, 8.0f, 1.0f)
                   .SetLoops(2, LoopType::Incremental)
                   .OnComplete([&] { ++completions; });
    tb.Complete();  // before it even started: the start is read, then the end written
    // Incremental loops build on each other, so the end of two loops is 2 * 8 = 16 and not the end
    // value 8 passed to To.
    EXPECT_FLOAT_EQ(b, 16.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tb);

    float c = 0.0f;
    bool cDone = false;
    // No step runs in this part: Kill(true) itself writes the end value and calls OnComplete
    // before it returns.
    To<float>([&] { return c; }, [&](float x) { c = x; }, 3.0f, 1.0f).OnComplete([&] { cDone = true; }).Kill(true);
    EXPECT_FLOAT_EQ(c, 3.0f) << "kill with completion completes first";
    EXPECT_TRUE(cDone);
}

TEST_F(TweenCoreTest, KeptTweenCanBeRestartedPausedAndPlayed) {
    // Without SetAutoKill(false) the tween would be killed on completion, the handle would read as
    // empty and Restart would have nothing to act on.
    Tween tw = FloatTween(1.0f, 1.0f).SetAutoKill(false);
    t.StepSeconds(1.5f, 0.125f);
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());
    tw.Restart();
    // Checked before the next step, so the rewind has to happen inside Restart.
    EXPECT_FLOAT_EQ(value, 0.0f) << "restart rewinds to the start value";
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tw.Pause();
    // The paused step must not count: 0.25 s before the pause and 0.25 s after it give 0.5.
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(tw.IsPlaying());
    tw.Play();
    t.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenCoreTest, ZeroDurationWritesTheEndOnTheFirstStep) {
    bool done = false;
    FloatTween(7.0f, 0.0f).OnComplete([&] { done = true; });
    EXPECT_EQ(writes, 0) << "nothing happens before the tween pass";
    // A step of no time is enough, because a tween without duration is over as soon as a pass
    // reaches it. Until then nothing is written, so the OnComplete chained after creation is in
    // place in time.
    t.Step(0.0f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenCoreTest, FromJumpsToTheGivenValueAndReturns) {
    value = 5.0f;
    // From swaps the ends: the tween now runs from 1 back to the 5 that was there when From was
    // called, so half way it reads 3.
    FloatTween(1.0f, 1.0f).From();
    EXPECT_FLOAT_EQ(value, 1.0f) << "the jump is immediate";
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(value, 5.0f);

    float rel = 5.0f;
    // From(true) takes the end as an offset from the current value, so the jump goes to 5 + 2 = 7.
    To<float>([&] { return rel; }, [&](float x) { rel = x; }, 2.0f, 1.0f).From(true);
    EXPECT_FLOAT_EQ(rel, 7.0f);
}

TEST_F(TweenCoreTest, SnappingRoundsWrittenValues) {
    FloatTween(10.0f, 1.0f).SetSnapping(true);
    // The unrounded value would be 10 * 0.33 = 3.3.
    t.Step(0.33f);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenCoreTest, CurveEaseShapesTheTween) {
    // The curve rises to 1 at half time and falls back to 0, with flat tangents at the peak. The
    // tween therefore touches its end value of 10 half way and finishes at its start.
    AnimationCurve curve({Keyframe(0.0f, 0.0f), Keyframe(0.5f, 1.0f, 0.0f, 0.0f), Keyframe(1.0f, 0.0f)});
    FloatTween(10.0f, 1.0f).SetEase(curve);
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_NEAR(value, 0.0f, 1e-4f) << "the curve decides where the tween ends";
}

TEST_F(TweenCoreTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    GameObject* go = GameObject::Create("box");
    Transform* tr = go->transform();
    int setterCalls = 0;
    bool completed = false;
    // The closures hold a bare Transform pointer that says nothing about the object's life.
    // SetTarget is what ties the tween to the object, and without it the setter would go on using
    // the pointer after the object is gone.
    Tween tw = To<float>([tr] { return tr->localPosition().x; },
                         [tr, &setterCalls](float x) {
                             ++setterCalls;
                             tr->localPosition(Vector3(x, 0, 0));
                         },
                         5.0f, 1.0f)
                   .SetTarget(tr)
                   .OnComplete([&] { completed = true; });
    t.Step(0.25f);
    EXPECT_EQ(setterCalls, 1);
    Object::Destroy(go);  // at the end of this frame: the tween still runs in it
    t.Step(0.1f);
    EXPECT_EQ(setterCalls, 2);
    // The tween has time enough here to finish. The setter count is checked rather than the
    // position, because `tr` may no longer be read.
    t.StepSeconds(1.0f);
    EXPECT_EQ(setterCalls, 2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tw);
}

TEST_F(TweenCoreTest, KeepsRunningOnAnInactiveObject) {
    GameObject* go = GameObject::Create("hidden");
    // Inactive is not destroyed: a target that is switched off does not hold its tween back.
    go->SetActive(false);
    Transform* tr = go->transform();
    To<float>([tr] { return tr->localScale().x; }, [tr](float x) { tr->localScale(Vector3(x, x, x)); }, 2.0f, 1.0f)
        .SetTarget(tr);
    t.StepSeconds(1.0f, 0.25f);
    EXPECT_FLOAT_EQ(tr->localScale().x, 2.0f);
}

TEST_F(TweenCoreTest, KillByTargetIdAndName) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    float va = 0, vb = 0, vid = 0, vname = 0;
    // Target, id and name are separate keys, and each tween here carries just one of them, so
    // every kill below can hit one tween at most.
    To<float>([&] { return va; }, [&](float x) { va = x; }, 1.0f, 1.0f).SetTarget(a);
    To<float>([&] { return vb; }, [&](float x) { vb = x; }, 1.0f, 1.0f).SetTarget(b);
    To<float>([&] { return vid; }, [&](float x) { vid = x; }, 1.0f, 1.0f).SetId(42);
    To<float>([&] { return vname; }, [&](float x) { vname = x; }, 1.0f, 1.0f).SetName("blink");
    TweenSystem& sys = TweenSystem::Current();
    EXPECT_TRUE(sys.IsTweening(a));
    // The kill calls return how many tweens they ended, which shows that `b`'s tween was not
    // caught by mistake.
    EXPECT_EQ(sys.KillTarget(a), 1);
    EXPECT_EQ(sys.KillId(TweenId(42)), 1);
    EXPECT_EQ(sys.KillId(TweenId("42")), 0) << "a text id is not a number id";
    EXPECT_EQ(sys.KillName("blink"), 1);
    EXPECT_FALSE(sys.IsTweening(a));
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_EQ(va, 0.0f);
    EXPECT_EQ(vid, 0.0f);
    EXPECT_EQ(vname, 0.0f);
    // The tween on `b` keeps the default ease. What matters is that it moved at all, not how far.
    EXPECT_GT(vb, 0.0f);
    EXPECT_EQ(sys.ActiveCount(), 1u);
}

TEST_F(TweenCoreTest, ObjectIdStillMatchesAfterTheObjectIsGone) {
    GameObject* owner = GameObject::Create("owner");
    To<float>([&] { return value; }, [&](float x) { value = x; }, 1.0f, 1.0f).SetId(owner);
    // Made while the owner still exists. The comparison after DestroyImmediate has to work from
    // what the id holds, since the object can no longer be asked.
    const TweenId id(owner);
    Object::DestroyImmediate(owner);
    // A result of 1 also shows that an owner set with SetId, unlike a target, does not end the
    // tween when it is destroyed.
    EXPECT_EQ(TweenSystem::Current().KillId(id), 1);
}

TEST_F(TweenCoreTest, AThrowingCallbackIsLoggedAndOthersCarryOn) {
    float other = 0.0f;
    FloatTween(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); });
    // Shares the pass with the throwing tween, so it would stand still if the exception left the
    // update loop.
    To<float>([&] { return other; }, [&](float x) { other = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_TRUE(t.log().Contains("boom", LogLevel::Error));
    EXPECT_FLOAT_EQ(value, 0.5f) << "the throwing callback's own tween goes on";
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenCoreTest, AThrowingSetterEndsItsTween) {
    Ref<Transform> gone;  // never set: using it throws a missing-reference error
    Tween tw = To<float>([] { return 0.0f; }, [gone](float x) { gone->localPosition(Vector3(x, 0, 0)); }, 1.0f, 1.0f);
    // One step is enough. An exception from OnUpdate leaves its tween running, but one from the
    // setter ends it, since the value can no longer be written.
    t.Step(0.1f);
    EXPECT_FALSE(tw);
    EXPECT_TRUE(t.log().Contains("destroyed or was never set", LogLevel::Error));
}

TEST_F(TweenCoreTest, TweensMadeInACallbackStartWithTheNextPass) {
    float second = 0.0f;
    FloatTween(1.0f, 0.5f).OnComplete([&] {
        To<float>([&] { return second; }, [&](float x) { second = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    // The first tween completes exactly on the fourth step, so the new one is made in the middle
    // of a pass and must not get that step's 0.125 s.
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    t.StepSeconds(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenCoreTest, LateAndFixedTweensRunInTheirOwnPasses) {
    float late = 0.0f;
    float fixed = 0.0f;
    To<float>([&] { return late; }, [&](float x) { late = x; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Late);
    To<float>([&] { return fixed; }, [&](float x) { fixed = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Fixed);
    t.Step(0.1f);  // five fixed steps of 0.02 s
    EXPECT_FLOAT_EQ(late, 0.1f);
    // The fixed tween sums five steps of 0.02 s, so a little rounding is allowed. The late tween
    // gets its 0.1 s in one go.
    EXPECT_NEAR(fixed, 0.1f, 1e-5f);
}

// Kill(true) or Complete() from a tween's own update callback: every face of the core ends the
// tween once, at its end value, instead of recursing without end.
struct SelfEndCase {
    const char* name;
    // Makes the tween over `v` (0 -> 1 in 1 s) whose update callback calls `end`.
    std::function<Tween(float& v, std::function<void()> onUpdate, std::function<void()> onComplete)> make;
    // True ends the tween with Kill(true), false with Complete().
    bool byKill;
};

class SelfEnd : public ::testing::TestWithParam<SelfEndCase> {};

TEST_P(SelfEnd, EndsOnceAtItsEndValue) {
    TestWorld w{RegisterTweenTypes};
    float v = 0.0f;
    int completions = 0;
    // Declared empty first, so the callback can capture it by reference before `make` returns. The
    // callback runs during Step, when the handle has been assigned.
    Tween tw;
    tw = GetParam().make(
        v,
        [&] {
            if (GetParam().byKill) tw.Kill(true);
            else tw.Complete();
        },
        [&] { ++completions; });
    // A single quarter-second step: without the callback the tween would still be far from 1.
    w.Step(0.25f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.IsActive());
}

Tween ValueFace(float& v, std::function<void()> onUpdate, std::function<void()> onComplete) {
    return To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).OnUpdate(onUpdate).OnComplete(onComplete);
}
Tween SequenceFace(float& v, std::function<void()> onUpdate, std::function<void()> onComplete) {
    // The callbacks sit on the sequence and not on the tween inside it, so the sequence is what
    // ends itself here.
    Sequence s = NewSequence();
    s.Append(To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)).OnUpdate(onUpdate).OnComplete(onComplete);
    // Wraps the sequence's core in a plain Tween, so the test can handle the three faces alike.
    return Tween(s.core());
}
Tween ParameterFace(float& v, std::function<void()> onUpdate, std::function<void()> onComplete) {
    // The parameter-object engine tweens an object's fields: a transform's x stands in for v.
    GameObject* go = GameObject::Create("item");
    // `v` is filled in once, on completion. Reading 1 in the test therefore shows that the end
    // position was written before OnComplete ran.
    Tween tw = classic::Tweens::To(go->transform(), 1.0f,
                                   classic::Params().Prop("localPosition", Vector3(1, 0, 0)).OnUpdate(onUpdate).OnComplete([&v, go, onComplete] {
                                       v = go->transform()->localPosition().x;
                                       onComplete();
                                   }));
    return tw;
}

// The case names become part of the test names, so they must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tweens, SelfEnd,
    ::testing::Values(SelfEndCase{"ValueTweenKilled", ValueFace, true}, SelfEndCase{"ValueTweenCompleted", ValueFace, false},
                      SelfEndCase{"SequenceKilled", SequenceFace, true}, SelfEndCase{"SequenceCompleted", SequenceFace, false},
                      SelfEndCase{"ParameterObjectKilled", ParameterFace, true},
                      SelfEndCase{"ParameterObjectCompleted", ParameterFace, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenCoreTest, ALongFrameThatEndsSeveralLoopsCallsStepCompleteForEach) {
    int steps = 0;
    FloatTween(1.0f, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; });
    // 0.25 s cover the loop ends at 0.1 and 0.2 s in one step.
    t.Step(0.25f);
    EXPECT_EQ(steps, 2);
    // Now at 0.55 s, past the whole 0.5 s: the three ends left are reported, and the surplus adds
    // no sixth.
    t.Step(0.3f);
    EXPECT_EQ(steps, 5);
}

TEST_F(TweenCoreTest, FixedUpdateTweensThatIgnoreTheTimeScaleRunOnRealTime) {
    float fixed = 0.0f;
    To<float>([&] { return fixed; }, [&](float x) { fixed = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Fixed, true);
    Time::timeScale(0.5f);
    t.StepFrames(10, 0.04f);  // 0.4 s of real time, 0.2 s of game time: ten fixed steps
    // Following game time would give 0.2. The ten fixed steps have to share out the 0.4 s of real
    // time instead.
    EXPECT_NEAR(fixed, 0.4f, 1e-4f);
}

TEST(TweenWorlds, HandleOfAFinishedWorldReadsEmpty) {
    // Declared outside the block so that it outlives the world its tween belongs to.
    Tween kept;
    {
        TestWorld other{RegisterTweenTypes};
        kept = To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
    kept.Kill();  // harmless
}

}  // namespace
}  // namespace platform::tween
