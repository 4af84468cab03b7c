/*
 * Shows a list of games as item views inside a scroll area. `infos` holds the games and `items`
 * the views, matched by index; views are copied from a prefab, reused and hidden when surplus.
 * SetInfos and AddInfos change the games, FillInfos binds them to views, and UpdateScrollSizeState
 * then switches the state flags and computes the content size from the layout settings. The two
 * derived lists get their games from OutreachManagers and keep the request so that no second one
 * starts while it runs: one replaces its games, the other appends page after page.
 */
#include "outreach/PromotScrollList.h"

#include <cmath>

#include "outreach/OutreachManagers.h"
#include "outreach/PromotDebug.h"
#include "outreach/PromotDetailFillItem.h"
#include "platform/base/Format.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/SeqTween.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

using namespace platform;

namespace Outreach {

namespace {

bool Running(const GetGameInfoRequestRef& request) { return request && request->InRequesting(); }

}  // namespace

// When the view scrolls both ways, the vertical bar is used. The result can be null, and callers
// test for it.
Scrollbar* PromotScrollList::scrollbar() const {
    ScrollRect* view = scrollRect.get();
    if (view == nullptr) return nullptr;
    return view->vertical ? view->verticalScrollbar() : view->horizontalScrollbar();
}

// An assigned scroll rect is kept. The item parent is taken to be the first child of the content,
// and the layout group is looked up on that child; content without children leaves both references
// as they were.
void PromotScrollList::Reset() {
    if (!scrollRect) scrollRect = gameObject()->GetComponentInChildren<ScrollRect>(true);
    if (ScrollRect* view = scrollRect.get(); view != nullptr && view->content && view->content->childCount() > 0) {
        itemParent = dynamic_cast<RectTransform*>(view->content->GetChild(0));
        if (itemParent) layoutGroup = itemParent->gameObject()->GetComponent<LayoutGroup>();
    }
}

void PromotScrollList::Init() {
    FillInfos(0, -1);
    UpdateScrollSizeState();
}

void PromotScrollList::SetInfos(const PromotGameList* list) {
    infos.clear();
    AddInfos(list);
}

void PromotScrollList::AddInfos(const PromotGameList* list) {
    if (list == nullptr || list->empty()) {
        // A null or empty page is the sign that there is nothing more to load.
        hasLoadAllContent = true;
    } else {
        const int start = static_cast<int>(infos.size());
        std::size_t take = list->size();
        // With a limit of 10, 8 games held and 5 arriving, only 2 are taken and the list counts as
        // complete. Reaching exactly 10 does not set the flag; the next page then adds none and
        // sets it. A limit of 0 or less means no limit.
        if (maxCountLimit > 0 && infos.size() + list->size() > static_cast<std::size_t>(maxCountLimit)) {
            take = static_cast<std::size_t>(std::max(0, maxCountLimit - start));
            hasLoadAllContent = true;
        }
        infos.insert(infos.end(), list->begin(), list->begin() + static_cast<std::ptrdiff_t>(take));
        // Only the new tail is bound, so views already filled are not bound again and don't report
        // their impressions twice.
        FillInfos(start, -1);
    }
    UpdateScrollSizeState();
}

void PromotScrollList::MakeItems(std::vector<Ref<PromotDetailFillItem>>& list, PromotDetailFillItem* prefab, int count) {
    // Dead references go first, because the size of the list decides how many copies are made.
    std::erase_if(list, [](const Ref<PromotDetailFillItem>& item) { return !item; });
    if (prefab != nullptr && static_cast<int>(list.size()) < count) {
        GameObject* source = prefab->gameObject();
        if (!source->activeSelf()) source->SetActive(true);
        while (static_cast<int>(list.size()) < count) {
            GameObject* copy = Instantiate(source);
            if (copy == nullptr) break;
            list.emplace_back(copy->GetComponent<PromotDetailFillItem>());
        }
    }
    // A prefab with a parent is itself part of a hierarchy and would show up as an extra item, so
    // it is hidden once the copying is done.
    if (prefab != nullptr && prefab->transform()->parent() != nullptr && prefab->gameObject()->activeSelf()) prefab->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < list.size(); ++i) PromotDetailFillItem::SetActive(list[i].get(), static_cast<int>(i) < count);
}

