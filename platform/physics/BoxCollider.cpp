/*
 * Builds a box shape from the scaled half extents, and setting the centre or size calls
 * ShapeChanged. The centre is not built into the shape but given separately by shapeCenter.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsInternal.h"

namespace platform {

void BoxCollider::center(const Vector3& value) {
    m_center = value;
    ShapeChanged();
}

void BoxCollider::size(const Vector3& value) {
    m_size = value;
    ShapeChanged();
}

ShapeBuild BoxCollider::BuildShape(const Vector3& scale, bool) const {
    ShapeBuild out;
    const Vector3 half(std::fabs(m_size.x * scale.x) * 0.5f, std::fabs(m_size.y * scale.y) * 0.5f,
                       std::fabs(m_size.z * scale.z) * 0.5f);
    const float smallest = std::min({half.x, half.y, half.z});
    // A box with almost no thickness yields an empty ShapeBuild.
    if (!(smallest > 1e-6f)) return out;
    // The margin set below is 0.025 for a smallest half extent of 0.1, and 0.04 from 0.16 up.
    auto box = std::make_unique<btBoxShape>(physics_detail::ToBt(half));
    // Bullet keeps the margin inside the box; thin gates need a thinner one.
    box->setMargin(std::min(0.04f, smallest * 0.25f));
    out.shape = std::move(box);
    out.volume = 8.0f * half.x * half.y * half.z;
    return out;
}

}  // namespace platform
