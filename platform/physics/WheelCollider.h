#pragma once
// A wheel on a rigid body: a ray-cast suspension with a spring and damper, and a tyre that
// grips forward and sideways. The wheel hangs from its centre (the top of its travel, in the
// object's local space) along the object's down direction, by up to suspensionDistance.
//
// Every wheel of one body belongs to that body's vehicle, built on Bullet's raycast vehicle.
// Motor torque pushes the body along the wheel's rolling direction with a force of torque /
// radius; brake torque resists rolling; the steer angle turns the wheel about its up axis
// (positive turns right). Tyre forces are limited by grip: the suspension force times the
// friction curve's value at the tyre's slip, shared between the forward and sideways
// directions. While the grip holds, the wheel rolls with the ground; once the brake or the
// motor asks for more than it, the wheel turns by its own torques (a locked wheel slides, an
// overpowered one spins) and its slip lowers the grip along the curve.

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/physics/Collider.h"

namespace platform {

class VehicleAction;

// Spring (N/m) and damper (N s/m) of a suspension; targetPosition 0 rests fully extended,
// 1 fully compressed.
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

// A tyre's grip against its slip (forward: how much faster or slower the tyre's surface turns
// than the ground passes; sideways: the sideways speed over the forward speed). Up to
// extremumSlip the tyre holds with extremumValue as its friction coefficient; from there the
// coefficient falls in a straight line to asymptoteValue at asymptoteSlip, and stays there for
// more slip. stiffness scales the whole curve.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
};

// Where a grounded wheel touches.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;  // suspension force, newtons
    // (tyre surface speed - ground speed) / ground speed, the speed taken as at least 1 m/s:
    // 0 while the tyre rolls with the ground, -1 for a locked wheel sliding, above 0 while the
    // motor spins the wheel faster than the ground goes by.
    float forwardSlip = 0.0f;
    // Sideways speed over forward speed (at least 1 m/s); positive to the wheel's right.
    float sidewaysSlip = 0.0f;
    Ref<Collider> colliderRef;
    Collider* collider() const { return colliderRef.get(); }
};

class WheelCollider : public Collider {
    PLATFORM_OBJECT(WheelCollider, Collider)
public:
    WheelCollider();

    const Vector3& center() const { return m_center; }
    void center(const Vector3& value) { m_center = value; }
    float radius() const { return m_radius; }
    void radius(float value) { m_radius = value > 0.001f ? value : 0.001f; }
    float mass() const { return m_mass; }
    void mass(float value) { m_mass = value > 0.0001f ? value : 0.0001f; }
    float suspensionDistance() const { return m_suspensionDistance; }
    void suspensionDistance(float value) { m_suspensionDistance = value > 0.0f ? value : 0.0f; }
    float forceAppPointDistance() const { return m_forceAppPointDistance; }
    void forceAppPointDistance(float value) { m_forceAppPointDistance = value; }
    float wheelDampingRate() const { return m_wheelDampingRate; }
    void wheelDampingRate(float value) { m_wheelDampingRate = value > 0.0f ? value : 0.0f; }
    const JointSpring& suspensionSpring() const { return m_suspensionSpring; }
    void suspensionSpring(const JointSpring& value);
    const WheelFrictionCurve& forwardFriction() const { return m_forwardFriction; }
    void forwardFriction(const WheelFrictionCurve& value) { m_forwardFriction = value; }
    const WheelFrictionCurve& sidewaysFriction() const { return m_sidewaysFriction; }
    void sidewaysFriction(const WheelFrictionCurve& value) { m_sidewaysFriction = value; }

    // Newton metres; positive drives forward.
    float motorTorque() const { return m_motorTorque; }
    void motorTorque(float value) { m_motorTorque = value; }
    float brakeTorque() const { return m_brakeTorque; }
    void brakeTorque(float value) { m_brakeTorque = value > 0.0f ? value : 0.0f; }
    // Degrees about the wheel's up axis; positive turns right.
    float steerAngle() const { return m_steerAngle; }
    void steerAngle(float value) { m_steerAngle = value; }

    // The defaults of a new wheel (the vehicle controller fills in what is left at them).
    static constexpr float kDefaultRadius = 0.5f;
    static constexpr float kDefaultMass = 20.0f;
    static constexpr float kDefaultSuspensionDistance = 0.3f;
    static constexpr float kDefaultForceAppPointDistance = 0.0f;
    static constexpr JointSpring kDefaultSpring{35000.0f, 4500.0f, 0.5f};
    static constexpr WheelFrictionCurve kDefaultForwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    static constexpr WheelFrictionCurve kDefaultSidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Read-outs of the last physics step.
    // The wheel's own spin, revolutions per minute: its rolling speed while the tyre grips; a
    // wheel the brake has locked reads 0 however fast it slides, and one the motor spins faster
    // than the grip allows reads faster than it rolls.
    float rpm() const { return m_rpm; }
    bool isGrounded() const { return m_grounded; }
    // The share of the body's mass this wheel carries.
    float sprungMass() const { return m_sprungMass; }
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel's centre and rotation (steer and roll included), for a wheel mesh to follow.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

protected:
    ShapeBuild BuildShape(const Vector3& scale, bool needConvex) const override;

private:
    friend class VehicleAction;
    Vector3 m_center;
    float m_radius = kDefaultRadius;
    float m_mass = kDefaultMass;
    float m_suspensionDistance = kDefaultSuspensionDistance;
    float m_forceAppPointDistance = kDefaultForceAppPointDistance;
    float m_wheelDampingRate = 0.25f;
    JointSpring m_suspensionSpring = kDefaultSpring;
    WheelFrictionCurve m_forwardFriction = kDefaultForwardFriction;
    WheelFrictionCurve m_sidewaysFriction = kDefaultSidewaysFriction;
    float m_motorTorque = 0.0f;
    float m_brakeTorque = 0.0f;
    float m_steerAngle = 0.0f;

    // Written by the vehicle after each step.
    float m_rpm = 0.0f;
    float m_angularVelocity = 0.0f;  // radians per second
    float m_rollAngle = 0.0f;        // degrees, kept in 0..360
    bool m_grounded = false;
    float m_sprungMass = 0.0f;
    float m_suspensionLength = 0.0f;  // from the centre down to the wheel's hub
    WheelHit m_hit;
};

}  // namespace platform
