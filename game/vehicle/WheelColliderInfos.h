#pragma once
// A read-out of a wheel collider's values, refreshed every frame, for looking at in the editor.

#include "platform/base/Vector3.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class WheelColliderInfos : public platform::Behaviour {
    PLATFORM_OBJECT(WheelColliderInfos, platform::Behaviour)
public:
    platform::Ref<platform::WheelCollider> target;
    bool isGrounded = false;
    float steerAngle = 0.0f;
    float brakeTorque = 0.0f;
    float motorTorque = 0.0f;
    float wheelDampingRate = 0.0f;
    float rpm = 0.0f;
    float mass = 0.0f;
    platform::JointSpring suspensionSpring;
    float suspensionDistance = 0.0f;
    float radius = 0.0f;
    platform::Vector3 center;
    float forceAppPointDistance = 0.0f;
    float sprungMass = 0.0f;

    void Update() override;
    // Added in the editor: takes the wheel collider on the same object.
    void Reset() override;
};
