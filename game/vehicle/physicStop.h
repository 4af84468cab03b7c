#pragma once
// Freezes a body while a first-generation menu stops play: its velocities are kept and the body
// made kinematic, and both come back when play resumes.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"

class physicStop : public platform::Behaviour {
    PLATFORM_OBJECT(physicStop, platform::Behaviour)
public:
    bool frozen() const { return hasSave; }
    void Update() override;

private:
    platform::Vector3 saveVelocity;
    platform::Vector3 saveAngleVelocity;
    bool hasSave = false;
};
