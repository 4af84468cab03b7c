/*
 * Changes Bullet's world at two points. Ray tests are handed over to ExactRayTest, and the
 * constraint solver is preceded by a pass that writes friction and restitution into each manifold
 * point from the materials of the two colliders behind it. The pass finds those through
 * ColliderOf, so a point whose collider is not known is treated like one without a material.
 */
#include "platform/physics/PhysicsDynamicsWorld.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/RayShapes.h"

namespace platform::physics_detail {

namespace {

// Below this sliding speed a contact uses the static friction of its materials.
constexpr float kStaticFrictionSpeed = 0.05f;

const PhysicMaterial& DefaultMaterial() {
    static const PhysicMaterial material("Default");
    return material;
}

// Friction and bounce of one contact point from the two colliders' materials.
void CombineMaterials(btManifoldPoint& cp, const btCollisionObject* o0, const btCollisionObject* o1) {
    const Collider* c0 = ColliderOf(o0, cp.m_partId0, cp.m_index0);
    const Collider* c1 = ColliderOf(o1, cp.m_partId1, cp.m_index1);
    const PhysicMaterial* m0 = c0 != nullptr ? c0->sharedMaterial() : nullptr;
    const PhysicMaterial* m1 = c1 != nullptr ? c1->sharedMaterial() : nullptr;
    // With no material on either side, the default's dynamic friction is used at any sliding speed
    // and the contact does not bounce.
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
    // Velocity at the contact point itself, spin included. An object that is not a rigid body
    // upcasts to null and counts as standing still.
    if (r0 != nullptr) v += r0->getVelocityInLocalPoint(p - r0->getCenterOfMassPosition());
    if (r1 != nullptr) v -= r1->getVelocityInLocalPoint(p - r1->getCenterOfMassPosition());
    const btVector3 tangential = v - cp.m_normalWorldOnB * cp.m_normalWorldOnB.dot(v);
    // Compared as squares: sliding at 0.04 gives 0.0016, below 0.0025, so static friction applies;
    // 0.06 gives 0.0036 and dynamic friction.
    const bool resting = tangential.length2() < kStaticFrictionSpeed * kStaticFrictionSpeed;

    cp.m_combinedFriction = std::max(0.0f, PhysicMaterial::Combine(resting ? a.staticFriction : a.dynamicFriction, a.frictionCombine,
                                                                   resting ? b.staticFriction : b.dynamicFriction, b.frictionCombine));
    cp.m_combinedRestitution = std::clamp(PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine), 0.0f, 1.0f);
}

}  // namespace

void PhysicsDynamicsWorld::rayTest(const btVector3& from, const btVector3& to, RayResultCallback& callback) const {
    ExactRayTest(*this, from, to, callback);
}

void PhysicsDynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    const int n = m_dispatcher1->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = m_dispatcher1->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) CombineMaterials(m->getContactPoint(j), o0, o1);
    }
    // Must follow the loop: the solver reads the combined values while it sets up its contact
    // rows.
    btDiscreteDynamicsWorld::solveConstraints(info);
}

}  // namespace platform::physics_detail
