#pragma once
// The wheeled-vehicle controller on every drivable vehicle. The game drives it only through
// its inputs; the controller turns them into wheel torques and steering every physics step.
//
// Inputs (written by the game): steerInput and targetSteerInput (-1 full left .. 1 full right),
// targetVerticalInput (-1..1), gasInput and brakeInput (0..1), targetHandbrakeInput (0 or 1).
// Read-backs: the same inputs, handbrakeInput, maxSteerAngle and the rigid body.
//
// Each frame, while the vehicle is controllable and neither AI-driven nor on the controller's
// own mobile controls, the inputs ease toward their targets: gas toward the target vertical
// input clamped to 0..1 (toward 0 while a gear change runs) and brake toward minus the target
// vertical input clamped to -1..0, each by a linear interpolation factor of 50 x frame time;
// the handbrake takes its target at once; steer eases toward the target steer input by
// 20 x frame time, where a target of magnitude 0.005 or less counts as 0, and the steer first
// drops to 0 when the target points the other way while the steer is beyond 0.1.
//
// Each physics step: gas becomes motor torque on the driven wheels, brake becomes brake torque
// on every wheel, the front wheels steer by steer input x maxSteerAngle, and the handbrake
// holds the rear wheels. Motor torque fades to nothing at the top speed. An anti-roll bar joins
// the left and right wheel of every axle, found by where the wheels sit.
//
// Reverse: a motor input of -1 arrives as brake 1 and gas 0. While the vehicle rolls forward
// faster than reverseSpeedThreshold the brake input brakes; once it is at (near) standstill, or
// already rolling backwards, the brake input drives it backwards (up to reverseTopSpeed), the
// way players expect a car in such a game to reverse. Gas while rolling backwards faster than
// the threshold brakes first, then drives forward. With neither gas nor brake the engine brake
// slows the vehicle gently, so a released vehicle comes to rest instead of coasting away.

#include <utility>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Rigidbody;
class WheelCollider;

enum class VehicleDriveWheels { Front = 0, Rear = 1, All = 2 };

class VehicleController : public Behaviour {
    PLATFORM_OBJECT(VehicleController, Behaviour)
public:
    // --- the game's inputs -------------------------------------------------------------------
    float steerInput = 0.0f;
    float targetSteerInput = 0.0f;
    float targetVerticalInput = 0.0f;
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float targetHandbrakeInput = 0.0f;
    // The handbrake as applied (follows targetHandbrakeInput in the input step).
    float handbrakeInput = 0.0f;

    // --- who drives --------------------------------------------------------------------------
    bool canControl = true;
    bool aiControlled = false;
    bool useMobileControls = false;
    bool changingGear = false;

    // --- wheels ------------------------------------------------------------------------------
    // When both lists are empty the controller takes the wheel colliders below it: those ahead
    // of the centre of the wheelbase steer, the others are rear wheels.
    std::vector<Ref<WheelCollider>> frontWheels;
    std::vector<Ref<WheelCollider>> rearWheels;
    VehicleDriveWheels driveWheels = VehicleDriveWheels::Rear;

    // --- tuning (defaults: a medium truck) -----------------------------------------------------
    float maxSteerAngle = 35.0f;          // degrees
    float vehicleMass = 3500.0f;          // kg, given to the rigid body at start (0 keeps the body's)
    float maxMotorTorque = 4200.0f;       // N m at the wheels, shared by the driven wheels
    float maxBrakeTorque = 12000.0f;      // N m, shared by all wheels
    float handbrakeTorque = 8000.0f;      // N m, shared by the rear wheels
    float engineBrakeTorque = 1500.0f;    // N m, shared by the driven wheels when coasting
    float topSpeed = 22.0f;               // m/s forward
    float reverseTopSpeed = 6.0f;         // m/s backward
    float reverseTorqueFactor = 0.6f;     // share of the motor torque used backwards
    float reverseSpeedThreshold = 0.5f;   // m/s: below this the brake input reverses
    // N per unit of travel difference between the left and right wheel of each axle (wheels
    // less than half a radius apart along the vehicle share an axle).
    float antiRollStiffness = 12000.0f;
    // Lowers the automatic centre of mass at start, as a loaded truck carries it low.
    Vector3 centerOfMassOffset{0.0f, -0.35f, 0.0f};

    // Wheel and suspension values given at start to every wheel that leaves them at the wheel's
    // own defaults (values its data sets stay), unless configureWheels is off. A value set in
    // the data to exactly the wheel's default cannot be told from an unset one and is filled in.
    bool configureWheels = true;
    float wheelRadius = 0.5f;
    float wheelMass = 60.0f;
    float suspensionDistance = 0.3f;
    float suspensionSpring = 110000.0f;   // N/m
    float suspensionDamper = 9000.0f;     // N s/m
    float suspensionTargetPosition = 0.5f;
    float forceAppPointDistance = 0.3f;   // tyre forces act above the ground: less body roll
    float forwardGrip = 1.0f;
    float sidewaysGrip = 1.1f;

    Rigidbody* rigid() const;
    // Forward speed along the vehicle's heading, m/s (negative while reversing).
    float forwardSpeed() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // The per-frame input step of the contract, with the frame time given.
    void EaseInputs(float deltaTime);

private:
    void FindWheels();
    void ConfigureWheels();
    std::vector<WheelCollider*> AllWheels() const;
    // Pairs the left and right wheels of each axle by where they sit.
    void FindAxles();
    void AntiRoll(WheelCollider* left, WheelCollider* right);
    Ref<Rigidbody> m_rigid;
    std::vector<std::pair<Ref<WheelCollider>, Ref<WheelCollider>>> m_bars;
    std::size_t m_barWheels = 0;  // how many wheels the bars were found for
};

}  // namespace platform
