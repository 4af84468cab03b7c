/*
 * Pins down the rotation conventions: left-handed axes, angles in degrees, and roll applied before
 * pitch before yaw. Tables of axis turns fix the directions first; the later tests then use Euler
 * as a reference for reading angles back, looking along a direction, composing, inverting and
 * interpolating. A quaternion and its negative stand for the same rotation, so rotations are
 * mostly compared by the angle between them or by what they do to a vector, not component by
 * component.
 */
#include <gtest/gtest.h>

#include "support/MathAssertions.h"

#include <cmath>
#include <vector>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"

using platform::Quaternion;
using platform::Vector3;

namespace {

using testsupport::Near;

// Same rotation, whichever sign the quaternion has.
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tolDeg = 1e-2f) {
    // Angle ignores the overall sign, which operator== does not, so this is the comparison to use
    // wherever the sign is not fixed.
    const float angle = Quaternion::Angle(a, b);
    if (angle <= tolDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// One row of the turning table: rotating input by euler, in degrees, should give expected.
struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

}  // namespace

// Which way each axis turns, and that roll applies before pitch before yaw. The mixed rows
// give a different answer under any other order.
TEST(MathQuaternion, EulerTurnsVectorsInZThenXThenYOrder) {
    // Followed step by step, {90, 90, 90} on right goes by roll to up, by pitch to forward and by
    // yaw back to right. For {0, 90, 90}, roll takes right to up, and yaw then leaves it alone.
    const std::vector<EulerCase> cases = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        {{90, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{90, 90, 90}, Vector3::right(), Vector3::right()},
        {{0, 45, 0}, Vector3::forward(), Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f))},
    };
    for (const auto& c : cases) {
        const Vector3 out = Quaternion::Euler(c.euler) * c.input;
        EXPECT_TRUE(Near(out, c.expected)) << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z
                                           << ") applied to (" << c.input.x << ", " << c.input.y << ", "
                                           << c.input.z << ")";
    }
}

TEST(MathQuaternion, EulerIsYawTimesPitchTimesRoll) {
    const Vector3 e(30, 45, 60);
    // The rightmost factor acts first, so roll stands last in the product.
    const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                Quaternion::AngleAxis(e.x, Vector3::right()) *
                                Quaternion::AngleAxis(e.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed, 1e-3f));
}

TEST(MathQuaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Angles are compared one by one, so the exact triple matters, not just the rotation. Whole
    // turns drop out: 765 - 720 = 45. Looking straight down, yaw and roll turn about the same line
    // and merge as 30 - 10 = 20; looking straight up they add to 30 + 10 = 40.
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, -90, 0}, {0, 270, 0}},
        {{-45, 0, 0}, {315, 0, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 765, 0}, {0, 45, 0}},
        {{0, 0, -180}, {0, 0, 180}},
        {{270, 0, 0}, {270, 0, 0}},
        // Pitch comes back within +-90; a pitch past the vertical flips yaw and roll.
        {{100, 0, 0}, {80, 180, 180}},
        // Straight down or up: roll folds into yaw.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 10}, {90, 20, 0}},
        {{-90, 30, 10}, {270, 40, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 got = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(Near(got, c.out, 2e-3f)) << "from (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
    }
}

TEST(MathQuaternion, EulerAnglesRebuildTheRotationAndStayInRange) {
    for (int i = -7; i <= 7; ++i) {
        for (int j = -5; j <= 5; ++j) {
            // Covers pitches from -188.5 to 189.5 and yaws and rolls beyond a full turn. None of
            // the pitches is exactly vertical: i = 3 gives 81.5 and i = 4 gives 108.5.
            const Vector3 in(i * 27.0f + 0.5f, j * 73.0f - 1.0f, (i - j) * 41.0f);
            const Quaternion q = Quaternion::Euler(in);
            const Vector3 e = q.eulerAngles();
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(e[k], 0.0f);
                EXPECT_LT(e[k], 360.0f);
            }
            // Compares rotations, because the angles need not match the input: a pitch of 108.5
            // reads back as 71.5 with yaw and roll flipped.
            EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << in.x << ", " << in.y << ", " << in.z;
        }
    }
}

TEST(MathQuaternion, TinyNegativeAngleReadsBackAsZeroNot360) {
    // Adding 360 to such a small negative angle rounds to exactly 360 in a float, which would
    // break the range of 0 up to but not including 360.
    const Vector3 e = Quaternion::Euler(0, -1e-6f, 0).eulerAngles();
    EXPECT_LT(e.y, 360.0f);
    EXPECT_GE(e.y, 0.0f);
}

TEST(MathQuaternion, LookRotationIsLeftHanded) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Vector3 euler;
    };
    // With right as up, the head tips over to the right, which is a roll of 270. In the last two
    // rows up is parallel to forward and gives no roll, so a pitch alone has to be chosen.
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {Vector3::right(), Vector3::up(), {0, 90, 0}},
        {Vector3::left(), Vector3::up(), {0, 270, 0}},
        {Vector3::back(), Vector3::up(), {0, 180, 0}},
        {Vector3::forward(), Vector3::right(), {0, 0, 270}},
        // Looking straight up or down with the default up: the shortest pitch.
        {Vector3::up(), Vector3::up(), {270, 0, 0}},
        {Vector3::down(), Vector3::up(), {90, 0, 0}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // The angles alone could hide a mistake shared with eulerAngles, so the direction is
        // checked directly as well.
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
        EXPECT_TRUE(Near(q.eulerAngles(), c.euler, 1e-3f))
            << "forward (" << c.forward.x << ", " << c.forward.y << ", " << c.forward.z << ")";
    }
}

