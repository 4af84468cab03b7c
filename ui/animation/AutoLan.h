#pragma once
// Swings its object about the vertical axis between 220 and 300 degrees at `speed` degrees per
// second of game time, from a random start angle.

#include "platform/runtime/Behaviour.h"

class AutoLan : public platform::Behaviour {
    PLATFORM_OBJECT(AutoLan, platform::Behaviour)
public:
    float angle = 220.0f;
    int dir = 1;
    float speed = 20.0f;

    void Start() override;
    void Update() override;
};
