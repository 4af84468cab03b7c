#pragma once
// The physics world of one engine world: Bullet's dynamics world plus the bookkeeping that ties
// it to components. Made on first use (World::System<PhysicsWorld>()), when the first body or
// collider is enabled; it steps once after every FixedUpdate pass, at the fixed step.
//
// One step: push what moved or changed (transforms, shapes, gathered forces) into Bullet; step
// it; write body poses back to their transforms, parents first; then compare this step's
// touching pairs with the last step's and deliver enter, stay and exit callbacks. Stay comes
// once per step per pair. Callbacks go to the behaviours of both colliders' objects and of their
// rigid bodies' objects (disabled behaviours included, inactive objects not). Everything a
// callback might destroy is re-checked before the next call. The inside is in three parts, each
// with its ordering rules written at the top of its header: body sync (PhysicsSync.h), contact
// tracking (PhysicsContacts.h) and queries (PhysicsQueries.cpp).
//
// The same inputs give the same results: bodies and colliders enter Bullet in the order they
// are enabled, and nothing depends on addresses or the clock.

#include <memory>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/World.h"

class btDiscreteDynamicsWorld;

namespace platform {

class Collider;
class Rigidbody;

class PhysicsWorld : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // The current world's physics, made when missing.
    static PhysicsWorld& Current();
    // The current world's physics if it has any yet.
    static PhysicsWorld* CurrentOrNull();

    Vector3 gravity() const;
    void gravity(const Vector3& value);
    bool queriesHitTriggers = true;

    // One physics step of dt seconds (the frame loop's fixed-step hook calls it).
    void Step(float dt);
    // Pushes transform, shape and mode changes into Bullet without stepping.
    void SyncTransforms();

    bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers);

    int stepCount() const;
    // Pairs of colliders touching or overlapping after the last step.
    std::size_t pairCount() const;
    // Bullet's world, for diagnostics and benchmarks.
    btDiscreteDynamicsWorld& dynamicsWorld();

    // Components join and leave from their OnEnable and OnDisable.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    // The collider changed its trigger flag or similar: take it out and put it back.
    void RefreshCollider(Collider* c);
    // Something about the body's mode or mass changed.
    void BodyChanged(Rigidbody* rb);
    // Removal without callbacks, for components freed while still registered.
    void ForgetCollider(Collider* c);
    void ForgetBody(Rigidbody* rb);
    // The collider's size or kind changed: rebuilt at the next sync.
    void ShapeChanged(Collider* c);
    // The body a collider belongs to right now: the nearest enabled one on its object or above.
    Rigidbody* AttachedBody(const Collider* c) const;

    struct Impl;

private:
    std::unique_ptr<Impl> m;
};

}  // namespace platform
