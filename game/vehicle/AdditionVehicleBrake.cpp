/*
 * Slows a vehicle beyond what its own brakes do. Update copies the controller's inputs and the
 * body's velocity into the read-out fields, decides from them whether either braking case holds,
 * and if so writes back a shortened velocity. The read-outs are refreshed even when the extra
 * braking is switched off.
 */
#include "game/vehicle/AdditionVehicleBrake.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {
int SignOf(float v) { return v > 0.0f ? 1 : v < 0.0f ? -1 : 0; }
}  // namespace

void AdditionVehicleBrake::Reset() { vehicle = GetComponent<VehicleController>(); }

void AdditionVehicleBrake::Update() {
    VehicleController* c = vehicle.get();
    if (c == nullptr) return;
    Rigidbody* rb = c->rigid();
    if (rb == nullptr) return;
    // One signed value for both pedals, with gas winning when both are pressed: no gas and a brake
    // of 0.6 give -0.6.
    verticalInput = c->gasInput > 0.0f ? c->gasInput : -c->brakeInput;
    handBrakeInput = c->handbrakeInput;
    worldVelocity = rb->velocity();
    nowSpeed = worldVelocity.magnitude();
    Transform* body = rb->transform();
    relativeVelocity = body->InverseTransformDirection(worldVelocity);

    inAdditionHandBraking = false;
    inAdditionReverseBrake = false;
    if (!allowAdditionBrake) return;
    inAdditionHandBraking = handBrakeInput > 0.1f && nowSpeed > minAdditionHandBrakeSpeed;
    const float z = relativeVelocity.z;
    // Local z is the speed along the vehicle's forward axis. At z = 5 an input of -0.6 has the
    // opposite sign and brakes; an input of 0.6 does not.
    inAdditionReverseBrake = std::fabs(z) > minAdditionReverseBrakeSpeed && std::fabs(verticalInput) > 0.1f &&
                             std::fabs(z) > 0.1f && SignOf(verticalInput) != SignOf(z);
    if (!inAdditionHandBraking && !inAdditionReverseBrake) return;

    // The speed drops by a fixed amount each frame; a speed already below one frame's drop comes
    // out small and reversed, and the next frame lets go below the threshold.
    const float length = relativeVelocity.magnitude();
    // Keeps the division below from dividing by zero.
    if (length <= 0.0f) return;
    // Scales the whole vector, sideways part included: at 10 m/s, a 0.02 s frame and a rate of 10,
    // the length becomes 9.8.
    const Vector3 slowed = relativeVelocity / length * (length - Time::deltaTime() * additionVelocityDownSpeed);
    rb->velocity(body->TransformDirection(slowed));
}
