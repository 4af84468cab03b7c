#pragma once
// The game's side of a drivable vehicle. Driver input reaches the vehicle controller only
// through here (steer, motor and handbrake); it also runs the tracks of tracked vehicles, turns
// extra steered axles, switches the indicator lights, loses the level when the vehicle falls
// off the ground, and can freeze the vehicle while a scripted stage has control.
//
// What it writes to the controller: steer and target steer (-1 full left .. 1 full right), the
// target vertical input (-1..1) with gas = its positive part and brake = its negative part, and
// the target handbrake (0 or 1). It writes gas, brake and steer directly as well as the
// targets, so the vehicle answers in the same frame.

#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Light;
class Rigidbody;
class Transform;
class VehicleController;
class WheelCollider;
}  // namespace platform

class BeltControl;

class Car : public platform::Behaviour {
    PLATFORM_OBJECT(Car, platform::Behaviour)
public:
    float targetVerticalInput = 0.0f;
    // Keeps the fall test from ending the level (for trying levels out).
    bool debugWheelCollider = false;
    platform::Ref<platform::WheelCollider> wfl, wfr, wbl, wbr;
    platform::Ref<platform::Light> leftLight, rightLight;
    // Read by the exhaust: non-zero while the engine pulls.
    int motorDir = 0;
    platform::Ref<BeltControl> leftBelt, rightBelt;
    std::vector<platform::Ref<platform::WheelCollider>> leftMotorWheels, rightMotorWheels;
    std::vector<platform::Ref<platform::WheelCollider>> inverseSteerWheels, steerWheels;
    // Heading hold: while the steer is near zero the vehicle keeps the heading it had.
    bool checkCarAngle = false;
    // Freezes the vehicle (kinematic body) while a scripted stage has control.
    bool checkCarPosition = false;
    platform::Vector3 lastCarPosition;

    // The controller on the same object, looked up on first use.
    platform::VehicleController* car();

    void UpdateSteerInput(float steerInput);
    void UpdateMotoInput(float motoInput);
    void UpdateHandBrakeFlag(bool flag);

    float steerInput();
    void steerInput(float value);
    float motorInput();
    // Unlike UpdateMotoInput, leaves targetVerticalInput as it was.
    void motorInput(float value);
    bool handBrakeInput();
    void handBrakeInput(bool value);

    // Ends the level as lost, once.
    void ShowLose();
    void RotationWheel(float distance, float time);
    void EndRotationWheel();
    // Metres per second of that side's motor wheels (their average rpm on the first one's radius).
    float GetLeftWheelLineSpeed();
    float GetRightWheelLineSpeed();

    const platform::Vector3& recordedAngles() const { return lastCarAngle; }
    // The tilt test's value of the last frame.
    float tiltValue() const { return temp; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void WriteMotor(float v);
    float LineSpeed(const std::vector<platform::Ref<platform::WheelCollider>>& wheels, bool& warned, const char* side);
    platform::Rigidbody* Body();

    platform::Ref<platform::VehicleController> _car;
    platform::Ref<platform::Transform> mTransform;
    platform::Vector3 lastCarAngle;
    float temp = 0.0f;
    bool m_warnedController = false;
    bool m_warnedLeftWheels = false;
    bool m_warnedRightWheels = false;
    // What the position hold last asked of the body, so it only writes changes.
    bool m_holdKinematic = false;
};
