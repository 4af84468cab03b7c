/*
 * Watches how far the content of a scroll view has been pulled and works out lengths and positions
 * for scroll layouts. Update fades the scroll bar, then measures view and content afresh and times
 * how long the content stays beyond its range, so one long pull raises one request for more
 * content. The static functions do the arithmetic without the component's fields: the range check
 * builds on GetPositionRange, and the content length builds on the elements-per-line count. Some
 * of them also write to the layout objects they are given, so they are not pure calculations.
 */
#include "ui/scroll/ScrollRectAdjust.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Format.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

using namespace platform;

namespace {

float On(RectTransform::Axis axis, const Vector2& v) { return ScrollRectAdjust::GetVectorAxisValue(axis, v); }

RectTransform::Axis Across(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Vertical ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
}

std::string RealTimeText() { return Format::ToString(Time::realtimeSinceStartup()); }

// Whole lines of a count, never dividing by nothing.
int LinesFor(int count, int perLine) {
    if (perLine <= 0) return 0;
    // Rounds up, so a partly filled last line counts: 7 elements at 3 per line make 3 lines.
    return static_cast<int>(std::ceil(static_cast<double>(count) / static_cast<double>(perLine)));
}

}  // namespace

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    // Set before the listeners run, because Update tests this flag to keep the event from firing
    // again on each later frame of the same pull.
    hasSendEvent = true;
    requestMoreContensEvent.Invoke();
}

void ScrollRectAdjust::GetItems() {
    if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
    ScrollRect* view = scrollRect.get();
    if (view == nullptr) return;
    // The two rects are filled in as a pair: if either is missing, both are taken from the view
    // and an assigned one is overwritten.
    if (!scrollRectRectTransform || !contentRectTransform) {
        scrollRectRectTransform = view->rectTransform();
        contentRectTransform = view->content;
    }
}

void ScrollRectAdjust::Update() {
    CheckAutoHideScrollBar();
    if (!scrollRect) return;
    if (CheckOutRange()) {
        // Unscaled time keeps the wait the same when the game's time scale is slowed or zero.
        currentOutRangeRangeTime += Time::unscaledDeltaTime();
        // The wait must be exceeded, not just reached. With the default 0.5 and frames of 0.2
        // seconds, the sums are 0.2, 0.4 and 0.6, so the event fires on the third frame.
        if (currentOutRangeRangeTime > minOutRangeDuration && !hasSendEvent) InvokeRequestMoreContensEvent();
    } else {
        // Coming back into range for a single frame rearms the event and starts the wait from
        // zero; time from separate pulls is not added up.
        hasSendEvent = false;
        currentOutRangeRangeTime = 0.0f;
    }
}

void ScrollRectAdjust::CheckAutoHideScrollBar() {
    CanvasGroup* group = autoHideScrollbarCanvasGroup.get();
    // Once the countdown has run out the alpha is no longer written, and with the initial 0 it is
    // not touched until ResetAutoHideTimeLeft starts an interval.
    if (group == nullptr || autoHideScrollIntervalTimeLeft <= 0.0f) return;
    autoHideScrollIntervalTimeLeft -= Time::unscaledDeltaTime();
    const float rest = autoHideScrollIntervalTimeLeft;
    // With the defaults of 5 and 1 the bar stays opaque for four seconds, then fades over the last
    // one: 0.4 seconds left gives alpha 0.4. A fade time of zero is handled apart to avoid
    // dividing by it, and the bar then vanishes at once.
    if (rest > autoHideFadeTime)
        group->alpha(1.0f);
    else if (autoHideFadeTime <= 0.0f)
        group->alpha(0.0f);
    else
        group->alpha(std::max(0.0f, rest / autoHideFadeTime));
}

// Sizes are read again on each call because the content may grow or the view may change. The state
// is cleared before the null check, so missing references count as in range.
bool ScrollRectAdjust::CheckOutRange() {
    ScrollRect* view = scrollRect.get();
    RectTransform* viewRect = scrollRectRectTransform.get();
    RectTransform* content = contentRectTransform.get();
    inOutRangeState = false;
    if (view == nullptr || viewRect == nullptr || content == nullptr) return false;
    scrollRectSize = viewRect->rect().size();
    contentSize = content->rect().size();
    contentSizeOffset = contentSize - scrollRectSize;
    currentContentPosition = content->anchoredPosition();
    float freeMove = 0.0f;
    if (view->horizontal) {
        // Horizontally the far end is the low one, since the content moves left as the user
        // scrolls on. With a view of 300, content of 500, centred anchors and pivot, the range is
        // -100 to 100, and with the default offset of 10 a position below -110 counts as pulled.
        inOutRangeState |= CheckAnchorPositionRange(contentHorizontalPositionRange, freeMove, anchorPositionOffset.x,
                                                    pivotPositionOffset.x, currentContentPosition.x, minOutRangeOffset, true,
                                                    scrollRectSize.x, contentSize.x, content->anchorMin().x,
                                                    content->anchorMax().x, content->pivot().x);
    }
    if (view->vertical) {
        // Vertically the content moves up, so the high end is tested instead. In a view that
        // scrolls both ways, either direction is enough to set the state.
        inOutRangeState |= CheckAnchorPositionRange(contentVerticalPositionRange, freeMove, anchorPositionOffset.y,
                                                    pivotPositionOffset.y, currentContentPosition.y, minOutRangeOffset, false,
                                                    scrollRectSize.y, contentSize.y, content->anchorMin().y,
                                                    content->anchorMax().y, content->pivot().y);
    }
    return inOutRangeState;
}

