#pragma once
// A body moved by the physics world. Its shape is the compound of the colliders on its object
// and below it (down to the next rigid body), shifted so that the centre of mass sits at the
// origin of the physics body.
//
// Pose: writing the transform moves the body there at once (a teleport: a dynamic body keeps
// its velocity, a kinematic one gets none from the jump); after each step the body's pose is
// written back to the transform. A kinematic body is not moved by forces or contacts: it
// follows its transform. MovePosition and MoveRotation move a kinematic body through space
// instead (a sweep): it pushes what it meets and carries what rests on it.
//
// Bodies below other bodies (a load parented onto a truck): when the game writes a transform,
// everything below it jumps along with it. When a body above moves through space (the physics
// moves it, or it sweeps), a kinematic body below sweeps along, and a dynamic one keeps its own
// place in the world and rides on whatever it rests on, as loose cargo does.
//
// Forces, torques, impulses and velocity changes are gathered until the next physics step.

#include <memory>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Component.h"

namespace platform {

struct BodyState;

enum class ForceMode {
    Force = 0,           // newtons, scaled by mass and the step
    Impulse = 1,         // newton-seconds, scaled by mass
    VelocityChange = 2,  // metres per second, regardless of mass
    Acceleration = 5,    // metres per second squared, regardless of mass
};

class Rigidbody : public Component {
    PLATFORM_OBJECT(Rigidbody, Component)
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return m_mass; }
    void mass(float value);
    float drag() const { return m_drag; }
    void drag(float value) { m_drag = value < 0.0f ? 0.0f : value; }
    float angularDrag() const { return m_angularDrag; }
    void angularDrag(float value) { m_angularDrag = value < 0.0f ? 0.0f : value; }
    bool useGravity() const { return m_useGravity; }
    void useGravity(bool value);
    bool isKinematic() const { return m_isKinematic; }
    void isKinematic(bool value);
    float maxAngularVelocity() const { return m_maxAngularVelocity; }
    void maxAngularVelocity(float value) { m_maxAngularVelocity = value < 0.0f ? 0.0f : value; }

    // World-space velocity of the centre of mass, and angular velocity in radians per second.
    Vector3 velocity() const;
    void velocity(const Vector3& value);
    Vector3 angularVelocity() const;
    void angularVelocity(const Vector3& value);

    // In the body's local space. Computed from the colliders (uniform density) until set.
    Vector3 centerOfMass() const;
    void centerOfMass(const Vector3& value);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Principal moments in the body's axes (kg m^2).
    Vector3 inertiaTensor() const;

    // The body's pose as the physics world has it.
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the transform; a kinematic body sweeps there in the next step, pushing what it meets
    // (a dynamic body is put there as by writing its transform).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce(Vector3(x, y, z), mode); }
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Velocity of the body at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    friend class BodySync;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    float m_maxAngularVelocity = 7.0f;
    bool m_hasCustomCenterOfMass = false;
    Vector3 m_customCenterOfMass;
    std::unique_ptr<BodyState> m_state;  // the world's bookkeeping while registered
};

}  // namespace platform
