/*
 * Checks ScrollRectAdjust both as a component and through its static helpers. As a component on a
 * list, it reacts to stepped frames by asking for more content and by fading a scrollbar. The
 * helpers turn sizes, anchors and layout settings into position ranges, element counts and content
 * lengths. Tests place the content by hand before letting frames run, and the fixture's counter
 * records the requests. CaculateLayoutSize is more than a query: it also writes the content height
 * and the grid's cell size.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "support/MathAssertions.h"
#include "ui/PiecesFixture.h"
#include "ui/scroll/ScrollRectAdjust.h"

using namespace platform;
using testsupport::Near;
using Axis = RectTransform::Axis;

namespace pieces_test {
namespace {

// A horizontal list: a 400 x 100 view and a 1000 x 100 content anchored and pivoted at the
// lower left, so the content may lie between x -600 and 0.
class ScrollRectAdjustTest : public PiecesFixture {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ScrollRectAdjust* adjust = nullptr;
    int requests = 0;

    void SetUp() override {
        PiecesFixture::SetUp();
        RectTransform* view = Element("List", nullptr, {0, 0}, {400, 100});
        scroll = Add<ScrollRect>(view);
        scroll->vertical = false;
        // Keeps the scroll view from pulling the content back when a test places it beyond its
        // range.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        content = RectTransform::Create("Content", view);
        content->anchorMin({0, 0});
        content->anchorMax({0, 0});
        content->pivot({0, 0});
        content->sizeDelta({1000, 100});
        scroll->content = content;
        adjust = Add<ScrollRectAdjust>(view);
        adjust->GetItems();
        adjust->requestMoreContensEvent.AddListener([this] { ++requests; });
    }
    // Places the content once and then runs frames. Calls in a row at the same x count as one
    // continuous pull, so their times add up.
    void HoldAt(float x, float seconds) {
        content->anchoredPosition({x, 0});
        t.StepSeconds(seconds);
    }
};

TEST_F(ScrollRectAdjustTest, HoldingTheContentPastItsEndAsksForMoreOncePerPull) {
    HoldAt(-605, 1.0f);
    EXPECT_EQ(requests, 0) << "5 past the end is within the allowance";
    // 15 past the end exceeds the allowance, so the hold time starts to count. 0.45 seconds is too
    // short, and the next 0.15 brings the same pull to 0.6, which is enough.
    HoldAt(-615, 0.45f);
    EXPECT_EQ(requests, 0) << "not held long enough yet";
    HoldAt(-615, 0.15f);
    EXPECT_EQ(requests, 1);
    HoldAt(-615, 2.0f);
    EXPECT_EQ(requests, 1);
    // Going back inside the range ends the pull. Without this a further hold past the end would
    // raise no second request, as the two seconds above show.
    HoldAt(-300, 0.1f);
    HoldAt(-650, 0.6f);
    EXPECT_EQ(requests, 2);
    // View length minus content length, 400 - 1000 = -600, is the lower bound.
    EXPECT_TRUE(Near(adjust->contentHorizontalPositionRange, Vector2(-600, 0)));
}

TEST_F(ScrollRectAdjustTest, AVerticalListAsksWhenPulledPastItsTop) {
    // Axis, sizes and anchors all change after the component was set up, so the range checked
    // below has to be worked out from the current values.
    scroll->horizontal = false;
    scroll->vertical = true;
    content->sizeDelta({400, 1000});
    scroll->rectTransform()->sizeDelta({400, 400});
    // Anchored and pivoted at the top: positions 0 (top shown) to 600 (bottom shown).
    content->anchorMin({0, 1});
    content->anchorMax({0, 1});
    content->pivot({0, 1});
    // 15 beyond the 600 that shows the bottom, held for 0.6 seconds: the same margins as in the
    // horizontal test.
    content->anchoredPosition({0, 615});
    t.StepSeconds(0.6f);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(Near(adjust->contentVerticalPositionRange, Vector2(0, 600)));
}

TEST_F(ScrollRectAdjustTest, TheBarStaysForItsIntervalThenFadesOut) {
    RectTransform* bar = Element("Bar", nullptr, {0, -80}, {400, 20});
    auto* group = Add<CanvasGroup>(bar);
    adjust->autoHideScrollbarCanvasGroup = group;
    adjust->ResetAutoHideTimeLeft();
    // The interval is five seconds and the fade takes up its last one. At 3.9 the bar is still
    // full, at 4.5 it is half faded and at 5.0 it is gone.
    t.StepSeconds(3.9f);
    EXPECT_EQ(group->alpha(), 1.0f);
    t.StepSeconds(0.6f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    t.StepSeconds(0.5f);
    EXPECT_EQ(group->alpha(), 0.0f);
    // A reset brings a hidden bar back to full alpha within one frame; there is no fade in.
    adjust->ResetAutoHideTimeLeft();
    t.Step();
    EXPECT_EQ(group->alpha(), 1.0f);

    adjust->autoHideFadeTime = 0.0f;
    adjust->ResetAutoHideTimeLeft();
    // The interval stays five seconds without a fade: full at 4.9, zero at 5.1.
    t.StepSeconds(4.9f);
    EXPECT_EQ(group->alpha(), 1.0f);
    t.StepSeconds(0.2f);
    EXPECT_EQ(group->alpha(), 0.0f) << "no fade time: hidden at the end of the interval";
}

TEST_F(ScrollRectAdjustTest, PositionRangeFollowsAnchorsAndPivot) {
    struct Case {
        float anchorMin, anchorMax, pivot;
        Vector2 range;
    };
    // In each case the anchors' reference point lies at the same fraction as the pivot, so the
    // range is -600 to 0 shifted up by 600 times that fraction. A pivot of 0.5 gives -300 to 300,
    // and a pivot of 1 gives 0 to 600.
    for (const Case& c : {Case{0, 0, 0, {-600, 0}}, Case{0, 1, 0.5f, {-300, 300}}, Case{1, 1, 1, {0, 600}},
                          Case{0.5f, 0.5f, 0.5f, {-300, 300}}}) {
        Vector2 range;
        float free = 0, anchor = 0, pivot = 0;
        // The range and the free length come back through the first arguments. Of the plain
        // numbers, the view length comes before the content length; swapping them would turn 600
        // of travel into none.
        ScrollRectAdjust::GetPositionRange(range, free, anchor, pivot, 400, 1000, c.anchorMin, c.anchorMax, c.pivot);
        EXPECT_TRUE(Near(range, c.range)) << c.anchorMin << " " << c.anchorMax << " " << c.pivot;
        EXPECT_EQ(free, 600.0f);
    }
    Vector2 range;
    float free = 0, anchor = 0, pivot = 0;
    // Content minus view would be 300 - 400 = -100; the free length stops at 0 instead of going
    // negative.
    ScrollRectAdjust::GetPositionRange(range, free, anchor, pivot, 400, 300, 0, 0, 0);
    EXPECT_EQ(free, 0.0f) << "a content smaller than its view does not move";
}

TEST_F(ScrollRectAdjustTest, ScrollDirectionMustBeOneAxis) {
    EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(scroll), Axis::Horizontal);
    EXPECT_EQ(ErrorCount(), 0u);
    scroll->vertical = true;
    // With both axes on the answer is still Horizontal, but one error naming the object is logged.
    EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(scroll), Axis::Horizontal);
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_TRUE(t.log().Contains("List-> Unknow scroll Direction ", LogLevel::Error));
    scroll->horizontal = scroll->vertical = false;
    // With neither axis on the answer is Vertical. The next line uses that setup with no layout
    // group and no preset, and gets 0.
    EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(scroll), Axis::Vertical);
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(10, nullptr, nullptr, scroll, 0), 0.0f);
}

TEST(ScrollLayoutArithmetic, CountsLengthsAndPositions) {
    // Arguments are the length, element size, spacing and total padding. The last element needs no
    // gap after it, so the count is (1000 - 20 + 10) / (100 + 10) = 9. GetMinLayoutSize goes the
    // other way: 9 * 100 + 8 * 10 + 20 = 1000.
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(1000, 100, 10, 20), 9);
    EXPECT_EQ(ScrollRectAdjust::GetMinLayoutSize(9, 100, 10, 20), 1000.0f);
    // Size plus spacing is 0 here, which leaves nothing to divide by; the answer is 0 rather than
    // an unlimited count.
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(1000, 0, 0, 0), 0) << "elements that take no room";
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(50, 100, 10, 20), 0);
    EXPECT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(0, 10, 1), 0.0f);
    EXPECT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(9, 10, 1), 1.0f);
    // Index 4 with one element a line is on the fifth of ten lines: 5 / 10 = 0.5.
    EXPECT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(4, 10, 1), 0.5f);
    // Index 4 with three a line is on the second of ten lines. Taking one line off gives 1 / 10 =
    // 0.1, so the line before it is in view as well.
    EXPECT_NEAR(ScrollRectAdjust::CacualteNormalizedPosition(4, 30, 3), 0.1f, 1e-6f) << "early lines show one above";
    EXPECT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(3, 10, 0), 0.0f) << "no elements per line";
    EXPECT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(0, 0, 3), 0.0f) << "an empty list";
}

TEST_F(ScrollRectAdjustTest, LayoutSizeOfGridsAndLinesResizesTheContent) {
    // A grid of 100 x 50 cells, spacing 10, padding 10 all round, in a 340 wide content: three
    // cells a line.
    scroll->horizontal = false;
    scroll->vertical = true;
    content->sizeDelta({340, 100});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    // Differs from the preset's 100 x 50 on purpose of the later check, which shows that the call
    // writes the preset's minimum size into the grid.
    grid->cellSize({80, 80});
    grid->spacing({10, 10});
    grid->padding(RectOffset{10, 10, 10, 10});
    auto* cell = GameObject::Create("Cell")->AddComponent<LayoutElement>();
    cell->minWidth(100);
    cell->minHeight(50);
    // 7 elements: 3 lines of 50 with 2 gaps of 10, padding 20, plus 5.
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(7, grid, cell, scroll, 5), 195.0f);
    EXPECT_EQ(content->rect().height, 195.0f);
    EXPECT_TRUE(Near(grid->cellSize(), Vector2(100, 50)));
    // One line needs only 50 + 20 = 70, so the view height of 100 takes over.
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(1, grid, cell, scroll, 0), 100.0f) << "never shorter than the view";

    // (60 - 20 + 10) / 110 comes to no cell at all, yet one a line is assumed. Three lines then
    // need 3 * 50 + 2 * 10 + 20 = 190.
    content->sizeDelta({60, 100});
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, grid, cell, Axis::Vertical, nullptr, 0, nullptr), 190.0f)
        << "a grid narrower than a cell still holds one a line";

    auto* line = GameObject::Create("Line")->AddComponent<HorizontalLayoutGroup>();
    line->spacing(10);
    line->padding(RectOffset{5, 5, 0, 0});
    // Along a single line: 4 * 100 for the cells, 3 * 10 for the gaps and 5 + 5 for the padding
    // make 440.
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, line, cell, Axis::Horizontal, nullptr, 0, nullptr), 440.0f);
    // A missing preset and a missing group each give 0 and an error of their own. The two spaces
    // at the end of the messages are part of what is matched.
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, line, nullptr, Axis::Horizontal, nullptr, 0, nullptr), 0.0f);
    EXPECT_TRUE(t.log().Contains("target layoutElementPreset is null.  ", LogLevel::Error));
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, nullptr, cell, Axis::Horizontal, nullptr, 0, nullptr), 0.0f);
    EXPECT_TRUE(t.log().Contains("target layoutGroup is null.  ", LogLevel::Error));
}

}  // namespace
}  // namespace pieces_test
