/*
 * Carries poses both ways between transforms and Bullet, and keeps shapes, mass and forces in line
 * with the components. In places the bodies first, those above before those below, then the
 * colliders, which read the poses the bodies have just been given, and then rebuilds the bodies
 * whose shapes changed; before a step it also applies the gathered forces. WriteBack goes the
 * other way after the step. Pose stamps and dirty flags let the passes skip what has not changed,
 * so code here that writes a transform must record its new stamp as seen.
 */
#include "platform/physics/PhysicsSync.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleAction.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;
using Motion = BodyState::Motion;
using Placement = ColliderState::Placement;

namespace {
ColliderState& S(Collider* c) { return PhysicsWorld::Impl::S(c); }
BodyState& S(Rigidbody* rb) { return PhysicsWorld::Impl::S(rb); }

WorldPose RelativeToParent(const Transform* t, const Rigidbody* parent, const WorldPose& world) {
    return parent != nullptr ? WorldPose::Of(t, parent->transform()) : world;
}
}  // namespace

// One flag and one stamp stand in for a walk over all bodies and colliders, so repeated queries
// with nothing moved in between cost next to nothing.
bool BodySync::UpToDate() const { return !m_changed && Transform::lastPoseStamp() == m_syncedStamp; }

void BodySync::In(bool stepping, float dt) {
    if (!UpToDate()) {
        // Numbers this pass. A body's motion counts only while its motionSync equals this number;
        // anything older is a leftover.
        ++m_sync;
        // Cleared before the work, so that a change flagged while the passes run is still there
        // for the next call.
        m_changed = false;
        Bodies();
        // Needs the poses and motions that Bodies has just stored, and marks bodies shapeDirty for
        // the RebuildBody loop after it.
        Colliders();
        for (Rigidbody* rb : m_core.bodies) RebuildBody(rb);
        m_core.BalanceBroadphase();
        // The syncs' own writes (bodies put back where the physics has them) are seen already.
        m_syncedStamp = Transform::lastPoseStamp();
    }
    // Queries stop here: gathered forces stay where they are until a real step uses them.
    if (!stepping) return;
    for (Rigidbody* rb : m_core.bodies) {
        ApplyForces(rb, dt);
        BodyState& st = S(rb);
        if (st.vehicle) st.vehicle->SyncWheels(st.lastPose, st.centerOfMass, rb->m_mass);
    }
}

// --- bodies ----------------------------------------------------------------------------------

void BodySync::Bodies() {
    if (!m_hierarchyChanged) {
        for (Rigidbody* rb : m_order) {
            BodyState& st = S(rb);
            const Transform* t = rb->transform();
            // The walk up the ancestors is made only for bodies whose stamp moved; the other
            // chains are taken as unchanged.
            if (t->poseStamp() != st.seenStamp && st.ancestry.Changed(t)) m_hierarchyChanged = true;
        }
    }
    // Has to come before any placing, because PlaceBody reads the motion of the parent body and so
    // needs the parent placed first.
    if (m_hierarchyChanged) RebuildOrder();
    for (Rigidbody* rb : m_order) {
        BodyState& st = S(rb);
        if (st.dirty || rb->transform()->poseStamp() != st.seenStamp) PlaceBody(rb);
    }
}

void BodySync::RebuildOrder() {
    m_hierarchyChanged = false;
    for (Rigidbody* rb : m_core.bodies) {
        BodyState& st = S(rb);
        st.ancestry.Changed(rb->transform());
        Rigidbody* above = PhysicsWorld::Impl::FindBodyAbove(rb);
        if (above != st.parentBody) {
            st.parentBody = above;
            // The old relative pose was measured against another parent. Forgetting it makes
            // PlaceBody count a changed world pose as the body's own move.
            st.relKnown = false;
            st.dirty = true;
        }
    }
    for (Rigidbody* rb : m_core.bodies) {
        int depth = 0;
        // The bound ends the walk even if the parent links formed a loop: with 3 bodies it stops
        // at depth 4.
        for (Rigidbody* p = S(rb).parentBody; p != nullptr && depth <= static_cast<int>(m_core.bodies.size()); p = S(p).parentBody) ++depth;
        S(rb).depth = depth;
    }
    m_order = m_core.bodies;
    // Parents come before children, which PlaceBody and WriteBack both rely on; bodies of equal
    // depth keep their order in the world's list.
    std::stable_sort(m_order.begin(), m_order.end(), [](Rigidbody* x, Rigidbody* y) { return S(x).depth < S(y).depth; });
}

