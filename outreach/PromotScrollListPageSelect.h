/*
 * Declares a pager that reads drags and moves a scroll view's content, and a dot row that looks at
 * the pager through scrollPageSelect. The pager takes its page count from the records of
 * scrollList, or from SetMaxPage when it has only a view. Its drag fields are filled by the first
 * OnDrag, used by Update and judged by OnEndDrag, so they mean something only within one drag.
 */
#pragma once
// Turns a scroll view into pages that the content snaps to, with quick flicks turning a page;
// and a row of dots, one per page, marking the current one. Everything runs on unscaled time.

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/TextAnchor.h"

namespace platform {
class ScrollRect;
class Image;
class RectTransform;
class Sprite;
}  // namespace platform

namespace Outreach {

class PromotScrollList;

class PromotScrollListPageSelect : public platform::Behaviour, public platform::IDragHandler, public platform::IEndDragHandler {
    PLATFORM_OBJECT(PromotScrollListPageSelect, platform::Behaviour)
public:
    platform::EventList pageChangeEvent;
    platform::Ref<PromotScrollList> scrollList;
    platform::Ref<platform::ScrollRect> _scrollRect;
    // Records per page, used as a divisor; 0 is tolerated and makes each element index map to page
    // 0.
    int pageElementCount = 1;
    int _nowPage = 0;
    int _maxPage = 5;
    // Signed distance between neighbouring pages along the scroll axis: at -100, page 3 lies at
    // -300. Content that moves the negative way for later pages needs a negative value.
    float pageOffset = 100.0f;
    bool dragging = false;
    // True while Update is writing the position, drags included, and false once the content rests
    // on its target.
    bool _inSnapingPosition = false;
    // Above 0 this selects movement at constant speed, in seconds per page; otherwise smoothTime
    // controls an eased one.
    float forceLinerMoveTime = -1.0f;
    float smoothTime = 0.2f;
    // Carried from frame to frame by SmoothDamp, which needs its previous speed to continue
    // smoothly.
    float velocity = 0.0f;
    float moveOffset = 0.0f;
    // With 1, moving the content in the direction of pageOffset goes to later pages; -1 reverses
    // this for drags and flicks.
    int moveOffsetPageDirection = 1;
    int moveOffsetValueDirection = 1;
    float oldPagePosition = 0.0f;
    // A flick must be shorter than this many unscaled seconds and move at least
    // quickPageStepMinOffset units.
    float quickPageStepDuration = 0.25f;
    float quickPageStepMinOffset = 30.0f;
    float nowPointDownTime = 0.0f;
    int oldPage = 0;
    bool inited = false;
    // Content position found by Init, added to values before they are written to the content.
    float initOffset = 0.0f;
    float oldValue = 0.0f;
    float tempTargetValue = 0.0f;
    float _nowValue = 0.0f;

    platform::ScrollRect* scrollRect();
    int nowPage() const { return _nowPage; }
    void nowPage(int value);
    int maxPage() const { return _maxPage; }
    void maxPage(int value);
    bool inSnapingPosition() const { return _inSnapingPosition; }
    void inSnapingPosition(bool value) { _inSnapingPosition = value; }
    float nowValue();
    void nowValue(float value);
    void TriggerPageChangeEvent() { pageChangeEvent.Invoke(); }
    void Init();
    void SetAndClampNowPageIndex(int pageIndex) { SetAndClampNowPageIndex(pageIndex, false); }
    void SetAndClampNowPageIndex(int pageIndex, bool withoutTween);
    void PageStep(int step) { PageStep(step, false); }
    // Steps past either end stop at the first or last page, as the sum is clamped.
    void PageStep(int step, bool withoutTween) { SetAndClampNowPageIndex(nowPage() + step, withoutTween); }
    void FixToPagePosition();
    void CheckAndSetMaxPage();
    void SetMaxPage(int totalCount);
    void SetMaxPage(int totalCount, int countPerPage);
    // Zero-based on both sides: with 4 per page, element 9 is on page 2.
    int GetElementPageIndex(int elementIndex) const { return pageElementCount == 0 ? 0 : elementIndex / pageElementCount; }
    float NowPageValue() const { return pageOffset * static_cast<float>(_nowPage); }
    float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
    int GetPageOffset(float value) const;
    static float GetNearstTargetValue(float current, float target) { return target; }
    float GetMoveOffset();
    static float GetValue(const platform::Vector2& vector, platform::ScrollRect* scrollRect);
    static void SetValue(platform::Vector2& vector, platform::ScrollRect* scrollRect, float value);

    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void Start() override { Init(); }
    void Update() override;

private:
    float ContentPosition();
    void WriteContentPosition(float value);
};

class PromotScrollListPagePoint : public platform::Behaviour {
    PLATFORM_OBJECT(PromotScrollListPagePoint, platform::Behaviour)
public:
    platform::Ref<PromotScrollListPageSelect> scrollPageSelect;
    // When off, the dots follow the page only if something calls FreshPointIndex, for example a
    // listener on the pager's pageChangeEvent.
    bool alwayFreshPointState = false;
    bool spriteChangeState = true;
    bool useNativeSize = true;
    platform::Ref<platform::Sprite> spriteOn;
    platform::Ref<platform::Sprite> spriteOff;
    bool colorChangeState = false;
    platform::Color colorOn = platform::Color::white();
    platform::Color colorOff = platform::Color::white();
    bool setPointPosiiton = true;
    bool alwaySetPointPosition = false;
    // Position of the first dot, overwritten by FreshPositions while setPointPosiiton is on.
    platform::Vector2 pointInitPosition{0.0f, 0.0f};
    platform::Vector2 pointOffset{50.0f, 0.0f};
    platform::TextAnchor positionAlignment = platform::TextAnchor::MiddleCenter;
    platform::Ref<platform::Image> pointPrefab;
    platform::Ref<platform::RectTransform> pointParent;
    // May hold more dots than there are pages; the surplus stays in the list, switched off.
    std::vector<platform::Ref<platform::Image>> pointList;

    void FreshPointIndex() { FreshPointIndex(false); }
    void FreshPointIndex(bool ignorePreState);
    void CheckPointCount(bool ignorePreState);
    void SetPointState(platform::Image* item, bool flag, bool ignorePreState);
    void FreshPositions();
    static void MakePoints(std::vector<platform::Ref<platform::Image>>& list, platform::Image* prefab, platform::RectTransform* parent, int count);

    void Start() override;
    void Update() override;
};

}  // namespace Outreach
