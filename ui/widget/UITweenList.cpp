/*
 * Turns a list of tween groups into calls made at once or scheduled at rising offsets, with one
 * routine shared by showing and hiding. A show first snaps the groups to their start state, while
 * a hide first settles which list it walks. Delayed requests only set a flag and a countdown,
 * which Update runs down before making the same immediate call.
 */
#include "ui/widget/UITweenList.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

using namespace platform;

namespace Pallix::Widget {

bool UITweenList::TweenElement::CheckIfActiveItems() const {
    return std::any_of(items.begin(), items.end(), [](const Ref<UITween>& t) { return t && t->gameObject()->activeInHierarchy(); });
}

// A group's offset is the step times the number of groups already started, plus the extra delays
// so far; a skipped group adds to neither. With an interval of 0.3 and delays of 0, 0.5 and 0, the
// starts fall at 0, 0.8 and 1.1, and the result is 1.4, one step past the last start.
float UITweenList::StartTweens(const Behaviour& owner, const TweenEventMethod& method, const std::vector<TweenElement>& groups,
                               float interval, bool ignoreInactiveItemDelay, bool ignoreTimeScale) {
    const float step = interval > 0.0f ? interval : 0.0f;
    int started = 0;
    float delays = 0.0f;
    for (const TweenElement& group : groups) {
        if (ignoreInactiveItemDelay && !group.CheckIfActiveItems()) continue;
        delays += group.delayTime;
        const float at = step * static_cast<float>(started) + delays;
        ++started;
        if (at > 0.0f) {
            // The closure keeps its own copy of the items, as the caller's list may change before
            // the delay ends.
            ShowHideDelayedCall(owner, at, ignoreTimeScale, [method, items = group.items] { method(items, true); });
        } else {
            method(group.items, true);
        }
    }
    return step * static_cast<float>(started) + delays;
}

void UITweenList::SetTweenState(const TweenStateMethod& method, const std::vector<TweenElement>& groups) {
    for (const TweenElement& group : groups) method(group.items);
}

void UITweenList::SetTweensInitShow() {
    SetTweenState([](const UITween::TweenList& items) { UITween::SetTweenShow(items); }, elementList);
}

void UITweenList::CheckElementHideList() {
    // With the flag off, elementHideList is used as configured; otherwise each hide overwrites it.
    if (!hideElemntWithReverOrder) return;
    elementHideList.assign(elementList.rbegin(), elementList.rend());
}

void UITweenList::SetTweenInitHide() {
    CheckElementHideList();
    SetTweenState([](const UITween::TweenList& items) { UITween::SetTweenTarget(items); }, elementHideList);
}

float UITweenList::ShowTweens() {
    // Groups still waiting for their turn would otherwise keep their old state until their delay
    // ends.
    SetTweensInitShow();
    return StartTweens(*this, [](const UITween::TweenList& items, bool pre) { UITween::ShowTween(items, pre); }, elementList,
                       showInterval, ignoreInactiveItemDelay, ignoreTimeScale);
}

float UITweenList::HideTweens() {
    CheckElementHideList();
    return StartTweens(*this, [](const UITween::TweenList& items, bool pre) { UITween::HideTween(items, pre); },
                       elementHideList, hideInterval, ignoreInactiveItemDelay, ignoreTimeScale);
}

void UITweenList::ShowTweens(float delay) {
    delayToShow = true;
    delayToHide = false;
    delayLeft = delay;
}

void UITweenList::HideTweens(float delay) {
    delayToHide = true;
    delayToShow = false;
    delayLeft = delay;
}

void UITweenList::Start() {
    if (isAutoPlay) ShowTweens();
}

void UITweenList::Update() {
    if (!delayToShow && !delayToHide) return;
    delayLeft -= Time::unscaledDeltaTime();
    if (delayLeft > 0.0f) return;
    delayLeft = -1.0f;
    if (delayToShow) {
        // Cleared before the call, so a delayed request raised from within it stays pending.
        delayToShow = false;
        ShowTweens();
    } else {
        delayToHide = false;
        HideTweens();
    }
}

}  // namespace Pallix::Widget
