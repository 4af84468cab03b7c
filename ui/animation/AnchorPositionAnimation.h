#pragma once
// Tweens the anchored 3D position of a rectangle transform from startValue to endValue.
// Starting or stopping it stops every tween on that transform.

#include "platform/base/Vector3.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/animation/TweenAnimationBase.h"

class AnchorPositionAnimation : public TweenAnimationBase {
    PLATFORM_OBJECT(AnchorPositionAnimation, TweenAnimationBase)
public:
    platform::Ref<platform::RectTransform> item;
    platform::Vector3 startValue;
    platform::Vector3 endValue;

protected:
    void WriteStartValue() override;
    platform::seq::Tweener MakeTween() override;
    void StopTween() override { platform::seq::Kill(item.get()); }
};
