#pragma once
// Fixes its camera's aspect ratio to 1.6666 (the 5:3 screen the views were set up on).

#include "platform/runtime/Behaviour.h"

class CameraConfig : public platform::Behaviour {
    PLATFORM_OBJECT(CameraConfig, platform::Behaviour)
public:
    void Start() override;
};
