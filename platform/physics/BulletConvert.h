#pragma once
// Conversions between the engine's maths types and Bullet's. Both use the same numbers for the
// same rotation (x, y, z, w quaternions, column vectors), so nothing is flipped: the
// left-handed reading of the axes is a convention of the game, not of the arithmetic.
// Internal to the physics library.

#include <algorithm>
#include <cmath>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"

namespace platform::physics_detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q.normalized()), ToBt(p)); }

// How far a ray from `origin` needs to reach to cover a box, capped at maxDistance.
inline float ClipReach(const Vector3& origin, float maxDistance, const Vector3& lo, const Vector3& hi) {
    float far2 = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        far2 = std::max(far2, (corner - origin).sqrMagnitude());
    }
    const float far = std::sqrt(far2) + 1.0f;
    return maxDistance < far ? maxDistance : far;
}

}  // namespace platform::physics_detail
