// Sequences and delayed calls of the sequence engine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/TweenTypes.h"

namespace platform::seq {
namespace {

using platform::testing::TestWorld;

class SequenceTest : public ::testing::Test {
protected:
    // Whole steps of 0.125 s, exact in binary, so times line up with the items.
    void Run(float seconds) { t.StepSeconds(seconds, 0.125f); }

    // The tween keeps a reference to v and reads and writes it through the two lambdas, so v must
    // outlive the steps taken while the tween is alive. The end value is absolute; the start is
    // whatever v holds when the tween begins.
    Tweener Lin(float& v, float end, float duration) {
        return To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }

    // Declared before the event list, and built with the tween types so that sequences can be
    // created in each test body.
    TestWorld t{RegisterTweenTypes};
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceItemsOnOneTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = NewSequence();
    // Append places an item at the current end, Join beside the last appended one and Insert at a
    // given time. The tween on d thus runs from 0.25 to 0.75 and does not lengthen the whole.
    s.Append(Lin(a, 1, 1))          // 0 .. 1
        .Join(Lin(b, 1, 0.5f))      // 0 .. 0.5, beside a
        .AppendInterval(0.5f)       // 1 .. 1.5
        .Append(Lin(c, 1, 1))       // 1.5 .. 2.5
        .Insert(0.25f, Lin(d, 1, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    // At 0.5 s a is half done, b has just ended and d is half way through its own 0.5 s.
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Run(1.0f);  // 1.5: the interval is over, c not yet moved
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FALSE(s) << "the finished sequence is gone";
}

TEST_F(SequenceTest, AppendedTweensChainFromWhereThePreviousEnded) {
    GameObject* go = GameObject::Create("box");
    Transform* tr = go->transform();
    // Both moves are created while the box is at the origin, but the second reads its start when
    // its turn comes. Had it kept the origin as its start, x would be 1 at 1.5 s instead of 2.
    NewSequence()
        .Append(LocalMove(tr, {2, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(LocalMove(tr, {2, 4, 0}, 1).SetEase(Ease::Linear));
    Run(1.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(tr->localPosition().y, 2.0f) << "the second move starts at the first one's end";
}

TEST_F(SequenceTest, CallbacksRunInTimeOrderAndCompletionComesLast) {
    float a = 0;
    Sequence s = NewSequence();
    // The "half" callback is added after the tween but runs by its time, 0.5. "end" sits at 1, the
    // moment the tween finishes, and comes after that tween's own completion.
    s.AppendCallback([&] { events.push_back("start"); })
        .Append(Lin(a, 1, 1).OnComplete([&] { events.push_back("tween done"); }))
        .InsertCallback(0.5f, [&] { events.push_back("half"); })
        .AppendCallback([&] { events.push_back("end"); })
        .OnComplete([&] { events.push_back("sequence done"); });
    // The first step already passes time 0, where "start" sits.
    Run(0.125f);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    Run(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "half", "tween done", "end", "sequence done"}));
}

TEST_F(SequenceTest, NestedSequencesAndAParallelChain) {
    // Two steps, each fade-in, hold, fade-out, played one after the other; a slow grow beside them.
    float first = 0, second = 0, grow = 1;
    Sequence step1 = NewSequence();
    // This step lasts 1.5 s: up in 0.5, hold for 0.5, down in 0.5.
    step1.Append(Lin(first, 1, 0.5f)).AppendInterval(0.5f).Append(Lin(first, 0, 0.5f));
    Sequence step2 = NewSequence();
    step2.Append(Lin(second, 1, 0.5f));
    bool finished = false;
    Sequence all = NewSequence();
    // The second step starts at 1.5 and ends at 2.0. The grow is inserted at 0 and also lasts 2 s,
    // so it does not change the length.
    all.Append(step1).Append(step2).Insert(0, Lin(grow, 1.1f, 2.0f)).OnComplete([&] { finished = true; });
    EXPECT_FLOAT_EQ(all.Duration(), 2.0f);
    // 0.75 s lies inside the hold of the first step, so its value rests at 1.
    Run(0.75f);
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    // At 1.75 s the first step is over, the second is half way through its rise, and the grow is
    // at 1 + 0.1 * 1.75 / 2 = 1.0875.
    Run(1.0f);
    EXPECT_FLOAT_EQ(first, 0.0f);
    EXPECT_FLOAT_EQ(second, 0.5f);
    EXPECT_NEAR(grow, 1.0875f, 1e-5f);
    Run(0.25f);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(second, 1.0f);
}

TEST_F(SequenceTest, KillingTheSequenceKillsWhatItHolds) {
    float a = 0, b = 0;
    bool innerDone = false;
    // Handles to both items are kept to see what becomes of them: one is running when the sequence
    // is killed, the other has not begun.
    Tweener inner = Lin(a, 1, 1).OnComplete([&] { innerDone = true; });
    Tweener later = Lin(b, 1, 1);
    Sequence s = NewSequence();
    s.Append(inner).Append(later);
    Run(0.5f);
    EXPECT_TRUE(inner) << "a held tween's handle stays readable";
    inner.Kill();  // ignored: the sequence is in charge
    Run(0.25f);
    // The value went on from 0.5 to 0.75, which shows that the direct Kill had no effect.
    EXPECT_FLOAT_EQ(a, 0.75f);
    // Ends the held tweens too, started or not. Values stay where they are, and no completion
    // runs.
    s.Kill();
    EXPECT_FALSE(inner);
    EXPECT_FALSE(later);
    Run(1.0f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FALSE(innerDone);
}

TEST_F(SequenceTest, CompleteJumpsEveryItemToItsEnd) {
    float a = 0, b = 0;
    int callbacks = 0;
    bool done = false;
    Sequence s = NewSequence();
    s.Append(Lin(a, 1, 1)).AppendCallback([&] { ++callbacks; }).Append(Lin(b, 2, 1)).OnComplete([&] { done = true; });
    Run(0.25f);
    // Also finishes b, whose tween has not started at 0.25 s. The sequence's own completion runs
    // even though the callback between the tweens is skipped.
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(callbacks, 0) << "inner callbacks are skipped unless asked for";
    EXPECT_TRUE(done);

    float c = 0;
    int inner = 0;
    Sequence s2 = NewSequence();
    s2.Append(Lin(c, 1, 1)).AppendCallback([&] { ++inner; });
    // Passing true lets the inner callbacks run. No step has been taken, so the call comes from
    // Complete itself.
    s2.Complete(true);
    EXPECT_EQ(inner, 1);
}

TEST_F(SequenceTest, RestartLoopsRewindItemsAndRepeatCallbacks) {
    float a = 0;
    int starts = 0;
    Sequence s = NewSequence();
    // The callback sits at time 0 of the sequence, so it runs once for each of the two loops.
    s.AppendCallback([&] { ++starts; }).Append(Lin(a, 1, 1)).SetLoops(2);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Run(0.75f);  // a quarter into the second loop
    // At 1.25 s the second loop has put a back to 0 and moved it on by a quarter.
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(starts, 2);
    Run(1.0f);
    // The last loop ends on the end value; there is no rewind after it.
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FALSE(s);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
    float a = 0;
    // The second loop runs from 1 back to 0: a quarter of the way into it a is 0.75, and it ends
    // at 0.
    NewSequence().Append(Lin(a, 1, 1)).SetLoops(2, LoopType::Yoyo);
    Run(1.25f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, AHeldTweenWhoseTargetIsDestroyedIsSkipped) {
    GameObject* go = GameObject::Create("box");
    Transform* tr = go->transform();
    float b = 0;
    bool done = false;
    // The joined tween lasts twice as long as the move, so there is still something to play when
    // the box is gone.
    NewSequence()
        .Append(LocalMove(tr, {1, 0, 0}, 1))
        .Join(Lin(b, 1, 2))
        .OnComplete([&] { done = true; });
    Run(0.25f);
    Object::DestroyImmediate(go);
    // The total of 2.25 s passes the sequence's 2 s end, so both the value and the completion can
    // be checked.
    Run(2.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_TRUE(done) << "the rest of the sequence plays on";
}

TEST_F(SequenceTest, SequenceIgnoringTimeScaleCarriesItsItems) {
    float a = 0;
    // The setting is made on the sequence alone; the tween inside has none of its own and still
    // moves while game time is frozen.
    NewSequence().Append(Lin(a, 1, 1)).SetUpdate(true);
    Time::timeScale(0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, DelayedCallsOnUnscaledAndScaledTime) {
    int real = 0, game = 0;
    DelayedCall(0.5f, [&] { ++real; });
    // The last argument, false, ties this call to game time. The one above leaves it out and
    // counts real time.
    DelayedCall(0.5f, [&] { ++game; }, false);
    Time::timeScale(0.0f);
    Run(0.5f);
    EXPECT_EQ(real, 1) << "delayed calls ignore the time scale unless told";
    EXPECT_EQ(game, 0);
    Time::timeScale(1.0f);
    // Game time starts counting here, so its call arrives after this half second. The other count
    // staying at 1 shows that a delayed call fires once.
    Run(0.5f);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(SequenceTest, DelayedCallDiesWithItsOwnerOrWhenKilled) {
    GameObject* owner = GameObject::Create("owner");
    int calls = 0;
    // Setting a target ties the call to that object's life; without one it would not depend on the
    // owner.
    DelayedCall(0.5f, [&] { ++calls; }).SetTarget(owner);
    Tweener killed = DelayedCall(0.5f, [&] { ++calls; });
    Object::Destroy(owner);
    killed.Kill();
    // Runs past 0.5 s, when both calls would have been due.
    Run(1.0f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform::seq
