/*
 * Carries a component's mass, velocity and force settings to its Bullet body and reads the motion
 * back. Enabling adds it to the current PhysicsWorld and disabling removes it; component and world
 * share BodyState, which holds the Bullet body, the gathered forces and the bookkeeping flags.
 * Pose and velocity getters prefer the Bullet body and fall back to the transform or the stored
 * state while there is none. Changes to mass, centre of mass or kinematic mode call BodyChanged
 * while registered, whereas forces only add up in the state.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Transform.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

Rigidbody::Rigidbody() : m_state(std::make_unique<BodyState>()) {}

Rigidbody::~Rigidbody() {
    // A body destroyed while still registered has to leave its world here, because m_state goes
    // away with the component.
    if (m_state->registered && m_state->world != nullptr) m_state->world->ForgetBody(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(this); }

void Rigidbody::OnDisable() {
    if (m_state->registered) m_state->world->RemoveBody(this);
}

void Rigidbody::mass(float value) {
    // Zero, negative and NaN values fail the comparison and become 1e-7; Bullet would take a mass
    // of 0 as a static body.
    m_mass = value > 1e-7f ? value : 1e-7f;
    if (m_state->registered) m_state->world->BodyChanged(this);
}

void Rigidbody::useGravity(bool value) {
    m_useGravity = value;
    // Bullet does not simulate a sleeping body, so it is woken to feel the change.
    if (m_state->body) m_state->body->activate(true);
}

void Rigidbody::isKinematic(bool value) {
    if (m_isKinematic == value) return;
    m_isKinematic = value;
    if (m_state->registered) m_state->world->BodyChanged(this);
}

Vector3 Rigidbody::velocity() const {
    return m_state->body ? FromBt(m_state->body->getLinearVelocity()) : m_state->linearVelocity;
}

void Rigidbody::velocity(const Vector3& value) {
    // Kept even when no body takes it, so a velocity set before the body exists can still be read
    // back.
    m_state->linearVelocity = value;
    if (m_state->body && !m_isKinematic) {
        m_state->body->setLinearVelocity(ToBt(value));
        m_state->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return m_state->body ? FromBt(m_state->body->getAngularVelocity()) : m_state->angularVelocity;
}

void Rigidbody::angularVelocity(const Vector3& value) {
    m_state->angularVelocity = value;
    if (m_state->body && !m_isKinematic) {
        m_state->body->setAngularVelocity(ToBt(value));
        m_state->body->activate(true);
    }
}

Vector3 Rigidbody::centerOfMass() const { return m_hasCustomCenterOfMass ? m_customCenterOfMass : m_state->centerOfMass; }

void Rigidbody::centerOfMass(const Vector3& value) {
    m_hasCustomCenterOfMass = true;
    m_customCenterOfMass = value;
    if (m_state->registered) m_state->world->BodyChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
    m_hasCustomCenterOfMass = false;
    if (m_state->registered) m_state->world->BodyChanged(this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // Bullet's body origin is the centre of mass, so no offset is needed here, unlike in the
    // transform fallback below.
    if (m_state->body) return FromBt(m_state->body->getCenterOfMassPosition());
    const Transform* t = transform();
    return t->position() + t->rotation() * centerOfMass();
}

Vector3 Rigidbody::inertiaTensor() const { return m_state->inertia; }

Vector3 Rigidbody::position() const {
    if (!m_state->body) return transform()->position();
    const btTransform& com = m_state->body->getCenterOfMassTransform();
    // The object's origin lies at minus the centre of mass in the body's frame: with a centre of
    // (0, 1, 0) and an unrotated body at (0, 5, 0) the result is (0, 4, 0).
    return FromBt(com * ToBt(-m_state->centerOfMass));
}

Quaternion Rigidbody::rotation() const {
    if (!m_state->body) return transform()->rotation();
    return FromBt(m_state->body->getCenterOfMassTransform().getRotation());
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Marks the transform write that follows as a sweep; the Bullet body itself is not touched
    // here.
    m_state->sweepRequested = true;
    transform()->position(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    m_state->sweepRequested = true;
    transform()->rotation(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Each mode has its own sum because mass and step scale them differently. Repeated calls add
    // up: two Force calls of 10 along X leave 20.
    BodyState& s = *m_state;
    switch (mode) {
        case ForceMode::Force: s.force += force; break;
        case ForceMode::Acceleration: s.acceleration += force; break;
        case ForceMode::Impulse: s.impulse += force; break;
        case ForceMode::VelocityChange: s.velocityChange += force; break;
    }
    s.hasForces = true;
}

// Relative to the transform as the game last set it, which the body takes at the next step.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(transform()->rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    BodyState& s = *m_state;
    switch (mode) {
        case ForceMode::Force: s.torque += torque; break;
        case ForceMode::Acceleration: s.angularAcceleration += torque; break;
        case ForceMode::Impulse: s.angularImpulse += torque; break;
        case ForceMode::VelocityChange: s.angularVelocityChange += torque; break;
    }
    s.hasForces = true;
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(transform()->rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // The spin adds its cross product with the offset from the centre of mass: turning at (0, 2,
    // 0), a point 1 unit along X gains (0, 0, -2).
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

bool Rigidbody::IsSleeping() const {
    return m_state->body && m_state->inWorld && m_state->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (!m_state->body || m_isKinematic) return;
    m_state->body->setLinearVelocity(btVector3(0, 0, 0));
    m_state->body->setAngularVelocity(btVector3(0, 0, 0));
    // A body set to DISABLE_DEACTIVATION is only stopped, not put to sleep.
    if (m_state->body->getActivationState() != DISABLE_DEACTIVATION) m_state->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (m_state->body) m_state->body->activate(true);
}

}  // namespace platform
