/*
 * Tweens a plain number and repaints the graphic from it; without a graphic the number still moves
 * but nothing is coloured.
 */
#include "ui/animation/ColorAniamtion.h"

using namespace platform;

void ColorAniamtion::ApplyColor() {
    if (Graphic* g = item.get()) g->color(colorGradient.Evaluate(currentValue));
}

void ColorAniamtion::WriteStartValue() {
    currentValue = startValue;
    ApplyColor();
}

seq::Tweener ColorAniamtion::MakeTween() {
    return OwnValueTween(&currentValue, endValue, [this] { ApplyColor(); });
}

void ColorAniamtion::StopTween() { StopOwnValueTween(); }
