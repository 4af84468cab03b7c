#pragma once
// Base of every collider. A collider gives its object a shape in the physics world: as part of
// the nearest rigid body above it (that body's compound shape), or, without one, as static
// level geometry. A trigger collider has no physical response and reports overlaps instead.
//
// Colliders join the world in OnEnable and leave in OnDisable; leaving ends their contacts at
// once, so the other side gets its exit callbacks while this collider still exists. The size
// follows the transform's world scale; a collider scaled to zero on any axis takes no part in
// the world (hidden objects are kept that way) until it is scaled up again.

#include <memory>

#include "platform/base/Vector3.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Rigidbody;
struct ColliderState;
struct ShapeBuild;

class Collider : public Component {
    PLATFORM_OBJECT(Collider, Component)
public:
    Collider();
    ~Collider() override;

    bool enabled() const { return m_enabled; }
    void enabled(bool value);
    bool IsEnabledSelf() const override { return m_enabled; }

    bool isTrigger() const { return m_isTrigger; }
    void isTrigger(bool value);

    // The material as assigned (possibly shared with other colliders); null means the default
    // surface (friction 0.6, no bounce).
    PhysicMaterial* sharedMaterial() const { return m_sharedMaterial.get(); }
    void sharedMaterial(PhysicMaterial* value);
    // This collider's own material: the first call copies the shared one (or the default) into
    // an instance owned by the collider, which becomes the shared material from then on.
    PhysicMaterial* material();
    void material(PhysicMaterial* value) { sharedMaterial(value); }

    // The rigid body this collider is part of: the nearest one on this object or above it.
    Rigidbody* attachedRigidbody() const;

    // Casts against this collider alone, as it stands now (no need to wait for a physics step).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape at the given world scale; an empty build when the collider has no volume.
    // needConvex: the shape goes on a moving body, where only convex shapes collide.
    virtual ShapeBuild BuildShape(const Vector3& scale, bool needConvex) const = 0;
    // Offset of the shape from the transform's origin, in the transform's (scaled) local space.
    virtual Vector3 shapeCenter() const { return Vector3::zero(); }
    // Shape parameters changed: the world rebuilds the shape before its next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    friend class BodySync;
    bool m_enabled = true;
    bool m_isTrigger = false;
    Ref<PhysicMaterial> m_sharedMaterial;
    std::unique_ptr<PhysicMaterial> m_instance;
    unsigned m_shapeVersion = 1;
    std::unique_ptr<ColliderState> m_state;  // the world's bookkeeping while registered
};

}  // namespace platform
