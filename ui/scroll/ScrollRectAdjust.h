#pragma once
// Beside a scroll view: asks for more content once the user has held the content pulled past
// its far end for a while, fades the view's scroll bar out after a quiet time, and offers the
// layout arithmetic of scroll contents (content length from an element count, elements per
// line, the scroll position that shows an element, the allowed range of the content position).

#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

class ScrollRectAdjust : public platform::Behaviour {
    PLATFORM_OBJECT(ScrollRectAdjust, platform::Behaviour)
public:
    using Axis = platform::RectTransform::Axis;

    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::RectTransform> scrollRectRectTransform;
    platform::Ref<platform::RectTransform> contentRectTransform;
    bool hasSendEvent = false;
    platform::EventList requestMoreContensEvent;
    bool inOutRangeState = false;
    float minOutRangeDuration = 0.5f;
    float currentOutRangeRangeTime = 0.0f;
    float minOutRangeOffset = 10.0f;
    platform::Vector2 scrollRectSize;
    platform::Vector2 contentSize;
    platform::Vector2 contentSizeOffset;
    platform::Vector2 contentHorizontalPositionRange;
    platform::Vector2 contentVerticalPositionRange;
    platform::Vector2 currentContentPosition;
    platform::Vector2 anchorPositionOffset;
    platform::Vector2 pivotPositionOffset;
    float autoHideFadeTime = 1.0f;
    float autoHideScrollInterval = 5.0f;
    float autoHideScrollIntervalTimeLeft = 0.0f;
    platform::Ref<platform::CanvasGroup> autoHideScrollbarCanvasGroup;

    void InvokeRequestMoreContensEvent();
    // Shows the bar again for another interval (bound to scrolling in scenes).
    void ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft = autoHideScrollInterval; }
    void GetItems();
    bool CheckOutRange();
    void CheckAutoHideScrollBar();

    // Allowed content positions on one axis for a view of size V and a content of size C with
    // the content's anchors and pivot on that axis: (min, max) in `range`.
    static void GetPositionRange(platform::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                 float& pivotPositionOffset, float scrollRectSizeValue, float contentSizeValue,
                                 float contentAnchorMin, float contentAnchorMax, float contentPivot);
    static void GetPositionRange(platform::Vector2& range, platform::RectTransform* scrollRect,
                                 platform::RectTransform* scrollContent, Axis axis);
    // Whether the position is more than maxOffset past the low end (checkMinRange) or the high end.
    static bool CheckAnchorPositionRange(platform::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                         float& pivotPositionOffset, float currentPosition, float maxOffset,
                                         bool checkMinRange, float scrollRectSizeValue, float contentSizeValue,
                                         float contentAnchorMin, float contentAnchorMax, float contentPivot);
    // The one direction the view scrolls in; both or neither is logged (horizontal for both,
    // vertical for neither).
    static Axis GetScrollRectDirectionAxis(platform::ScrollRect* scrollRect);
    static float GetVectorAxisValue(Axis axis, const platform::Vector2& vectorValue) {
        return axis == Axis::Vertical ? vectorValue.y : vectorValue.x;
    }
    static float GetElementSizeValue(Axis axis, platform::LayoutElement* layoutElementPreset);
    static float GetPaddingValue(platform::LayoutGroup* gridLayoutGroup, Axis axis);
    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
        return static_cast<float>(elementCount) * elementSize + static_cast<float>(elementCount - 1) * elementSpace +
               layoutPadding;
    }
    // How many elements fit in a line; 0 when an element and its spacing take no room.
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
    static float GetMinLayoutSize(int elementCount, const platform::Vector2& cellSize, platform::GridLayoutGroup* gridLayoutGroup,
                                  Axis axis, float additionLayoutSize);
    static float CaculateLayoutSize(int elementCount, platform::LayoutGroup* layoutGroup,
                                    platform::LayoutElement* layoutElementPreset, platform::ScrollRect* scrollRect,
                                    float additionLayoutSize);
    static float CaculateLayoutSize(int elementCount, platform::LayoutGroup* layoutGroup,
                                    platform::LayoutElement* layoutElementPreset, Axis axis,
                                    platform::RectTransform* contentRect, float additionLayoutSize,
                                    platform::RectTransform* limitShowAreaRect);
    // The normalised scroll position (0..1) that brings an element into view.
    static float CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount);

    void Reset() override { GetItems(); }
    void Update() override;
};
