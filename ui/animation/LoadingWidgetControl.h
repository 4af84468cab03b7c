#pragma once
// The loading bar with a driving car: the "Dot" clip plays on the sprite animator, the car
// drives along the bar and the stripe behind it grows, at a fixed pace of game time until the
// car reaches the end. It follows no real progress.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/SpriteAnimator.h"

class LoadingWidgetControl : public platform::Behaviour {
    PLATFORM_OBJECT(LoadingWidgetControl, platform::Behaviour)
public:
    platform::Ref<platform::BaseSprite> car;
    platform::Ref<platform::BaseSprite> LoadingStripe;
    platform::Ref<platform::SpriteAnimator> animation1;
    float scaleX = 0.05f;

    void Start() override;
    void Update() override;
};
