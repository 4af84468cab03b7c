/*
 * Builds a capsule from radius, height and axis, falling back to a sphere when the height leaves
 * no straight part; each setter calls ShapeChanged after storing its value. Near-zero scale or
 * radius gives an empty ShapeBuild.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsInternal.h"

namespace platform {

void CapsuleCollider::center(const Vector3& value) {
    m_center = value;
    ShapeChanged();
}

void CapsuleCollider::radius(float value) {
    m_radius = value;
    ShapeChanged();
}

void CapsuleCollider::height(float value) {
    m_height = value;
    ShapeChanged();
}

void CapsuleCollider::direction(int value) {
    m_direction = std::clamp(value, 0, 2);
    ShapeChanged();
}

ShapeBuild CapsuleCollider::BuildShape(const Vector3& scale, bool) const {
    ShapeBuild out;
    const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    if (!(std::min({s[0], s[1], s[2]}) > 1e-6f)) return out;
    const int axis = m_direction;
    // The larger cross scale keeps the section round: along y (1) these are z and x.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::fabs(m_radius) * across;
    const float h = std::fabs(m_height) * s[axis];
    if (!(r > 1e-6f)) return out;
    // Height includes both caps, while Bullet takes the part between them: radius 0.5 and height 2
    // leave 1.
    const float straight = h - 2.0f * r;
    if (straight <= 1e-6f) {
        out.shape = std::make_unique<btSphereShape>(r);
        out.volume = 4.0f / 3.0f * SIMD_PI * r * r * r;
        return out;
    }
    if (axis == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(r, straight);
    else if (axis == 2)
        out.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
    else
        out.shape = std::make_unique<btCapsuleShape>(r, straight);
    // A cylinder plus two half spheres.
    out.volume = SIMD_PI * r * r * straight + 4.0f / 3.0f * SIMD_PI * r * r * r;
    return out;
}

}  // namespace platform
