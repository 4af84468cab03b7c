#pragma once
// A capsule: centre, radius, total height (caps included) and the axis it lies along
// (0 = X, 1 = Y, 2 = Z), all in local space and scaled with the transform. A capsule shorter
// than its diameter is a sphere.

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
    PLATFORM_OBJECT(CapsuleCollider, Collider)
public:
    const Vector3& center() const { return m_center; }
    void center(const Vector3& value);
    float radius() const { return m_radius; }
    void radius(float value);
    float height() const { return m_height; }
    void height(float value);
    int direction() const { return m_direction; }
    void direction(int value);  // clamped to 0..2

protected:
    ShapeBuild BuildShape(const Vector3& scale, bool needConvex) const override;
    Vector3 shapeCenter() const override { return m_center; }

private:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace platform
