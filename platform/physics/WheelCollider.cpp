/*
 * Holds a wheel's settings and reports the results of the physics step, which VehicleAction, a
 * friend class, writes into its fields. The readers here depend on those fields, above all on
 * m_grounded, which decides whether the stored hit and suspension length count.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/physics/PhysicsInternal.h"

namespace platform {

// Starts at full extension, 0.3 by default, instead of the field's own 0.
WheelCollider::WheelCollider() { m_suspensionLength = m_suspensionDistance; }

void WheelCollider::suspensionSpring(const JointSpring& value) {
    m_suspensionSpring = value;
    if (m_suspensionSpring.spring < 0.0f) m_suspensionSpring.spring = 0.0f;
    if (m_suspensionSpring.damper < 0.0f) m_suspensionSpring.damper = 0.0f;
    if (m_suspensionSpring.targetPosition < 0.0f) m_suspensionSpring.targetPosition = 0.0f;
    if (m_suspensionSpring.targetPosition > 1.0f) m_suspensionSpring.targetPosition = 1.0f;
}

ShapeBuild WheelCollider::BuildShape(const Vector3&, bool) const { return {}; }

// Leaves hit untouched when airborne, so check the result first.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!m_grounded) return false;
    hit = m_hit;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const WorldPose pose = WorldPose::Of(transform());
    const Vector3 up = pose.rotation * Vector3::up();
    const float drop = m_grounded ? m_suspensionLength : m_suspensionDistance;
    // The centre is scaled with the object but the drop is not.
    position = pose.position + pose.rotation * Vector3::Scale(pose.scale, m_center) - up * drop;
    // Applied right to left: roll about the axle, then steer, then the body's rotation.
    rotation = pose.rotation * Quaternion::Euler(0.0f, m_steerAngle, 0.0f) * Quaternion::Euler(m_rollAngle, 0.0f, 0.0f);
}

}  // namespace platform
