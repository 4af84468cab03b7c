#pragma once
// A box: centre and size in the object's local space, scaled with the transform.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
    PLATFORM_OBJECT(BoxCollider, Collider)
public:
    const Vector3& center() const { return m_center; }
    void center(const Vector3& value);
    const Vector3& size() const { return m_size; }
    void size(const Vector3& value);

protected:
    ShapeBuild BuildShape(const Vector3& scale, bool needConvex) const override;
    Vector3 shapeCenter() const override { return m_center; }

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::one();
};

}  // namespace platform
