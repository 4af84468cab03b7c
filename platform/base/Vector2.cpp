/*
 * Does the 2D vector maths behind lengths, directions, angles and movement towards a target.
 * Normalize holds the rule for vectors too short to have a direction, and normalized and
 * ClampMagnitude take it over by calling it. Nothing is remembered between calls: the velocity
 * SmoothDamp needs belongs to the caller, who must hand the same variable back on each step.
 */
#include "platform/base/Vector2.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "platform/base/Mathf.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"

namespace platform {

// Defined here because the header only forward-declares Vector3 and Vector4.
Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}

float& Vector2::operator[](int i) {
    assert(i >= 0 && i < 2 && "Vector2 index out of range");
    // With asserts compiled out, -3 reads x and 7 reads y, so a bad index stays inside the vector.
    return i <= 0 ? x : y;
}

float Vector2::operator[](int i) const {
    assert(i >= 0 && i < 2 && "Vector2 index out of range");
    return i <= 0 ? x : y;
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
}

void Vector2::Normalize() {
    const float mag = magnitude();
    // Dividing by a length near zero would blow rounding noise up into a direction, so such
    // vectors become zero.
    if (mag > kEpsilon) {
        *this /= mag;
    } else {
        *this = zero();
    }
}

Vector2 Vector2::positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
Vector2 Vector2::negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    // Returning target itself lets callers test for arrival. The zero test also guards the
    // division below when maxDistanceDelta is negative, which moves away from target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The scalar spring of Mathf::SmoothDamp per axis, with the speed limit on the length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: smoothTime 1 and deltaTime 0.5 give x = 1 and decay
    // 1 / 2.715 = 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector2 originalTarget = target;
    Vector2 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrLen = change.sqrMagnitude();
    // An infinite maxSpeed makes the right side infinite, so nothing is cut.
    if (sqrLen > maxChange * maxChange) change = change / std::sqrt(sqrLen) * maxChange;
    target = current - change;

    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;

    // A positive dot means output lies beyond the real target, seen from current.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Mathf::CurrentDeltaTime());
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The z of the 3D cross product: from (1, 0) to (0, 1) it is 1, giving +90.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // inNormal must have unit length. (1, -1) off (0, 1) has dot -1 and becomes (1, 1).
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

}  // namespace platform