TEST(MathQuaternion, LookRotationKeepsUpAsUprightAsPossible) {
    // The direction has length sqrt(3), so LookRotation must cope with input that is not
    // normalized.
    const Vector3 dir(1, 1, 1);
    const Quaternion q = Quaternion::LookRotation(dir);
    EXPECT_TRUE(Near(q * Vector3::forward(), dir.normalized()));
    // Right stays level and up leans back towards world up.
    EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
    EXPECT_GT((q * Vector3::up()).y, 0.0f);
}

TEST(MathQuaternion, LookRotationOfZeroIsIdentity) {
    // A zero direction gives nothing to look along, and the answer is no rotation rather than NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(MathQuaternion, FromToRotationTakesFromOntoTo) {
    // Lengths such as 2 and 5 must not matter. Opposite vectors are the hard rows: their cross
    // product is zero, so it gives no axis and a perpendicular one has to be picked.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {Vector3::forward(), Vector3::right()},
        {Vector3::up(), Vector3(1, 2, 3)},
        {Vector3(2, 0, 0), Vector3(0, 0, 5)},
        {Vector3::forward(), Vector3::back()},
        {Vector3::up(), Vector3::down()},
        {Vector3(1, 1, 0), Vector3(-1, -1, 0)},
        {Vector3::right(), Vector3::right()},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()));
    }
    // Turning round from a level direction stays level.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::up(), Vector3::up()));
    // A zero vector has no direction to turn from, so nothing is turned.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(MathQuaternion, AngleAxisRoundTrips) {
    // The axis has length 2; it is normalized on the way in, so a unit axis comes back with the
    // angle still 75.
    const Quaternion q = Quaternion::AngleAxis(75, Vector3(0, 2, 0));
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::up()));
    EXPECT_TRUE(Near(q * Vector3::forward(), Quaternion::Euler(0, 75, 0) * Vector3::forward()));
    // Without an axis the angle is dropped.
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
}

TEST(MathQuaternion, ProductAppliesRightHandSideFirst) {
    const Quaternion a = Quaternion::Euler(0, 90, 0);
    const Quaternion b = Quaternion::Euler(90, 0, 0);
    const Vector3 v(0.3f, -0.2f, 0.9f);
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    // Here b acts first: pitch takes forward to down, and yaw about the vertical leaves it there.
    // In the other order, yaw takes forward to right, which pitch does not move.
    EXPECT_TRUE(Near((a * b) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near((b * a) * Vector3::forward(), Vector3::right()));
}

TEST(MathQuaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
}

TEST(MathQuaternion, AngleBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The short way across zero counts: 10 and 350 are 20 apart, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    // Zero is required exactly. The dot product of equal rotations can round to just under 1, and
    // an arc cosine would turn that into a small visible angle.
    EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(5, 6, 7), Quaternion::Euler(5, 6, 7)), 0.0f);
}

TEST(MathQuaternion, EqualityIsApproximateAndSignSensitive) {
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(q == Quaternion::Euler(20, 30, 40.0001f));
    EXPECT_TRUE(q != Quaternion::Euler(20, 31, 40));
    // Equality compares the components, so the negated copy differs although it turns vectors the
    // same way. Code that wants the rotation compared should go by the angle.
    EXPECT_FALSE(q == negated);
    EXPECT_TRUE(SameRotation(q, negated));
}

TEST(MathQuaternion, SlerpAndLerpTakeTheShortWay) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    // Has the opposite sign but the same rotation. Blending towards it without first checking the
    // sign would go the long way round, through 180 instead of 0.
    const Quaternion bFlipped(-b.x, -b.y, -b.z, -b.w);
    for (const Quaternion& target : {b, bFlipped}) {
        EXPECT_TRUE(Near(Quaternion::Slerp(a, target, 0.5f).eulerAngles(), Vector3::zero(), 1e-3f));
        EXPECT_TRUE(Near(Quaternion::Lerp(a, target, 0.5f).eulerAngles(), Vector3::zero(), 1e-3f));
    }
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.25f).eulerAngles().y,
                22.5f, 1e-3f);
    // t is clamped; the unclamped form goes beyond.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    // 1.5 * 40 = 60, past the target of 40.
    EXPECT_NEAR(Quaternion::SlerpUnclamped(Quaternion::identity(), Quaternion::Euler(0, 40, 0), 1.5f).eulerAngles().y,
                60.0f, 1e-3f);
}

TEST(MathQuaternion, RotateTowardsStepsAtMostTheGivenAngle) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-3f);
    // The whole way is 90, so a step of 200 stops at the target instead of overshooting.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200), to));
    // Start and target coincide, so the angle between them is zero and must not be used as a
    // divisor.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
}

TEST(MathQuaternion, NormalizedHasUnitLengthAndZeroBecomesIdentity) {
    // The squared length is 1 + 4 + 9 + 16 = 30 before normalizing.
    const Quaternion q = Quaternion(1, 2, 3, 4).normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    // A default-built quaternion has to normalize to the identity, so it can be used as a rotation
    // afterwards.
    EXPECT_EQ(Quaternion().normalized(), Quaternion::identity());
}
