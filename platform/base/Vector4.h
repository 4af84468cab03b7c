/*
 * Defines a plain value type of four floats with arithmetic, interpolation and comparison across
 * all four components. Shorter vectors convert into it implicitly, with the absent components set
 * to zero, and glm vectors convert through an explicit pair of functions. The simple operations
 * are inline and mostly constexpr; those that need a square root or Mathf are defined out of line
 * and build on these. Equality is approximate, which matters wherever a Vector4 is compared or
 * searched for.
 */
#pragma once
// Four-component float vector: homogeneous points, packed shader parameters.

#include <glm/vec4.hpp>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Length at or below which Normalize gives zero. Equality uses its own literal, close to this
    // value squared.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w becomes 0, which in homogeneous coordinates is a direction that translation leaves alone.
    // A point needs w = 1 passed explicitly.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    // Implicit, so a Vector3 can be passed where a Vector4 is expected; w is 0 here as well.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // NOLINT(google-explicit-constructor)
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}  // NOLINT(google-explicit-constructor)

    static constexpr Vector4 fromGlm(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
    constexpr glm::vec4 toGlm() const { return {x, y, z, w}; }

    // Index 0..3 is x, y, z, w; anything else is a programming error (asserted, then clamped).
    float& operator[](int i);
    float operator[](int i) const;

    void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

    float magnitude() const;
    // Avoids the square root, so prefer it for comparing lengths, against a squared limit. Large
    // components overflow to infinity sooner than the length itself would.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const;
    void Normalize();
    // Changes this vector in place, while the static overload below returns a new one.
    void Scale(const Vector4& s) { x *= s.x; y *= s.y; z *= s.z; w *= s.w; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static Vector4 positiveInfinity();
    static Vector4 negativeInfinity();

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    // t outside 0..1 extrapolates: from 2 to 6 with t = 1.5 gives 8. Lerp clamps t first and then
    // calls this.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Project(const Vector4& v, const Vector4& onNormal);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);

    Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    // There is no zero check: dividing by 0 gives infinities or NaN, so callers test the divisor
    // first, as Normalize does.
    Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    // Hidden friends: found only for this type, so no implicit conversion to another
    // vector type sneaks into arithmetic (a Vector3 times a Vector3 does not compile).
    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr Vector4 operator*(float s, const Vector4& v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
    // True when the difference is shorter than about 1e-5, so tiny vectors equal zero(). The
    // relation is not transitive and does not suit hashing or ordering. A NaN in the difference
    // makes it false, and infinity minus infinity is NaN, so positiveInfinity() does not equal
    // itself.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return (a - b).sqrMagnitude() < 9.99999944e-11f;
    }
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

}  // namespace platform
