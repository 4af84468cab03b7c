/*
 * Checks the size of a scroll list's content, how it takes in records, and how paging and page
 * dots follow it. A list is built around one layout group and one entry template, whose minimum
 * size and the group's spacing and padding give the expected numbers. The pager derives its page
 * count from the list's records, and the dots derive theirs from the pager. After the records
 * change, several tests therefore call the pager, and then the dots, by hand in that order.
 */
#include <gtest/gtest.h>

#include "OutreachFixture.h"
#include "outreach/PromotDetailFillItem.h"
#include "outreach/PromotScrollList.h"
#include "outreach/PromotScrollListPageSelect.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/runtime/Time.h"

using namespace Outreach;
using namespace outreachtest;
using platform::RectTransform;
using platform::Vector2;

namespace {

class ScrollListTest : public OutreachFixture {
protected:
    // A scroll view with its content and an item parent carrying a layout group of type G.
    template <class G>
    PromotScrollList* List(bool horizontal) {
        auto* view = RectTransform::Create("View");
        view->sizeDelta(Vector2(1000.0f, 600.0f));
        auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        auto* content = RectTransform::Create("Content", view);
        content->sizeDelta(Vector2(1000.0f, 600.0f));
        scroll->content = content;
        auto* items = RectTransform::Create("Items", content);
        items->sizeDelta(Vector2(1000.0f, 600.0f));
        group = items->gameObject()->AddComponent<G>();
        // The template lives among the items it is copied for, so the list has to hide it or it
        // would show as an extra entry. Its minimum size, 200 by 100, is the size of one record.
        auto* prefab = RectTransform::Create("Entry", items)->gameObject();
        element = prefab->AddComponent<platform::LayoutElement>();
        element->minWidth(200.0f);
        element->minHeight(100.0f);
        auto* entry = prefab->AddComponent<PromotDetailFillItem>();
        auto* list = view->gameObject()->AddComponent<PromotScrollList>();
        list->scrollRect = scroll;
        list->itemParent = items;
        list->layoutGroup = group;
        list->itemPrefab = entry;
        return list;
    }
    // Ids run on from the given start, so Games(8) followed by Games(5, 8) reads as two pages of
    // one list, with ids 0 to 12.
    static PromotGameList Games(int n, int from = 0) {
        PromotGameList out;
        for (int i = 0; i < n; ++i) {
            auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
            g->game_id = std::to_string(from + i);
            g->name = "Game " + g->game_id;
            out.push_back(g);
        }
        return out;
    }
    static float ContentWidth(PromotScrollList* list) { return list->scrollRect->content->rect().width; }
    static float ContentHeight(PromotScrollList* list) { return list->scrollRect->content->rect().height; }
    platform::LayoutGroup* group = nullptr;
    platform::LayoutElement* element = nullptr;
};

TEST_F(ScrollListTest, AHorizontalListIsAsWideAsItsRecords) {
    PromotScrollList* list = List<platform::HorizontalLayoutGroup>(true);
    auto* row = static_cast<platform::HorizontalLayoutGroup*>(group);
    row->spacing(10.0f);
    row->padding(platform::RectOffset{20, 20, 0, 0});
    list->SetInfos(nullptr);
    // The width is records times 200, plus 10 for each gap, plus 40 of padding. With no records
    // the gap count is -1, which gives 40 - 10 = 30.
    EXPECT_FLOAT_EQ(ContentWidth(list), 30.0f) << "no records: only the padding less one spacing";
    list->limitMinShowAreaSize = true;
    // Setting the flag does not resize anything by itself. After the recount the view's width of
    // 1000 becomes the lower bound.
    list->CaculateScrollContentSize();
    EXPECT_FLOAT_EQ(ContentWidth(list), 1000.0f);
    const auto games = Games(5);
    list->SetInfos(&games);
    // 5 * 200 + 4 * 10 + 40 = 1080, which is above the lower bound and so is used as it is.
    EXPECT_FLOAT_EQ(ContentWidth(list), 1080.0f);
    ASSERT_EQ(list->items.size(), 5u);
    EXPECT_EQ(list->items[4]->gameInfo, games[4]);
    EXPECT_FALSE(list->itemPrefab->gameObject()->activeSelf()) << "the entry template in the view stays hidden";
}

TEST_F(ScrollListTest, AVerticalGridCountsItsRows) {
    PromotScrollList* list = List<platform::GridLayoutGroup>(false);
    auto* grid = static_cast<platform::GridLayoutGroup*>(group);
    grid->spacing(Vector2(20.0f, 20.0f));
    // The width must be set before SetInfos, which copies the entry's minimum size into the grid's
    // cells.
    element->minWidth(300.0f);
    const auto games = Games(7);
    list->SetInfos(&games);
    // Three columns take 3 * 300 + 2 * 20 = 940 of the 1000 units, and a fourth would need 1260.
    // Seven games then fill three rows, the last holding one game.
    EXPECT_EQ(PromotScrollList::GetMaxElementCount(1000.0f, 300.0f, 20.0f, 0.0f), 3);
    EXPECT_FLOAT_EQ(ContentHeight(list), 3 * 100.0f + 2 * 20.0f);
    EXPECT_EQ(grid->cellSize(), Vector2(300.0f, 100.0f));
}

TEST_F(ScrollListTest, TheLimitCutsTheLastPageAndEndsTheList) {
    PromotScrollList* list = List<platform::VerticalLayoutGroup>(false);
    list->maxCountLimit = 10;
    const auto first = Games(8), second = Games(5, 8);
    list->AddInfos(&first);
    EXPECT_FALSE(list->hasLoadAllContent);
    // 8 + 5 = 13 records exceed the limit of 10, so only the first two of this page are kept, ids
    // 8 and 9. Reaching the limit also marks the list as fully loaded.
    list->AddInfos(&second);
    ASSERT_EQ(list->infos.size(), 10u);
    EXPECT_EQ(list->infos[9]->game_id, "9");
    EXPECT_TRUE(list->hasLoadAllContent);
}

TEST_F(ScrollListTest, PagesFollowTheRecordCount) {
    PromotScrollList* list = List<platform::HorizontalLayoutGroup>(true);
    auto* pager = list->gameObject()->AddComponent<PromotScrollListPageSelect>();
    pager->scrollList = list;
    pager->pageElementCount = 3;
    struct Case {
        int records, pages;
    };
    // The page count is the records divided by 3, rounded up, but never below 1: 7 gives 3, 3
    // gives 1, and an empty list still has one page.
    for (const Case c : {Case{7, 3}, Case{0, 1}, Case{3, 1}}) {
        const auto games = Games(c.records);
        list->SetInfos(&games);
        pager->CheckAndSetMaxPage();
        EXPECT_EQ(pager->maxPage(), c.pages) << c.records << " records";
    }
    const auto games = Games(7);
    list->SetInfos(&games);
    pager->CheckAndSetMaxPage();
    int events = 0;
    pager->pageChangeEvent.AddListener(pager, [&] { ++events; });
    // Pages count from 0, so with three pages an index of 9 is clamped to 2.
    pager->SetAndClampNowPageIndex(9);
    EXPECT_EQ(pager->nowPage(), 2);
    pager->SetAndClampNowPageIndex(0);
    pager->PageStep(-1);
    EXPECT_EQ(pager->nowPage(), 0);
    // One event for each of the three calls, including the step to -1 that is clamped back to page
    // 0.
    EXPECT_EQ(events, 3) << "raised also when the page stays";
    pager->pageOffset = 100.0f;
    EXPECT_EQ(pager->GetPageOffset(50.0f), 0) << "halves round to even";
    // 150 / 100 = 1.5 goes to the even 2, just as 0.5 goes to the even 0 above. Rounding halves
    // upwards would give 1 for the first.
    EXPECT_EQ(pager->GetPageOffset(150.0f), 2);
}

TEST_F(ScrollListTest, AQuickFlickTurnsOnePageAndASlowOneSnapsBack) {
    PromotScrollList* list = List<platform::HorizontalLayoutGroup>(true);
    const auto games = Games(6);
    list->SetInfos(&games);
    auto* pager = list->gameObject()->AddComponent<PromotScrollListPageSelect>();
    pager->scrollList = list;
    pager->pageOffset = 600.0f;
    pager->forceLinerMoveTime = 0.5f;
    pager->Init();
    platform::PointerEventData drag(nullptr);
    drag.dragging = true;
    // Only the time differs between the two rounds: a drag of 0.2 s counts as a flick and one of
    // 0.3 s does not.
    for (float duration : {0.2f, 0.3f}) {
        pager->SetAndClampNowPageIndex(1, true);
        t().Step();
        pager->OnDrag(drag);
        auto* content = list->scrollRect->content.get();
        // The content is moved by hand because the drag event carries no movement. 40 units is far
        // less than half of the 600-unit page, so distance alone would snap back to page 1.
        content->anchoredPosition(content->anchoredPosition() + Vector2(40.0f, 0.0f));
        t().StepSeconds(duration, 0.05f);
        pager->OnEndDrag(drag);
        EXPECT_EQ(pager->nowPage(), duration < 0.25f ? 2 : 1) << duration;
    }
    // Snapping moves at one page per half second of real time, paused game or not.
    pager->SetAndClampNowPageIndex(0);
    const float start = list->scrollRect->content->anchoredPosition().x;
    platform::Time::timeScale(0.0f);
    t().Step(0.1f);
    // 600 units in 0.5 s is 1200 units a second, so 0.1 s covers 120. With the time scale at 0, a
    // move based on scaled time would give 0.
    EXPECT_NEAR(start - list->scrollRect->content->anchoredPosition().x, 120.0f, 0.5f);
}

TEST_F(ScrollListTest, DotsAreCentredAndTheirPoolOnlyGrows) {
    PromotScrollList* list = List<platform::HorizontalLayoutGroup>(true);
    auto* pager = list->gameObject()->AddComponent<PromotScrollListPageSelect>();
    pager->scrollList = list;
    auto* dotsRect = RectTransform::Create("Dots");
    auto* dots = dotsRect->gameObject()->AddComponent<PromotScrollListPagePoint>();
    dots->scrollPageSelect = pager;
    auto* dot = RectTransform::Create("Dot", dotsRect)->gameObject()->AddComponent<platform::Image>();
    dots->pointPrefab = dot;
    dots->spriteChangeState = false;
    dots->colorChangeState = true;
    dots->colorOn = platform::Color::red();
    auto games = Games(4);
    list->SetInfos(&games);
    // The dots are created during this step, so the records must already be in the list.
    t().Step();
    ASSERT_EQ(dots->pointList.size(), 4u);
    // Four dots 50 apart span 150, so the first is at -75 and the rest follow at -25, 25 and 75,
    // centred on 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(static_cast<RectTransform*>(dots->pointList[i]->transform())->anchoredPosition().x, -75.0f + 50.0f * i);
    EXPECT_EQ(dots->pointList[0]->color(), platform::Color::red());
    games = Games(2);
    list->SetInfos(&games);
    pager->CheckAndSetMaxPage();
    dots->FreshPointIndex();
    // Two pages remain, but the four dots already made are kept in the list rather than destroyed,
    // so its size is not the page count.
    EXPECT_EQ(dots->pointList.size(), 4u);
}

}  // namespace
