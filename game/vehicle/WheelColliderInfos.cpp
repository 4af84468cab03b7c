/*
 * Values flow one way, from the target into the public fields, so an edit made to a field here
 * does not reach the wheel collider and is overwritten on the next frame. Without a target the
 * fields keep their last values.
 */
#include "game/vehicle/WheelColliderInfos.h"

#include "platform/runtime/GameObject.h"

using namespace platform;

void WheelColliderInfos::Reset() { target = GetComponent<WheelCollider>(); }

void WheelColliderInfos::Update() {
    const WheelCollider* w = target.get();
    if (w == nullptr) return;
    isGrounded = w->isGrounded();
    steerAngle = w->steerAngle();
    brakeTorque = w->brakeTorque();
    motorTorque = w->motorTorque();
    wheelDampingRate = w->wheelDampingRate();
    rpm = w->rpm();
    mass = w->mass();
    suspensionSpring = w->suspensionSpring();
    suspensionDistance = w->suspensionDistance();
    radius = w->radius();
    center = w->center();
    forceAppPointDistance = w->forceAppPointDistance();
    sprungMass = w->sprungMass();
}
