/*
 * Checks two kinds of keyed lookup: a number over time from AnimationCurve, and a colour over time
 * from Gradient. Both sort their keys by time and hold the end values outside the keyed range.
 * Between keys a curve follows the tangents, whereas a gradient blends or, in Fixed mode, steps,
 * treating colour and alpha as separate key lists. Editing a curve by index depends on that
 * sorting, because an index can change when a key is added or moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Gradient.h"

using platform::AnimationCurve;
using platform::Color;
using platform::Gradient;
using platform::GradientAlphaKey;
using platform::GradientColorKey;
using platform::GradientMode;
using platform::Keyframe;

TEST(MathCurve, EmptyCurveIsZeroAndSingleKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    const AnimationCurve one({Keyframe(1, 7)});
    EXPECT_EQ(one.Evaluate(-5), 7.0f);
    EXPECT_EQ(one.Evaluate(5), 7.0f);
}

TEST(MathCurve, EvaluatesKeysBetweenAndOutside) {
    struct Case {
        AnimationCurve curve;
        float t;
        float expected;
    };
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve three({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0), Keyframe(2, 0, 0, 0)});
    // With flat tangents a segment follows 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625. Times before the first key or after the last give that key's value, as at -1 and 3
    // on the linear curve.
    const std::vector<Case> cases = {
        {linear, 0, 0},      {linear, 1, 2},        {linear, 0.5f, 1},   {linear, 2, 4},
        {linear, -1, 0},     {linear, 3, 4},        {ease, 0.5f, 0.5f},  {ease, 0.25f, 0.15625f},
        {ease, 0.75f, 0.84375f}, {three, 1, 1},     {three, 0.5f, 0.5f}, {three, 1.5f, 0.5f},
        {three, 2.5f, 0},    {AnimationCurve::Constant(0, 1, 3), 0.7f, 3},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << "t = " << c.t;
}

TEST(MathCurve, TangentsShapeTheSegment) {
    // Leaving steeply upwards bulges above the straight line before the end.
    const AnimationCurve steep({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 0, 0)});
    // The start tangent of 3 adds 3 * 0.147 = 0.441 to the eased 0.216, about 0.66 in total.
    EXPECT_GT(steep.Evaluate(0.3f), 0.3f);
    // An infinite tangent holds the first value up to the next key.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe(0, 2, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_EQ(step.Evaluate(0.99f), 2.0f);
    // The hold ends exactly at the next key's time, which already gives the new value.
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(MathCurve, KeysStaySortedAndDuplicatesAreRefused) {
    AnimationCurve c;
    // AddKey returns the index the key lands on: time 0 goes in front of time 1, and 0.5 goes
    // between them. A time already taken returns -1 and leaves the old value of 10.
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(0.5f, 5), 1);
    EXPECT_EQ(c.AddKey(1, 99), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[0].time, 0.0f);
    EXPECT_EQ(c[2].value, 10.0f);

    // The moved key is re-sorted: 0.5 and 1 slide down and time 2 ends at index 2.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 20)), 2);
    EXPECT_EQ(c.keys().back().value, 20.0f);
    // Index 0 is now the key at 0.5. Its new time is taken, so the move is refused and the key
    // must not be lost on the way.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 1)), -1);
    EXPECT_EQ(c.length(), 3);
    // An index past the end is ignored.
    c.RemoveKey(7);
    c.RemoveKey(0);
    EXPECT_EQ(c.length(), 2);

    c.keys({Keyframe(3, 0), Keyframe(1, 0), Keyframe(2, 0)});
    EXPECT_EQ(c[0].time, 1.0f);
    EXPECT_EQ(c[2].time, 3.0f);
}

TEST(MathCurve, AddKeyOnTheCurveKeepsItsShape) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    c.AddKey(0.5f, 0.5f);
    // The key lies on the line already, so the tangents it is given must not bend either half; the
    // middles of both halves would show it.
    EXPECT_NEAR(c.Evaluate(0.25f), 0.25f, 1e-3f);
    EXPECT_NEAR(c.Evaluate(0.75f), 0.75f, 1e-3f);
}

TEST(MathGradient, DefaultIsOpaqueWhite) {
    const Gradient g;
    EXPECT_EQ(g.Evaluate(0), Color::white());
    EXPECT_EQ(g.Evaluate(0.5f), Color::white());
    EXPECT_EQ(g.Evaluate(1), Color::white());
}

// Colour has three keys and alpha two, so at most times the two lists are in different segments.
class MathGradientKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // Given out of order on purpose.
        g.SetKeys({GradientColorKey(Color::blue(), 1.0f), GradientColorKey(Color::red(), 0.0f),
                   GradientColorKey(Color::green(), 0.5f)},
                  {GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(0.0f, 1.0f)});
    }
    Gradient g;
};

TEST_F(MathGradientKeys, BlendInterpolatesColourAndAlphaSeparately) {
    struct Case {
        float t;
        Color expected;
    };
    // At 0.25 the colour is halfway from red to green, while alpha has gone a quarter of the way
    // from 1 to 0, giving 0.75.
    const std::vector<Case> cases = {
        {0.0f, Color(1, 0, 0, 1)},      {0.25f, Color(0.5f, 0.5f, 0, 0.75f)}, {0.5f, Color(0, 1, 0, 0.5f)},
        {0.75f, Color(0, 0.5f, 0.5f, 0.25f)}, {1.0f, Color(0, 0, 1, 0)},     {-1.0f, Color(1, 0, 0, 1)},
        {2.0f, Color(0, 0, 1, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(g.Evaluate(c.t), c.expected) << "t = " << c.t;
}

TEST_F(MathGradientKeys, FixedHoldsEachKeyUpToItsTime) {
    g.mode(GradientMode::Fixed);
    // Fixed takes the first key at or after the time. For alpha that is the key at 1, so alpha is
    // already 0 here, and exactly 0.5 still counts as green.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 1, 0, 0));
    EXPECT_EQ(g.Evaluate(0.5f), Color(0, 1, 0, 0));
    EXPECT_EQ(g.Evaluate(0.51f), Color(0, 0, 1, 0));
    EXPECT_EQ(g.Evaluate(0.0f), Color(1, 0, 0, 1));
}

TEST(MathGradient, KeysOnlyInsideTheRangeExtendToTheEnds) {
    Gradient g;
    // The empty alpha list is replaced by a single key, and the blend at 0.5 shows that it is
    // opaque.
    g.SetKeys({GradientColorKey(Color::red(), 0.3f), GradientColorKey(Color::blue(), 0.7f)}, {});
    EXPECT_EQ(g.Evaluate(0.1f), Color::red());
    EXPECT_EQ(g.Evaluate(0.9f), Color::blue());
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(g.alphaKeys().size(), 1u);
}
