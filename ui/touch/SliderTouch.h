#pragma once
// Follows a drag of the primary pointer on the screen after every other step of the frame:
// the offset of the last move, and a short glide timer after release. It moves nothing and
// nothing reads it.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"

class SliderTouch : public platform::Behaviour {
    PLATFORM_OBJECT(SliderTouch, platform::Behaviour)
public:
    bool flag = false;
    bool isTween = false;
    platform::Vector3 lastTouchPos;
    float tweenTime = 0.0f;
    float maxTweenTime = 0.5f;
    platform::Vector3 offsetPos;

    void LateUpdate() override;
};
