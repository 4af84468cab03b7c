/*
 * Checks the 4x4 matrix against the same work done with vectors and quaternions. One matrix built
 * from a position, rotation and scale feeds the tests of point and vector transforms, inversion
 * and element access; others are built where a parent, a flat scale or a projection is needed.
 * Points are column vectors, so the right-hand factor of a product acts first.
 */
#include <gtest/gtest.h>

#include "support/MathAssertions.h"

#include <cmath>

#include "platform/base/Matrix4x4.h"

using platform::Matrix4x4;
using platform::Quaternion;
using platform::Vector3;
using platform::Vector4;

namespace {

using testsupport::Near;

// The scale is uneven and mirrors Z, and the rotation turns about three axes, so a wrong order of
// steps changes the result.
class MathMatrix : public ::testing::Test {
protected:
    const Vector3 pos{1, 2, 3};
    const Quaternion rot = Quaternion::Euler(10, 70, -20);
    const Vector3 scale{2, 0.5f, -3};
    const Matrix4x4 trs = Matrix4x4::TRS(pos, rot, scale);
};

}  // namespace

TEST_F(MathMatrix, TrsScalesThenRotatesThenTranslates) {
    const Vector3 p(0.3f, -1, 4);
    const Vector3 expected = pos + rot * Vector3::Scale(scale, p);
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected));
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected));
    // A vector is a direction, so the translation is left out.
    EXPECT_TRUE(Near(trs.MultiplyVector(p), rot * Vector3::Scale(scale, p)));
    EXPECT_TRUE(Near(trs.GetPosition(), pos));
}

TEST_F(MathMatrix, ProductAppliesRightHandSideFirst) {
    const Matrix4x4 parent = Matrix4x4::TRS(Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0), Vector3::one());
    const Vector3 p(1, 1, 1);
    EXPECT_TRUE(Near((parent * trs).MultiplyPoint3x4(p), parent.MultiplyPoint3x4(trs.MultiplyPoint3x4(p))));
    // A child one unit forward of a parent turned right sits one unit to the parent's right.
    EXPECT_TRUE(Near(parent.MultiplyPoint3x4(Vector3::forward()), Vector3(6, 0, 0)));
}

TEST_F(MathMatrix, InverseUndoesTheTransform) {
    const Matrix4x4 inv = trs.inverse();
    EXPECT_TRUE((inv * trs).isIdentity());
    const Vector3 p(7, -2, 0.5f);
    // Two transforms in a row add up rounding errors, hence the wider tolerance.
    EXPECT_TRUE(Near(inv.MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p, 1e-3f));
}

TEST_F(MathMatrix, SingularMatrixInvertsToZero) {
    // Flattening Y loses information, so there is no inverse; zero is the agreed answer instead of
    // infinities.
    const Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

TEST_F(MathMatrix, RotationAndScaleComeBackOut) {
    // Uses a positive scale, because a mirrored one cannot be split back into rotation and scale
    // in a single way.
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, Vector3(2, 3, 4));
    EXPECT_LT(Quaternion::Angle(m.rotation(), rot), 1e-2f);
    EXPECT_TRUE(Near(m.lossyScale(), Vector3(2, 3, 4)));
}

TEST_F(MathMatrix, RowsColumnsAndElementsAgree) {
    EXPECT_FLOAT_EQ(trs(0, 3), pos.x);
    EXPECT_FLOAT_EQ(trs(1, 3), pos.y);
    // Elements are stored column by column: row 0 of column 3 is index 3 * 4 + 0 = 12.
    EXPECT_FLOAT_EQ(trs[12], pos.x);
    EXPECT_EQ(trs.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(trs.GetRow(3), Vector4(0, 0, 0, 1));
    EXPECT_EQ(Matrix4x4::fromGlm(trs.toGlm()), trs);
    EXPECT_EQ(trs.transpose().GetRow(3), trs.GetColumn(3));
    const Matrix4x4 built(trs.GetColumn(0), trs.GetColumn(1), trs.GetColumn(2), trs.GetColumn(3));
    EXPECT_EQ(built, trs);
}

TEST_F(MathMatrix, PerspectivePointsDivideByW) {
    const Matrix4x4 proj = Matrix4x4::Perspective(90, 1, 1, 100);
    // The camera looks down -Z: the near plane maps to depth -1, the far plane to +1.
    EXPECT_NEAR(proj.MultiplyPoint(Vector3(0, 0, -1)).z, -1.0f, 1e-5f);
    EXPECT_NEAR(proj.MultiplyPoint(Vector3(0, 0, -100)).z, 1.0f, 1e-4f);
    // With a 90 degree view, the half-height at distance 2 is also 2, so this point lands on the
    // corner (1, 1). Depth does not depend on x and y, so it is taken from the point straight
    // ahead.
    EXPECT_TRUE(Near(proj.MultiplyPoint(Vector3(2, 2, -2)), Vector3(1, 1, proj.MultiplyPoint(Vector3(0, 0, -2)).z)));
}
