#pragma once
// Rotations. Angles are degrees; Euler angles apply Z first, then X, then Y (roll, pitch,
// yaw), so Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// In the left-handed world a positive angle turns clockwise when looking along the axis:
// Euler(0, 90, 0) turns forward to right, Euler(90, 0, 0) turns forward to down.

#include <glm/gtc/quaternion.hpp>

#include "platform/base/Vector3.h"

namespace platform {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 1e-6f;

    // All zeros, as a default-constructed value in data; use identity() for "no rotation".
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static Quaternion fromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
    glm::quat toGlm() const { return glm::quat(w, x, y, z); }

    // Index 0..3 is x, y, z, w; anything else is a programming error (asserted, then clamped).
    float& operator[](int i);
    float operator[](int i) const;

    void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Euler angles that rebuild this rotation, each in [0, 360). Pitch (x) comes back in
    // -90..90 (wrapped into 0..360), so Euler(100, 0, 0) reads back as (80, 180, 180).
    Vector3 eulerAngles() const;
    void eulerAngles(const Vector3& euler) { *this = Euler(euler); }

    // A zero axis gives identity.
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    // Angle in degrees in [0, 360] and a unit axis; identity gives 0 and the x axis.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    // Rotation whose forward (+Z) points along forward and whose up is as close to upwards
    // as that allows. A zero forward gives identity; an upwards parallel to forward falls
    // back to the shortest turn from +Z.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) { *this = LookRotation(view, up); }
    // Shortest rotation taking the direction of from to the direction of to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }

    static Quaternion Inverse(const Quaternion& q);
    // Spherical interpolation the short way round; t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend the short way round; t clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Angle in degrees (0..180) between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Unit length; a (near) zero quaternion becomes identity.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // a * b applies b first, then a.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    // Rotates the vector.
    friend Vector3 operator*(const Quaternion& q, const Vector3& v);
    // Two rotations are equal when they are (almost) the same quaternion; q and -q, which
    // rotate alike, are not equal, as in the data the game was tuned with.
    friend bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 1.0f - kEpsilon; }
    friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

}  // namespace platform