void PromotScrollList::FillInfos(int startIndex, int endIndex) {
    MakeItems(items, itemPrefab.get(), static_cast<int>(infos.size()));
    // There can be fewer views than games, when no prefab is set or copying stopped early; the
    // smaller count keeps the index valid in both lists.
    const int count = static_cast<int>(std::min(infos.size(), items.size()));
    const Vector3 scale = itemPrefab ? itemPrefab->transform()->localScale() : Vector3::one();
    // `endIndex` is inclusive and a negative one means up to the end: start 20 with 25 games and
    // -1 covers 20 to 24, and 24 is the one flagged as last.
    auto inRange = [&](int i) { return i < count && (endIndex < 0 || i <= endIndex); };
    for (int i = startIndex; inRange(i); ++i) {
        PromotDetailFillItem* view = items[static_cast<std::size_t>(i)].get();
        if (view == nullptr) continue;
        if (itemParent && view->transform()->parent() != itemParent.get()) view->transform()->SetParent(itemParent.get(), false);
        view->transform()->localScale(scale);
        view->FillInfo(infos[static_cast<std::size_t>(i)]);
    }
    // The impressions of one fill leave together, with the last of them.
    for (int i = startIndex; inRange(i); ++i)
        if (PromotDetailFillItem* view = items[static_cast<std::size_t>(i)].get()) view->SendDisplayedPromotEvent(i == count - 1 || i == endIndex);
}

void PromotScrollList::UpdateScrollSizeState() {
    const bool hasItems = !items.empty();
    const bool running = Running(request);
    PromotDetailFillItem::SetActive(emptyItemFlags, !hasItems);
    PromotDetailFillItem::SetActive(hasItemsFlags, hasItems);
    // Loading and drag-to-load exclude each other: both need items and an unfinished list, and the
    // running request decides between them.
    PromotDetailFillItem::SetActive(loadingMoreContentFlags, hasItems && running && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(dragToLoadMoreContentFlags, hasItems && !running && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(hasLoadAllContentFlags, hasLoadAllContent);
    CaculateScrollContentSize();
    // The measurement is repeated half a second later because it reads live rectangles, which may
    // have changed by then. The coroutine is started only while the object is active in the
    // hierarchy.
    if (gameObject()->activeInHierarchy()) StartCoroutine(RemeasureLater());
}

Routine PromotScrollList::RemeasureLater() {
    co_await WaitForSecondsRealtime(0.5f);
    CaculateScrollContentSize();
}

float PromotScrollList::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
    // There is one gap fewer than elements: 3 elements of 90 with a space of 10 and padding of 20
    // need 270 + 20 + 20 = 310.
    return static_cast<float>(elementCount) * elementSize + static_cast<float>(elementCount - 1) * elementSpace + layoutPadding;
}

int PromotScrollList::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
    // The inverse of GetMinLayoutSize. One space is added because the last element has no gap
    // behind it: a size of 320 with the same values gives (320 - 20 + 10) / 100 = 3.1, so 3
    // elements fit.
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / (elementSize + elementSpace)));
}

float PromotScrollList::CaculateAdditionLayoutSize(RectTransform::Axis axis) {
    float total = 0.0f;
    for (std::size_t i = 0; i < additionElements.size(); ++i) {
        LayoutElement* element = additionElements[i].get();
        if (element == nullptr) {
            PromotDebug::LogError(gameObject()->name() + " additionElements[" + std::to_string(i) + "] is null!", this);
            continue;
        }
        // Hidden extras take no room. The test looks at the element's own switch, not at its
        // parents.
        if (!element->gameObject()->activeSelf()) continue;
        auto* rect = dynamic_cast<RectTransform*>(element->transform());
        if (rect == nullptr) continue;
        total += axis == RectTransform::Axis::Horizontal ? rect->rect().width : rect->rect().height;
    }
    return total;
}

