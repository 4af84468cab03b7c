#pragma once
// Tweens the local rotation of a rectangle transform from the Euler angles startValue to
// endValue in one of the rotation modes. Starting or stopping it stops every tween on that
// transform.

#include "platform/base/Vector3.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/animation/TweenAnimationBase.h"

class RotationAnimation : public TweenAnimationBase {
    PLATFORM_OBJECT(RotationAnimation, TweenAnimationBase)
public:
    platform::Ref<platform::RectTransform> item;
    platform::Vector3 startValue;
    platform::Vector3 endValue;
    platform::seq::RotateMode rotateMode = platform::seq::RotateMode::Fast;

protected:
    void WriteStartValue() override;
    platform::seq::Tweener MakeTween() override;
    void StopTween() override { platform::seq::Kill(item.get()); }
};
