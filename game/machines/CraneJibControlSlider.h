#pragma once
// Drives the jib (the object tagged "cranejib") from the scroll bar on this object, used as a
// slider: the jib's angle follows 6.3 - range x value at up to 35 degrees a second (scaled
// time), from 0 when it starts. The slider starts where the jib stands.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class SpriteScrollbar;
}
class CraneJib;
class Shovels;

class CraneJibControlSlider : public platform::Behaviour {
    PLATFORM_OBJECT(CraneJibControlSlider, platform::Behaviour)
public:
    platform::Ref<CraneJib> craneJib;
    float craneJibD_value = 0.0f;
    platform::Ref<Shovels> shovels;
    platform::Ref<platform::SpriteScrollbar> craneJibControlTs;
    float temp03 = 0.0f;

    void Start() override;
    void Update() override;
};