// The size is calculated from the number of games and the minimum size on the prefab's
// LayoutElement, not from the views themselves. Without a scroll rect, a layout group or that
// element, the content keeps its size.
void PromotScrollList::CaculateScrollContentSize() {
    if (itemPrefab && !layoutElementPreset) layoutElementPreset = itemPrefab->gameObject()->GetComponent<LayoutElement>();
    ScrollRect* view = scrollRect.get();
    LayoutGroup* group = layoutGroup.get();
    LayoutElement* element = layoutElementPreset.get();
    if (view == nullptr || group == nullptr || element == nullptr) return;
    auto* viewRect = dynamic_cast<RectTransform*>(view->transform());
    const Vector2 area = viewRect != nullptr ? viewRect->rect().size() : Vector2();
    const int n = static_cast<int>(infos.size());
    const RectOffset& pad = group->padding();
    using Axis = RectTransform::Axis;
    Axis axis = Axis::Horizontal;
    float size = 0.0f;
    std::string kind;
    float spacingUsed = 0.0f;
    if (auto* horizontal = dynamic_cast<HorizontalLayoutGroup*>(group)) {
        kind = "Horizontal";
        spacingUsed = horizontal->spacing();
        size = CaculateAdditionLayoutSize(Axis::Horizontal) + GetMinLayoutSize(n, element->minWidth(), spacingUsed, static_cast<float>(pad.horizontal()));
        // With the limit on, the content never gets smaller than the visible area, even for a few
        // items.
        if (limitMinShowAreaSize && size < area.x) size = area.x;
    } else if (auto* vertical = dynamic_cast<VerticalLayoutGroup*>(group)) {
        kind = "Vertical";
        spacingUsed = vertical->spacing();
        size = CaculateAdditionLayoutSize(Axis::Vertical) + GetMinLayoutSize(n, element->minHeight(), spacingUsed, static_cast<float>(pad.vertical()));
        if (limitMinShowAreaSize && size < area.y) size = area.y;
        axis = Axis::Vertical;
    } else if (auto* grid = dynamic_cast<GridLayoutGroup*>(group)) {
        // A grid grows along the scroll direction, so exactly one direction must be enabled;
        // otherwise there is no axis to size.
        if (view->horizontal == view->vertical) return;
        kind = "Grid";
        // The grid's cells get the same size the calculation uses, so the computed length and the
        // real layout agree.
        grid->cellSize(Vector2(element->minWidth(), element->minHeight()));
        const Vector2 itemArea = itemParent ? itemParent->rect().size() : Vector2();
        const Vector2 spacing = grid->spacing();
        if (view->horizontal) {
            // At least one row is assumed, which also keeps the division below from dividing by
            // zero when the area is lower than a cell.
            const int rows = std::max(1, GetMaxElementCount(itemArea.y, element->minHeight(), spacing.y, static_cast<float>(pad.vertical())));
            // Rounds up, so a partly filled column still gets its room: 7 games in 2 rows need (7
            // + 1) / 2 = 4 columns.
            const int columns = (n + rows - 1) / rows;
            size = CaculateAdditionLayoutSize(Axis::Horizontal) + GetMinLayoutSize(columns, element->minWidth(), spacing.x, static_cast<float>(pad.horizontal()));
            if (limitMinShowAreaSize && size < area.x) size = area.x;
            spacingUsed = spacing.x;
        } else {
            const int perRow = std::max(1, GetMaxElementCount(itemArea.x, element->minWidth(), spacing.x, static_cast<float>(pad.horizontal())));
            const int rows = (n + perRow - 1) / perRow;
            size = CaculateAdditionLayoutSize(Axis::Vertical) + GetMinLayoutSize(rows, element->minHeight(), spacing.y, static_cast<float>(pad.vertical()));
            if (limitMinShowAreaSize && size < area.y) size = area.y;
            axis = Axis::Vertical;
            spacingUsed = spacing.y;
        }
    } else {
        return;
    }
    SetSizeWithCurrentAnchors(axis, size);
    if (showDebugLog)
        PromotDebug::Log(kind + " count:" + std::to_string(n) + " area:" + Format::ToString(area.x) + "x" + Format::ToString(area.y) +
                         " size:" + Format::ToString(size) + " spacing:" + Format::ToString(spacingUsed));
}

