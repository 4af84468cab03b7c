/*
 * Owns the Bullet world and keeps the lists of colliders and bodies that take part in it.
 * Registering a component only records it, finds the body it belongs to and marks it dirty; the
 * body sync later builds and places the shapes. A step syncs transforms in, lets vehicles push,
 * runs Bullet once, writes poses back and then updates contacts. Removal goes the other way:
 * whatever Bullet points to leaves its world before it is freed. The public class at the end
 * forwards to the inner one, which holds the state shared with the sync and the contacts.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleAction.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/GameObject.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

// Defined in this file, where VehicleAction is a complete type, because destroying the state
// destroys the vehicle it holds.
BodyState::BodyState() = default;
BodyState::~BodyState() = default;

// Bullet positions a rigid body by its centre of mass, while a pose describes the object's origin.
// The offset is applied in the body's own space, so it turns with the body: an unrotated pose at
// height 1 with the centre 0.5 up gives height 1.5.
btTransform BodyState::ComTransform(const WorldPose& pose) const {
    const btTransform body(ToBt(pose.rotation.normalized()), ToBt(pose.position));
    return body * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass));
}

// True for the body itself and for a collider that has its own collision object but belongs to
// that body. The user index is checked before the cast, because a body's user pointer leads to a
// BodyState instead.
bool BelongsToBody(const btCollisionObject* obj, const btCollisionObject* body) {
    if (obj == body) return true;
    if (obj == nullptr || obj->getUserIndex() != kColliderObject) return false;
    const Rigidbody* home = static_cast<const ColliderState*>(obj->getUserPointer())->home;
    return home != nullptr && PhysicsWorld::Impl::S(const_cast<Rigidbody*>(home)).body.get() == body;
}

// --- the core ----------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(PhysicsWorld& o, World& w)
    : owner(o), world(w), dispatcher(&config), dynamics(&dispatcher, &broadphase, &solver, &config) {
    dynamics.setGravity(ToBt(gravity));
    // Bullet then refreshes the bounding boxes of active objects only, so moving an inactive or
    // static object requires updating its box explicitly.
    dynamics.setForceUpdateAllAabbs(false);
    // With this callback set, Bullet asks needBroadphaseCollision about each candidate pair
    // instead of comparing filter groups and masks.
    dynamics.getPairCache()->setOverlapFilterCallback(this);
}

ColliderState& PhysicsWorld::Impl::S(Collider* c) { return *c->m_state; }
BodyState& PhysicsWorld::Impl::S(Rigidbody* rb) { return *rb->m_state; }

namespace {
struct Side {
    bool trigger = false;
    bool dynamic = false;  // a non-kinematic body
    // The address of the owning body's BodyState, used purely for comparison; null for something
    // static.
    const void* body = nullptr;
};

// A body's user pointer and the state of a collider's home are the same address, so a body and its
// separately placed parts compare as equal. A collider object leaves dynamic false, even when it
// has a home.
Side Classify(const btCollisionObject* obj) {
    Side s;
    if (obj->getUserIndex() == kBodyObject) {
        s.body = obj->getUserPointer();
        s.dynamic = !obj->isStaticOrKinematicObject();
    } else if (obj->getUserIndex() == kColliderObject) {
        const auto* st = static_cast<const ColliderState*>(obj->getUserPointer());
        s.trigger = st->owner->isTrigger();
        s.body = st->home != nullptr ? static_cast<const void*>(&PhysicsWorld::Impl::S(st->home)) : nullptr;
    }
    return s;
}

// Takes a component out of its list, keeping the order of the others: it is the order they
// reach Bullet in.
template <class T>
void Unlist(std::vector<T*>& list, T* item) {
    auto& st = PhysicsWorld::Impl::S(item);
    const int i = st.index;
    // The stored index is trusted only if the list really holds the item there; otherwise the list
    // stays as it is. Removing index 1 from four items renumbers the old 2 and 3 as 1 and 2.
    if (i >= 0 && i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)] == item) {
        list.erase(list.begin() + i);
        for (std::size_t j = static_cast<std::size_t>(i); j < list.size(); ++j) PhysicsWorld::Impl::S(list[j]).index = static_cast<int>(j);
    }
    st.index = -1;
}

// Bodies that are not registered are passed over, so a disabled body does not claim colliders.
// except leaves out one more, for a body that is going away.
Rigidbody* RegisteredBodyOn(const GameObject* go, const Rigidbody* except) {
    for (auto& comp : go->components())
        if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb != nullptr && rb != except && PhysicsWorld::Impl::S(rb).registered)
            return rb;
    return nullptr;
}
}  // namespace

bool PhysicsWorld::Impl::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const Side a = Classify(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Side b = Classify(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (a.body != nullptr && a.body == b.body) return false;  // parts of one body
    // Two solids need a dynamic body on at least one side: kinematic against static, or kinematic
    // against kinematic, makes no pair.
    if (!a.trigger && !b.trigger) return a.dynamic || b.dynamic;
    return a.body != nullptr || b.body != nullptr;  // a trigger needs a rigid body on one side
}

// --- registration ----------------------------------------------------------------------------

Rigidbody* PhysicsWorld::Impl::FindHome(const Collider* c, const Rigidbody* except) {
    // The search starts on the collider's own object and goes up, so the nearest registered body
    // wins. Null means the collider is static.
    for (const Transform* t = c->transform(); t != nullptr; t = t->parent())
        if (Rigidbody* rb = RegisteredBodyOn(t->gameObject(), except)) return rb;
    return nullptr;
}

// Starts at the parent, so a body cannot find itself.
Rigidbody* PhysicsWorld::Impl::FindBodyAbove(const Rigidbody* rb) {
    for (const Transform* t = rb->transform()->parent(); t != nullptr; t = t->parent())
        if (Rigidbody* found = RegisteredBodyOn(t->gameObject(), nullptr)) return found;
    return nullptr;
}

// Puts the collider in the list of its new body but nothing into Bullet; the dirty flag leaves
// that to the next sync. The collider must have been detached first, or it would remain in its old
// body's list. Triggers add no mass or solid shape, so they do not mark the body's shape dirty.
void PhysicsWorld::Impl::Attach(Collider* c, Rigidbody* home) {
    ColliderState& st = S(c);
    st.home = home;
    st.poseKnown = false;
    st.dirty = true;
    st.builtVersion = 0;  // built again for its new place
    if (home == nullptr) return;
    BodyState& b = S(home);
    if (st.wheel) {
        b.wheels.push_back(static_cast<WheelCollider*>(c));
        WheelsChanged(home);
    } else if (c->isTrigger()) {
        b.triggers.push_back(c);
    } else {
        b.colliders.push_back(c);
        b.shapeDirty = true;
    }
}

void PhysicsWorld::Impl::Detach(Collider* c) {
    ColliderState& st = S(c);
    // Must come before home is cleared, since taking a shape out of a compound needs the body it
    // sits in.
    Unplace(c);
    if (Rigidbody* home = st.home) {
        BodyState& b = S(home);
        if (st.wheel) {
            std::erase(b.wheels, static_cast<WheelCollider*>(c));
            WheelsChanged(home);
        } else {
            // Both lists are searched because isTrigger may have changed since the collider was
            // attached. Losing a solid collider is what makes the body rebuild.
            std::erase(b.triggers, c);
            if (std::erase(b.colliders, c) > 0) b.shapeDirty = true;
        }
    }
    st.home = nullptr;
    st.childIndex = -1;
    st.dirty = true;
}

void PhysicsWorld::Impl::UnhookShape(Collider* c) {
    ColliderState& st = S(c);
    Rigidbody* home = st.home;
    if (home == nullptr || !st.build) return;
    BodyState& b = S(home);
    // A body may use a collider's shape directly instead of its compound. It goes back to the
    // compound first, so that it does not point to a shape about to be freed.
    if (b.body && b.body->getCollisionShape() == st.build.shape.get()) SetBodyShape(home, b.compound.get());
    const int i = st.childIndex;
    if (b.compound && i >= 0 && i < b.compound->getNumChildShapes() && b.compound->getChildShape(i) == st.build.shape.get()) {
        // Bullet moves the last child into the gap; the index table follows.
        const int last = b.compound->getNumChildShapes() - 1;
        b.compound->removeChildShapeByIndex(i);
        if (i < static_cast<int>(b.childColliders.size()) && last < static_cast<int>(b.childColliders.size())) {
            b.childColliders[static_cast<std::size_t>(i)] = b.childColliders[static_cast<std::size_t>(last)];
            // When the removed child was itself the last one, this slot still holds c, whose index
            // must not be set again. With four children, removing child 1 moves child 3 to index
            // 1.
            if (Collider* moved = b.childColliders[static_cast<std::size_t>(i)]; moved != nullptr && moved != c) S(moved).childIndex = i;
            b.childColliders.pop_back();
        }
    }
    st.childIndex = -1;
    b.shapeDirty = true;
}

void PhysicsWorld::Impl::Unplace(Collider* c) {
    ColliderState& st = S(c);
    switch (st.placement) {
        case ColliderState::Placement::Compound:
            UnhookShape(c);
            break;
        case ColliderState::Placement::Part:
        case ColliderState::Placement::Object:
            // Bullet's world keeps plain pointers to its objects, so the object leaves the world
            // before it is destroyed.
            if (st.objectInWorld) dynamics.removeCollisionObject(st.object.get());
            st.objectInWorld = false;
            st.object.reset();
            break;
        case ColliderState::Placement::None:
            break;
    }
    st.placement = ColliderState::Placement::None;
    st.poseKnown = false;
}

// Does nothing for a collider already registered. New colliders go to the end of the list, which
// is the order the sync handles them in.
void PhysicsWorld::Impl::AddCollider(Collider* c) {
    ColliderState& st = S(c);
    if (st.registered) return;
    st.owner = c;
    st.world = &owner;
    st.registered = true;
    st.wheel = dynamic_cast<WheelCollider*>(c) != nullptr;
    st.index = static_cast<int>(colliders.size());
    st.ancestry = Ancestry{};
    st.ancestry.Changed(c->transform());
    colliders.push_back(c);
    Attach(c, FindHome(c, nullptr));
    sync.MarkChanged();
}

void PhysicsWorld::Impl::RemoveCollider(Collider* c, bool deliver) {
    ColliderState& st = S(c);
    if (!st.registered) return;
    // Kept aside because Detach clears st.home, and the contact pairs still have to be ended
    // against the old body.
    const Ref<Rigidbody> home(st.home);
    Detach(c);
    Unlist(colliders, c);
    st.registered = false;
    st.build = ShapeBuild{};  // out of the world above: now it may go
    st.builtVersion = 0;
    sync.MarkChanged();
    // Comes last, when the collider is out of the lists and out of Bullet, so anything this sets
    // off finds the removal complete.
    contacts.EndPairsOf(c, home.get(), deliver);
}

// Builds the Bullet body with zero mass and an empty compound; ApplyMode then sets the real mode
// and mass and adds it to the world.
void PhysicsWorld::Impl::AddBody(Rigidbody* rb) {
    BodyState& st = S(rb);
    if (st.registered) return;
    st.owner = rb;
    st.world = &owner;
    st.registered = true;
    st.index = static_cast<int>(bodies.size());
    bodies.push_back(rb);

    st.compound = std::make_unique<btCompoundShape>(true);
    st.lastPose = WorldPose::Of(rb->transform());
    st.poseKnown = true;
    st.relKnown = false;
    st.seenStamp = rb->transform()->poseStamp();
    st.dirty = true;
    st.ancestry = Ancestry{};
    st.centerOfMass = rb->m_hasCustomCenterOfMass ? rb->m_customCenterOfMass : Vector3::zero();
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, st.compound.get(), btVector3(0, 0, 0));
    info.m_startWorldTransform = st.ComTransform(st.lastPose);
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    st.body = std::make_unique<btRigidBody>(info);
    st.body->setUserIndex(kBodyObject);
    st.body->setUserPointer(&st);
    // Without this flag Bullet would give the body the world's gravity as it is added.
    st.body->setFlags(st.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    st.body->setSleepingThresholds(0.1f, 0.1f);
    st.kinematicInWorld = !rb->m_isKinematic;  // forces the first ApplyMode
    st.shapeDirty = true;
    ApplyMode(rb, false);
    if (!rb->m_isKinematic) {
        // ApplyMode has just zeroed the velocities. Putting back the stored ones lets a dynamic
        // body that was disabled and enabled again carry on as it was moving.
        st.body->setLinearVelocity(ToBt(st.linearVelocity));
        st.body->setAngularVelocity(ToBt(st.angularVelocity));
    }

    // Colliders below that were static, or part of a body further up, now belong here.
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(false)) {
        ColliderState& cs = S(c);
        if (!cs.registered) continue;
        Rigidbody* home = FindHome(c, nullptr);
        // Colliders under a body further down keep that body as their home and are left alone.
        if (home == cs.home) continue;
        Detach(c);
        Attach(c, home);
    }
    sync.MarkHierarchyChanged();
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody* rb) {
    BodyState& st = S(rb);
    if (!st.registered) return;
    // Saved before the Bullet body goes, for AddBody to restore.
    st.linearVelocity = FromBt(st.body->getLinearVelocity());
    st.angularVelocity = FromBt(st.body->getAngularVelocity());
    // Cleared before the colliders move, so that the search for a new home no longer finds this
    // body.
    st.registered = false;

    // A copy, because Detach removes entries from the very lists being gathered here.
    std::vector<Collider*> riders = st.colliders;
    riders.insert(riders.end(), st.triggers.begin(), st.triggers.end());
    riders.insert(riders.end(), st.wheels.begin(), st.wheels.end());
    for (Collider* c : riders) {
        Detach(c);
        Attach(c, FindHome(c, rb));
    }
    // The vehicle holds a pointer to the body and the body one to its compound, so they are
    // released in that order.
    st.vehicle.reset();
    if (st.inWorld) dynamics.removeRigidBody(st.body.get());
    st.inWorld = false;
    st.body.reset();
    st.compound.reset();
    st.colliders.clear();
    st.triggers.clear();
    st.wheels.clear();
    st.childColliders.clear();
    st.parentBody = nullptr;

    Unlist(bodies, rb);
    sync.MarkHierarchyChanged();
}

void PhysicsWorld::Impl::WheelsChanged(Rigidbody* rb) {
    BodyState& st = S(rb);
    if (st.wheels.empty()) {
        st.vehicle.reset();
    } else {
        if (!st.vehicle) st.vehicle = std::make_unique<VehicleAction>(st.body.get(), &dynamics);
        st.vehicle->SetWheels(st.wheels);
    }
    // A vehicle never falls asleep: its wheels need the body awake to feel the ground.
    if (st.body && !rb->m_isKinematic) {
        // Bullet's setActivationState ignores changes away from DISABLE_DEACTIVATION; the forced
        // call is what lets a body sleep again after losing its last wheel.
        st.body->forceActivationState(st.wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        st.body->activate(true);
    }
}

// Kinematic or dynamic, as the component asks; Bullet wants the body out of the world for it.
void PhysicsWorld::Impl::ApplyMode(Rigidbody* rb, bool keepVelocity) {
    BodyState& st = S(rb);
    const bool kinematic = rb->m_isKinematic;
    // The mode is already right, so nothing is touched and the velocity stays. A body outside the
    // world goes on and is added below.
    if (st.inWorld && st.kinematicInWorld == kinematic) return;
    if (st.inWorld) dynamics.removeRigidBody(st.body.get());
    btRigidBody& b = *st.body;
    if (kinematic) {
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(0.0f, btVector3(0, 0, 0));
        b.updateInertiaTensor();  // else the solver still turns it with the inertia it had
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Uses the inertia from the last build; marking the shape dirty below has mass and inertia
        // worked out again in the next sync.
        b.setMassProps(rb->m_mass, ToBt(st.inertia));
        b.updateInertiaTensor();
        if (!keepVelocity) {
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    // A kinematic body starts from where it is: no sweep from an old place.
    b.setInterpolationWorldTransform(b.getWorldTransform());
    st.kinematicInWorld = kinematic;
    Enter(rb);
    // Solid colliders on a moving body must be convex, and non-convex ones on a kinematic body
    // ride as parts of their own: every collider of the body looks at its shape again.
    st.shapeDirty = true;
    for (Collider* c : st.colliders) S(c).dirty = true;
    sync.MarkChanged();
}

void PhysicsWorld::Impl::Enter(Rigidbody* rb) {
    BodyState& st = S(rb);
    btRigidBody& b = *st.body;
    dynamics.addRigidBody(&b, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ++broadphaseArrivals;
    st.inWorld = true;
    // Kinematic bodies and vehicles are kept from falling asleep; other bodies start awake and may
    // rest later.
    if (rb->m_isKinematic || !st.wheels.empty())
        b.forceActivationState(DISABLE_DEACTIVATION);
    else
        b.forceActivationState(ACTIVE_TAG);
    b.activate(true);
}

// Bullet keeps per-pair algorithms made for the shape's kind: a body changes shape only while
// it is out of the world.
void PhysicsWorld::Impl::SetBodyShape(Rigidbody* rb, btCollisionShape* shape) {
    // Swapping the shape of a body in the world also wakes it and counts as an arrival, because it
    // goes back in through Enter.
    BodyState& st = S(rb);
    if (st.body->getCollisionShape() == shape) return;
    const bool was = st.inWorld;
    if (was) dynamics.removeRigidBody(st.body.get());
    st.inWorld = false;
    st.body->setCollisionShape(shape);
    if (was) Enter(rb);
}

// Rebuilds Bullet's bounding box trees once enough has changed: 64 bodies entered, or the tree of
// resting objects grew by 64. From a mark of 100, 163 leaves do nothing and 164 rebuild. When the
// tree shrinks the mark drops too, so later growth is measured from the lowest size.
void PhysicsWorld::Impl::BalanceBroadphase() {
    constexpr int kMany = 64;
    const int resting = broadphase.m_sets[1].m_leaves;
    if (broadphaseArrivals < kMany && resting - restingLeaves < kMany) {
        restingLeaves = std::min(restingLeaves, resting);
        return;
    }
    broadphase.optimize();
    broadphaseArrivals = 0;
    restingLeaves = resting;
}

void PhysicsWorld::Impl::Step(float dt) {
    // Written as a negation so that a NaN is turned away along with zero and negative times.
    if (!(dt > 0.0f) || contacts.delivering()) return;  // not from inside a contact callback
    sync.In(true, dt);
    // Wheels push before the step rather than after it, so the springs meet this step's
    // gravity: a vehicle at rest then reads a velocity of zero, not one step of gravity.
    for (Rigidbody* rb : bodies)
        if (BodyState& st = S(rb); st.vehicle && st.inWorld) st.vehicle->updateVehicle(dt);
    for (Rigidbody* rb : bodies) {
        BodyState& st = S(rb);
        // Taken after the wheels have pushed and before Bullet runs, since the step overwrites the
        // velocity.
        st.stepStartVelocity = rb->m_isKinematic ? Vector3::zero() : FromBt(st.body->getLinearVelocity());
    }
    // With zero substeps allowed, Bullet advances by exactly dt in one step and carries no
    // leftover time into the next call.
    dynamics.stepSimulation(dt, 0, dt);
    BalanceBroadphase();
    ++steps;
    // Poses are written back before the contacts update, so contact handling sees the transforms
    // as the step left them.
    sync.WriteBack(steps);
    contacts.Update(steps);
}

// --- the component-facing side ---------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : m(std::make_unique<Impl>(*this, world)) {
    // The step length is read each time the hook runs, so a change to fixedDeltaTime counts from
    // the next step.
    m->hook = world.AddHook(FramePhase::FixedStep, [this] { Step(m->world.time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    // The hook captures this object, so it goes first. Each loop below ends because forgetting a
    // component also takes it off its list.
    m->world.RemoveHook(m->hook);
    // Anything still registered (its world went first) lets go of Bullet quietly.
    while (!m->colliders.empty()) ForgetCollider(m->colliders.back());
    while (!m->bodies.empty()) ForgetBody(m->bodies.back());
}

PhysicsWorld& PhysicsWorld::Current() { return World::Current().System<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::CurrentOrNull() {
    World* w = World::CurrentOrNull();
    return w != nullptr ? w->FindSystem<PhysicsWorld>() : nullptr;
}

Vector3 PhysicsWorld::gravity() const { return m->gravity; }

void PhysicsWorld::gravity(const Vector3& value) {
    m->gravity = value;
    m->dynamics.setGravity(ToBt(value));
    // A sleeping body would otherwise stay at rest under the new gravity.
    for (Rigidbody* rb : m->bodies)
        if (Impl::S(rb).body) Impl::S(rb).body->activate(true);
}

void PhysicsWorld::Step(float dt) { m->Step(dt); }

// Brings poses and shapes up to date without applying forces or updating wheel mountings, which
// belong to a step.
void PhysicsWorld::SyncTransforms() { m->sync.In(false, 0.0f); }

int PhysicsWorld::stepCount() const { return m->steps; }

std::size_t PhysicsWorld::pairCount() const { return m->contacts.pairCount(); }

btDiscreteDynamicsWorld& PhysicsWorld::dynamicsWorld() { return m->dynamics; }

void PhysicsWorld::AddCollider(Collider* c) { m->AddCollider(c); }

void PhysicsWorld::RemoveCollider(Collider* c) { m->RemoveCollider(c, true); }

// Like RemoveCollider, but the ended pairs are not delivered.
void PhysicsWorld::ForgetCollider(Collider* c) { m->RemoveCollider(c, false); }

void PhysicsWorld::RefreshCollider(Collider* c) {
    if (!Impl::S(c).registered) return;
    // Ending pairs can run game code that destroys or disables the collider, or registers it
    // again; each case is checked before adding it back. A refreshed collider moves to the end of
    // the list.
    const Ref<Collider> alive(c);
    m->RemoveCollider(c, true);
    if (alive && c->isActiveAndEnabled() && !Impl::S(c).registered) m->AddCollider(c);
}

void PhysicsWorld::ShapeChanged(Collider* c) {
    if (!Impl::S(c).registered) return;
    Impl::S(c).dirty = true;
    m->sync.MarkChanged();
}

// Searches the hierarchy at the time of the call rather than reading the stored home, so the
// answer does not wait for a sync.
Rigidbody* PhysicsWorld::AttachedBody(const Collider* c) const { return Impl::FindHome(c, nullptr); }

void PhysicsWorld::AddBody(Rigidbody* rb) { m->AddBody(rb); }

void PhysicsWorld::RemoveBody(Rigidbody* rb) { m->RemoveBody(rb); }

void PhysicsWorld::ForgetBody(Rigidbody* rb) { m->RemoveBody(rb); }

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
    BodyState& st = Impl::S(rb);
    if (!st.registered) return;
    m->ApplyMode(rb, false);  // released from kinematic, a body starts at rest
    // ApplyMode returns early when the mode is unchanged, so the flag is set here as well; a new
    // mass alone still leads to a rebuild.
    st.shapeDirty = true;
    m->sync.MarkChanged();
}

}  // namespace platform
