#pragma once
// Marks a 2D sprite that an English build swaps; the swap itself is made in the scene.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/BaseSprite.h"

class SetEnglishVersion : public platform::Behaviour {
    PLATFORM_OBJECT(SetEnglishVersion, platform::Behaviour)
public:
    platform::Ref<platform::BaseSprite> sprite;
};