// Tells how a body came to move by comparing two poses with the ones kept. If a parent goes from x
// 0 to 5 with a child 2 ahead of it, the child's world pose changes from 2 to 7 but its relative
// pose stays 2: it was carried. Had the relative pose changed too, the move would be its own.
void BodySync::PlaceBody(Rigidbody* rb) {
    BodyState& st = S(rb);
    Transform* t = rb->transform();
    st.dirty = false;
    st.seenStamp = t->poseStamp();
    // The request is used up even if the pose turns out unchanged, so it cannot turn a later jump
    // into a sweep.
    const bool sweepAsked = st.sweepRequested;
    st.sweepRequested = false;
    Rigidbody* parent = st.parentBody;
    const WorldPose pose = WorldPose::Of(t);
    const WorldPose rel = RelativeToParent(t, parent, pose);

    Motion motion = Motion::None;
    if (!st.poseKnown || !pose.SamePlace(st.lastPose)) {
        const bool kinematic = rb->m_isKinematic;
        // The relative pose is built from local poses alone, so untouched locals give the same
        // numbers and the exact comparison holds. Without a parent body it is the world pose, and
        // every move is the body's own.
        const bool own = !st.poseKnown || !st.relKnown || !rel.SamePlace(st.lastRel);
        const BodyState* above = parent != nullptr ? &S(parent) : nullptr;
        // A parent moved only by WriteBack has its stamp seen already and, unless dirty, is not
        // placed in this pass. It then counts as None here, and a kinematic child it carried ends
        // up as Sweep.
        const Motion aboveMotion = above != nullptr && above->motionSync == m_sync ? above->motion : Motion::None;
        if (own)
            motion = kinematic && sweepAsked ? Motion::Sweep : Motion::Teleport;
        else if (aboveMotion == Motion::Teleport)
            motion = Motion::Teleport;
        else
            motion = kinematic ? Motion::Sweep : Motion::Ride;

        if (motion == Motion::Ride && st.inWorld) {
            // The body keeps its place in the world: its transform goes back to where it is.
            const btTransform& com = st.body->getCenterOfMassTransform();
            // Bullet's pose sits at the centre of mass, so the offset is taken off again: a centre
            // of mass at (3,1,0) with offset (0,1,0) and no rotation puts the transform at
            // (3,0,0).
            t->SetPositionAndRotation(FromBt(com * ToBt(-st.centerOfMass)), FromBt(com.getRotation()));
            // The write above changed the stamp. The pose is read back rather than reused because
            // passing through the parents' local poses may round it, and SamePlace compares
            // exactly.
            st.seenStamp = t->poseStamp();
            st.lastPose = WorldPose::Of(t);
            st.lastRel = RelativeToParent(t, parent, st.lastPose);
            st.poseKnown = st.relKnown = true;
            st.motion = motion;
            st.motionSync = m_sync;
            return;
        }
        // A body outside the world has no place of its own to keep, so it jumps along with its
        // transform.
        if (motion == Motion::Ride) motion = Motion::Teleport;
        btRigidBody& b = *st.body;
        const btTransform bt = st.ComTransform(pose);
        b.setWorldTransform(bt);
        // Bullet gives a kinematic body the velocity of its move from the interpolation pose:
        // a sweep keeps the old one there, a jump does not.
        if (motion != Motion::Sweep) b.setInterpolationWorldTransform(bt);
        // Setting a transform does not wake a body; one moved while asleep would otherwise hang
        // where it was put.
        if (!kinematic) b.activate(true);
        // Ray queries walk the broadphase, which setWorldTransform leaves alone; without this a
        // query before the next step would look in the old place.
        if (st.inWorld) m_core.dynamics.updateSingleAabb(&b);
    }
    // Stored even when the body did not move: SamePlace ignores scale, and SyncCollider takes the
    // scale from here.
    st.lastPose = pose;
    st.poseKnown = true;
    st.lastRel = rel;
    st.relKnown = true;
    st.motion = motion;
    st.motionSync = m_sync;
}

