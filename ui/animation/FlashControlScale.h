#pragma once
// Remembers its object's local scale on its first frame. Its two routines are not started by
// anything: loop() logs "Loop" every deltaTime seconds for ever, flash() logs "scale", then
// "Local" deltaTime seconds later.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Routine.h"

class FlashControlScale : public platform::Behaviour {
    PLATFORM_OBJECT(FlashControlScale, platform::Behaviour)
public:
    int i = 5;
    platform::Vector3 localScale;
    int flashSpeed = 10;
    float scale = 0.8f;
    float deltaTime = 0.5f;

    void Start() override;
    platform::Routine loop();
    platform::Routine flash();
};
