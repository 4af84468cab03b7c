/*
 * Checks the 2, 3 and 4 component vector types against values worked out by hand, with attention
 * to degenerate input such as zero vectors, opposite directions and a zero time step. Results are
 * compared either with the types' own tolerant equality or with Near, which can take a wider
 * tolerance. Most checks are single static calls; the SmoothDamp ones simulate frames and feed
 * position and velocity back into the next call.
 */
#include <gtest/gtest.h>

#include "support/MathAssertions.h"

#include <cmath>
#include <vector>

#include "platform/base/Mathf.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"

using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

namespace {

using testsupport::Near;

}  // namespace

TEST(MathVector, EqualityToleratesFloatNoiseOnly) {
    // The tolerance lies between the two differences: about 1e-6 still counts as equal, about 1e-4
    // does not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector2(0.1f + 0.2f, 0), Vector2(0.3f, 0));
    EXPECT_NE(Vector4(0, 0, 0, 1), Vector4(0, 0, 0, 1.001f));
}

TEST(MathVector, CrossAndSignedAngleFollowTheLeftHandedAxes) {
    // Swapping the operands of a cross product flips its sign, so the order right, up matters:
    // (1,0,0) x (0,1,0) = (0,0,1).
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up()));
    // Turning from forward to right about up is a positive yaw, like Euler(0, 90, 0).
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    // The 2D form takes no axis; counterclockwise, from (1,0) to (0,1), is the positive direction.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
}

TEST(MathVector, AngleIsUnsignedDegreesAndZeroForZeroVectors) {
    struct Case {
        Vector3 a, b;
        float expected;
    };
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::right(), 90},
        {Vector3::forward(), Vector3::back(), 180},
        {Vector3(1, 0, 0), Vector3(5, 0, 0), 0},
        {Vector3(1, 1, 0), Vector3(1, 0, 0), 45},
        {Vector3::zero(), Vector3::up(), 0},
    };
    // Length must not matter, so (1,0,0) against (5,0,0) gives 0. A zero vector has no direction,
    // and its row expects 0 instead of a NaN from dividing by its length.
    for (const auto& c : cases) EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.expected, 1e-3f);
    // The dot product is -1 and the lengths are 1 and 1.414, so the cosine is -0.707, which is 135
    // degrees.
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(-1, 1)), 135.0f, 1e-3f);
}

TEST(MathVector, NormalizeLeavesTinyVectorsAtZero) {
    EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f)));
    // A length of 1e-6 falls under the cutoff, so the result is zero and not (1,0,0).
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    Vector3 v(0, 0, 0);
    // Dividing by the length without a check would give 0/0, which is NaN.
    v.Normalize();
    EXPECT_FALSE(std::isnan(v.x));
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5.0f);
}

TEST(MathVector, ProjectionsAndReflection) {
    const Vector3 v(3, 4, 5);
    // The axis need not be unit length: the dot product 8 over the squared length 4 gives 2, and 2
    // * (0,2,0) = (0,4,0).
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(3, 0, 5)));
    // A zero axis projects to zero, so removing that projection in ProjectOnPlane leaves v as it
    // was.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero()), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::zero()), v));
    // The dot product with the normal is -1; subtracting twice that along the normal raises y from
    // -1 to 1.
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0)));
}

TEST(MathVector, ClampMagnitudeAndMoveTowards) {
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0)));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0)));
    // The remaining distance 1 is less than the step 3, so the move ends on the target and not at
    // 12.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3(9, 0, 0), Vector3(10, 0, 0), 3), Vector3(10, 0, 0)));
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2(0, 0), Vector2(0, 10), 4), Vector2(0, 4)));
}

TEST(MathVector, LerpClampsItsParameter) {
    const Vector3 a(0, 0, 0), b(10, 20, 30);
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 15)));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 1.5f), b));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1), a));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 30, 45)));
}

TEST(MathVector, SlerpTurnsAndBlendsLength) {
    // Direction and length are blended separately: halfway is a 45 degree turn and length (2 + 4)
    // / 2 = 3. A straight Lerp would give (1,0,2), about 2.24 long and 63 degrees from right.
    const Vector3 mid = Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f);
    EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::right()), 45.0f, 1e-3f);
    // Opposite vectors don't define a plane to turn in, so the checks accept any perpendicular
    // direction of unit length.
    const Vector3 opposite = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(opposite, Vector3::forward()), 90.0f, 1e-3f);
}

TEST(MathVector, SmoothDampConvergesWithoutOvershooting) {
    const Vector3 target(10, -5, 2);
    Vector3 pos = Vector3::zero();
    Vector3 vel = Vector3::zero();
    float lastDistance = Vector3::Distance(pos, target);
    for (int i = 0; i < 600; ++i) {
        // vel is both input and output, so the same variable has to be passed on each step. The
        // loop covers 10 seconds, about 33 smooth times.
        pos = Vector3::SmoothDamp(pos, target, vel, 0.3f, platform::Mathf::Infinity, 1.0f / 60.0f);
        const float d = Vector3::Distance(pos, target);
        EXPECT_LE(d, lastDistance + 1e-5f) << "step " << i;
        // Never past the target along the line of travel.
        EXPECT_GE(Vector3::Dot(target - pos, target), -1e-4f);
        lastDistance = d;
    }
    EXPECT_TRUE(Near(pos, target, 1e-3f));

    Vector2 p2(0, 0), v2(0, 0);
    // The speed limit of 1 matters here: the distance is 5, so at least 5 of the 10 simulated
    // seconds go on travel.
    for (int i = 0; i < 600; ++i) p2 = Vector2::SmoothDamp(p2, Vector2(3, 4), v2, 0.2f, 1.0f, 1.0f / 60.0f);
    EXPECT_NEAR(Vector2::Distance(p2, Vector2(3, 4)), 0.0f, 1e-3f);
}

TEST(MathVector, SmoothDampPausedFrameKeepsVelocityFinite) {
    Vector3 vel = Vector3::zero();
    // With a zero time step, a velocity computed as movement over time would be 0/0.
    const Vector3 out = Vector3::SmoothDamp(Vector3::one(), Vector3::one(), vel, 0.3f, 10.0f, 0.0f);
    EXPECT_EQ(out, Vector3::one());
    EXPECT_FALSE(std::isnan(vel.x));
}

TEST(MathVector, ConversionsAndIndexing) {
    const Vector3 v3 = Vector2(1, 2);
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    const Vector2 v2 = Vector3(4, 5, 6);
    EXPECT_EQ(v2, Vector2(4, 5));
    const Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_EQ(v4, Vector4(1, 2, 3, 0));
    Vector3 w(7, 8, 9);
    w[1] = 1;
    EXPECT_EQ(w[0], 7);
    EXPECT_EQ(w[1], 1);
    EXPECT_EQ(w[2], 9);
    EXPECT_EQ(Vector3::fromGlm(w.toGlm()), w);
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 2, -1)), Vector3(2, 4, -3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(2, 5, 3));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
}
