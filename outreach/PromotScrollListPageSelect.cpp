/*
 * Keeps a scroll view's content aligned to pages spaced pageOffset apart, and a row of dots in
 * step with the page index. A drag records its starting page and position, Update derives the
 * current page from the distance moved, and the release may add one page for a flick. With no
 * drag, Update moves the content towards the current page. Page changes made here pass through
 * SetAndClampNowPageIndex and fire pageChangeEvent. The dots read the page index and count from
 * the pager, each frame if their flags ask for it, otherwise when FreshPointIndex is called.
 */
#include "outreach/PromotScrollListPageSelect.h"

#include <algorithm>
#include <cmath>

#include "outreach/PromotDetailFillItem.h"
#include "outreach/PromotScrollList.h"
#include "platform/base/Format.h"
#include "platform/base/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

using namespace platform;

namespace Outreach {

namespace {

// Integer division toward zero; a divisor of 0 gives 0.
int Div(int a, int b) { return b == 0 ? 0 : a / b; }

}  // namespace

// The view of scrollList wins and is copied into _scrollRect whenever the two differ, so a swapped
// view takes effect on the next call. Without a list, _scrollRect is used as it stands and may be
// null.
ScrollRect* PromotScrollListPageSelect::scrollRect() {
    if (PromotScrollList* list = scrollList.get()) {
        if (_scrollRect.get() != list->scrollRect.get()) _scrollRect = list->scrollRect;
    }
    return _scrollRect.get();
}

// The event fires on each assignment, even of the same page, so listeners hear it on every frame
// of a drag. Nothing is clamped here.
void PromotScrollListPageSelect::nowPage(int value) {
    _nowPage = value;
    TriggerPageChangeEvent();
}

void PromotScrollListPageSelect::maxPage(int value) {
    if (value == _maxPage) return;
    // At least one page is kept, so page 0 stays valid for an empty list. The page is clamped
    // again because the count may have dropped: page 4 of 5 becomes page 2 of 3.
    _maxPage = std::max(1, value);
    SetAndClampNowPageIndex(_nowPage);
}

// Horizontal is tested first, here and in SetValue, so a view with both directions on is read and
// written along x alone.
float PromotScrollListPageSelect::GetValue(const Vector2& vector, ScrollRect* view) {
    if (view == nullptr) return 0.0f;
    if (view->horizontal) return vector.x;
    if (view->vertical) return vector.y;
    return 0.0f;
}

void PromotScrollListPageSelect::SetValue(Vector2& vector, ScrollRect* view, float value) {
    if (view == nullptr) return;
    if (view->horizontal)
        vector.x = value;
    else if (view->vertical)
        vector.y = value;
}

float PromotScrollListPageSelect::ContentPosition() {
    ScrollRect* view = scrollRect();
    RectTransform* content = view != nullptr ? view->content.get() : nullptr;
    return content != nullptr ? GetValue(content->anchoredPosition(), view) : 0.0f;
}

void PromotScrollListPageSelect::WriteContentPosition(float value) {
    ScrollRect* view = scrollRect();
    RectTransform* content = view != nullptr ? view->content.get() : nullptr;
    if (content == nullptr) return;
    Vector2 position = content->anchoredPosition();
    SetValue(position, view, value);
    content->anchoredPosition(position);
}

float PromotScrollListPageSelect::nowValue() {
    Init();
    _nowValue = ContentPosition();
    return _nowValue;
}

// The value is relative to initOffset, so 0 puts the content where Init found it.
void PromotScrollListPageSelect::nowValue(float value) {
    Init();
    _nowValue = value;
    WriteContentPosition(value + initOffset);
}

// The body runs once, so the view has to be assigned before the first call; a later one is not
// checked and its offset is not recorded.
void PromotScrollListPageSelect::Init() {
    if (inited) return;
    ScrollRect* view = scrollRect();
    if (view != nullptr) {
        const std::string when = Format::ToString(Time::realtimeSinceStartup());
        // Inertia would carry the content on after release, against the movement Update makes, so
        // it is switched off as well as reported.
        if (view->inertia) {
            view->inertia = false;
            Log::Error(view->gameObject()->name() + "->  ScrollRect.inertia should be false " + when, view->gameObject());
        }
        if (view->movementType == ScrollRect::MovementType::Elastic) {
            view->movementType = ScrollRect::MovementType::Unrestricted;
            Log::Error(view->gameObject()->name() + "->  ScrollRect.movementType can't be Elastic " + when, view->gameObject());
        }
        if (view->horizontal == view->vertical)
            Log::Error(view->gameObject()->name() + "->  Error Scroll Direction Config! ->" + when, view->gameObject());
    }
    // Set before nowValue, which calls Init itself and would otherwise recurse without end.
    inited = true;
    initOffset = ContentPosition();
    nowValue(0.0f);
    TriggerPageChangeEvent();
    CheckAndSetMaxPage();
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
    // The inner max keeps the upper bound from falling below 0, since std::clamp requires ordered
    // bounds. Unless withoutTween is set, only the index changes here and Update moves the content
    // over the next frames.
    nowPage(std::clamp(pageIndex, 0, std::max(0, _maxPage - 1)));
    if (withoutTween) FixToPagePosition();
}

void PromotScrollListPageSelect::FixToPagePosition() { WriteContentPosition(pageOffset * static_cast<float>(_nowPage) + initOffset); }

void PromotScrollListPageSelect::CheckAndSetMaxPage() {
    PromotScrollList* list = scrollList.get();
    // A view without a list keeps its page count, so a count given through SetMaxPage survives the
    // call Update makes each frame.
    if (list == nullptr && scrollRect() != nullptr) return;
    const int last = list != nullptr ? static_cast<int>(list->infos.size()) - 1 : -1;
    // Dividing the last index and adding 1 rounds up: with 4 per page, 8 records give 7 / 4 + 1 =
    // 2 pages and 9 give 8 / 4 + 1 = 3.
    maxPage(Div(last, pageElementCount) + 1);
}

void PromotScrollListPageSelect::SetMaxPage(int totalCount) { maxPage(Div(totalCount - 1, pageElementCount) + 1); }

void PromotScrollListPageSelect::SetMaxPage(int totalCount, int countPerPage) {
    // Stored even when the page count stays the same, because CheckAndSetMaxPage and
    // GetElementPageIndex divide by it too.
    pageElementCount = countPerPage;
    const int pages = Div(totalCount - 1, countPerPage) + 1;
    if (pages != _maxPage) {
        _maxPage = std::max(1, pages);
        SetAndClampNowPageIndex(_nowPage);
    }
}

// Rounds to the nearest page, ties going to the even number in the default rounding mode: with a
// pageOffset of 100, 140 gives 1, and both 150 and 250 give 2.
int PromotScrollListPageSelect::GetPageOffset(float value) const {
    return pageOffset == 0.0f ? 0 : static_cast<int>(std::nearbyint(value / pageOffset));
}

float PromotScrollListPageSelect::GetMoveOffset() { return ContentPosition() - oldPagePosition; }

void PromotScrollListPageSelect::OnDrag(PointerEventData& eventData) {
    // Only the first event of a drag records the start; recording again on later events would keep
    // setting the distance moved back to zero.
    if (dragging || !eventData.dragging) return;
    Init();
    nowValue();
    oldValue = oldPagePosition = _nowValue;
    nowPointDownTime = 0.0f;
    oldPage = _nowPage;
    dragging = true;
}

void PromotScrollListPageSelect::OnEndDrag(PointerEventData&) {
    dragging = false;
    moveOffset = GetMoveOffset();
    // A flick is a short drag that has not changed the page by distance. With a pageOffset of 100,
    // a move of 35 in 0.1 seconds rounds to 0 pages but passes the minimum of 30, and as 100 * 35
    // * 1 is positive it turns one page forward.
    if (_nowPage == oldPage && nowPointDownTime < quickPageStepDuration && std::fabs(moveOffset) >= quickPageStepMinOffset) {
        if (pageOffset * moveOffset * static_cast<float>(moveOffsetPageDirection) > 0.0f)
            SetAndClampNowPageIndex(_nowPage + 1);
        else
            SetAndClampNowPageIndex(_nowPage - 1);
    }
    moveOffset = 0.0f;
    oldValue = pageOffset * static_cast<float>(_nowPage);
}

void PromotScrollListPageSelect::Update() {
    CheckAndSetMaxPage();
    const float dt = Time::unscaledDeltaTime();
    float next = 0.0f;
    if (dragging) {
        nowPointDownTime += dt;
        moveOffset = ContentPosition() - oldPagePosition;
        // Counted from the page at the start of the drag, so frames do not add up: from page 1, a
        // move of 160 at 100 per page gives page 3 however many frames it takes.
        SetAndClampNowPageIndex(oldPage + moveOffsetPageDirection * GetPageOffset(moveOffset));
        next = oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection);
    } else {
        tempTargetValue = pageOffset * static_cast<float>(_nowPage);
        const float current = ContentPosition();
        if (current == tempTargetValue) {
            _inSnapingPosition = false;
            return;
        }
        if (forceLinerMoveTime > 0.0f) {
            // Constant speed of one page per forceLinerMoveTime: 100 units in 0.5 seconds at a
            // frame of 0.02 seconds is a step of 4, so a jump of three pages takes three times as
            // long as one.
            next = Mathf::MoveTowards(current, tempTargetValue, std::fabs(pageOffset) / forceLinerMoveTime * dt);
        } else if (std::fabs(current - tempTargetValue) > 0.1f) {
            next = Mathf::SmoothDamp(current, tempTargetValue, velocity, smoothTime, std::numeric_limits<float>::infinity(), dt);
        } else {
            // SmoothDamp slows down as it nears the target, so the last 0.1 is covered in one
            // step.
            next = tempTargetValue;
        }
    }
    WriteContentPosition(next + initOffset);
    _nowValue = next;
    _inSnapingPosition = true;
}