void ScrollRectAdjust::GetPositionRange(Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                        float& pivotPositionOffset, float scrollRectSizeValue, float contentSizeValue,
                                        float contentAnchorMin, float contentAnchorMax, float contentPivot) {
    // Content no longer than the view has no free travel, so both ends of the range fall on the
    // same position.
    const float free = std::max(0.0f, contentSizeValue - scrollRectSizeValue);
    freeMoveSizeOffset = free;
    range = Vector2(-free * 0.5f, free * 0.5f);
    // The range is first built around the view's centre, then shifted to where the anchored
    // position is measured from. Stretched anchors are blended by the pivot. For a view of 300 and
    // content of 500 with anchors and pivot at 1, the free length is 200, the anchor shift -150
    // and the pivot shift 250, so -100 to 100 becomes 0 to 200.
    anchorPositionOffset =
        ((0.5f - contentAnchorMax) * contentPivot + (0.5f - contentAnchorMin) * (1.0f - contentPivot)) * scrollRectSizeValue;
    pivotPositionOffset = (contentPivot - 0.5f) * contentSizeValue;
    range.x += anchorPositionOffset + pivotPositionOffset;
    range.y += anchorPositionOffset + pivotPositionOffset;
}

void ScrollRectAdjust::GetPositionRange(Vector2& range, RectTransform* scrollRect, RectTransform* scrollContent, Axis axis) {
    range = Vector2::zero();
    // A missing rect leaves the range at zero, which a caller cannot tell from content fixed at
    // position 0.
    if (scrollRect == nullptr || scrollContent == nullptr) return;
    float free = 0.0f, anchor = 0.0f, pivot = 0.0f;
    GetPositionRange(range, free, anchor, pivot, On(axis, scrollRect->rect().size()), On(axis, scrollContent->rect().size()),
                     On(axis, scrollContent->anchorMin()), On(axis, scrollContent->anchorMax()), On(axis, scrollContent->pivot()));
}

bool ScrollRectAdjust::CheckAnchorPositionRange(Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                                float& pivotPositionOffset, float currentPosition, float maxOffset,
                                                bool checkMinRange, float scrollRectSizeValue, float contentSizeValue,
                                                float contentAnchorMin, float contentAnchorMax, float contentPivot) {
    GetPositionRange(range, freeMoveSizeOffset, anchorPositionOffset, pivotPositionOffset, scrollRectSizeValue,
                     contentSizeValue, contentAnchorMin, contentAnchorMax, contentPivot);
    // The comparison is strict: with a high end of 200 and an offset of 10, position 210 is still
    // in range and 211 is not. The range and shifts are written to the outputs whatever the
    // result.
    return checkMinRange ? maxOffset < range.x - currentPosition : maxOffset < currentPosition - range.y;
}

ScrollRectAdjust::Axis ScrollRectAdjust::GetScrollRectDirectionAxis(ScrollRect* scrollRect) {
    // A null view counts as vertical and is not logged.
    if (scrollRect == nullptr) return Axis::Vertical;
    if (scrollRect->horizontal && !scrollRect->vertical) return Axis::Horizontal;
    if (scrollRect->vertical && !scrollRect->horizontal) return Axis::Vertical;
    Log::Error(scrollRect->gameObject()->name() + "-> Unknow scroll Direction " + RealTimeText(), scrollRect->gameObject());
    return scrollRect->horizontal ? Axis::Horizontal : Axis::Vertical;
}

float ScrollRectAdjust::GetElementSizeValue(Axis axis, LayoutElement* layoutElementPreset) {
    if (layoutElementPreset == nullptr) return 0.0f;
    // Uses the declared minimum size, not the current rect of the element.
    return axis == Axis::Horizontal ? layoutElementPreset->minWidth() : layoutElementPreset->minHeight();
}

float ScrollRectAdjust::GetPaddingValue(LayoutGroup* gridLayoutGroup, Axis axis) {
    if (gridLayoutGroup == nullptr) return 0.0f;
    const RectOffset& p = gridLayoutGroup->padding();
    return static_cast<float>(axis == Axis::Vertical ? p.top + p.bottom : p.left + p.right);
}

int ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
    const float step = elementSize + elementSpace;
    if (!(step > 0.0f)) return 0;
    // A line of n elements has only n - 1 gaps, so one spacing is added to the room before
    // dividing. With a length of 320, elements of 100 and spacing of 10, 330 / 110 gives 3;
    // without the addition the third would be lost.
    const double fit = std::floor((static_cast<double>(layoutSize) - layoutPadding + elementSpace) / step);
    if (!(fit > 0.0)) return 0;
    // Limited before the cast, because converting a double beyond the range of int is undefined.
    return fit >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(fit);
}

float ScrollRectAdjust::GetMinLayoutSize(int elementCount, const Vector2& cellSize, GridLayoutGroup* gridLayoutGroup, Axis axis,
                                         float additionLayoutSize) {
    if (gridLayoutGroup == nullptr) return 0.0f;
    // The cell size is stored in the grid itself, so asking for the length also changes how the
    // grid lays out its children.
    gridLayoutGroup->cellSize(cellSize);
    const Axis across = Across(axis);
    // The count per line depends on the grid's present size across the scroll axis, so that size
    // must already be settled when this is called.
    const Vector2 gridSize = gridLayoutGroup->rectTransform()->rect().size();
    // A grid narrower than one cell still holds one element per line.
    const int perLine = std::max(1, GetMaxElementCount(On(across, gridSize), On(across, cellSize),
                                                       On(across, gridLayoutGroup->spacing()),
                                                       GetPaddingValue(gridLayoutGroup, across)));
    const int lines = LinesFor(elementCount, perLine);
    // Seven elements at 3 per line take 3 lines; cells of 100 and spacing of 10 then give 300 +
    // 20, plus padding and the additional size.
    return GetPaddingValue(gridLayoutGroup, axis) + additionLayoutSize + On(axis, cellSize) * static_cast<float>(lines) +
           On(axis, gridLayoutGroup->spacing()) * static_cast<float>(lines - 1);
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, LayoutGroup* layoutGroup, LayoutElement* layoutElementPreset,
                                           ScrollRect* scrollRect, float additionLayoutSize) {
    if (scrollRect == nullptr || scrollRect->horizontal == scrollRect->vertical) {
        // Called only for the error it logs. A view that scrolls both ways or neither has no
        // single length to compute, so the content keeps its size and the result is 0.
        if (scrollRect != nullptr) GetScrollRectDirectionAxis(scrollRect);
        return 0.0f;
    }
    return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, GetScrollRectDirectionAxis(scrollRect),
                              scrollRect->content.get(), additionLayoutSize, scrollRect->rectTransform());
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, LayoutGroup* layoutGroup, LayoutElement* layoutElementPreset,
                                           Axis axis, RectTransform* contentRect, float additionLayoutSize,
                                           RectTransform* limitShowAreaRect) {
    if (layoutGroup == nullptr) {
        Log::Error("target layoutGroup is null.  " + RealTimeText());
        return 0.0f;
    }
    float length = 0.0f;
    if (auto* grid = dynamic_cast<GridLayoutGroup*>(layoutGroup)) {
        // A grid can fall back on its own cell size when no preset is given; the other layout
        // groups need the preset.
        const Vector2 cell = layoutElementPreset != nullptr
                                 ? Vector2(layoutElementPreset->minWidth(), layoutElementPreset->minHeight())
                                 : grid->cellSize();
        length = GetMinLayoutSize(elementCount, cell, grid, axis, additionLayoutSize);
    } else {
        if (layoutElementPreset == nullptr) {
            Log::Error("target layoutElementPreset is null.  " + RealTimeText());
            return 0.0f;
        }
        auto* linear = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(layoutGroup);
        const float spacing = linear != nullptr ? linear->spacing() : 0.0f;
        // Five elements of 80 with spacing of 10 and total padding of 20 give 20 + 400 + 40 = 460.
        // A group that is not a horizontal or vertical one is counted without spacing.
        length = GetPaddingValue(layoutGroup, axis) + additionLayoutSize +
                 GetElementSizeValue(axis, layoutElementPreset) * static_cast<float>(elementCount) +
                 spacing * static_cast<float>(elementCount - 1);
    }
    // Keeps the content at least as long as the visible area: 460 in an area of 600 becomes 600.
    if (limitShowAreaRect != nullptr) length = std::max(length, On(axis, limitShowAreaRect->rect().size()));
    // Without a content rect the length is only computed and nothing is resized.
    if (contentRect != nullptr) contentRect->SetSizeWithCurrentAnchors(axis, length);
    return length;
}

float ScrollRectAdjust::CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount) {
    const int lines = LinesFor(totalElementCount, singleLineElementCount);
    if (lines <= 0) return 0.0f;
    // Lines are counted from 1 here, so the last one gives exactly 1. Those numbered below half
    // the line count step back by one to lean towards the start. With 10 elements at 2 per line
    // there are 5 lines: element 0 gives 0, element 2 gives 2 / 5 = 0.4, and element 9 gives 1.
    int line = LinesFor(elementIndex + 1, singleLineElementCount);
    if (line < lines / 2) line -= 1;
    return std::clamp(static_cast<float>(line) / static_cast<float>(lines), 0.0f, 1.0f);
}
