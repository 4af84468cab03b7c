#pragma once
// Drives the shovel (the object tagged "shovels") from the scroll bar on this object, used as a
// slider: the shovel's angle follows 100 - range x value at up to 35 degrees a second (scaled
// time), from 0 when it starts, and the shovel's linkage follows. The slider starts where the
// shovel stands.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class SpriteScrollbar;
}
class Shovels;

class ShovelsControlSlider : public platform::Behaviour {
    PLATFORM_OBJECT(ShovelsControlSlider, platform::Behaviour)
public:
    platform::Ref<Shovels> shovels;
    float shovelsD_value = 0.0f;
    platform::Ref<platform::SpriteScrollbar> shovelsControlTs;
    float temp03 = 0.0f;

    void Start() override;
    void Update() override;
};
