#pragma once
// Pushes the rigid body on its object every physics step: a force and a torque in world space
// and a force and a torque in the body's own frame. Adds a rigid body when the object has none.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Rigidbody;

class ConstantForce : public Behaviour {
    PLATFORM_OBJECT(ConstantForce, Behaviour)
public:
    const Vector3& force() const { return m_force; }
    void force(const Vector3& value) { m_force = value; }
    const Vector3& relativeForce() const { return m_relativeForce; }
    void relativeForce(const Vector3& value) { m_relativeForce = value; }
    const Vector3& torque() const { return m_torque; }
    void torque(const Vector3& value) { m_torque = value; }
    const Vector3& relativeTorque() const { return m_relativeTorque; }
    void relativeTorque(const Vector3& value) { m_relativeTorque = value; }

    void Awake() override;
    void FixedUpdate() override;

private:
    Rigidbody* Body();
    Vector3 m_force, m_relativeForce, m_torque, m_relativeTorque;
    Ref<Rigidbody> m_body;
};

}  // namespace platform
