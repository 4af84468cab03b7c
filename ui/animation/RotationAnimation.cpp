/*
 * Supplies the rotation steps that StartTween calls; without an item nothing is written and the
 * tween is empty.
 */
#include "ui/animation/RotationAnimation.h"

using namespace platform;

void RotationAnimation::WriteStartValue() {
    if (RectTransform* rect = item.get()) rect->localEulerAngles(startValue);
}

seq::Tweener RotationAnimation::MakeTween() {
    RectTransform* rect = item.get();
    return rect != nullptr ? seq::LocalRotate(rect, endValue, duration, rotateMode) : seq::Tweener();
}
