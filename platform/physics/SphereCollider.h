#pragma once
// A sphere: centre in local space; the radius grows with the largest axis of the world scale.

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
    PLATFORM_OBJECT(SphereCollider, Collider)
public:
    const Vector3& center() const { return m_center; }
    void center(const Vector3& value);
    float radius() const { return m_radius; }
    void radius(float value);

protected:
    ShapeBuild BuildShape(const Vector3& scale, bool needConvex) const override;
    Vector3 shapeCenter() const override { return m_center; }

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

}  // namespace platform
