/*
 * Steps a pager or a scroll view on its own while nobody touches the screen.
 * CheckPageSelectOrScrollItemInfo finds what to move and how far one step goes; CheckTimeValues
 * counts down and calls TriggerAutoAction when the wait is over. CheckTimeValues subtracts one
 * frame's time, so it has to be called once per frame. The page and scroll steps share
 * moveDirection, which is 1 or -1 and turns round at an end in Yoyo mode.
 */
#include "ui/scroll/EmptyTouchAutoActionDeal.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/device/Input.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "ui/scroll/ScrollRectAdjust.h"

using namespace platform;

namespace {
// Clamped first, because converting a float beyond the range of int is undefined. The fraction is
// cut towards zero: 104.7 gives 104.
int WholePart(float v) { return static_cast<int>(std::trunc(std::clamp(v, -2.0e9f, 2.0e9f))); }
}  // namespace

// Away from mobile platforms the first two mouse buttons stand in for touches, giving 0 to 2.
int EmptyTouchAutoActionDeal::currentScreenTouchCount() {
    if (Application::isMobilePlatform()) return Input::touchCount();
    return (Input::GetMouseButton(0) ? 1 : 0) + (Input::GetMouseButton(1) ? 1 : 0);
}

float EmptyTouchAutoActionDeal::deltaTime() const { return ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime(); }

IPageStepper* EmptyTouchAutoActionDeal::pageStepper() const { return dynamic_cast<IPageStepper*>(pageSelect.get()); }

// A pager wins: the search ends at the first one and the scroll view is not looked up. Otherwise
// one step is an entry plus its spacing, and in a linear layout the first child speaks for all:
// minimum height 90 with spacing 10 gives 100. Empty linear content leaves elementOffset as it
// was.
void EmptyTouchAutoActionDeal::CheckPageSelectOrScrollItemInfo() {
    for (Component* c : gameObject()->GetComponentsInChildren<Component>(true)) {
        if (dynamic_cast<IPageStepper*>(c) != nullptr) {
            pageSelect = c;
            return;
        }
    }
    ScrollRect* view = gameObject()->GetComponentInChildren<ScrollRect>(true);
    scrollRect = view;
    if (view == nullptr) return;
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(view);
    RectTransform* content = view->content.get();
    if (content == nullptr) return;
    const bool vertical = scrollAxis == RectTransform::Axis::Vertical;
    if (auto* grid = content->gameObject()->GetComponent<GridLayoutGroup>()) {
        const Vector2 step = grid->cellSize() + grid->spacing();
        elementOffset = WholePart(vertical ? step.y : step.x);
    } else if (auto* linear = content->gameObject()->GetComponent<HorizontalOrVerticalLayoutGroup>()) {
        if (content->childCount() == 0) return;
        Transform* first = content->GetChild(0);
        float size = 0.0f;
        if (auto* element = first->gameObject()->GetComponent<LayoutElement>())
            size = vertical ? element->minHeight() : element->minWidth();
        else if (auto* rect = RectTransform::Of(first))
            size = vertical ? rect->rect().height : rect->rect().width;
        elementOffset = WholePart(linear->spacing() + size);
    }
}

void EmptyTouchAutoActionDeal::Start() {
    detectTouchDelayLeft = detectTouchDelay;
    nextActionTimeLeft = WaitAfterTouch();
}

void EmptyTouchAutoActionDeal::CheckTimeValues() {
    const float dt = deltaTime();
    if (detectTouchDelayLeft > 0.0f) detectTouchDelayLeft -= dt;
    if (currentScreenTouchCount() == 0) {
        nextActionTimeLeft -= dt;
        if (nextActionTimeLeft < 0.0f) TriggerAutoAction();
    } else {
        // Renewed on every touched frame, so the wait really starts at release.
        nextActionTimeLeft = WaitAfterTouch();
    }
    FreshTestInfo();
}

// The countdown is renewed first because the scroll step limits its tween to nextActionTimeLeft,
// which is below zero when CheckTimeValues calls this.
void EmptyTouchAutoActionDeal::TriggerAutoAction() {
    nextActionTimeLeft = actionIntervalAfterPreAction;
    CheckTriggePageStepAction();
    CheckTriggerScrollRectScrollContent();
    addtionActionAfterAutoAction.Invoke();
}

