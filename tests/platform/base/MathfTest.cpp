/*
 * Checks the scalar math helpers, mostly with tables of inputs and expected results that include
 * wraparound, ties, equal ends and values outside the normal range. The damping tests share a
 * fixture with a 60 Hz time step and carry value and velocity from one call to the next, as a game
 * loop would. One of them installs a static delta time source and has to remove it again before it
 * ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/base/Mathf.h"

using platform::Mathf;

namespace {

struct Case3 {
    float a;
    float b;
    float expected;
};

}  // namespace

TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
    // Results lie in (-180, 180], so half a turn reads +180 from either side: 0 to -180 gives 180.
    // 0 to 190 becomes 190 - 360 = -170, and -1080 to -90 is 990 - 1080 = -90. In the last row,
    // -1e-6 + 360 rounds to 360 in float, and the answer must still be about 0.
    const std::vector<Case3> cases = {
        {0, 90, 90},       {90, 0, -90},     {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
        {0, -180, 180},    {180, 0, 180},    {0, 540, 180},  {0, 190, -170}, {720, 45, 45},
        {-1080, -90, -90}, {0, 360, 0},      {0, -1e-6f, -1e-6f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
        const float d = Mathf::DeltaAngle(c.a, c.b);
        EXPECT_GT(d, -180.0f);
        EXPECT_LE(d, 180.0f);
    }
}

TEST(Mathf, RepeatWrapsIntoZeroToLength) {
    // Unlike fmod, which keeps the sign of its first argument, a negative input wraps upward: -1
    // with length 3 gives 2. The length itself wraps to 0.
    const std::vector<Case3> cases = {
        {0, 3, 0}, {3, 3, 0}, {4.5f, 3, 1.5f}, {-1, 3, 2}, {-3, 3, 0}, {-0.5f, 1, 0.5f}, {370, 360, 10},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << "Repeat(" << c.a << ", " << c.b << ")";
    }
    // A tiny negative value would land on length itself by rounding; it stays within range.
    EXPECT_LE(Mathf::Repeat(-1e-9f, 360), 360.0f);
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    // The period is twice the length. With length 2, the input 3 is on the way back and gives 4 -
    // 3 = 1, and -1 wraps to 3 and so also gives 1.
    const std::vector<Case3> cases = {
        {0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}, {2.5f, 2, 1.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << "PingPong(" << c.a << ", " << c.b << ")";
    }
}

TEST(Mathf, InverseLerpIsClampedAndZeroForEqualEnds) {
    struct Case {
        float a, b, v, expected;
    };
    // The result is (v - a) / (b - a), so reversed ends work: (5 - 10) / (0 - 10) = 0.5. Equal
    // ends would divide by zero and give 0 instead, even for 7, which lies outside them.
    const std::vector<Case> cases = {
        {0, 10, 5, 0.5f}, {10, 0, 5, 0.5f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {2, 2, 2, 0}, {2, 2, 7, 0},
        {10, 20, 12.5f, 0.25f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.v), c.expected) << c.a << ", " << c.b << ", " << c.v;
    }
}

TEST(Mathf, LerpClampsAndUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 2), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    // 2 + (4 - 2) * 2 = 6, where the clamped form stops at 4.
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, -1), 0);
}

TEST(Mathf, LerpAngleGoesTheShortWay) {
    // The result is not wrapped back below 360: 350 plus half of the +20 difference is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2), 90.0f, 1e-4f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // A step larger than the 20 degrees left returns the target as it was given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Mathf, RoundingHalvesGoToEven) {
    struct Case {
        float in;
        int out;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. std::round would turn 2.5
    // into 3 and -2.5 into -3.
    const std::vector<Case> cases = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3},
        {-2.6f, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        // Rounding -0.5 may give negative zero, which compares equal to 0 here.
        EXPECT_FLOAT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    // A plain cast truncates toward zero and would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(Mathf, ToIntConversionsSaturateInsteadOfOverflowing) {
    // Converting a float outside the int range is undefined behaviour in C++, so the limits must
    // be applied before the cast. NaN compares false against both limits and needs its own answer,
    // 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, SignClampAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero and so counts as positive; a test of the sign bit would
    // say otherwise.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the operands: a gap of about 1e-4 passes at 1000 but fails at 1 in
    // the next line.
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    // Near zero the tolerance becomes so small that even 1e-30 counts as different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int in;
        bool isPow;
        int closest;
        int next;
    };
    // Ties go up: 3 lies midway between 2 and 4, and 6 between 4 and 8. 5 is nearer to 4, and 100
    // is 28 from 128 but 36 from 64. Zero and negative input is no power of two, has 1 as the
    // closest and 0 as the next.
    const std::vector<Case> cases = {
        {0, false, 1, 0}, {1, true, 1, 1}, {2, true, 2, 2}, {3, false, 4, 4}, {5, false, 4, 8},
        {6, false, 8, 8}, {7, false, 8, 8}, {100, false, 128, 128}, {1024, true, 1024, 1024}, {-4, false, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPow) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
    }
}

TEST(Mathf, SmoothStepEasesBetweenEnds) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 1), 10);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    // The curve 3t^2 - 2t^3 gives 0.156 at t = 0.25, so about 1.56, below the 2.5 of a straight
    // line.
    EXPECT_LT(Mathf::SmoothStep(0, 10, 0.25f), 2.5f);
}

TEST(Mathf, MinMaxOfLists) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, -1, 7}), 7);
    // An empty list has no first element to start from and yields 0. The type is spelled out
    // because empty braces don't carry one.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, PerlinNoiseIsSmoothAndRoughlyInUnitRange) {
    float prev = Mathf::PerlinNoise(0.1f, 0.2f);
    for (int i = 1; i < 200; ++i) {
        const float n = Mathf::PerlinNoise(0.1f + i * 0.01f, 0.2f);
        EXPECT_GT(n, -0.1f);
        EXPECT_LT(n, 1.1f);
        // A change under 0.05 for a step of 0.01 bounds the slope at 5, so a jump at a lattice
        // cell border would fail.
        EXPECT_LT(std::fabs(n - prev), 0.05f);
        prev = n;
    }
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.7f, 1.2f), Mathf::PerlinNoise(3.7f, 1.2f));
}

class MathfSmoothDamp : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
};

TEST_F(MathfSmoothDamp, ConvergesWithoutOvershooting) {
    // Running both signs catches an overshoot test that works in one direction but not the other.
    for (const float target : {10.0f, -10.0f}) {
        float value = 0;
        float velocity = 0;
        for (int i = 0; i < 600; ++i) {
            const float next = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, kDt);
            // The value starts at 0, so comparing magnitudes covers overshoot and backward motion
            // for both targets.
            EXPECT_LE(std::fabs(next), std::fabs(target)) << "step " << i;
            EXPECT_GE(std::fabs(next), std::fabs(value)) << "moved backwards at step " << i;
            value = next;
        }
        EXPECT_NEAR(value, target, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

TEST_F(MathfSmoothDamp, ReachesAboutTheTargetInSmoothTimeScale) {
    float value = 0;
    float velocity = 0;
    // 60 steps of 1/60 s make one second, which is four smooth times of 0.25.
    for (int i = 0; i < 60; ++i) value = Mathf::SmoothDamp(value, 1.0f, velocity, 0.25f, Mathf::Infinity, kDt);
    // After four smooth times the spring has covered almost all of the way.
    EXPECT_GT(value, 0.95f);
}

TEST_F(MathfSmoothDamp, MaxSpeedLimitsEachStep) {
    float value = 0;
    float velocity = 0;
    for (int i = 0; i < 60; ++i) {
        const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, kDt);
        // At 5 units per second a step covers at most 0.083; the factor 1.01 leaves room for
        // rounding. Sixty such steps stay under 5.05, hence the 5.1 below.
        EXPECT_LE(next - value, 5.0f * kDt * 1.01f);
        value = next;
    }
    EXPECT_LT(value, 5.1f);
}

TEST_F(MathfSmoothDamp, PausedFrameKeepsVelocityFinite) {
    float velocity = 0;
    const float out = Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(out, 3.0f);
    EXPECT_TRUE(std::isfinite(velocity));
    velocity = 2.0f;
    // Away from the target and already moving, a paused frame must return the input and leave the
    // velocity at 2.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST_F(MathfSmoothDamp, AngleGoesTheShortWayRound) {
    float angle = 350;
    float velocity = 0;
    for (int i = 0; i < 600; ++i) {
        // The angle is not wrapped: it rises from 350 past 360 toward 370, the same direction as
        // 10, which is why the final check goes through DeltaAngle.
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, kDt);
        EXPECT_GE(angle, 349.99f);
        EXPECT_LE(angle, 370.0f);
    }
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
}

TEST_F(MathfSmoothDamp, DefaultDeltaComesFromTheInstalledSource) {
    Mathf::SetDeltaTimeSource([] { return 0.5f; });
    float v1 = 0, v2 = 0;
    const float withSource = Mathf::SmoothDamp(0.0f, 1.0f, v1, 1.0f);
    const float explicitDelta = Mathf::SmoothDamp(0.0f, 1.0f, v2, 1.0f, Mathf::Infinity, 0.5f);
    // The source is shared by the whole process, so leaving it installed would change later calls
    // that rely on the default delta.
    Mathf::SetDeltaTimeSource(nullptr);
    EXPECT_FLOAT_EQ(withSource, explicitDelta);
}
