/*
 * Builds a Bullet sphere from the local radius and the world scale; setting centre or radius
 * reports the change through ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsInternal.h"

namespace platform {

void SphereCollider::center(const Vector3& value) {
    m_center = value;
    ShapeChanged();
}

void SphereCollider::radius(float value) {
    m_radius = value;
    ShapeChanged();
}

ShapeBuild SphereCollider::BuildShape(const Vector3& scale, bool) const {
    ShapeBuild out;
    const Vector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    // An axis scaled to almost zero gives a result without a shape.
    if (!(std::min({s.x, s.y, s.z}) > 1e-6f)) return out;
    // Scale (1, -3, 2) with radius 0.5 gives 1.5.
    const float r = std::fabs(m_radius) * std::max({s.x, s.y, s.z});
    if (!(r > 1e-6f)) return out;
    out.shape = std::make_unique<btSphereShape>(r);
    out.volume = 4.0f / 3.0f * SIMD_PI * r * r * r;
    return out;
}

}  // namespace platform
