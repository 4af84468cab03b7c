/*
 * Applies up to four stored forces and torques to a rigid body in each FixedUpdate, finding or
 * adding that body on demand.
 */
#include "platform/physics/ConstantForce.h"

#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

namespace platform {

void ConstantForce::Awake() { Body(); }

Rigidbody* ConstantForce::Body() {
    // The cached handle reads null once the body is destroyed, and the lookup then runs again.
    if (Rigidbody* rb = m_body.get()) return rb;
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (rb == nullptr) rb = gameObject()->AddComponent<Rigidbody>();
    m_body = rb;
    return rb;
}

void ConstantForce::FixedUpdate() {
    Rigidbody* rb = Body();
    if (rb == nullptr) return;
    // Zero vectors make no call on the body.
    if (m_force != Vector3::zero()) rb->AddForce(m_force);
    if (m_relativeForce != Vector3::zero()) rb->AddRelativeForce(m_relativeForce);
    if (m_torque != Vector3::zero()) rb->AddTorque(m_torque);
    if (m_relativeTorque != Vector3::zero()) rb->AddRelativeTorque(m_relativeTorque);
}

}  // namespace platform