void PromotScrollList::SetSizeWithCurrentAnchors(RectTransform::Axis axis, float size) {
    ScrollRect* view = scrollRect.get();
    RectTransform* content = view != nullptr ? view->content.get() : nullptr;
    if (content == nullptr) return;
    content->SetSizeWithCurrentAnchors(axis, size);
    RectTransform* parent = itemParent.get();
    // A separate item parent is anchored to the corners of the content so that it follows the new
    // size. When the parent is the content itself, this must be skipped, or it would undo the size
    // just set.
    if (parent != nullptr && parent != content) {
        parent->anchorMin(Vector2(0.0f, 0.0f));
        parent->anchorMax(Vector2(1.0f, 1.0f));
        parent->pivot(Vector2(0.5f, 0.5f));
        parent->offsetMin(Vector2(0.0f, 0.0f));
        parent->offsetMax(Vector2(1.0f, 1.0f));
    }
}

// The bar's value can run either way: with OneToZero the start of the list is at 1 and the end at
// 0.
void PromotScrollList::ScrollToStart() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1.0f : 0.0f); }

void PromotScrollList::ScrollToEnd() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0.0f : 1.0f); }

void PromotScrollList::ScrollPageOffset(int pageStep) {
    Scrollbar* bar = scrollbar();
    if (bar == nullptr) return;
    const float s = bar->size();
    const float step = scrollbarValueType == ScrollbarValueType::OneToZero ? -static_cast<float>(pageStep) : static_cast<float>(pageStep);
    // The bar's size is the visible share of the content, while its value covers only the hidden
    // rest, so one page is s / (1 - s). At size 0.25 a page moves the value by 0.25 / 0.75, about
    // 0.33, and three steps reach the end. At size 1 nothing is hidden and the step is 0.
    const float target = std::clamp(bar->value() + (s < 1.0f ? s / (1.0f - s) : 0.0f) * step, 0.0f, 1.0f);
    ScrollToPosition(target);
}

void PromotScrollList::ScrollToPosition(float scrollbarValue) {
    Scrollbar* bar = scrollbar();
    if (bar == nullptr) return;
    // The tween runs for half a second and may outlast the bar, so each step asks the Ref for a
    // live one.
    Ref<Scrollbar> target(bar);
    seq::Float(bar->value(), scrollbarValue, 0.5f, [target](float v) {
        if (Scrollbar* live = target.get()) live->value(v);
    }).SetUpdate(true);
}

void PromotScrollList_PromotGames::Init() {
    // The base call binds the games already held, so the list has its views and flags before the
    // answer arrives.
    PromotScrollList::Init();
    if (Running(request)) {
        PromotDebug::Log("In Requesting");
        return;
    }
    OutreachManagers* manager = OutreachManagers::Instance();
    if (manager == nullptr) return;
    Ref<PromotScrollList> self(this);
    request = manager->GetPromotGameInfos(gameObject(), [self](const PromotGameList* games) {
        // This answer is the whole list, so it replaces the games instead of adding to them.
        // Nothing happens if the list no longer exists.
        if (PromotScrollList* list = self.get()) list->SetInfos(games);
    });
}

void PromotScrollList_UnPromotGames::Init() {
    PromotScrollList::Init();
    if (Running(request)) {
        PromotDebug::Log("In Requesting");
        return;
    }
    OutreachManagers* manager = OutreachManagers::Instance();
    if (manager == nullptr) return;
    // Pages are appended by AddInfos, so the old games must go before the first page is requested,
    // or they would stay in front of it.
    infos.clear();
    Ref<PromotScrollList> self(this);
    request = manager->GetUnPromotGameInfos(gameObject(), [self](const PromotGameList* games) {
        if (PromotScrollList* list = self.get()) list->AddInfos(games);
    }, 0);
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
    if (!hasLoadAllContent) {
        if (Running(request)) {
            PromotDebug::Log("In Requesting");
        } else if (OutreachManagers* manager = OutreachManagers::Instance()) {
            Ref<PromotScrollList> self(this);
            request = manager->GetUnPromotGameInfos(gameObject(), [self](const PromotGameList* games) {
                if (PromotScrollList* list = self.get()) list->AddInfos(games);
            }, static_cast<int>(infos.size()));
        }
    }
    // Runs after `request` is assigned, so the loading flag can reflect the request just started.
    UpdateScrollSizeState();
}

}  // namespace Outreach