void BodySync::WriteBack(int step) {
    for (Rigidbody* rb : m_order) {
        BodyState& st = S(rb);
        // Writing a parent's transform drags everything below it. The mark passes down through
        // kinematic bodies too: with a dynamic A over a kinematic B over a sleeping C, A marks B,
        // B marks C, and C is written back to its own place.
        const bool carried = st.parentBody != nullptr && S(st.parentBody).touchedStep == step;
        if (!st.inWorld || rb->m_isKinematic) {
            if (carried) st.touchedStep = step;  // bodies below it moved with it
            continue;
        }
        btRigidBody& b = *st.body;
        // A sleeping body that nothing above has dragged still agrees with its transform, and
        // leaving it alone keeps its stamp unchanged.
        if (!b.isActive() && st.poseKnown && !carried) continue;
        Transform* t = rb->transform();
        const btTransform& bt = b.getWorldTransform();
        t->SetPositionAndRotation(FromBt(bt * ToBt(-st.centerOfMass)), FromBt(bt.getRotation()));
        st.lastPose = WorldPose::Of(t);
        st.lastRel = RelativeToParent(t, st.parentBody, st.lastPose);
        st.poseKnown = st.relKnown = true;
        st.seenStamp = t->poseStamp();
        st.touchedStep = step;
    }
}

// --- colliders -------------------------------------------------------------------------------

void BodySync::Colliders() {
    for (Collider* c : m_core.colliders) {
        ColliderState& st = S(c);
        // The shape version is checked separately, since a new shape need not move the transform.
        if (st.dirty || c->transform()->poseStamp() != st.seenStamp || st.builtVersion != c->m_shapeVersion) SyncCollider(c);
    }
}

