/*
 * Adds a turn to the vehicle that depends on its speed and steering. Update reads the controller
 * and the body, maps the speed to a rotation rate, turns the controller's transform by it and then
 * turns the velocity to match. The local velocity taken at the start of the frame links the two
 * steps, so it must be read before the rotation.
 */
#include "game/vehicle/AdditionVehicleSteerAngle.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/base/Format.h"
#include "platform/base/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {
// A vector as the debug lines print it: "(1.0, 0.0, 2.5)".
std::string Text(const Vector3& v) {
    return Format::Composite("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z);
}
}  // namespace

void AdditionVehicleSteerAngle::Reset() {
    if (!vehicle) vehicle = GetComponent<VehicleController>();
}

void AdditionVehicleSteerAngle::Update() {
    VehicleController* c = vehicle.get();
    if (c == nullptr) return;
    Rigidbody* rb = c->rigid();
    if (rb == nullptr) return;
    Transform* body = rb->transform();
    horizontalInput = c->steerInput;
    worldVelocity = rb->velocity();
    // From m/s to km/h, the unit of velocitySpeedRange: 20 m/s gives 72.
    nowSpeed = worldVelocity.magnitude() * 3.6f;
    relativeVelocity = body->InverseTransformDirection(worldVelocity);

    inAdditionSteerAngleValue = 0.0f;
    // An empty or reversed range switches the turn off, which also keeps the next division away
    // from zero.
    if (!allowAdditionSteer || !(velocitySpeedRange.x < velocitySpeedRange.y)) return;
    // Left unclamped as a read-out, so it can be below 0 or above 1; the rate below clamps it.
    speedRangePercent = (nowSpeed - velocitySpeedRange.x) / (velocitySpeedRange.y - velocitySpeedRange.x);
    const float z = relativeVelocity.z;
    const float direction = z > 0.0f ? 1.0f : z < 0.0f ? -1.0f : 0.0f;
    // With the default ranges, 80 km/h is halfway and gives 22.5 degrees per second at full steer,
    // 11.25 at half steer, and the opposite sign when rolling backwards.
    inAdditionSteerAngleValue =
        Mathf::Lerp(additionRotationSpeedRange.x, additionRotationSpeedRange.y, Mathf::Clamp01(speedRangePercent)) *
        horizontalInput * direction;
    // Rates of 0.1 degrees per second or less are not applied, though the read-out keeps them.
    if (std::fabs(inAdditionSteerAngleValue) <= 0.1f) return;

    Transform* turned = c->transform();
    if (showDebugLog)
        Log::Error(Format::Composite("old: forward:{0}, worldVelocity:{1}, relativeVelocity{2}", Text(turned->forward()), Text(worldVelocity),
                                     Text(relativeVelocity)),
                   this);
    turned->Rotate(Vector3(0.0f, inAdditionSteerAngleValue * Time::deltaTime(), 0.0f), Space::Self);
    // The local velocity predates the turn, so mapping it through the new axes swings the motion
    // round with the vehicle. Keeping the old world velocity would make the vehicle slide
    // sideways.
    const Vector3 newWorld = body->TransformDirection(relativeVelocity);
    rb->velocity(newWorld);
    if (showDebugLog)
        Log::Error(Format::Composite("new: forward:{0}, worldVelocity:{1}, relativeVelocity{2}", Text(turned->forward()), Text(newWorld),
                                     Text(body->InverseTransformDirection(newWorld))),
                   this);
}
