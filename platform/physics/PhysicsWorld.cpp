#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleAction.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

// A solid pair counts as touching within this distance (Bullet keeps points slightly apart).
constexpr float kContactSlop = 0.01f;
// Below this sliding speed a contact uses the static friction of its materials.
constexpr float kStaticFrictionSpeed = 0.05f;
constexpr int kMaxContactsPerPair = 4;  // a manifold's worth

const PhysicMaterial& DefaultMaterial() {
    static const PhysicMaterial material("Default");
    return material;
}

// Friction and bounce of one contact point from the two colliders' materials.
void CombineMaterials(btManifoldPoint& cp, const btCollisionObject* o0, const btCollisionObject* o1) {
    const Collider* c0 = ColliderOf(o0, cp.m_index0);
    const Collider* c1 = ColliderOf(o1, cp.m_index1);
    const PhysicMaterial* m0 = c0 != nullptr ? c0->sharedMaterial() : nullptr;
    const PhysicMaterial* m1 = c1 != nullptr ? c1->sharedMaterial() : nullptr;
    if (m0 == nullptr && m1 == nullptr) {
        cp.m_combinedFriction = DefaultMaterial().dynamicFriction;
        cp.m_combinedRestitution = 0.0f;
        return;
    }
    const PhysicMaterial& a = m0 != nullptr ? *m0 : DefaultMaterial();
    const PhysicMaterial& b = m1 != nullptr ? *m1 : DefaultMaterial();

    const btRigidBody* r0 = btRigidBody::upcast(o0);
    const btRigidBody* r1 = btRigidBody::upcast(o1);
    const btVector3 p = cp.getPositionWorldOnB();
    btVector3 v = btVector3(0, 0, 0);
    if (r0 != nullptr) v += r0->getVelocityInLocalPoint(p - r0->getCenterOfMassPosition());
    if (r1 != nullptr) v -= r1->getVelocityInLocalPoint(p - r1->getCenterOfMassPosition());
    const btVector3 tangential = v - cp.m_normalWorldOnB * cp.m_normalWorldOnB.dot(v);
    const bool resting = tangential.length2() < kStaticFrictionSpeed * kStaticFrictionSpeed;

    cp.m_combinedFriction = std::max(0.0f, PhysicMaterial::Combine(resting ? a.staticFriction : a.dynamicFriction, a.frictionCombine,
                                                                   resting ? b.staticFriction : b.dynamicFriction, b.frictionCombine));
    cp.m_combinedRestitution = std::clamp(PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine), 0.0f, 1.0f);
}

// Bullet's world, with the materials applied to every contact point just before the solver
// runs. Doing it there (rather than when a point is made) means a material changed at run
// time (a carriage floor losing its friction) acts on the very next step, old points included.
class MaterialDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void solveConstraints(btContactSolverInfo& info) override {
        const int n = m_dispatcher1->getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = m_dispatcher1->getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            for (int j = 0; j < m->getNumContacts(); ++j) CombineMaterials(m->getContactPoint(j), o0, o1);
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
};

struct PairKey {
    ObjectHandle a, b;  // a's slot sorts first
    bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
};

struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
        std::uint64_t h = (static_cast<std::uint64_t>(k.a.slot) << 32) ^ k.a.generation;
        h = h * 0x9E3779B97F4A7C15ull ^ ((static_cast<std::uint64_t>(k.b.slot) << 32) ^ k.b.generation);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

bool Before(ObjectHandle x, ObjectHandle y) { return x.slot != y.slot ? x.slot < y.slot : x.generation < y.generation; }

enum class Phase { Enter, Stay, Exit };

bool BeingDestroyed(const Component* c) {
    if (c->IsDestroyPending() || c->IsDestroyed()) return true;
    for (const Transform* t = c->transform(); t != nullptr; t = t->parent())
        if (t->gameObject()->IsDestroyPending()) return true;
    return false;
}

// Registry types rather than dynamic_cast: this runs for every touching pair every step.
bool IsBehaviour(const Component* c) { return c->GetType().IsA(Behaviour::StaticType()); }