void BodySync::SyncCollider(Collider* c) {
    ColliderState& st = S(c);
    const Transform* t = c->transform();
    st.dirty = false;
    st.seenStamp = t->poseStamp();

    // Re-parented (a load hooked onto a truck, a part dropped off it): the nearest body above
    // owns it now.
    if (st.ancestry.Changed(t)) {
        if (Rigidbody* found = PhysicsWorld::Impl::FindHome(c, nullptr); found != st.home) {
            m_core.Detach(c);
            m_core.Attach(c, found);
            st.dirty = false;
        }
    }
    // Wheels stop only now, because they too must follow a change of home body.
    if (st.wheel) return;

    Rigidbody* home = st.home;
    const bool onBody = home != nullptr && home->gameObject() == c->gameObject();
    const WorldPose pose = onBody ? S(home).lastPose : WorldPose::Of(t);
    const bool solidOnBody = home != nullptr && !c->isTrigger();
    // Bullet handles moving bodies only with convex shapes. Static, trigger and kinematic
    // colliders may keep their triangles, so switching the body between kinematic and dynamic
    // forces a rebuild.
    const bool needConvex = solidOnBody && !home->m_isKinematic;

    if (st.builtVersion != c->m_shapeVersion || !pose.SameScale(st.builtScale) || st.builtConvex != needConvex) {
        m_core.Unplace(c);  // out of Bullet's world before the old shape goes
        st.build = ShapeBuild{};
        st.build = c->BuildShape(pose.scale, needConvex);
        // Recorded even when no shape came back, so that a collider without one is not built again
        // at every sync.
        st.builtVersion = c->m_shapeVersion;
        st.builtScale = pose.scale;
        st.builtConvex = needConvex;
        if (needConvex && !st.warnedConvex) {
            if (auto* mesh = dynamic_cast<MeshCollider*>(c); mesh != nullptr && !mesh->convex()) {
                Log::Warning("A non-convex mesh collider on a moving rigid body collides as its convex hull", c);
                st.warnedConvex = true;
            }
        }
    }

    // The null test comes first because isConcave needs a shape. A trigger becomes an Object even
    // on a body; a non-convex mesh is a Part on a kinematic body, but on a dynamic one it was
    // built convex and joins the compound.
    const Placement want = !st.build ? Placement::None
                           : !solidOnBody ? Placement::Object
                           : st.build.shape->isConcave() ? Placement::Part
                                                         : Placement::Compound;
    // The branches below create an object only where there is none, so one of another kind has to
    // be gone by then.
    if (want != st.placement) m_core.Unplace(c);
    if (want == Placement::None) return;

    if (want == Placement::Object) {
        // Static geometry and triggers are collision objects of their own.
        if (!st.object) {
            st.object = std::make_unique<btCollisionObject>();
            st.object->setUserIndex(kColliderObject);
            // ColliderOf reads this pair back to get from a contact or ray hit to the collider, so
            // the state must keep its address while the object exists.
            st.object->setUserPointer(&st);
            if (c->isTrigger()) st.object->setCollisionFlags(st.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            st.object->setCollisionShape(st.build.shape.get());
            st.placement = Placement::Object;
            st.poseKnown = false;
        }
        if (!st.poseKnown || !pose.SamePlace(st.lastPose)) {
            // The centre is in the collider's own space: with scale 2, centre (0,1,0), no rotation
            // and position (5,0,0) it lands at (5,2,0).
            const Vector3 centre = pose.position + pose.rotation * Vector3::Scale(pose.scale, c->shapeCenter());
            st.object->setWorldTransform(ToBt(centre, pose.rotation));
            st.lastPose = pose;
            st.poseKnown = true;
            if (st.objectInWorld) m_core.dynamics.updateSingleAabb(st.object.get());
        }
        if (!st.objectInWorld) {
            // Added after its transform is set, because Bullet takes the broadphase box from the
            // pose it finds at this moment.
            m_core.dynamics.addCollisionObject(st.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            ++m_core.broadphaseArrivals;
            // Triggers stay awake so that sleeping bodies inside keep reporting; solid static
            // geometry sleeps, so that sleeping bodies resting on it cost nothing.
            st.object->forceActivationState(c->isTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            st.objectInWorld = true;
        }
        return;
    }

    // On a body: where the shape sits in the body's own frame, from the local poses alone, so
    // that the body moving does not disturb it.
    BodyState& b = S(home);
    btTransform rel;
    if (onBody) {
        rel = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(pose.scale, c->shapeCenter())));
    } else {
        const WorldPose inHome = WorldPose::Of(t, home->transform());
        const Vector3 centre = inHome.position + inHome.rotation * Vector3::Scale(inHome.scale, c->shapeCenter());
        // The walk stopped below the home's transform, so the home's own scale is still to be
        // applied: a child at (1,0,0) under a home of scale 2 sits at (2,0,0). Bullet's pose has
        // no scale to do it.
        rel = btTransform(ToBt(inHome.rotation.normalized()), ToBt(Vector3::Scale(b.lastPose.scale, centre)));
    }

    if (want == Placement::Part) {
        // A non-convex mesh on a kinematic body: a kinematic object of its own, following the
        // body, so that Bullet collides it as the triangles it is (in a compound it would not).
        const btTransform world = btTransform(ToBt(b.lastPose.rotation.normalized()), ToBt(b.lastPose.position)) * rel;
        st.childTransform = rel;
        if (!st.object) {
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, st.build.shape.get(), btVector3(0, 0, 0));
            info.m_startWorldTransform = world;
            auto part = std::make_unique<btRigidBody>(info);
            part->setCollisionFlags(part->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            part->setUserIndex(kColliderObject);
            part->setUserPointer(&st);
            st.object = std::move(part);
            st.placement = Placement::Part;
        } else {
            auto* part = static_cast<btRigidBody*>(st.object.get());
            part->setWorldTransform(world);
            // Follows the rule PlaceBody uses for the body, so that a part gets velocity from a
            // sweep but none from a jump.
            const bool sweep = b.motionSync == m_sync && b.motion == Motion::Sweep;
            if (!sweep) part->setInterpolationWorldTransform(world);
            if (st.objectInWorld) m_core.dynamics.updateSingleAabb(part);
        }
        if (!st.objectInWorld) {
            auto* part = static_cast<btRigidBody*>(st.object.get());
            m_core.dynamics.addRigidBody(part, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            ++m_core.broadphaseArrivals;
            // Forced after the add, which puts zero-mass bodies to sleep; Bullet skips sleeping
            // bodies when it works out kinematic velocities.
            part->forceActivationState(DISABLE_DEACTIVATION);
            st.objectInWorld = true;
        }
        return;
    }

    if (st.placement != Placement::Compound) {
        st.placement = Placement::Compound;
        st.childTransform = rel;
        // The shape enters the compound in RebuildBody, later in the same sync.
        b.shapeDirty = true;
        return;
    }
    // A collider that only moved along with its body ends here, its place within the body being
    // unchanged.
    if (rel.getOrigin() == st.childTransform.getOrigin() && rel.getRotation() == st.childTransform.getRotation()) return;
    st.childTransform = rel;
    if (b.directShape) {
        b.shapeDirty = true;  // no longer centred: back into a compound
    } else if (!b.shapeDirty && st.childIndex >= 0) {
        // The compound's origin is the centre of mass, so child offsets are measured from there
        // and not from the transform.
        const btTransform shifted(rel.getBasis(), rel.getOrigin() - ToBt(b.centerOfMass));
        b.compound->updateChildTransform(st.childIndex, shifted, true);
        if (b.inWorld) m_core.dynamics.updateSingleAabb(b.body.get());
    }
}

// --- mass and forces ---------------------------------------------------------------------------

// Recomputes the compound and the mass properties from the body's colliders.
void BodySync::RebuildBody(Rigidbody* rb) {
    BodyState& st = S(rb);
    if (!st.shapeDirty) return;
    st.shapeDirty = false;
    btCompoundShape& compound = *st.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    st.childColliders.clear();

    struct Piece {
        Collider* c;
        btVector3 centroid;
        float volume;
    };
    std::vector<Piece> pieces;
    float totalVolume = 0.0f;
    for (Collider* c : st.colliders) {
        ColliderState& cs = S(c);
        // Colliders left out below must not keep an index into the old compound.
        cs.childIndex = -1;
        if (cs.placement != Placement::Compound || !cs.build) continue;
        btVector3 lo, hi;
        cs.build.shape->getAabb(btTransform::getIdentity(), lo, hi);
        // The middle of the shape's bounds serves as its centroid: exact for boxes and spheres, an
        // approximation for an uneven hull.
        pieces.push_back({c, cs.childTransform * ((lo + hi) * 0.5f), cs.build.volume});
        totalVolume += cs.build.volume;
    }
    Vector3 autoCom;
    if (totalVolume > 0.0f) {
        btVector3 sum(0, 0, 0);
        for (const Piece& p : pieces) sum += p.centroid * p.volume;
        // Average weighted by volume: volumes 1 and 3 at x 0 and 4 give x 3.
        autoCom = FromBt(sum / totalVolume);
    }
    const Vector3 oldCom = st.centerOfMass;
    st.autoCenterOfMass = autoCom;
    st.centerOfMass = rb->m_hasCustomCenterOfMass ? rb->m_customCenterOfMass : autoCom;
    const btVector3 com = ToBt(st.centerOfMass);

    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const Piece& p : pieces) {
        ColliderState& cs = S(p.c);
        const btTransform shifted(cs.childTransform.getBasis(), cs.childTransform.getOrigin() - com);
        // The index must match the position in childColliders, where ColliderOf looks up contacts
        // and ray hits; hence both lists grow together.
        cs.childIndex = compound.getNumChildShapes();
        compound.addChildShape(shifted, cs.build.shape.get());
        st.childColliders.push_back(p.c);

        // Mass is shared out by volume: 8 over volumes 1 and 3 gives 2 and 6.
        const float m = totalVolume > 0.0f ? rb->m_mass * p.volume / totalVolume : 0.0f;
        btVector3 local(0, 0, 0);
        cs.build.shape->calculateLocalInertia(m, local);
        const btMatrix3x3& r = cs.childTransform.getBasis();
        // Turns the shape's diagonal inertia from its own axes into the body's.
        const btMatrix3x3 own = r.scaled(local) * r.transpose();
        const btVector3 d = p.centroid - com;
        // Parallel axis term for a piece away from the centre of mass: mass 3 at (2,0,0) adds
        // nothing about x and 12 about y and z.
        const btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(),
                                -d.y() * d.x(), d.dot(d) - d.y() * d.y(), -d.y() * d.z(),
                                -d.z() * d.x(), -d.z() * d.y(), d.dot(d) - d.z() * d.z());
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) tensor[i][j] += own[i][j] + shift[i][j] * m;
    }
    // One shape centred on the centre of mass needs no compound around it.
    btCollisionShape* shape = &compound;
    st.directShape = false;
    if (pieces.size() == 1) {
        const btTransform& child = compound.getChildTransform(0);
        if (child.getOrigin().length2() < 1e-12f && child.getRotation() == btQuaternion::getIdentity()) {
            shape = S(pieces.front().c).build.shape.get();
            // Hits on a bare shape name no compound child; ColliderOf then falls back on the
            // single entry of childColliders.
            st.directShape = true;
        }
    }
    m_core.SetBodyShape(rb, shape);

    // Bullet takes inertia as three values along the body's axes, so only the diagonal is passed
    // on.
    Vector3 inertia(tensor[0][0], tensor[1][1], tensor[2][2]);
    // With no shapes the body turns like a solid cube of side 1, whose inertia is mass / 6.
    if (pieces.empty()) inertia = Vector3::one() * (rb->m_mass / 6.0f);
    // Bullet reads a zero here as infinite inertia, which would lock that axis.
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
        // Bullet's linear velocity is that of the centre of mass, so moving that point on a
        // spinning body changes it. A spin of 2 about z and a shift of (1,0,0) add (0,2,0), and
        // the motion of the whole stays the same.
        if (oldCom != st.centerOfMass) b.setLinearVelocity(b.getLinearVelocity() + omega.cross(t.getOrigin() - oldComWorld));
    }
    compound.recalculateLocalAabb();
    if (st.inWorld) m_core.dynamics.updateSingleAabb(&b);
}

