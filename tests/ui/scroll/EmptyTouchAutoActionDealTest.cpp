/*
 * Drives an idle auto-advance component against a fake pager and a real ScrollRect, checking when
 * it acts and what it does at either end. The timing test lets frames run through t.StepSeconds,
 * while the paging and scrolling tests call TriggerAutoAction to act at once. The target is either
 * found by CheckPageSelectOrScrollItemInfo or assigned by hand through pageSelect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "platform/device/InputTesting.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/PiecesFixture.h"
#include "ui/scroll/EmptyTouchAutoActionDeal.h"
#include "ui/scroll/IPageStepper.h"

using namespace platform;

namespace pieces_test {

// Stands in for the paged list: pages from 0, clamped, every call written down.
class FakePager : public Behaviour, public IPageStepper {
    PLATFORM_OBJECT(FakePager, Behaviour)
public:
    int page = 0;
    int pages = 3;
    std::vector<std::string> calls;
    int nowPage() const override { return page; }
    // A count, not the last index: with 3 pages the highest value of `page` is 2.
    int maxPage() const override { return pages; }
    void PageStep(int step) override {
        // Logged before the clamp, so a call that leaves the page where it was still shows up in
        // `calls`.
        calls.push_back("step " + std::to_string(step));
        page = std::clamp(page + step, 0, pages - 1);
    }
    void SetAndClampNowPageIndex(int pageIndex) override {
        calls.push_back("go " + std::to_string(pageIndex));
        page = std::clamp(pageIndex, 0, pages - 1);
    }
};

namespace {

class AutoActionTest : public PiecesFixture {
protected:
    EmptyTouchAutoActionDeal* auto_ = nullptr;
    FakePager* pager = nullptr;
    int extra = 0;

    void SetUp() override {
        PiecesFixture::SetUp();
        RectTransform* list = Element("Games", nullptr, {0, 0}, {400, 300});
        auto_ = Add<EmptyTouchAutoActionDeal>(list);
        // Placed under the list, where the component's search is expected to find it.
        pager = Add<FakePager>(Element("Pages", list, {0, 0}, {400, 300}));
        auto_->addtionActionAfterAutoAction.AddListener([this] { ++extra; });
        TimeManager::scale(0.0f);  // it counts on unscaled time
    }
};

TEST_F(AutoActionTest, StepsTwoSecondsAfterTheLastTouchThenEverySecond) {
    auto_->CheckPageSelectOrScrollItemInfo();
    ASSERT_EQ(auto_->pageStepper(), pager);
    // The first action is due at 2 seconds: 1.95 stays just short of it and 0.1 more crosses it.
    // The next follows one second later, so at 3.05 the page has gone from 0 to 2.
    t.StepSeconds(1.95f);
    EXPECT_TRUE(pager->calls.empty());
    t.StepSeconds(0.1f);
    EXPECT_EQ(pager->calls, std::vector<std::string>{"step 1"});
    EXPECT_EQ(extra, 1);
    t.StepSeconds(1.0f);
    EXPECT_EQ(pager->page, 2);

    platform::testing::PressMouse(0);
    t.StepSeconds(5.0f);
    EXPECT_EQ(pager->calls.size(), 2u) << "nothing moves while the screen is held";
    // Letting go starts the two-second wait afresh, however long the press lasted. The same 1.95
    // and 0.1 steps are used to bracket it.
    platform::testing::ReleaseMouse(0);
    t.StepSeconds(1.95f);
    EXPECT_EQ(pager->calls.size(), 2u);
    t.StepSeconds(0.1f);
    EXPECT_EQ(pager->calls.size(), 3u);
}

TEST_F(AutoActionTest, AtTheLastPageRestartJumpsBackAndYoyoTurnsRound) {
    auto_->pageSelect = pager;
    pager->page = 2;
    auto_->TriggerAutoAction();
    EXPECT_EQ(pager->calls, std::vector<std::string>{"go 0"});
    // The restart has just put the pager on page 0, so a backward move now has no page ahead of it
    // and wraps to page 2.
    auto_->moveDirection = -1;
    auto_->TriggerAutoAction();
    EXPECT_EQ(pager->page, 2) << "going back from page 0 restarts at the last page";

    auto_->moveLoopType = EmptyTouchAutoActionDeal::LoopType::Yoyo;
    auto_->moveDirection = 1;
    // The page is still 2 here. A forward Yoyo move has nowhere to go, so it flips moveDirection
    // to -1 and makes its step in the new direction at once, landing on page 1.
    pager->calls.clear();
    auto_->TriggerAutoAction();
    EXPECT_EQ(pager->calls, std::vector<std::string>{"step -1"});
    EXPECT_EQ(pager->page, 1);
    EXPECT_EQ(auto_->moveDirection, -1);
}

TEST_F(AutoActionTest, AScrollViewMovesOneElementAStepAndRestartsAtTheEnd) {
    // With the pager gone before the search runs, the scroll view is what remains to be found.
    Object::DestroyImmediate(pager->gameObject());
    RectTransform* view = Element("View", auto_->transform(), {0, 0}, {400, 400});
    auto* scroll = Add<ScrollRect>(view);
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    RectTransform* content = RectTransform::Create("Content", view);
    // With anchor and pivot at the top, y 0 shows the top and a growing y moves towards the
    // bottom. A 1000 high content in a 400 high view gives the range 0 to 600.
    content->anchorMin({0, 1});
    content->anchorMax({0, 1});
    content->pivot({0, 1});
    content->sizeDelta({400, 1000});
    scroll->content = content;
    auto* column = Add<VerticalLayoutGroup>(content);
    column->spacing(20);
    auto* first = Add<LayoutElement>(Element("Row", content, {0, 0}, {400, 100}));
    // Differs from the row's own height of 100, so the expected 130 + 20 = 150 can only come from
    // the layout minimum.
    first->minHeight(130);
    auto_->CheckPageSelectOrScrollItemInfo();
    EXPECT_EQ(auto_->scrollRect.get(), scroll);
    EXPECT_EQ(auto_->scrollAxis, RectTransform::Axis::Vertical);
    EXPECT_EQ(auto_->elementOffset, 150) << "the first row's minimum height and the spacing";
    Object::DestroyImmediate(column);

    auto_->elementOffset = 100;
    auto_->TriggerAutoAction();
    // Leaves time for the animated move to finish. Both waits together are 1.2 seconds, below the
    // two-second delay, so no timed action joins the two triggered by hand.
    t.StepSeconds(0.6f);
    EXPECT_NEAR(content->anchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_EQ(auto_->contentPositionRange, Vector2(0, 600));
    content->anchoredPosition({0, 600});
    auto_->TriggerAutoAction();
    t.StepSeconds(0.6f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f) << "at the end it goes back to the start";
}

TEST_F(AutoActionTest, TheReadOutShowsTheTimers) {
    auto_->testInfo = Add<Text>(Element("Info", nullptr, {0, 0}, {400, 60}));
    // Half a second of the two-second wait is used up, which leaves the 1.5 in the text. The whole
    // string is compared, so number formats and spacing count too.
    t.StepSeconds(0.5f);
    EXPECT_EQ(auto_->testInfo->text(),
              "Games -> TouchDelay 0 -> DelayLeft 0.0 -> AfterPointUp 2\n-> actionInterval 1 -> nextTimeLeft 1.5, Count1 0");
}

}  // namespace
}  // namespace pieces_test
