#pragma once
// Tilts a button while it is held: each frame the Euler angles move in a straight line toward
// the pressed or the rest angles at a set speed (degrees per second of game time). Scenes and
// animations set buttonDownFlag.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"

class ButtonDownControl : public platform::Behaviour {
    PLATFORM_OBJECT(ButtonDownControl, platform::Behaviour)
public:
    bool buttonDownFlag = false;
    platform::Vector3 btnDownRotation;
    platform::Vector3 btnNormalRotation;
    platform::Vector3 currentRotation;
    float downRotationSpeed = 8.0f;
    float UpRotationSpeed = 8.0f;

    void Update() override;
};
