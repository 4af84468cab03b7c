/*
 * Ties a collider component to the physics world and lets it be ray-tested on its own. The m_state
 * record says whether the collider is registered, and m_state->world is used only under that
 * check. Setters change the local field first and then notify the world, and ShapeChanged also
 * bumps a version number that marks a previously built shape as stale. Raycast relies on that
 * version to choose between the world's shape and a temporary one.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayShapes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

Collider::Collider() : m_state(std::make_unique<ColliderState>()) {}

Collider::~Collider() {
    // Normally OnDisable has taken the collider out already; this covers a world that goes first.
    if (m_state->registered && m_state->world != nullptr) m_state->world->ForgetCollider(this);
}

void Collider::enabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    if (World* w = World::CurrentOrNull()) w->RefreshComponent(this);
}

void Collider::isTrigger(bool value) {
    if (m_isTrigger == value) return;
    m_isTrigger = value;
    if (m_state->registered) m_state->world->RefreshCollider(this);
}

// Keeps a handle only. An instance made earlier by material() stays owned in m_instance until the
// next copy replaces it.
void Collider::sharedMaterial(PhysicMaterial* value) { m_sharedMaterial = value; }

// A material named "Ice" yields "Ice (Instance)", and further calls return that same pointer.
// After another shared material is assigned, the next call copies again and destroys the old
// instance, so pointers from earlier calls must not be kept across that.
PhysicMaterial* Collider::material() {
    PhysicMaterial* shared = m_sharedMaterial.get();
    if (shared != nullptr && shared == m_instance.get()) return shared;
    auto instance = std::make_unique<PhysicMaterial>(shared != nullptr ? shared->name() + " (Instance)" : std::string("Default (Instance)"));
    if (shared != nullptr) {
        instance->dynamicFriction = shared->dynamicFriction;
        instance->staticFriction = shared->staticFriction;
        instance->bounciness = shared->bounciness;
        instance->frictionCombine = shared->frictionCombine;
        instance->bounceCombine = shared->bounceCombine;
    }
    m_instance = std::move(instance);
    m_sharedMaterial = m_instance.get();
    return m_instance.get();
}

void Collider::ShapeChanged() {
    ++m_shapeVersion;
    if (m_state->registered) m_state->world->ShapeChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Looked up afresh rather than read from the world's bookkeeping, which catches up with a
    // re-parenting only at the next sync.
    if (m_state->registered) return m_state->world->AttachedBody(this);
    // An unregistered collider has no bookkeeping to ask, so the object hierarchy is searched
    // instead.
    GameObject* go = gameObject();
    return go != nullptr ? go->GetComponentInParent<Rigidbody>(true) : nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(this); }

void Collider::OnDisable() {
    if (m_state->registered) m_state->world->RemoveCollider(this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!m_state->registered || m_state->wheel || transform() == nullptr) return false;
    // The negated comparison also rejects a NaN distance.
    if (ray.direction.sqrMagnitude() < 1e-12f || !(maxDistance > 0.0f)) return false;
    const WorldPose pose = WorldPose::Of(transform());

    // The shape as it stands now, even if the world has not caught up with a change yet.
    ShapeBuild temporary;
    const btCollisionShape* shape = nullptr;
    // The world's shape is reusable only if both the version and the scale still match.
    if (m_state->builtVersion == m_shapeVersion && m_state->build && m_state->builtScale == pose.scale) {
        shape = m_state->build.shape.get();
    } else {
        temporary = BuildShape(pose.scale, m_state->home != nullptr && !m_state->home->isKinematic());
        shape = temporary.shape.get();
    }
    if (shape == nullptr) return false;

    // With position (5,0,0), no rotation, scale 2 on each axis and shape centre (0,1,0), the shape
    // sits at (5,2,0).
    const Vector3 centre = pose.position + pose.rotation * Vector3::Scale(pose.scale, shapeCenter());
    const btTransform shapeWorld = ToBt(centre, pose.rotation);
    // Long rays lose precision in the hit fraction: stop just past the far side of the shape.
    btVector3 lo, hi;
    shape->getAabb(shapeWorld, lo, hi);
    const float reach = physics_detail::ClipReach(ray.origin, maxDistance, FromBt(lo), FromBt(hi));
    if (reach <= 0.0f) return false;
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + ray.direction * reach);

    // A throwaway object lets the shape be tested without being in any Bullet world. It does not
    // own the shape, which the world's build or temporary keeps alive until the function returns.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(shape));
    probe.setWorldTransform(shapeWorld);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    physics_detail::RayTestObject(&probe, shape, shapeWorld, from, to, cb);
    if (!cb.hasHit()) return false;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    // The fraction is relative to the clipped ray, not to maxDistance: 0.25 of a reach of 10 gives
    // 2.5.
    hit.distance = cb.m_closestHitFraction * reach;
    hit.colliderRef = this;
    return true;
}

}  // namespace platform
