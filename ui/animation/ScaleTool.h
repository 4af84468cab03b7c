#pragma once
// A breathing scale: on its first frame the object's local scale tweens to targetScale and back
// for ever (or once, or for ever after a random wait), on unscaled time through the
// parameter-object tween engine.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/ClassicParams.h"

class ScaleTool : public platform::Behaviour {
    PLATFORM_OBJECT(ScaleTool, platform::Behaviour)
public:
    platform::Ref<platform::Transform> mTransform;
    bool isLoop = true;
    platform::classic::LoopType loopType = platform::classic::LoopType::Yoyo;
    platform::classic::EaseType easeType = platform::classic::EaseType::Linear;
    platform::Vector3 targetScale{1.05f, 0.95f, 1.0f};
    float durationTime = 0.8f;
    float dalayTime = 0.0f;
    bool isRandom = false;

    // One pulse after a random wait of 1 to 3 seconds, then another, for ever.
    void Scale02();

    void Awake() override { mTransform = transform(); }
    void Start() override;

private:
    platform::classic::Params Pulse(float wait) const;
};
