#pragma once
// A decorative wheel that spins for ever, half a turn a second about its own x axis, on game
// time.

#include "platform/runtime/Behaviour.h"

class RotateWheel : public platform::Behaviour {
    PLATFORM_OBJECT(RotateWheel, platform::Behaviour)
public:
    void Start() override;
};
