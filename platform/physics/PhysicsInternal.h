#pragma once
// Bookkeeping the physics world keeps on its components. Internal to the physics library:
// only its sources include this (it pulls in Bullet).

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace platform {

class Collider;
class PhysicsWorld;
class Rigidbody;
class VehicleAction;
class WheelCollider;

// A transform's world pose as the physics world reads it, in one walk up the hierarchy; with
// `upTo`, its pose relative to that ancestor (the walk stops below it).
struct WorldPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    static WorldPose Of(const Transform* t, const Transform* upTo = nullptr) {
        WorldPose p{t->localPosition(), t->localRotation(), t->localScale()};
        for (const Transform* a = t->parent(); a != nullptr && a != upTo; a = a->parent()) {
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
    bool SameScale(const Vector3& s) const { return scale.x == s.x && scale.y == s.y && scale.z == s.z; }
};

// The transforms above one, by handle, as last looked at: re-parenting anywhere above shows.
struct Ancestry {
    std::vector<ObjectHandle> handles;
    bool known = false;
    // True (and remembers the new chain) when the chain differs from the one kept.
    bool Changed(const Transform* t) {
        std::size_t i = 0;
        bool same = known;
        for (const Transform* a = t->parent(); a != nullptr; a = a->parent(), ++i)
            if (same && (i >= handles.size() || !(handles[i] == a->handle()))) same = false;
        if (same && i == handles.size()) return false;
        handles.clear();
        for (const Transform* a = t->parent(); a != nullptr; a = a->parent()) handles.push_back(a->handle());
        known = true;
        return true;
    }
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
    // Where the built shape is in Bullet's world.
    enum class Placement : std::uint8_t {
        None,      // nowhere (no shape: zero scale, no volume, a wheel)
        Compound,  // a child of the home body's compound
        Part,      // a kinematic body's non-convex mesh: a kinematic object of its own riding with it
        Object,    // static geometry or a trigger: a collision object of its own
    };

    Collider* owner = nullptr;
    PhysicsWorld* world = nullptr;
    bool registered = false;
    int index = -1;              // in the world's collider list
    Rigidbody* home = nullptr;   // attached body, or null for static geometry
    bool wheel = false;          // wheel colliders have no shape of their own

    ShapeBuild build;            // null shape: nothing in the world
    unsigned builtVersion = 0;
    Vector3 builtScale;
    bool builtConvex = false;
    bool warnedConvex = false;
    Placement placement = Placement::None;
    int childIndex = -1;         // in the home body's compound, once it is rebuilt

    std::unique_ptr<btCollisionObject> object;  // Object: a btCollisionObject; Part: a btRigidBody
    bool objectInWorld = false;
    WorldPose lastPose;          // of the transform, as last placed
    bool poseKnown = false;
    btTransform childTransform = btTransform::getIdentity();  // relative to the home body's pose

    std::uint64_t seenStamp = 0;  // the transform's pose stamp as last synchronised
    bool dirty = true;            // look again at the next sync, whatever the stamp says
    Ancestry ancestry;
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
    std::vector<Collider*> colliders;  // solid colliders (in the compound, as parts, or waiting for a shape)
    std::vector<Collider*> childColliders;  // by compound child index, for contacts and ray hits
    std::vector<Collider*> triggers;   // trigger colliders riding on this body
    std::vector<WheelCollider*> wheels;
    std::unique_ptr<VehicleAction> vehicle;
    bool shapeDirty = true;

    // Mass properties, in the body's own frame (unscaled).
    Vector3 autoCenterOfMass;
    Vector3 centerOfMass;
    Vector3 inertia = Vector3::one();

    // How the body's pose last came in from its transform: the bodies below it follow suit.
    enum class Motion : std::uint8_t {
        None,      // it did not move
        Teleport,  // the game put it (or something above it) somewhere: what is below jumps along
        Sweep,     // a kinematic body moved through space (MovePosition, or carried by a moving body)
        Ride,      // a dynamic body kept its place while something above it moved
    };

    WorldPose lastPose;  // of the transform, as last read or written
    bool poseKnown = false;
    WorldPose lastRel;   // the transform relative to the parent body's transform (or the world)
    bool relKnown = false;
    Rigidbody* parentBody = nullptr;  // the nearest body above this one's object
    int depth = 0;                    // bodies above it
    std::uint64_t seenStamp = 0;
    bool dirty = true;
    Ancestry ancestry;
    Motion motion = Motion::None;
    int motionSync = -1;         // the sync that set `motion`
    bool sweepRequested = false; // MovePosition or MoveRotation since the last sync
    int touchedStep = -1;        // the step whose write-back moved this transform (its own or a parent's)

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
// Bullet names a compound child by a part of -1 and the child's index; any other part means
// the index is a triangle's, which says nothing about the child.
inline Collider* ColliderOf(const btCollisionObject* obj, int part, int child) {
    if (obj == nullptr) return nullptr;
    if (obj->getUserIndex() == kColliderObject) return static_cast<const ColliderState*>(obj->getUserPointer())->owner;
    if (obj->getUserIndex() != kBodyObject) return nullptr;
    const auto* body = static_cast<const BodyState*>(obj->getUserPointer());
    const auto& list = body->childColliders;
    if (part == -1 && child >= 0 && child < static_cast<int>(list.size())) return list[static_cast<std::size_t>(child)];
    return list.size() == 1 ? list.front() : nullptr;
}

// Compound child named in a ray hit, or -1.
inline int RayChild(const btCollisionWorld::LocalRayResult& r) {
    return r.m_localShapeInfo != nullptr && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex : -1;
}

// Whether a collision object is part of the given body: the body itself, or a collider riding on it.
bool BelongsToBody(const btCollisionObject* obj, const btCollisionObject* body);

}  // namespace platform
