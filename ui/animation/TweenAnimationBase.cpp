/*
 * Runs the start sequence common to the derived components, which supply the three virtual steps.
 */
#include "ui/animation/TweenAnimationBase.h"

void TweenAnimationBase::StartTween() {
    // The old tween is stopped first, so that it cannot overwrite the start value written next.
    StopTween();
    WriteStartValue();
    platform::seq::Tweener t = MakeTween();
    t.SetDelay(delay).SetEase(easeType).SetLoops(loopCount, loopType).SetUpdate(true);
}

platform::seq::Tweener TweenAnimationBase::OwnValueTween(float* value, float end, std::function<void()> afterStep) {
    // The pointer is kept for the tween's whole life, so it must point into this component.
    return platform::seq::To<float>([value] { return *value; },
                                    [value, afterStep = std::move(afterStep)](float v) {
                                        *value = v;
                                        afterStep();
                                    },
                                    end, duration)
        .SetId(this)
        .SetTarget(this);
}
