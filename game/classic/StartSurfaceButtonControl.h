#pragma once
// An opening box on the start screen: its animator plays the clip "Open", and half way through
// the reveal its label drops into place and its picture grows from nothing. Until then both are
// hidden (scale zero).

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace platform {
class SpriteAnimator;
class SpriteMeshComponent;
}  // namespace platform

class StartSurfaceButtonControl : public platform::Behaviour {
    PLATFORM_OBJECT(StartSurfaceButtonControl, platform::Behaviour)
public:
    // The picture and the label (a sprite or a text mesh of the toolkit).
    platform::Ref<platform::SpriteMeshComponent> t_Pic;
    platform::Ref<platform::SpriteMeshComponent> t_txt;
    platform::Ref<platform::SpriteAnimator> animator;
    // Seconds the reveal takes.
    float deltaTime = 1.0f;

    // Opens the box over `time` seconds; answers `time`.
    float OpenBox(float time);

    void Start() override;

private:
    platform::Routine Reveal();
};
