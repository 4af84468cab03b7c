/*
 * Builds, combines and takes apart 4x4 transforms, leaving products, determinants, inverses and
 * projections to glm. The fields are addressed as one column-major run of 16 floats, so crossing
 * to glm and back is a plain memory copy. The translation, rotation, scale and look-at builders
 * all go through TRS. Rotation and scale can be read back from the upper 3x3 part, but the sign of
 * a mirrored axis is lost on the way.
 */
#include "platform/base/Matrix4x4.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace platform {

// fromGlm and toGlm copy 16 floats blindly, so an extra field or padding would break them. This
// checks the size only; the order of the fields has to be kept by hand.
static_assert(sizeof(Matrix4x4) == sizeof(glm::mat4), "Matrix4x4 must match glm::mat4's layout");

namespace {

float* Data(Matrix4x4& m) { return &m.m00; }
const float* Data(const Matrix4x4& m) { return &m.m00; }

// Where assert is compiled out, a bad index lands on the nearest valid one instead of outside the
// matrix: with n = 4, -1 becomes 0 and 7 becomes 3.
int ClampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

Matrix4x4 Matrix4x4::fromGlm(const glm::mat4& m) {
    Matrix4x4 r;
    std::memcpy(Data(r), &m[0][0], sizeof(float) * 16);
    return r;
}

glm::mat4 Matrix4x4::toGlm() const {
    glm::mat4 m;
    std::memcpy(&m[0][0], Data(*this), sizeof(float) * 16);
    return m;
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}

float& Matrix4x4::operator()(int row, int column) {
    assert(row >= 0 && row < 4 && column >= 0 && column < 4 && "Matrix4x4 index out of range");
    // Row 0, column 3 is element 3 * 4 + 0 = 12, which is m03.
    return Data(*this)[ClampIndex(column, 4) * 4 + ClampIndex(row, 4)];
}

float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

float& Matrix4x4::operator[](int index) {
    assert(index >= 0 && index < 16 && "Matrix4x4 index out of range");
    return Data(*this)[ClampIndex(index, 16)];
}

float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

Vector4 Matrix4x4::GetColumn(int i) const {
    return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}

Vector4 Matrix4x4::GetRow(int i) const {
    return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

void Matrix4x4::SetColumn(int i, const Vector4& c) {
    (*this)(0, i) = c.x;
    (*this)(1, i) = c.y;
    (*this)(2, i) = c.z;
    (*this)(3, i) = c.w;
}

void Matrix4x4::SetRow(int i, const Vector4& r) {
    (*this)(i, 0) = r.x;
    (*this)(i, 1) = r.y;
    (*this)(i, 2) = r.z;
    (*this)(i, 3) = r.w;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    const glm::mat3 r = glm::mat3_cast(q.toGlm());
    Matrix4x4 m;
    // Columns are the rotated axes scaled per axis, then the position.
    m.m00 = r[0][0] * s.x; m.m10 = r[0][1] * s.x; m.m20 = r[0][2] * s.x;
    m.m01 = r[1][0] * s.y; m.m11 = r[1][1] * s.y; m.m21 = r[1][2] * s.y;
    m.m02 = r[2][0] * s.z; m.m12 = r[2][1] * s.z; m.m22 = r[2][2] * s.z;
    m.m03 = pos.x; m.m13 = pos.y; m.m23 = pos.z;
    // The rest of the bottom row is still 0 from construction, so w stays 1 for points, which is
    // what lets MultiplyPoint3x4 skip it.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }
Matrix4x4 Matrix4x4::Scale(const Vector3& v) { return TRS(Vector3::zero(), Quaternion::identity(), v); }

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When from equals to, the direction is zero and LookRotation answers with identity.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    return fromGlm(glm::perspective(glm::radians(fovDeg), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return fromGlm(glm::ortho(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    return fromGlm(glm::frustum(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::inverse() const {
    const glm::mat4 m = toGlm();
    const float det = glm::determinant(m);
    // The determinant follows the cube of a uniform scale, so a scale of 1e-16 gives 1e-48, too
    // small for a float, and counts as singular. Overflow and NaN end here too.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    return fromGlm(glm::inverse(m));
}

Matrix4x4 Matrix4x4::transpose() const { return fromGlm(glm::transpose(toGlm())); }

float Matrix4x4::determinant() const { return glm::determinant(toGlm()); }

bool Matrix4x4::isIdentity() const { return *this == identity(); }

Quaternion Matrix4x4::rotation() const {
    glm::vec3 c0(m00, m10, m20), c1(m01, m11, m21), c2(m02, m12, m22);
    const float l0 = glm::length(c0), l1 = glm::length(c1), l2 = glm::length(c2);
    // A collapsed axis has no direction, and dividing by its zero length would spread NaN through
    // the result.
    if (l0 == 0.0f || l1 == 0.0f || l2 == 0.0f) return Quaternion::identity();
    c0 /= l0;
    c1 /= l1;
    c2 /= l2;
    // A mirrored basis has no rotation that matches it; flip one axis so the rest is a rotation.
    if (glm::dot(glm::cross(c0, c1), c2) < 0.0f) c0 = -c0;
    return Quaternion::Normalize(Quaternion::fromGlm(glm::quat_cast(glm::mat3(c0, c1, c2))));
}

// Lengths are never negative, so a scale of -2 reads back as 2.
Vector3 Matrix4x4::lossyScale() const {
    return {glm::length(glm::vec3(m00, m10, m20)), glm::length(glm::vec3(m01, m11, m21)),
            glm::length(glm::vec3(m02, m12, m22))};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    const float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    const float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    // This is 1 for a TRS matrix. Under a perspective projection it varies with the point and must
    // not be 0, since the division would then give infinities or NaN.
    const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    const float inv = 1.0f / w;
    return {x * inv, y * inv, z * inv};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

// The product applies b first: with a translation by 5 as a and a scale by 2 as b, x = 1 becomes 2
// and then 7.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return Matrix4x4::fromGlm(a.toGlm() * b.toGlm()); }

// The resulting w is kept as it is, with no division, unlike MultiplyPoint.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) { return Vector4::fromGlm(m.toGlm() * v.toGlm()); }

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        if (a.GetColumn(c) != b.GetColumn(c)) return false;
    }
    return true;
}

}  // namespace platform
