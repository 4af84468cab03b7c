#pragma once
// Bookkeeping the physics world keeps on its components. Internal to the physics library:
// only its sources include this (it pulls in Bullet).

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Transform.h"

namespace platform {

class Collider;
class PhysicsWorld;
class Rigidbody;
class VehicleAction;
class WheelCollider;

// A transform's world pose as the physics world reads it, in one walk up the hierarchy.
struct WorldPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    static WorldPose Of(const Transform* t) {
        WorldPose p{t->localPosition(), t->localRotation(), t->localScale()};
        for (const Transform* a = t->parent(); a != nullptr; a = a->parent()) {
            p.position = a->localRotation() * Vector3::Scale(a->localScale(), p.position) + a->localPosition();
            p.rotation = a->localRotation() * p.rotation;
            p.scale = Vector3::Scale(a->localScale(), p.scale);
        }
        return p;
    }
    bool SamePlace(const WorldPose& o) const {
        return position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
               rotation.x == o.rotation.x && rotation.y == o.rotation.y && rotation.z == o.rotation.z &&
               rotation.w == o.rotation.w;
    }
    bool SameScale(const WorldPose& o) const { return scale.x == o.scale.x && scale.y == o.scale.y && scale.z == o.scale.z; }
};

// A collider's shape as built for one world scale.
struct ShapeBuild {
    std::unique_ptr<btStridingMeshInterface> mesh;  // triangle data a mesh shape points into
    std::unique_ptr<btCollisionShape> shape;        // declared last: goes before the mesh
    float volume = 0.0f;
    explicit operator bool() const { return static_cast<bool>(shape); }
};

// What a Bullet collision object stands for: its user index says which, its user pointer
// points at the BodyState or ColliderState.
enum PhysicsObjectKind : int { kBodyObject = 1, kColliderObject = 2 };

struct ColliderState {
    Collider* owner = nullptr;
    PhysicsWorld* world = nullptr;
    bool registered = false;
    int index = -1;              // in the world's collider list
    Rigidbody* home = nullptr;   // attached body, or null for static geometry
    bool wheel = false;          // wheel colliders have no shape of their own

    ShapeBuild build;            // null shape: nothing in the world (zero scale, no volume)
    unsigned builtVersion = 0;
    Vector3 builtScale;
    bool builtConvex = false;
    bool warnedConvex = false;
    int childIndex = -1;         // in the home body's compound

    // Static and trigger colliders are objects of their own.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    WorldPose lastPose;
    bool poseKnown = false;
    btTransform childTransform;  // relative to the home body's centre of mass
};

struct BodyState {
    BodyState();
    ~BodyState();  // where the vehicle's type is known
    Rigidbody* owner = nullptr;
    PhysicsWorld* world = nullptr;
    bool registered = false;
    int index = -1;

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    // A body of one centred collider uses that collider's shape itself: cheaper to collide.
    bool directShape = false;
    bool inWorld = false;
    bool kinematicInWorld = false;  // the mode Bullet currently has
    std::vector<Collider*> colliders;  // solid colliders in the compound (or waiting for a shape)
    std::vector<Collider*> childColliders;  // by compound child index, for contacts and ray hits
    std::vector<Collider*> triggers;   // trigger colliders riding on this body
    std::vector<WheelCollider*> wheels;
    std::unique_ptr<VehicleAction> vehicle;
    bool shapeDirty = true;

    // Mass properties, in the body's own frame (unscaled).
    Vector3 autoCenterOfMass;
    Vector3 centerOfMass;
    Vector3 inertia = Vector3::one();

    WorldPose lastPose;  // of the transform, as last read or written
    bool poseKnown = false;
    Vector3 lastScale = Vector3::one();

    // Gathered until the next step (world space), one pair per force mode.
    Vector3 force, acceleration, impulse, velocityChange;
    Vector3 torque, angularAcceleration, angularImpulse, angularVelocityChange;
    bool hasForces = false;
    // Velocities while the body is not in a world.
    Vector3 linearVelocity, angularVelocity;
    // As the last step began: contacts report how fast the bodies met, not how they parted.
    Vector3 stepStartVelocity;

    btTransform ComTransform(const WorldPose& pose) const;
};

// The collider behind a collision object; `child` is the compound child index for bodies.
inline Collider* ColliderOf(const btCollisionObject* obj, int child) {
    if (obj == nullptr) return nullptr;
    if (obj->getUserIndex() == kColliderObject) return static_cast<const ColliderState*>(obj->getUserPointer())->owner;
    if (obj->getUserIndex() != kBodyObject) return nullptr;
    const auto* body = static_cast<const BodyState*>(obj->getUserPointer());
    const auto& list = body->childColliders;
    if (child >= 0 && child < static_cast<int>(list.size())) return list[static_cast<std::size_t>(child)];
    return list.size() == 1 ? list.front() : nullptr;
}

}  // namespace platform
