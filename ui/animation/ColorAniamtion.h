#pragma once
// Colours a graphic from a gradient: a position on the gradient tweens from startValue to
// endValue, and the graphic takes the gradient's colour there after every step.

#include "platform/base/Gradient.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Graphic.h"
#include "ui/animation/TweenAnimationBase.h"

class ColorAniamtion : public TweenAnimationBase {
    PLATFORM_OBJECT(ColorAniamtion, TweenAnimationBase)
public:
    platform::Ref<platform::Graphic> item;
    float currentValue = 0.0f;
    float startValue = 0.0f;
    float endValue = 1.0f;
    platform::Gradient colorGradient;

protected:
    void WriteStartValue() override;
    platform::seq::Tweener MakeTween() override;
    void StopTween() override;

private:
    void ApplyColor();
};
