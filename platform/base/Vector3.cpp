/*
 * Does the 3D vector maths for lengths, angles, blending, projection and movement. Lerp and Slerp
 * limit t to 0..1 and leave the work to their unclamped forms, and Slerp falls back on the
 * straight blend where an arc has no clear direction. The functions share no state; SmoothDamp
 * reads and rewrites a velocity that the caller keeps from step to step.
 */
#include "platform/base/Vector3.h"

#include <cassert>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/base/Vector4.h"

namespace platform {

// Drops w without dividing by it.
Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

float& Vector3::operator[](int i) {
    assert(i >= 0 && i < 3 && "Vector3 index out of range");
    return i <= 0 ? x : (i == 1 ? y : z);
}

float Vector3::operator[](int i) const {
    assert(i >= 0 && i < 3 && "Vector3 index out of range");
    return i <= 0 ? x : (i == 1 ? y : z);
}

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
    Vector3 v = *this;
    v.Normalize();
    return v;
}

void Vector3::Normalize() {
    const float mag = magnitude();
    if (mag > kEpsilon) {
        *this /= mag;
    } else {
        *this = zero();
    }
}

Vector3 Vector3::positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
Vector3 Vector3::negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Direction and length are blended apart. From (2, 0, 0) to (0, 4, 0) at t = 0.5 the direction
// turns 45 degrees and the length is 3, giving about (2.12, 2.12, 0), where a straight blend would
// cut the corner at (1, 2, 0).
Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lenA = a.magnitude();
    const float lenB = b.magnitude();
    // A zero vector has no direction to turn from or to, and dividing by its length would fail.
    if (lenA < kEpsilon || lenB < kEpsilon) return LerpUnclamped(a, b, t);

    const Vector3 dirA = a / lenA;
    const Vector3 dirB = b / lenB;
    const float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float length = lenA + (lenB - lenA) * t;

    Vector3 dir;
    if (dot > 0.9995f) {
        // Nearly parallel: the straight blend is as good and avoids dividing by sin(~0).
        dir = LerpUnclamped(dirA, dirB, t).normalized();
    } else {
        // The unit vector at right angles to dirA that the arc turns towards; dirA and ortho
        // together span the plane of the turn.
        Vector3 ortho;
        if (dot < -0.9995f) {
            // Opposite: any axis perpendicular to a will do; prefer turning about up.
            ortho = Cross(Cross(dirA, up()), dirA);
            // The double cross product leaves the part of up that is perpendicular to dirA, so the
            // arc swings through that side. When dirA itself lies along up, nothing is left and
            // right takes its place.
            if (ortho.sqrMagnitude() < kEpsilon) ortho = Cross(Cross(dirA, right()), dirA);
            ortho.Normalize();
        } else {
            // Taking away the part of dirB along dirA leaves the perpendicular rest.
            ortho = (dirB - dirA * dot).normalized();
        }
        const float theta = std::acos(dot) * t;
        dir = dirA * std::cos(theta) + ortho * std::sin(theta);
    }
    return dir * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    // Without this test a large step would overshoot and swing back and forth around target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The scalar spring of Mathf::SmoothDamp per axis, with the speed limit on the length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 originalTarget = target;
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrLen = change.sqrMagnitude();
    if (sqrLen > maxChange * maxChange) change = change / std::sqrt(sqrLen) * maxChange;
    // The spring pulls towards this nearer goal when change was shortened; originalTarget keeps
    // the real one for the arrival test.
    target = current - change;

    // Must be computed before the next line overwrites currentVelocity, since both results build
    // on the old velocity.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    // From 0 towards 10 on one axis, at rest, with smoothTime 1, deltaTime 0.5 and no speed limit:
    // change is -10, temp -10 and decay 0.368, so output is 10 - 20 * 0.368 = 2.63 and the
    // velocity becomes 7.37.
    Vector3 output = target + (change + temp) * decay;

    // Arriving past the target snaps onto it and stops (zero velocity, also on a paused frame).
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed) {
    // Each call advances the spring by a whole frame time, so call it once per frame for a given
    // velocity.
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Mathf::CurrentDeltaTime());
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // One root of the product gives both lengths multiplied, so neither input needs to be
    // normalised.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis only picks the sign; the angle is still the full one between the vectors, not its
    // projection around axis. From forward to right about up the cross product is up, so the
    // result is +90.
    const float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLen = Dot(onNormal, onNormal);
    if (sqrLen < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (0, 2, 0) is 8
    // / 4 = 2 times the normal, or (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqrLen);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrLen = Dot(planeNormal, planeNormal);
    // With no usable normal, v comes back whole while Project gives zero, so the two results still
    // add up to v.
    if (sqrLen < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrLen);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLen = v.sqrMagnitude();
    // Divides by the length directly rather than through Normalize, so even very short vectors
    // keep their direction.
    if (sqrLen > maxLength * maxLength) return v / std::sqrt(sqrLen) * maxLength;
    return v;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    // Works per component, so the result may equal neither input; with Max it gives the corners of
    // the box around two points.
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // Unlike the projections this does not divide by the normal's squared length, so pass a unit
    // normal: (0, -1, 0) off (0, 2, 0) would give (0, 7, 0) instead of (0, 1, 0).
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

}  // namespace platform
