/*
 * Switches between tab windows by sliding one out and the next one in. Start runs InitTapWindows,
 * which parks the other windows and places the first tab without a tween; later OnTapClick finds
 * the tab of a button and passes it to ChangeToTap. currentTap is an index into taps and tells
 * ChangeToTap which window has to leave. inTweeningTweens holds the running slides, which are
 * completed before a new change begins and which remove themselves when they end.
 */
#include "outreach/PromotMoregames.h"

#include <algorithm>

#include "outreach/PromotDebug.h"
#include "outreach/PromotScrollList.h"
#include "platform/base/Application.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace Outreach {

void PromotMoregameTapButton::SetButtonStateView(bool flag) {
    if (Image* image = stateImage.get()) image->sprite(flag ? onStateSprite.get() : offStateSprite.get());
    if (Text* label = stateLable.get()) label->color(flag ? onStateLableColor : offStateLableColor);
}

void PromotMoregamesTap::SetButtonStateView(bool flag) const {
    if (PromotMoregameTapButton* button = tapButton.get()) button->SetButtonStateView(flag);
}

void PromotMoregamesTap::CaculateScrollContentSize() const {
    if (PromotScrollList* list = scrollList.get()) list->CaculateScrollContentSize();
}

// The result points into the given vector, so it holds only until that vector is resized.
// ChangeToTap relies on this to work out the index.
PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(std::vector<PromotMoregamesTap>& taps, const PromotMoregameTapButton* tapButton) {
    for (auto& tap : taps)
        if (tap.tapButton.get() == tapButton) return &tap;
    return nullptr;
}

Vector2 PromotMoregames::leftSideHidePosition() const { return leftSideHideTransform ? leftSideHideTransform->anchoredPosition() : Vector2(); }
Vector2 PromotMoregames::centerShowPosition() const { return centerShowTransform ? centerShowTransform->anchoredPosition() : Vector2(); }
Vector2 PromotMoregames::rightSideHidePosition() const { return rightSideHideTransform ? rightSideHideTransform->anchoredPosition() : Vector2(); }

// Gives null for -1 and for an index past the end, such as 3 with three tabs.
PromotMoregamesTap* PromotMoregames::Current() {
    return currentTap >= 0 && currentTap < static_cast<int>(taps.size()) ? &taps[static_cast<std::size_t>(currentTap)] : nullptr;
}

void PromotMoregames::InitTapWindows() {
    if (taps.empty()) {
        PromotDebug::LogError("Error Tap Window Count", this);
        return;
    }
    if (startTapButton)
        InitTapWindows(PromotMoregamesTap::GetTapByButton(taps, startTapButton.get()));
    else
        InitTapWindows(&taps.front());
}

// With a null tab, as when the start button belongs to none, every window is parked and no tab is
// opened.
void PromotMoregames::InitTapWindows(PromotMoregamesTap* initTap) {
    for (auto& tap : taps) {
        if (&tap == initTap || !tap.tapWindow) continue;
        tap.tapWindow->anchoredPosition(leftSideHidePosition());
        if (tap.disactiveInHide) tap.tapWindow->gameObject()->SetActive(false);
    }
    // Clearing the index makes ChangeToTap treat the start tab as new; if it were already current,
    // the call would return before placing its window.
    currentTap = -1;
    ChangeToTap(initTap, true);
}

void PromotMoregames::OnTapClick(PromotMoregameTapButton* evt) {
    PromotMoregamesTap* tap = PromotMoregamesTap::GetTapByButton(taps, evt);
    if (tap == nullptr) {
        PromotDebug::LogError("Cann't Find Target TapWindow", this);
        return;
    }
    ChangeToTap(tap, false);
}

void PromotMoregames::ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween) {
    if (nextTap == nullptr) return;
    nextTap->CaculateScrollContentSize();
    PromotMoregamesTap* previous = Current();
    // The index comes from pointer distance, so nextTap must be an element of taps. The previous
    // tab is read above, before this overwrites it.
    if (Application::isPlaying()) currentTap = static_cast<int>(nextTap - taps.data());
    if (previous == nextTap) return;
    for (auto& tap : taps) tap.SetButtonStateView(&tap == nextTap);
    // Must come before the new window is activated: completing an old slide can deactivate its
    // window, and that may be the very one now coming back.
    FinishWindowTweening();
    if (RectTransform* window = nextTap->tapWindow.get()) {
        window->SetAsLastSibling();
        window->gameObject()->SetActive(true);
    }
    if (!withoutTween) {
        // The direction follows tapIndex, not the place in the vector. Going from 1 to 2 sends the
        // old window left and brings the new one from the right; going from 2 to 1 mirrors that.
        // Equal indexes and a first tab count as forward.
        const bool forward = previous == nullptr || nextTap->tapIndex >= previous->tapIndex;
        if (previous != nullptr)
            TweenTap(inTweeningTweens, previous, centerShowPosition(), forward ? leftSideHidePosition() : rightSideHidePosition(), tweenDuration,
                     hideTweenType, previous->disactiveInHide);
        TweenTap(inTweeningTweens, nextTap, forward ? rightSideHidePosition() : leftSideHidePosition(), centerShowPosition(), tweenDuration,
                 showTweenType, false);
        return;
    }
    if (previous != nullptr && previous->tapWindow) {
        previous->tapWindow->anchoredPosition(leftSideHidePosition());
        if (previous->disactiveInHide) previous->tapWindow->gameObject()->SetActive(false);
    }
    if (RectTransform* window = nextTap->tapWindow.get()) window->anchoredPosition(centerShowPosition());
}

void PromotMoregames::FinishWindowTweening() {
    // The list is moved to a local because completion callbacks erase from inTweeningTweens, which
    // would upset a loop over the member itself.
    auto running = std::move(inTweeningTweens);
    inTweeningTweens.clear();
    for (auto& tween : running)
        if (tween.IsActive()) tween.Complete(true);
}

void PromotMoregames::TweenTap(std::vector<seq::Tweener>& tweenList, const PromotMoregamesTap* tap, const Vector2& initValue, const Vector2& endValue,
                               float duration, tween::Ease tweenType, bool disactiveInComplete) {
    if (tap == nullptr || !tap->tapWindow) return;
    RectTransform* window = tap->tapWindow.get();
    window->anchoredPosition(initValue);
    Ref<RectTransform> target(window);
    // The callback holds references instead of raw pointers, so it can tell when the window or
    // this object has gone by the time the slide ends.
    Ref<PromotMoregames> self(this);
    // The callback has to recognise its own tween, which does not exist yet while the callback is
    // being built. The shared handle is filled by the assignment below and read on completion.
    auto handle = std::make_shared<seq::Tweener>();
    *handle = seq::AnchorPos(window, endValue, duration).SetEase(tweenType).SetUpdate(true).OnComplete([target, self, handle, disactiveInComplete] {
        if (PromotMoregames* owner = self.get()) std::erase_if(owner->inTweeningTweens, [&](const seq::Tweener& t) { return !t.IsActive() || t == *handle; });
        if (disactiveInComplete)
            if (RectTransform* live = target.get()) live->gameObject()->SetActive(false);
    });
    tweenList.push_back(*handle);
}

void PromotMoregames::CaculateScrollContentSize() {
    for (const auto& tap : taps) tap.CaculateScrollContentSize();
}

void PromotMoregames::Close() {
    if (destroyToClose)
        Object::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

}  // namespace Outreach
