/*
 * Supplies the scale steps that StartTween calls; without an item the write is skipped.
 */
#include "ui/animation/ScaleAnimation.h"

using namespace platform;

void ScaleAnimation::WriteStartValue() {
    if (RectTransform* rect = item.get()) rect->localScale(startValue);
}

seq::Tweener ScaleAnimation::MakeTween() {
    RectTransform* rect = item.get();
    return rect != nullptr ? seq::Scale(rect, endValue, duration) : seq::Tweener();
}