// --- page dots ---

void PromotScrollListPagePoint::Start() {
    // Builds a template from spriteOn when none is assigned. This comes before FreshPointIndex,
    // which needs the template to make the dots.
    if (!pointPrefab && spriteChangeState && useNativeSize) {
        auto* go = GameObject::Create("pointPrefab");
        go->ReplaceTransform<RectTransform>();
        auto* image = go->AddComponent<Image>();
        image->sprite(spriteOn.get());
        image->SetNativeSize();
        pointPrefab = image;
    }
    if (!pointParent) pointParent = dynamic_cast<RectTransform*>(transform());
    FreshPointIndex(true);
}

void PromotScrollListPagePoint::Update() {
    if (alwayFreshPointState) FreshPointIndex(false);
    if (alwaySetPointPosition) FreshPositions();
}

void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
    PromotScrollListPageSelect* pager = scrollPageSelect.get();
    if (pager == nullptr) return;
    CheckPointCount(ignorePreState);
    bool missing = false;
    for (std::size_t i = 0; i < pointList.size(); ++i) {
        Image* dot = pointList[i].get();
        if (dot == nullptr) {
            missing = true;
            continue;
        }
        SetPointState(dot, static_cast<int>(i) == pager->nowPage(), ignorePreState);
    }
    // A null entry is a dot that no longer exists. The rebuild waits until the loop is over
    // because MakePoints erases such entries, which would shift the list under the index.
    if (missing) CheckPointCount(true);
}

