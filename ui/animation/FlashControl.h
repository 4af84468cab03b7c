#pragma once
// Blinks the renderer on its object by counting engine frames: hidden for half of every
// FlashSpeed frames, shown for the other half, whatever the frame time.

#include "platform/runtime/Behaviour.h"

class FlashControl : public platform::Behaviour {
    PLATFORM_OBJECT(FlashControl, platform::Behaviour)
public:
    int i = 5;
    // Frames in one blink; must be positive.
    int FlashSpeed = 10;

    void Update() override;

private:
    bool m_speedReported = false;
};
