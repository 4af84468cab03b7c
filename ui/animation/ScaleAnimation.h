#pragma once
// Tweens the local scale of a rectangle transform from startValue to endValue. Starting or
// stopping it stops every tween on that transform.

#include "platform/base/Vector3.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/animation/TweenAnimationBase.h"

class ScaleAnimation : public TweenAnimationBase {
    PLATFORM_OBJECT(ScaleAnimation, TweenAnimationBase)
public:
    platform::Ref<platform::RectTransform> item;
    platform::Vector3 startValue = platform::Vector3::one();
    platform::Vector3 endValue = platform::Vector3::one();

protected:
    void WriteStartValue() override;
    platform::seq::Tweener MakeTween() override;
    void StopTween() override { platform::seq::Kill(item.get()); }
};