void PromotScrollListPagePoint::CheckPointCount(bool ignorePreState) {
    PromotScrollListPageSelect* pager = scrollPageSelect.get();
    if (pager == nullptr) return;
    const int pages = pager->maxPage() <= 1 ? 0 : pager->maxPage();
    // An unforced call acts only when there are fewer dots than pages, and makes none for a single
    // page; a forced call also switches off a surplus.
    if (ignorePreState || static_cast<int>(pointList.size()) < pages) {
        MakePoints(pointList, pointPrefab.get(), pointParent.get(), pager->maxPage());
        FreshPositions();
    }
}

void PromotScrollListPagePoint::SetPointState(Image* item, bool flag, bool ignorePreState) {
    if (item == nullptr) return;
    if (spriteChangeState) {
        Sprite* wanted = flag ? spriteOn.get() : spriteOff.get();
        if (ignorePreState || item->sprite() != wanted) {
            item->sprite(wanted);
            // The two sprites may differ in size, so the size is taken again after each swap.
            if (useNativeSize) item->SetNativeSize();
        }
    }
    if (colorChangeState) {
        const Color wanted = flag ? colorOn : colorOff;
        if (ignorePreState || item->color() != wanted) item->color(wanted);
    }
}

void PromotScrollListPagePoint::FreshPositions() {
    PromotScrollListPageSelect* pager = scrollPageSelect.get();
    if (pager == nullptr || !setPointPosiiton) return;
    // Finds where the first dot goes so that the row lines up with its anchor; the alignment is
    // read as a number counting three columns to a row. Anchor 4 is row 1, column 1: with 5 pages
    // and an offset of (50, 0), total.x is 200 and the dots run from -100 to 100.
    const Vector2 total = pointOffset * static_cast<float>(pager->maxPage() - 1);
    const int anchor = static_cast<int>(positionAlignment);
    const int row = anchor / 3, column = anchor % 3;
    const float y = row == 0 ? -total.y : row == 1 ? -total.y / 2.0f : 0.0f;
    const float x = column == 0 ? 0.0f : column == 1 ? -total.x / 2.0f : -total.x;
    pointInitPosition = Vector2(x, y);
    for (std::size_t i = 0; i < pointList.size(); ++i)
        if (Image* dot = pointList[i].get())
            if (auto* rect = dynamic_cast<RectTransform*>(dot->transform())) rect->anchoredPosition(pointInitPosition + pointOffset * static_cast<float>(i));
}

// Brings the list to at least count dots by copying the prefab, and keeps those beyond count
// switched off for reuse instead of destroying them.
void PromotScrollListPagePoint::MakePoints(std::vector<Ref<Image>>& list, Image* prefab, RectTransform* parent, int count) {
    std::erase_if(list, [](const Ref<Image>& dot) { return !dot; });
    if (prefab != nullptr && static_cast<int>(list.size()) < count) {
        GameObject* source = prefab->gameObject();
        if (!source->activeSelf()) source->SetActive(true);
        while (static_cast<int>(list.size()) < count) {
            GameObject* copy = Instantiate(source);
            // Without this exit a failed copy would leave the list short and the loop endless.
            if (copy == nullptr) break;
            if (parent != nullptr && copy->transform()->parent() != parent) copy->transform()->SetParent(parent, false);
            copy->transform()->localScale(source->transform()->localScale());
            list.emplace_back(copy->GetComponent<Image>());
        }
    }
    // A template placed under a parent would show as an extra dot, so it is switched off once the
    // copies are made.
    if (prefab != nullptr && prefab->transform()->parent() != nullptr && prefab->gameObject()->activeSelf()) prefab->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < list.size(); ++i) PromotDetailFillItem::SetActive(list[i].get(), static_cast<int>(i) < count);
}

}  // namespace Outreach