void BodySync::ApplyForces(Rigidbody* rb, float dt) {
    BodyState& st = S(rb);
    btRigidBody& b = *st.body;
    if (rb->m_isKinematic) {
        // Dropped rather than kept, or they would all act at once when the body turns dynamic.
        st.force = st.acceleration = st.impulse = st.velocityChange = Vector3::zero();
        st.torque = st.angularAcceleration = st.angularImpulse = st.angularVelocityChange = Vector3::zero();
        st.hasForces = false;
        return;
    }
    b.setGravity(rb->m_useGravity ? ToBt(m_core.gravity) : btVector3(0, 0, 0));
    if (st.hasForces) {
        const btVector3 force = ToBt(st.force + st.acceleration * rb->m_mass);
        const btMatrix3x3& basis = b.getWorldTransform().getBasis();
        const btVector3 alpha = basis.transpose() * ToBt(st.angularAcceleration);
        // Inertia is known along the body's axes, so the angular acceleration is turned into them,
        // multiplied and turned back: 2 about an axis of inertia 4 needs a torque of 8.
        const btVector3 torque = ToBt(st.torque) + basis * (alpha * ToBt(st.inertia));
        bool any = false;
        if (!force.fuzzyZero()) { b.applyCentralForce(force); any = true; }
        if (!torque.fuzzyZero()) { b.applyTorque(torque); any = true; }
        if (st.impulse != Vector3::zero()) { b.applyCentralImpulse(ToBt(st.impulse)); any = true; }
        if (st.angularImpulse != Vector3::zero()) { b.applyTorqueImpulse(ToBt(st.angularImpulse)); any = true; }
        if (st.velocityChange != Vector3::zero()) { b.setLinearVelocity(b.getLinearVelocity() + ToBt(st.velocityChange)); any = true; }
        if (st.angularVelocityChange != Vector3::zero()) { b.setAngularVelocity(b.getAngularVelocity() + ToBt(st.angularVelocityChange)); any = true; }
        // Wakes the body only for something that was really applied, so forces that cancel out
        // leave a sleeper asleep.
        if (any) b.activate(true);
        st.force = st.acceleration = st.impulse = st.velocityChange = Vector3::zero();
        st.torque = st.angularAcceleration = st.angularImpulse = st.angularVelocityChange = Vector3::zero();
        st.hasForces = false;
    }
    if (!b.isActive()) return;
    // Dividing keeps the factor between 0 and 1 for any positive drag: drag 100 at 0.02 s gives
    // 1/3, where 1 - drag * dt would give -1 and reverse the body.
    if (rb->m_drag > 0.0f) b.setLinearVelocity(b.getLinearVelocity() * (1.0f / (1.0f + rb->m_drag * dt)));
    if (rb->m_angularDrag > 0.0f) b.setAngularVelocity(b.getAngularVelocity() * (1.0f / (1.0f + rb->m_angularDrag * dt)));
    const btVector3 w = b.getAngularVelocity();
    const float limit = rb->m_maxAngularVelocity;
    // Shortens the spin without changing its axis: 14 against a limit of 7 is halved.
    if (w.length2() > limit * limit) b.setAngularVelocity(w * (limit / w.length()));
}

}  // namespace platform
