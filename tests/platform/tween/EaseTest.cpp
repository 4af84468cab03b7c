/*
 * Checks the numbers that EvaluateEase and EaseSpec return for given progress values. One test
 * runs a table of expected results through EvaluateEase; the others cover time outside 0 to 1, the
 * optional overshoot argument and shapes read from an animation curve. The functions are called
 * directly, without a test world or fixture, and the table the tests read from is constant.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>

namespace platform::tween {
namespace {

// The entries of at pair by index with the ts array in the test below, so both must keep the same
// five times in the same order. For InQuad at 0.25 the entry is 0.25 * 0.25 = 0.0625. Back and
// Elastic rows hold values below 0 or above 1, so results must not be clamped to that range.
struct EaseRow {
    Ease ease;
    std::array<float, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

// Closed-form values worked out by hand from the textbook curves.
const EaseRow kRows[] = {
    {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InSine, {0, 0.0761205f, 0.2928932f, 0.6173166f, 1}},
    {Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::InCubic, {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {Ease::InQuart, {0, 0.00390625f, 0.0625f, 0.31640625f, 1}},
    {Ease::OutQuart, {0, 0.68359375f, 0.9375f, 0.99609375f, 1}},
    {Ease::InOutQuart, {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {Ease::InQuint, {0, 0.0009765625f, 0.03125f, 0.2373046875f, 1}},
    {Ease::OutQuint, {0, 0.7626953125f, 0.96875f, 0.9990234375f, 1}},
    {Ease::InOutQuint, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InExpo, {0, 0.0055243f, 0.03125f, 0.1767767f, 1}},
    {Ease::OutExpo, {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {Ease::InOutExpo, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InCirc, {0, 0.0317542f, 0.1339746f, 0.3385622f, 1}},
    {Ease::OutCirc, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {Ease::InOutCirc, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {Ease::InElastic, {0, -0.0055243f, -0.015625f, 0.0883883f, 1}},
    {Ease::OutElastic, {0, 0.9116117f, 1.015625f, 1.0055243f, 1}},
    {Ease::InOutElastic, {0, 0.0119694f, 0.5f, 0.9880306f, 1}},
    {Ease::InBack, {0, -0.0641366f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutBack, {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
    {Ease::InOutBack, {0, -0.0996818f, 0.5f, 1.0996818f, 1}},
    {Ease::InBounce, {0, 0.02734375f, 0.234375f, 0.52734375f, 1}},
    {Ease::OutBounce, {0, 0.47265625f, 0.765625f, 0.97265625f, 1}},
    {Ease::InOutBounce, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
};

// The tolerance of 2e-6 absorbs the seven-digit rounding of the irrational entries as well as
// float error in the curves.
TEST(EaseTest, EveryEaseAtFixedPoints) {
    const float ts[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EaseRow& row : kRows) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(EvaluateEase(row.ease, ts[i]), row.at[i], 2e-6f)
                << "ease " << static_cast<int>(row.ease) << " at t=" << ts[i];
        }
    }
}

TEST(EaseTest, TimeOutsideTheLoopIsClamped) {
    // Without the clamp OutQuad at -0.5 would give 1 - 1.5 * 1.5 = -1.25.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InBack, 1.5f), 1.0f);
}

TEST(EaseTest, BackOvershootIsAdjustable) {
    // With no overshoot the back ease is a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // At half time the back curve is 0.25 * ((s + 1) * 0.5 - s). An overshoot of 3 gives -0.25,
    // deeper than the roughly -0.088 of the default.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.5f, 3.0f), EvaluateEase(Ease::InBack, 0.5f));
}

TEST(EaseTest, CurveIsReadOverItsOwnTimeSpan) {
    // A curve drawn over two seconds still spans the whole tween.
    const EaseSpec shape = EaseSpec::FromCurve(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    // Progress 0.5 is read at curve time 1, the middle of the two seconds. Reading the curve at
    // time 0.5 would give 0.25, and the tween would end at 0.5 instead of 1.
    EXPECT_NEAR(shape.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(shape.Evaluate(1.0f), 1.0f, 1e-5f);
    // An empty curve holds the start.
    EXPECT_EQ(EaseSpec::FromCurve(AnimationCurve()).Evaluate(0.7f), 0.0f);
}

}  // namespace
}  // namespace platform::tween
