/*
 * Without a live rectangle transform, no start value is written and the tween handed to the base
 * class is empty.
 */
#include "ui/animation/AnchorPositionAnimation.h"

#include "platform/tween/UiShortcuts.h"

using namespace platform;

void AnchorPositionAnimation::WriteStartValue() {
    if (RectTransform* rect = item.get()) rect->anchoredPosition3D(startValue);
}

seq::Tweener AnchorPositionAnimation::MakeTween() {
    RectTransform* rect = item.get();
    return rect != nullptr ? seq::AnchorPos3D(rect, endValue, duration, false) : seq::Tweener();
}