bool HasBehaviour(const GameObject* go) {
    if (go == nullptr || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (IsBehaviour(c.get())) return true;
    return false;
}

void AddBehaviours(const GameObject* go, std::vector<Ref<Behaviour>>& out) {
    if (go == nullptr || !go->activeInHierarchy()) return;
    for (auto& c : go->components())
        if (IsBehaviour(c.get()) && !c->IsDestroyed()) out.emplace_back(static_cast<Behaviour*>(c.get()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct PhysicsWorld::Impl : public btOverlapFilterCallback {
    Impl(PhysicsWorld& o, World& w)
        : owner(o),
          world(w),
          dispatcher(&config),
          dynamics(&dispatcher, &broadphase, &solver, &config) {
        dynamics.setGravity(ToBt(gravity));
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getPairCache()->setOverlapFilterCallback(this);
    }

    PhysicsWorld& owner;
    World& world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    MaterialDynamicsWorld dynamics;
    World::HookId hook = 0;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    int steps = 0;

    struct PairRecord {
        Ref<Collider> a, b;
        bool trigger = false;
        bool entered = false;
        bool removed = false;  // ended while callbacks ran; erased after them
        int lastStep = -1;
        int touch = -1;        // this step's entry in `touches`
        std::uint64_t seq = 0;
    };
    std::unordered_map<PairKey, PairRecord, PairKeyHash> pairs;
    std::uint64_t nextSeq = 0;

    struct RawContact {
        btVector3 point, normal;  // normal from b towards a
        float separation;
        float impulse;
    };
    struct Touch {
        PairRecord* pair;
        bool trigger;
        int count = 0;
        RawContact contacts[kMaxContactsPerPair];
    };
    std::vector<Touch> touches;
    bool delivering = false;
    bool removedWhileDelivering = false;

    static ColliderState& S(Collider* c) { return *c->m_state; }
    static BodyState& S(Rigidbody* rb) { return *rb->m_state; }

    // --- broadphase filter -------------------------------------------------------------------

    struct Side {
        bool trigger = false;
        bool dynamic = false;  // a non-kinematic body
        const void* body = nullptr;
    };
    static Side Classify(const btCollisionObject* obj) {
        Side s;
        if (obj->getUserIndex() == kBodyObject) {
            s.body = obj->getUserPointer();
            s.dynamic = !obj->isStaticOrKinematicObject();
        } else if (obj->getUserIndex() == kColliderObject) {
            const auto* st = static_cast<const ColliderState*>(obj->getUserPointer());
            s.trigger = st->owner->isTrigger();
            s.body = st->home != nullptr ? static_cast<const void*>(st->home->m_state.get()) : nullptr;
        }
        return s;
    }

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Side a = Classify(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Side b = Classify(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (a.body != nullptr && a.body == b.body) return false;  // parts of one body
        if (!a.trigger && !b.trigger) return a.dynamic || b.dynamic;
        return a.body != nullptr || b.body != nullptr;  // a trigger needs a rigid body on one side
    }

    // --- registration ------------------------------------------------------------------------

    Rigidbody* FindHome(Collider* c, const Rigidbody* except) const {
        for (const Transform* t = c->transform(); t != nullptr; t = t->parent())
            for (auto& comp : t->gameObject()->components())
                if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb != nullptr && rb != except && S(rb).registered) return rb;
        return nullptr;
    }

    void Attach(Collider* c, Rigidbody* home) {
        ColliderState& st = S(c);
        st.home = home;
        st.poseKnown = false;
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

    void Detach(Collider* c) {
        ColliderState& st = S(c);
        if (st.objectInWorld) {
            dynamics.removeCollisionObject(st.object.get());
            st.objectInWorld = false;
        }
        st.object.reset();
        if (Rigidbody* home = st.home) {
            BodyState& b = S(home);
            if (st.wheel) {
                std::erase(b.wheels, static_cast<WheelCollider*>(c));
                WheelsChanged(home);
            } else {
                std::erase(b.triggers, c);
                if (std::find(b.colliders.begin(), b.colliders.end(), c) != b.colliders.end()) {
                    UnhookShape(c);
                    std::erase(b.colliders, c);
                    b.shapeDirty = true;
                }
            }
        }
        st.home = nullptr;
        st.childIndex = -1;
    }

    // Takes a solid collider's shape out of its body at once, before the shape may go.
    void UnhookShape(Collider* c) {
        ColliderState& st = S(c);
        Rigidbody* home = st.home;
        if (home == nullptr || !st.build) return;
        BodyState& b = S(home);
        if (b.body && b.body->getCollisionShape() == st.build.shape.get()) SetBodyShape(home, b.compound.get());
        const int i = st.childIndex;
        if (b.compound && i >= 0 && i < b.compound->getNumChildShapes() && b.compound->getChildShape(i) == st.build.shape.get()) {
            // Bullet moves the last child into the gap; the index table follows.
            const int last = b.compound->getNumChildShapes() - 1;
            b.compound->removeChildShapeByIndex(i);
            if (i < static_cast<int>(b.childColliders.size()) && last < static_cast<int>(b.childColliders.size())) {
                b.childColliders[static_cast<std::size_t>(i)] = b.childColliders[static_cast<std::size_t>(last)];
                if (Collider* moved = b.childColliders[static_cast<std::size_t>(i)]; moved != nullptr && moved != c) S(moved).childIndex = i;
                b.childColliders.pop_back();
            }
        }
        st.childIndex = -1;
        b.shapeDirty = true;
    }

    void AddCollider(Collider* c) {
        ColliderState& st = S(c);
        if (st.registered) return;
        st.owner = c;
        st.world = &owner;
        st.registered = true;
        st.wheel = dynamic_cast<WheelCollider*>(c) != nullptr;
        st.index = static_cast<int>(colliders.size());
        st.builtVersion = 0;
        colliders.push_back(c);
        Attach(c, FindHome(c, nullptr));
    }

    void Unlist(Collider* c) {
        ColliderState& st = S(c);
        const int i = st.index;
        if (i >= 0 && i < static_cast<int>(colliders.size()) && colliders[static_cast<std::size_t>(i)] == c) {
            // Keep the order of the others: it is the order they reach Bullet in.
            colliders.erase(colliders.begin() + i);
            for (std::size_t j = static_cast<std::size_t>(i); j < colliders.size(); ++j) S(colliders[j]).index = static_cast<int>(j);
        }
        st.index = -1;
        st.registered = false;
        st.build = ShapeBuild{};
        st.builtVersion = 0;
    }

    void RemoveCollider(Collider* c, bool deliver) {
        ColliderState& st = S(c);
        if (!st.registered) return;
        Detach(c);
        Unlist(c);
        EndPairsOf(c, deliver);
    }

    void AddBody(Rigidbody* rb) {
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
        st.centerOfMass = rb->m_hasCustomCenterOfMass ? rb->m_customCenterOfMass : Vector3::zero();
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, st.compound.get(), btVector3(0, 0, 0));
        info.m_startWorldTransform = st.ComTransform(st.lastPose);
        info.m_linearDamping = 0.0f;
        info.m_angularDamping = 0.0f;
        st.body = std::make_unique<btRigidBody>(info);
        st.body->setUserIndex(kBodyObject);
        st.body->setUserPointer(&st);
        st.body->setFlags(st.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        st.body->setSleepingThresholds(0.1f, 0.1f);
        st.kinematicInWorld = !rb->m_isKinematic;  // forces the first ApplyMode
        st.shapeDirty = true;
        ApplyMode(rb, false);
        if (!rb->m_isKinematic) {
            st.body->setLinearVelocity(ToBt(st.linearVelocity));
            st.body->setAngularVelocity(ToBt(st.angularVelocity));
        }

        // Colliders below that were static, or part of a body further up, now belong here.
        std::vector<Collider*> below = rb->gameObject()->GetComponentsInChildren<Collider>(false);
        for (Collider* c : below) {
            ColliderState& cs = S(c);
            if (!cs.registered) continue;
            Rigidbody* home = FindHome(c, nullptr);
            if (home == cs.home) continue;
            Detach(c);
            Attach(c, home);
        }
    }

    void RemoveBody(Rigidbody* rb) {
        BodyState& st = S(rb);
        if (!st.registered) return;
        st.linearVelocity = FromBt(st.body->getLinearVelocity());
        st.angularVelocity = FromBt(st.body->getAngularVelocity());
        st.registered = false;

        std::vector<Collider*> riders = st.colliders;
        riders.insert(riders.end(), st.triggers.begin(), st.triggers.end());
        riders.insert(riders.end(), st.wheels.begin(), st.wheels.end());
        for (Collider* c : riders) {
            Detach(c);
            Attach(c, FindHome(c, rb));
        }
        st.vehicle.reset();
        if (st.inWorld) dynamics.removeRigidBody(st.body.get());
        st.inWorld = false;
        st.body.reset();
        st.compound.reset();
        st.colliders.clear();
        st.triggers.clear();
        st.wheels.clear();
        st.childColliders.clear();

        const int i = st.index;
        if (i >= 0 && i < static_cast<int>(bodies.size()) && bodies[static_cast<std::size_t>(i)] == rb) {
            bodies.erase(bodies.begin() + i);
            for (std::size_t j = static_cast<std::size_t>(i); j < bodies.size(); ++j) S(bodies[j]).index = static_cast<int>(j);
        }
        st.index = -1;
    }

    void WheelsChanged(Rigidbody* rb) {
        BodyState& st = S(rb);
        if (st.wheels.empty()) {
            st.vehicle.reset();
        } else {
            if (!st.vehicle) st.vehicle = std::make_unique<VehicleAction>(st.body.get(), &dynamics);
            st.vehicle->SetWheels(st.wheels);
        }
        // A vehicle never falls asleep: its wheels need the body awake to feel the ground.
        if (st.body && !rb->m_isKinematic) {
            st.body->forceActivationState(st.wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
            st.body->activate(true);
        }
    }

    // Kinematic or dynamic, as the component asks; Bullet wants the body out of the world for it.
    void ApplyMode(Rigidbody* rb, bool keepVelocity) {
        BodyState& st = S(rb);
        const bool kinematic = rb->m_isKinematic;
        if (st.inWorld && st.kinematicInWorld == kinematic) return;
        if (st.inWorld) dynamics.removeRigidBody(st.body.get());
        btRigidBody& b = *st.body;
        if (kinematic) {
            b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            b.setMassProps(0.0f, btVector3(0, 0, 0));
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            b.setMassProps(rb->m_mass, ToBt(st.inertia));
            b.updateInertiaTensor();
            if (!keepVelocity) {
                b.setLinearVelocity(btVector3(0, 0, 0));
                b.setAngularVelocity(btVector3(0, 0, 0));
            }
        }
        st.kinematicInWorld = kinematic;
        Enter(rb);
        // Solid colliders on a moving body must be convex; their shapes may need rebuilding.
        st.shapeDirty = true;
    }

    void Enter(Rigidbody* rb) {
        BodyState& st = S(rb);
        btRigidBody& b = *st.body;
        dynamics.addRigidBody(&b, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        st.inWorld = true;
        if (rb->m_isKinematic || !st.wheels.empty())
            b.forceActivationState(DISABLE_DEACTIVATION);
        else
            b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }

    // Bullet keeps per-pair algorithms made for the shape's kind: a body changes shape only
    // while it is out of the world.
    void SetBodyShape(Rigidbody* rb, btCollisionShape* shape) {
        BodyState& st = S(rb);
        if (st.body->getCollisionShape() == shape) return;
        const bool was = st.inWorld;
        if (was) dynamics.removeRigidBody(st.body.get());
        st.inWorld = false;
        st.body->setCollisionShape(shape);
        if (was) Enter(rb);
    }

    // --- pairs -------------------------------------------------------------------------------

    static PairKey KeyOf(Collider* x, Collider* y, bool& swapped) {
        swapped = Before(y->handle(), x->handle());
        return swapped ? PairKey{y->handle(), x->handle()} : PairKey{x->handle(), y->handle()};
    }

    // Ends every pair of a collider that is leaving, telling the other side at once.
    void EndPairsOf(Collider* c, bool deliver) {
        const ObjectHandle h = c->handle();
        std::vector<PairRecord> ended;
        for (auto it = pairs.begin(); it != pairs.end();) {
            if ((it->first.a == h || it->first.b == h) && !it->second.removed) {
                if (it->second.entered) ended.push_back(it->second);
                if (delivering) {
                    it->second.removed = true;  // this step's touches still point at it
                    removedWhileDelivering = true;
                    ++it;
                } else {
                    it = pairs.erase(it);
                }
            } else {
                ++it;
            }
        }
        if (!deliver || ended.empty()) return;
        std::sort(ended.begin(), ended.end(), [](const PairRecord& x, const PairRecord& y) { return x.seq < y.seq; });
        const bool selfToo = !BeingDestroyed(c);
        Ref<Collider> leaving(c);
        for (const PairRecord& rec : ended) {
            const bool leavingIsA = rec.a.handle() == leaving.handle();
            Deliver(rec.a, rec.b, rec.trigger, Phase::Exit, nullptr, selfToo || !leavingIsA, selfToo || leavingIsA);
        }
    }

    Collision MakeCollision(Collider* self, Collider* other, const Touch* touch, bool selfIsA) const {
        Collision col;
        col.m_collider = other;
        Rigidbody* otherBody = S(other).home;
        Rigidbody* selfBody = S(self).home;
        col.m_rigidbody = otherBody;
        const Vector3 vSelf = selfBody != nullptr ? S(selfBody).stepStartVelocity : Vector3::zero();
        const Vector3 vOther = otherBody != nullptr ? S(otherBody).stepStartVelocity : Vector3::zero();
        col.m_relativeVelocity = vSelf - vOther;
        if (touch != nullptr) {
            Vector3 total;
            col.m_contacts.reserve(static_cast<std::size_t>(touch->count));
            for (int i = 0; i < touch->count; ++i) {
                const RawContact& rc = touch->contacts[i];
                ContactPoint cp;
                cp.point = FromBt(rc.point);
                cp.normal = FromBt(selfIsA ? rc.normal : -rc.normal);
                cp.separation = rc.separation;
                cp.thisColliderRef = self;
                cp.otherColliderRef = other;
                total += cp.normal * rc.impulse;
                col.m_contacts.push_back(cp);
            }
            col.m_impulse = total;
        }
        return col;
    }

    // One pair's callbacks: to a's side (other = b), then to b's side (other = a).
    void Deliver(const Ref<Collider>& a, const Ref<Collider>& b, bool trigger, Phase phase, const Touch* touch,
                 bool toA = true, bool toB = true) {
        for (int side = 0; side < 2; ++side) {
            if ((side == 0 && !toA) || (side == 1 && !toB)) continue;
            const Ref<Collider>& selfRef = side == 0 ? a : b;
            const Ref<Collider>& otherRef = side == 0 ? b : a;
            Collider* self = selfRef.get();
            Collider* other = otherRef.get();
            if (self == nullptr || other == nullptr) continue;
            GameObject* go = self->gameObject();
            Rigidbody* home = S(self).home;
            GameObject* bodyObject = home != nullptr && home->gameObject() != go ? home->gameObject() : nullptr;
            if (!HasBehaviour(go) && !HasBehaviour(bodyObject)) continue;

            std::vector<Ref<Behaviour>> receivers;
            AddBehaviours(go, receivers);
            AddBehaviours(bodyObject, receivers);
            Collision collision;
            if (!trigger) collision = MakeCollision(self, other, touch, side == 0);

            for (const Ref<Behaviour>& r : receivers) {
                Behaviour* beh = r.get();
                other = otherRef.get();
                if (beh == nullptr || other == nullptr || selfRef.get() == nullptr) continue;
                world.Guard(beh, "Exception in a contact callback", [&] {
                    if (trigger) {
                        if (phase == Phase::Enter) beh->OnTriggerEnter(other);
                        else if (phase == Phase::Stay) beh->OnTriggerStay(other);
                        else beh->OnTriggerExit(other);
                    } else {
                        if (phase == Phase::Enter) beh->OnCollisionEnter(collision);
                        else if (phase == Phase::Stay) beh->OnCollisionStay(collision);
                        else beh->OnCollisionExit(collision);
                    }
                });
            }
        }
    }

    // This step's touching pairs, each entered in `pairs` (new ones as not yet entered).
    void GatherTouches() {
        touches.clear();
        const int step = steps;
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            const int points = manifold->getNumContacts();
            if (points == 0) continue;
            const btCollisionObject* o0 = manifold->getBody0();
            const btCollisionObject* o1 = manifold->getBody1();
            int last = -1;
            PairKey lastKey{};
            for (int p = 0; p < points; ++p) {
                const btManifoldPoint& pt = manifold->getContactPoint(p);
                Collider* c0 = ColliderOf(o0, pt.m_index0);
                Collider* c1 = ColliderOf(o1, pt.m_index1);
                if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
                const bool trigger = c0->isTrigger() || c1->isTrigger();
                if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
                bool swapped = false;
                const PairKey key = KeyOf(c0, c1, swapped);
                int index = last;
                if (index < 0 || !(key == lastKey)) {
                    auto [it, added] = pairs.try_emplace(key);
                    PairRecord& rec = it->second;
                    if (added) {
                        rec.a = swapped ? c1 : c0;
                        rec.b = swapped ? c0 : c1;
                        rec.seq = nextSeq++;
                    }
                    if (rec.lastStep != step) {
                        rec.lastStep = step;
                        rec.trigger = trigger;
                        rec.touch = static_cast<int>(touches.size());
                        Touch t;
                        t.pair = &rec;
                        t.trigger = trigger;
                        touches.push_back(t);
                    }
                    index = rec.touch;
                    last = index;
                    lastKey = key;
                }
                Touch& t = touches[static_cast<std::size_t>(index)];
                if (!trigger && t.count < kMaxContactsPerPair) {
                    RawContact& rc = t.contacts[t.count++];
                    rc.point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
                    // Bullet's normal points from body 1 to body 0.
                    rc.normal = swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
                    rc.separation = pt.getDistance();
                    rc.impulse = pt.getAppliedImpulse();
                }
            }
        }
    }

    void Contacts() {
        GatherTouches();
        const int step = steps;
        std::vector<PairRecord> ended;
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->second.lastStep != step) {
                if (it->second.entered) ended.push_back(it->second);
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
        std::sort(ended.begin(), ended.end(), [](const PairRecord& x, const PairRecord& y) { return x.seq < y.seq; });

        // Callbacks may disable, destroy or move anything: a pair ended meanwhile is skipped,
        // and records stay in place (no erasing) until the last callback has run.
        delivering = true;
        for (const Touch& t : touches) {
            PairRecord& rec = *t.pair;
            if (rec.removed) continue;
            const Phase phase = rec.entered ? Phase::Stay : Phase::Enter;
            rec.entered = true;
            const Ref<Collider> a = rec.a, b = rec.b;
            Deliver(a, b, t.trigger, phase, &t);
        }
        delivering = false;
        if (removedWhileDelivering) std::erase_if(pairs, [](const auto& kv) { return kv.second.removed; });
        removedWhileDelivering = false;
        for (const PairRecord& rec : ended) Deliver(rec.a, rec.b, rec.trigger, Phase::Exit, nullptr);
    }

    // --- synchronisation ---------------------------------------------------------------------

    void SyncBodyPose(Rigidbody* rb) {
        BodyState& st = S(rb);
        const WorldPose pose = WorldPose::Of(rb->transform());
        const bool moved = !st.poseKnown || !pose.SamePlace(st.lastPose);
        st.lastPose = pose;
        st.poseKnown = true;
        if (!moved) return;
        const btTransform t = st.ComTransform(pose);
        if (rb->m_isKinematic) {
            // Bullet works out the kinematic body's velocity from where it was.
            st.body->setWorldTransform(t);
        } else {
            st.body->setWorldTransform(t);
            st.body->setInterpolationWorldTransform(t);
            st.body->activate(true);
        }
        if (st.inWorld) dynamics.updateSingleAabb(st.body.get());
    }

    void SyncCollider(Collider* c) {
        ColliderState& st = S(c);
        if (st.wheel) return;
        Rigidbody* home = st.home;
        bool onBody = home != nullptr && home->gameObject() == c->gameObject();
        WorldPose pose = onBody ? S(home).lastPose : WorldPose::Of(c->transform());

        // Re-parented since the last step (a load hooked onto a truck, a part dropped off it)?
        // A collider that left its body's hierarchy, or static geometry that moved, looks again.
        const bool recheck = home != nullptr ? !onBody && !c->transform()->IsChildOf(home->transform())
                                             : !st.poseKnown || !pose.SamePlace(st.lastPose);
        if (recheck) {
            if (Rigidbody* found = FindHome(c, nullptr); found != home) {
                Detach(c);
                Attach(c, found);
                st.builtVersion = 0;  // rebuilt for its new place
                home = found;
                onBody = home != nullptr && home->gameObject() == c->gameObject();
                if (onBody) pose = S(home).lastPose;
            }
        }
        const bool solidOnBody = home != nullptr && !c->isTrigger();
        const bool needConvex = solidOnBody && !home->m_isKinematic;

        bool rebuilt = false;
        if (st.builtVersion != c->m_shapeVersion || !pose.SameScale(WorldPose{Vector3(), Quaternion::identity(), st.builtScale}) ||
            st.builtConvex != needConvex) {
            if (solidOnBody) UnhookShape(c);
            st.build = ShapeBuild{};
            st.build = c->BuildShape(pose.scale, needConvex);
            st.builtVersion = c->m_shapeVersion;
            st.builtScale = pose.scale;
            st.builtConvex = needConvex;
            rebuilt = true;
            if (needConvex && !st.warnedConvex) {
                if (auto* mesh = dynamic_cast<MeshCollider*>(c); mesh != nullptr && !mesh->convex()) {
                    Log::Warning("A non-convex mesh collider on a moving rigid body collides as its convex hull", c);
                    st.warnedConvex = true;
                }
            }
        }

        const Vector3 centre = pose.position + pose.rotation * Vector3::Scale(pose.scale, c->shapeCenter());
        if (solidOnBody) {
            BodyState& b = S(home);
            btTransform rel;
            if (onBody) {
                rel = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(pose.scale, c->shapeCenter())));
            } else {
                const btTransform bodyT(ToBt(b.lastPose.rotation.normalized()), ToBt(b.lastPose.position));
                rel = bodyT.inverseTimes(ToBt(centre, pose.rotation));
            }
            if (rebuilt) b.shapeDirty = true;
            const bool placed = rel.getOrigin() == st.childTransform.getOrigin() && rel.getRotation() == st.childTransform.getRotation();
            if (!placed) {
                st.childTransform = rel;
                if (b.directShape) {
                    b.shapeDirty = true;  // no longer centred: back into a compound
                } else if (!b.shapeDirty && st.childIndex >= 0) {
                    const btTransform shifted(rel.getBasis(), rel.getOrigin() - ToBt(b.centerOfMass));
                    b.compound->updateChildTransform(st.childIndex, shifted, true);
                    if (b.inWorld) dynamics.updateSingleAabb(b.body.get());
                }
            }
            return;
        }

        // Static geometry and triggers are collision objects of their own.
        const bool want = static_cast<bool>(st.build);
        if (!st.object) {
            st.object = std::make_unique<btCollisionObject>();
            st.object->setUserIndex(kColliderObject);
            st.object->setUserPointer(&st);
            int flags = st.object->getCollisionFlags();
            if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            st.object->setCollisionFlags(flags);
            rebuilt = true;
            st.poseKnown = false;
        }
        if (rebuilt && st.objectInWorld) {
            dynamics.removeCollisionObject(st.object.get());
            st.objectInWorld = false;
        }
        if (rebuilt && want) st.object->setCollisionShape(st.build.shape.get());
        const bool moved = !st.poseKnown || !pose.SamePlace(st.lastPose);
        if (moved || rebuilt) {
            st.object->setWorldTransform(ToBt(centre, pose.rotation));
            st.lastPose = pose;
            st.poseKnown = true;
            if (st.objectInWorld) dynamics.updateSingleAabb(st.object.get());
        }
        if (want && !st.objectInWorld) {
            dynamics.addCollisionObject(st.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            // Triggers stay awake so that sleeping bodies inside keep reporting; solid static
            // geometry sleeps, so that sleeping bodies resting on it cost nothing.
            st.object->forceActivationState(c->isTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            st.objectInWorld = true;
        } else if (!want && st.objectInWorld) {
            dynamics.removeCollisionObject(st.object.get());
            st.objectInWorld = false;
        }
    }

    // Recomputes the compound and the mass properties from the body's colliders.
    void RebuildBody(Rigidbody* rb) {
        BodyState& st = S(rb);
        if (!st.shapeDirty) return;
        st.shapeDirty = false;
        btCompoundShape& compound = *st.compound;
        while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
        st.childColliders.clear();

        struct Part {
            Collider* c;
            btVector3 centroid;
            float volume;
        };
        std::vector<Part> parts;
        float totalVolume = 0.0f;
        for (Collider* c : st.colliders) {
            ColliderState& cs = S(c);
            cs.childIndex = -1;
            if (!cs.build) continue;
            btVector3 lo, hi;
            cs.build.shape->getAabb(btTransform::getIdentity(), lo, hi);
            parts.push_back({c, cs.childTransform * ((lo + hi) * 0.5f), cs.build.volume});
            totalVolume += cs.build.volume;
        }
        Vector3 autoCom;
        if (totalVolume > 0.0f) {
            btVector3 sum(0, 0, 0);
            for (const Part& p : parts) sum += p.centroid * p.volume;
            autoCom = FromBt(sum / totalVolume);
        }
        const Vector3 oldCom = st.centerOfMass;
        st.autoCenterOfMass = autoCom;
        st.centerOfMass = rb->m_hasCustomCenterOfMass ? rb->m_customCenterOfMass : autoCom;
        const btVector3 com = ToBt(st.centerOfMass);

        btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (const Part& p : parts) {
            ColliderState& cs = S(p.c);
            const btTransform shifted(cs.childTransform.getBasis(), cs.childTransform.getOrigin() - com);
            cs.childIndex = compound.getNumChildShapes();
            compound.addChildShape(shifted, cs.build.shape.get());
            st.childColliders.push_back(p.c);

            const float m = totalVolume > 0.0f ? rb->m_mass * p.volume / totalVolume : 0.0f;
            btVector3 local(0, 0, 0);
            if (!cs.build.shape->isConcave()) cs.build.shape->calculateLocalInertia(m, local);
            const btMatrix3x3& r = cs.childTransform.getBasis();
            const btMatrix3x3 own = r.scaled(local) * r.transpose();
            const btVector3 d = p.centroid - com;
            const btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(),
                                    -d.y() * d.x(), d.dot(d) - d.y() * d.y(), -d.y() * d.z(),
                                    -d.z() * d.x(), -d.z() * d.y(), d.dot(d) - d.z() * d.z());
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) tensor[i][j] += own[i][j] + shift[i][j] * m;
        }
        // One shape centred on the centre of mass needs no compound around it.
        btCollisionShape* shape = &compound;
        st.directShape = false;
        if (parts.size() == 1) {
            const ColliderState& only = S(parts.front().c);
            const btTransform& child = compound.getChildTransform(0);
            if (child.getOrigin().length2() < 1e-12f && child.getRotation() == btQuaternion::getIdentity() && !only.build.shape->isConcave()) {
                shape = only.build.shape.get();
                st.directShape = true;
            }
        }
        SetBodyShape(rb, shape);

        Vector3 inertia(tensor[0][0], tensor[1][1], tensor[2][2]);
        if (parts.empty()) inertia = Vector3::one() * (rb->m_mass / 6.0f);
        const float floor = 1e-6f * rb->m_mass;
        inertia = Vector3(std::max(inertia.x, floor), std::max(inertia.y, floor), std::max(inertia.z, floor));
        st.inertia = inertia;

        // Same pose for the transform; the physics body moves with the centre of mass.
        btRigidBody& b = *st.body;
        const btVector3 omega = b.getAngularVelocity();
        const btVector3 oldComWorld = b.getCenterOfMassPosition();
        const btTransform t = st.ComTransform(st.lastPose);
        b.setWorldTransform(t);
        b.setInterpolationWorldTransform(t);
        if (!rb->m_isKinematic) {
            b.setMassProps(rb->m_mass, ToBt(inertia));
            b.updateInertiaTensor();
            if (oldCom != st.centerOfMass) b.setLinearVelocity(b.getLinearVelocity() + omega.cross(t.getOrigin() - oldComWorld));
        }
        compound.recalculateLocalAabb();
        if (st.inWorld) dynamics.updateSingleAabb(&b);
    }

    void ApplyForces(Rigidbody* rb, float dt) {
        BodyState& st = S(rb);
        btRigidBody& b = *st.body;
        if (rb->m_isKinematic) {
            st.force = st.acceleration = st.impulse = st.velocityChange = Vector3::zero();
            st.torque = st.angularAcceleration = st.angularImpulse = st.angularVelocityChange = Vector3::zero();
            st.hasForces = false;
            return;
        }
        b.setGravity(rb->m_useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        if (st.hasForces) {
            const btVector3 force = ToBt(st.force + st.acceleration * rb->m_mass);
            const btMatrix3x3& basis = b.getWorldTransform().getBasis();
            const btVector3 alpha = basis.transpose() * ToBt(st.angularAcceleration);
            const btVector3 torque = ToBt(st.torque) + basis * (alpha * ToBt(st.inertia));
            bool any = false;
            if (!force.fuzzyZero()) { b.applyCentralForce(force); any = true; }
            if (!torque.fuzzyZero()) { b.applyTorque(torque); any = true; }
            if (st.impulse != Vector3::zero()) { b.applyCentralImpulse(ToBt(st.impulse)); any = true; }
            if (st.angularImpulse != Vector3::zero()) { b.applyTorqueImpulse(ToBt(st.angularImpulse)); any = true; }
            if (st.velocityChange != Vector3::zero()) { b.setLinearVelocity(b.getLinearVelocity() + ToBt(st.velocityChange)); any = true; }
            if (st.angularVelocityChange != Vector3::zero()) { b.setAngularVelocity(b.getAngularVelocity() + ToBt(st.angularVelocityChange)); any = true; }
            if (any) b.activate(true);
            st.force = st.acceleration = st.impulse = st.velocityChange = Vector3::zero();
            st.torque = st.angularAcceleration = st.angularImpulse = st.angularVelocityChange = Vector3::zero();
            st.hasForces = false;
        }
        if (!b.isActive()) return;
        if (rb->m_drag > 0.0f) b.setLinearVelocity(b.getLinearVelocity() * (1.0f / (1.0f + rb->m_drag * dt)));
        if (rb->m_angularDrag > 0.0f) b.setAngularVelocity(b.getAngularVelocity() * (1.0f / (1.0f + rb->m_angularDrag * dt)));
        const btVector3 w = b.getAngularVelocity();
        const float limit = rb->m_maxAngularVelocity;
        if (w.length2() > limit * limit) b.setAngularVelocity(w * (limit / w.length()));
    }

    void Sync(bool stepping, float dt) {
        for (Rigidbody* rb : bodies) SyncBodyPose(rb);
        for (std::size_t i = 0; i < colliders.size(); ++i) SyncCollider(colliders[i]);
        for (Rigidbody* rb : bodies) {
            RebuildBody(rb);
            BodyState& st = S(rb);
            if (stepping) ApplyForces(rb, dt);
            if (st.vehicle) st.vehicle->SyncWheels(st.lastPose, st.centerOfMass, rb->m_mass);
        }
    }

    void WriteBack() {
        for (Rigidbody* rb : bodies) {
            BodyState& st = S(rb);
            if (!st.inWorld || rb->m_isKinematic) continue;
            btRigidBody& b = *st.body;
            if (!b.isActive() && st.poseKnown) continue;
            const btTransform& t = b.getWorldTransform();
            const btVector3 origin = t * ToBt(-st.centerOfMass);
            rb->transform()->SetPositionAndRotation(FromBt(origin), FromBt(t.getRotation()));
            st.lastPose = WorldPose::Of(rb->transform());
            st.poseKnown = true;
        }
    }

    void Step(float dt) {
        if (!(dt > 0.0f) || delivering) return;  // not from inside a contact callback
        Sync(true, dt);
        // Wheels push before the step rather than after it, so the springs meet this step's
        // gravity: a vehicle at rest then reads a velocity of zero, not one step of gravity.
        for (Rigidbody* rb : bodies)
            if (BodyState& st = S(rb); st.vehicle && st.inWorld) st.vehicle->updateVehicle(dt);
        for (Rigidbody* rb : bodies) {
            BodyState& st = S(rb);
            st.stepStartVelocity = rb->m_isKinematic ? Vector3::zero() : FromBt(st.body->getLinearVelocity());
        }
        dynamics.stepSimulation(dt, 0, dt);
        ++steps;
        WriteBack();
        Contacts();
    }

    // --- queries -----------------------------------------------------------------------------

    struct QueryFilter {
        int layerMask;
        bool triggers;
        bool Accepts(const Collider* c) const {
            if (c == nullptr) return false;
            if (!triggers && c->isTrigger()) return false;
            const int layer = c->gameObject()->layer();
            return (layerMask & (1 << layer)) != 0;
        }
    };

    static int ChildOf(const btCollisionWorld::LocalRayResult& r) {
        return r.m_localShapeInfo != nullptr && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex : -1;
    }

    // Ray callbacks skip colliders the query's layer mask and trigger option leave out, before
    // Bullet does any narrow-phase work on them.
    struct FilteredRayCallback : btCollisionWorld::RayResultCallback {
        QueryFilter filter;
        static btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
            return normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        }
    };

    struct ClosestCallback : FilteredRayCallback {
        const btCollisionObject* object = nullptr;
        Collider* collider = nullptr;
        btVector3 normal;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Collider* c = ColliderOf(r.m_collisionObject, ChildOf(r));
            if (!filter.Accepts(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            collider = c;
            normal = WorldNormal(r, normalInWorldSpace);
            return m_closestHitFraction;
        }
    };

    struct AllCallback : FilteredRayCallback {
        struct Hit {
            float fraction;
            Collider* collider;
            btVector3 normal;
        };
        std::vector<Hit> hits;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Collider* c = ColliderOf(r.m_collisionObject, ChildOf(r));
            if (!filter.Accepts(c)) return m_closestHitFraction;
            m_collisionObject = r.m_collisionObject;
            const btVector3 n = WorldNormal(r, normalInWorldSpace);
            // A body with several colliders reports each; keep the nearest hit per collider.
            for (Hit& h : hits)
                if (h.collider == c) {
                    if (r.m_hitFraction < h.fraction) h = {r.m_hitFraction, c, n};
                    return m_closestHitFraction;
                }
            hits.push_back({r.m_hitFraction, c, n});
            return m_closestHitFraction;
        }
    };

    bool Prepare(const Ray& ray, float maxDistance, btVector3& from, btVector3& to, float& reach) {
        if (ray.direction.sqrMagnitude() < 1e-12f || !(maxDistance > 0.0f)) return false;
        Sync(false, 0.0f);
        btVector3 lo, hi;
        broadphase.getBroadphaseAabb(lo, hi);
        reach = physics_detail::ClipReach(ray.origin, maxDistance, FromBt(lo), FromBt(hi));
        if (!(reach > 0.0f)) return false;
        from = ToBt(ray.origin);
        to = ToBt(ray.origin + ray.direction * reach);
        return true;
    }
};

BodyState::BodyState() = default;
BodyState::~BodyState() = default;

btTransform BodyState::ComTransform(const WorldPose& pose) const {
    const btTransform body(ToBt(pose.rotation.normalized()), ToBt(pose.position));
    return body * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass));
}

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : m(std::make_unique<Impl>(*this, world)) {
    m->hook = world.AddHook(FramePhase::FixedStep, [this] { Step(m->world.time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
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
    for (Rigidbody* rb : m->bodies)
        if (Impl::S(rb).body) Impl::S(rb).body->activate(true);
}

void PhysicsWorld::Step(float dt) { m->Step(dt); }

void PhysicsWorld::SyncTransforms() { m->Sync(false, 0.0f); }

int PhysicsWorld::stepCount() const { return m->steps; }

std::size_t PhysicsWorld::pairCount() const { return m->pairs.size(); }

btDiscreteDynamicsWorld& PhysicsWorld::dynamicsWorld() { return m->dynamics; }

void PhysicsWorld::AddCollider(Collider* c) { m->AddCollider(c); }

void PhysicsWorld::RemoveCollider(Collider* c) { m->RemoveCollider(c, true); }

void PhysicsWorld::ForgetCollider(Collider* c) {
    ColliderState& st = Impl::S(c);
    if (!st.registered) return;
    m->Detach(c);
    m->Unlist(c);
    m->EndPairsOf(c, false);
}

void PhysicsWorld::RefreshCollider(Collider* c) {
    if (!Impl::S(c).registered) return;
    m->RemoveCollider(c, true);
    if (c->isActiveAndEnabled() && !c->IsDestroyed()) m->AddCollider(c);
}

void PhysicsWorld::AddBody(Rigidbody* rb) { m->AddBody(rb); }

void PhysicsWorld::RemoveBody(Rigidbody* rb) { m->RemoveBody(rb); }

void PhysicsWorld::ForgetBody(Rigidbody* rb) { m->RemoveBody(rb); }

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
    BodyState& st = Impl::S(rb);
    if (!st.registered) return;
    m->ApplyMode(rb, false);  // released from kinematic, a body starts at rest
    st.shapeDirty = true;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    btVector3 from, to;
    float reach = 0.0f;
    if (!m->Prepare(ray, maxDistance, from, to, reach)) return false;
    Impl::ClosestCallback cb;
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    cb.filter = {layerMask, triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers : triggers == QueryTriggerInteraction::Collide};
    m->dynamics.rayTest(from, to, cb);
    if (cb.collider == nullptr) return false;
    if (hit != nullptr) {
        hit->point = FromBt(from.lerp(to, cb.m_closestHitFraction));
        hit->normal = FromBt(cb.normal.normalized());
        hit->distance = cb.m_closestHitFraction * reach;
        hit->colliderRef = cb.collider;
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    btVector3 from, to;
    float reach = 0.0f;
    if (!m->Prepare(ray, maxDistance, from, to, reach)) return out;
    Impl::AllCallback cb;
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    cb.filter = {layerMask, triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers : triggers == QueryTriggerInteraction::Collide};
    m->dynamics.rayTest(from, to, cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    for (const auto& h : cb.hits) {
        RaycastHit hit;
        hit.point = FromBt(from.lerp(to, h.fraction));
        hit.normal = FromBt(h.normal.normalized());
        hit.distance = h.fraction * reach;
        hit.colliderRef = h.collider;
        out.push_back(hit);
    }
    return out;
}

}  // namespace platform
