#pragma once
// Extra braking on top of the vehicle's own: while the handbrake is pulled, or while the driver
// pushes against the direction of travel, the vehicle loses additionVelocityDownSpeed metres
// per second every second, keeping its direction of travel. Near standstill it lets go.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class VehicleController;
}

class AdditionVehicleBrake : public platform::Behaviour {
    PLATFORM_OBJECT(AdditionVehicleBrake, platform::Behaviour)
public:
    bool allowAdditionBrake = true;
    float additionVelocityDownSpeed = 10.0f;  // m/s lost per second
    platform::Ref<platform::VehicleController> vehicle;
    float minAdditionHandBrakeSpeed = 0.1f;     // m/s
    float minAdditionReverseBrakeSpeed = 0.1f;  // m/s

    // Read-outs of the last frame.
    bool inAdditionHandBraking = false;
    bool inAdditionReverseBrake = false;
    float verticalInput = 0.0f;
    float handBrakeInput = 0.0f;
    float nowSpeed = 0.0f;  // m/s
    platform::Vector3 worldVelocity;
    platform::Vector3 relativeVelocity;

    void Update() override;
    // Added in the editor: takes the controller on the same object.
    void Reset() override;
};
