#pragma once
// Extra yaw at speed: between the two speeds of velocitySpeedRange (km/h) the vehicle turns by
// up to the upper rate of additionRotationSpeedRange (degrees per second) more in the direction
// it steers, reversed when it rolls backwards. Its motion turns with it.

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class VehicleController;
}

class AdditionVehicleSteerAngle : public platform::Behaviour {
    PLATFORM_OBJECT(AdditionVehicleSteerAngle, platform::Behaviour)
public:
    bool showDebugLog = false;
    platform::Ref<platform::VehicleController> vehicle;
    bool allowAdditionSteer = true;
    platform::Vector2 velocitySpeedRange{40.0f, 120.0f};       // km/h
    platform::Vector2 additionRotationSpeedRange{0.0f, 45.0f};  // degrees per second

    // Read-outs of the last frame.
    float speedRangePercent = 0.0f;
    float inAdditionSteerAngleValue = 0.0f;
    float horizontalInput = 0.0f;
    float nowSpeed = 0.0f;  // km/h
    platform::Vector3 worldVelocity;
    platform::Vector3 relativeVelocity;

    void Update() override;
    // Added in the editor: takes the controller on the same object when none is set.
    void Reset() override;
};
