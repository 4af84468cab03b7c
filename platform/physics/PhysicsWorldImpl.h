#pragma once
// The inside of PhysicsWorld: Bullet's objects, the registered bodies and colliders and what
// ties them together (which body a collider belongs to, where its shape is in Bullet), plus
// the three parts that work on them: BodySync (PhysicsSync.h), ContactTracker
// (PhysicsContacts.h) and the ray queries (PhysicsQueries.cpp). Internal to the library.
//
// One step, in this order: sync (bodies, colliders, mass, forces, wheel mounting); the wheels
// push; the step-start velocities are kept for the contacts; Bullet steps (and its broadphase
// trees are rebuilt when many objects arrived or came to rest); poses are written back, parents
// first; contacts are compared with the last step's and their callbacks run. A query syncs
// first (when anything changed) and then casts against Bullet's world.
//
// Registration keeps the components' order: bodies and colliders enter Bullet in the order
// they are enabled, and nothing depends on addresses or the clock, so the same inputs give
// the same results.

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/PhysicsContacts.h"
#include "platform/physics/PhysicsDynamicsWorld.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsSync.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/World.h"

namespace platform {

struct PhysicsWorld::Impl : public btOverlapFilterCallback {
    Impl(PhysicsWorld& o, World& w);

    PhysicsWorld& owner;
    World& world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics_detail::PhysicsDynamicsWorld dynamics;
    World::HookId hook = 0;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<Collider*> colliders;  // in the order they were enabled
    std::vector<Rigidbody*> bodies;    // likewise
    int steps = 0;
    // Objects put into the broadphase since its trees were last rebuilt, and the size of its
    // tree of resting objects then. A level's geometry arrives in one go; Bullet grows its
    // trees one insertion at a time (first when objects arrive, again when resting ones move to
    // the other tree two steps later), and they come out several times deeper than balanced
    // ones, which every ray pays for until the steps have slowly reshaped them.
    int broadphaseArrivals = 0;
    int restingLeaves = 0;
    // Rebuilds the broadphase trees when many objects arrived or settled since the last time.
    void BalanceBroadphase();

    BodySync sync{*this};
    ContactTracker contacts{*this};

    static ColliderState& S(Collider* c);
    static BodyState& S(Rigidbody* rb);

    // Which pairs Bullet looks at: never two parts of one body, solids only where one side can
    // move, triggers only against something with a rigid body.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

    // --- registration (PhysicsWorld.cpp) -----------------------------------------------------
    // The nearest enabled body on the collider's object or above it, other than `except`.
    static Rigidbody* FindHome(const Collider* c, const Rigidbody* except);
    // The nearest enabled body above the body's own object.
    static Rigidbody* FindBodyAbove(const Rigidbody* rb);
    void Attach(Collider* c, Rigidbody* home);
    void Detach(Collider* c);
    void AddCollider(Collider* c);
    // Out of the world first, then its pairs end (their callbacks see it out, with its body).
    void RemoveCollider(Collider* c, bool deliver);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void WheelsChanged(Rigidbody* rb);
    void ApplyMode(Rigidbody* rb, bool keepVelocity);
    void Enter(Rigidbody* rb);
    void SetBodyShape(Rigidbody* rb, btCollisionShape* shape);
    // Takes a collider's shape out of Bullet's world (its compound, or the world), so that the
    // shape may be rebuilt or freed.
    void Unplace(Collider* c);
    void UnhookShape(Collider* c);

    void Step(float dt);
};

}  // namespace platform
