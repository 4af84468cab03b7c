#pragma once
// 4x4 float matrix for transforms. Points are column vectors (M * p); mRC is row R, column C;
// storage is column-major, the same layout as glm::mat4, so the two convert by copy.

#include <glm/mat4x4.hpp>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"

namespace platform {

struct Matrix4x4 {
    // Column 0, then column 1, ... (column-major).
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    // All zeros; use identity() for "no transform".
    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static Matrix4x4 fromGlm(const glm::mat4& m);
    glm::mat4 toGlm() const;

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return {}; }

    // Element at row, column (0..3 each).
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Element by column-major index 0..15.
    float& operator[](int index);
    float operator[](int index) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation part (column 3).
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // Translation, then rotation, then scale: M * p == pos + q * Scale(s, p).
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Object-to-world matrix of something at from that faces to (not a view matrix).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    // Projection matrices in the usual GL clip-space convention (camera looks along -Z,
    // depth -1..1). fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);

    // A singular matrix has no inverse; the result is then all zeros.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    Matrix4x4 transpose() const;
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    float determinant() const;
    bool isIdentity() const;
    // The rotation and scale the upper 3x3 part holds (as close as a skewed matrix allows).
    Quaternion rotation() const;
    Vector3 lossyScale() const;

    // Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform of a point (ignores the bottom row; faster, for TRS matrices).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Transforms a direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

}  // namespace platform
