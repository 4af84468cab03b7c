#pragma once
// A floating reward text: a copy of the text rises by moveOffset over four fifths of animTime,
// fades out over the last fifth and is gone, whatever the game's time scale.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class GetRewardAnim : public platform::Behaviour {
    PLATFORM_OBJECT(GetRewardAnim, platform::Behaviour)
public:
    platform::Ref<platform::Transform> targetText;
    float animTime = 2.0f;
    float moveOffset = 40.0f;

    void PlayAnim();
    // Fades the copy out and destroys it.
    void Anim2(platform::GameObject* _targetText);
};