// Pages count from 0. With 5 pages and direction 1, page 4 is the end: Yoyo turns round and steps
// by -1, any other mode jumps to page 0. Going backwards, page 0 jumps to page 4.
void EmptyTouchAutoActionDeal::CheckTriggePageStepAction() {
    IPageStepper* pages = pageStepper();
    if (pages == nullptr) return;
    const int d = moveDirection;
    const bool atEnd = (d == 1 && pages->nowPage() >= pages->maxPage() - 1) || (d == -1 && pages->nowPage() <= 0);
    if (!atEnd) {
        pages->PageStep(d);
        return;
    }
    if (moveLoopType == LoopType::Yoyo) {
        moveDirection = -d;
        pages->PageStep(-d);
    } else {
        pages->SetAndClampNowPageIndex(pages->nowPage() != 0 ? 0 : pages->maxPage() - 1);
    }
}

void EmptyTouchAutoActionDeal::CaculateScrollRectContentPositionRange() {
    ScrollRect* view = scrollRect.get();
    if (view == nullptr) return;
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(view);
    ScrollRectAdjust::GetPositionRange(contentPositionRange, view->rectTransform(), view->content.get(), scrollAxis);
}

void EmptyTouchAutoActionDeal::CheckTriggerScrollRectScrollContent() {
    ScrollRect* view = scrollRect.get();
    if (view == nullptr) return;
    // A zero range counts as not measured yet, so without alwayCaculatePositionRange a nonzero
    // range is measured once and kept.
    if (alwayCaculatePositionRange || contentPositionRange == Vector2::zero()) CaculateScrollRectContentPositionRange();
    // Finishes the previous step, so that the position read below is where that step ends and not
    // a point on the way.
    if (preTweener) preTweener.Complete();
    preTweener.Reset();
    RectTransform* content = view->content.get();
    if (content == nullptr) return;
    const bool vertical = scrollAxis == RectTransform::Axis::Vertical;
    const float p = vertical ? content->anchoredPosition().y : content->anchoredPosition().x;
    const float lo = contentPositionRange.x;
    const float hi = contentPositionRange.y;
    const int d = moveDirection;
    const bool atEnd = (d == -1 && p <= lo) || (d == 1 && p >= hi);
    const float step = static_cast<float>(elementOffset);
    float target;
    // With a range of 0 to 250 and a step of 100, direction 1 goes 100, 200, then 250 after
    // clamping. From there Yoyo turns back to 150, while the other mode jumps to 0.
    if (!atEnd) {
        target = p + static_cast<float>(d) * step;
    } else if (moveLoopType == LoopType::Yoyo) {
        moveDirection = -d;
        target = p - static_cast<float>(d) * step;
    } else {
        target = p <= lo ? hi : lo;
    }
    // std::clamp needs its bounds in order, hence the min and max.
    target = std::clamp(target, std::min(lo, hi), std::max(lo, hi));
    // Never longer than the wait for the next action, so the step can end before another starts.
    const float seconds = std::min(scrollContentTweenDuration, nextActionTimeLeft);
    preTweener = vertical ? seq::AnchorPosY(content, target, seconds, false) : seq::AnchorPosX(content, target, seconds, false);
    // Puts the tween on the same clock as the countdown, scaled or unscaled.
    preTweener.SetUpdate(ignoreTimeScale);
}

void EmptyTouchAutoActionDeal::FreshTestInfo() {
    Text* text = testInfo.get();
    if (text == nullptr) return;
    text->text(Format::Composite("{0} -> TouchDelay {1} -> DelayLeft {2:f1} -> AfterPointUp {3}", gameObject()->name(),
                                 detectTouchDelay, detectTouchDelayLeft, actionIntervalAfterPointUp) +
               "\n" +
               Format::Composite("-> actionInterval {0} -> nextTimeLeft {1:f1}, Count1 {2}", actionIntervalAfterPreAction,
                                 nextActionTimeLeft, currentScreenTouchCount()));
}
