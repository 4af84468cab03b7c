/*
 * Implements the vector operations that need a square root, a clamp or a component-wise choice, on
 * top of the header's inline arithmetic. Normalize and Project answer zero for a vector too short
 * to give a direction, so neither divides by almost nothing.
 */
#include "platform/base/Vector4.h"

#include <cassert>
#include <cmath>

#include "platform/base/Mathf.h"

namespace platform {

float& Vector4::operator[](int i) {
    assert(i >= 0 && i < 4 && "Vector4 index out of range");
    switch (i) {
        case 1: return y;
        case 2: return z;
        case 3: return w;
        // Index 0 lands here too. With asserts compiled out, -2 gives x and 7 gives w.
        default: return i <= 0 ? x : w;
    }
}

float Vector4::operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
    Vector4 v = *this;
    v.Normalize();
    return v;
}

void Vector4::Normalize() {
    const float mag = magnitude();
    // (3, 0, 4, 0) has length 5 and becomes (0.6, 0, 0.8, 0). A NaN length fails this test and
    // also ends as zero.
    if (mag > kEpsilon) {
        *this /= mag;
    } else {
        *this = zero();
    }
}

Vector4 Vector4::positiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
}

Vector4 Vector4::negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    // The zero test keeps the division below defined. The sign test is needed because squaring
    // hides the sign: a negative delta must move away from the target, not count as reaching it.
    // From the origin towards (3, 4, 0, 0) with delta 2, the result is (1.2, 1.6, 0, 0).
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
    const float sqrLen = Dot(onNormal, onNormal);
    // onNormal need not have unit length: (2, 3, 0, 0) onto (4, 0, 0, 0) scales by 8 / 16 and
    // gives (2, 0, 0, 0).
    if (sqrLen < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / sqrLen);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

}  // namespace platform
