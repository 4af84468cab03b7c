/*
 * Checks ScrollbarAdjust, which hides a scrollbar's own handle and shows a copy that it moves
 * itself. While the pointer is held down, its position places the copy and sets the bar's value;
 * otherwise the bar's value, direction and size lay out the copy. Tests that use the copy or the
 * widened press area step one frame first. Positions are measured from the middle of the bar,
 * which is at y 300 on the screen.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "support/MathAssertions.h"
#include "ui/PiecesFixture.h"
#include "ui/scroll/ScrollbarAdjust.h"

using namespace platform;
using testsupport::Near;

namespace pieces_test {
namespace {

// A bottom-to-top bar 20 x 500 in the middle of the screen, its handle a fifth of its length.
class ScrollbarAdjustTest : public PiecesFixture {
protected:
    Scrollbar* bar = nullptr;
    RectTransform* handle = nullptr;
    ScrollbarAdjust* adjust = nullptr;

    void SetUp() override {
        PiecesFixture::SetUp();
        RectTransform* barRect = Element("Bar", nullptr, {0, 0}, {20, 500});
        Add<Image>(barRect);
        RectTransform* area = RectTransform::Create("Sliding Area", barRect);
        area->anchorMin({0, 0});
        // Stretched over the whole bar, so the handle's track is the full 500.
        area->anchorMax({1, 1});
        area->sizeDelta({0, 0});
        handle = Element("Handle", area, {0, 0}, {20, 100});
        Add<Image>(handle);
        bar = Add<Scrollbar>(barRect);
        bar->handleRect(handle);
        bar->direction(Scrollbar::Direction::BottomToTop);
        bar->size(0.2f);
        adjust = Add<ScrollbarAdjust>(barRect);
        adjust->Reset();  // as when it is added in the editor
        // A factor on the bar's width of 20, which gives the 60 wide area checked below; the
        // length stays 500.
        adjust->expandScrollBarAreaValue = 3.0f;
    }
    PointerEventData At(float screenY) {
        PointerEventData data(events);
        data.position = Vector2(400, screenY);
        return data;
    }
    float HandleY() { return adjust->targetCloneHandle->anchoredPosition().y; }
};

TEST_F(ScrollbarAdjustTest, TheHandleIsReplacedByAFreeCopyAndAWiderInvisibleArea) {
    t.Step();
    EXPECT_FALSE(handle->gameObject()->GetComponent<Image>()->enabled());
    RectTransform* copy = adjust->targetCloneHandle.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), handle->parent());
    EXPECT_TRUE(copy->gameObject()->GetComponent<Image>()->enabled());
    // The bar's state changes are drawn on its target graphic, so that has to be the visible copy
    // and not the switched-off handle.
    EXPECT_EQ(static_cast<Graphic*>(copy->gameObject()->GetComponent<Image>()), bar->targetGraphic());
    EXPECT_TRUE(Near(copy->rect().size(), Vector2(20, 100)));
    RectTransform* area = adjust->expandArea.get();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->gameObject()->name(), "ExpandScrollArea");
    EXPECT_TRUE(Near(area->rect().size(), Vector2(60, 500)));
    // Alpha 0 keeps the wider area unseen, while its Image still gives the pointer something to
    // hit.
    EXPECT_EQ(area->gameObject()->GetComponent<Image>()->color().a, 0.0f);
}

TEST_F(ScrollbarAdjustTest, DraggingTheHandleSetsTheValueAcrossItsTravel) {
    t.Step();
    struct Case {
        float pointerY;
        float handleY;
        float value;
    };
    // A handle of 100 on a track of 500 travels 400, from -200 to 200. A pointer at 400 is 100
    // above the middle, so the value is (100 + 200) / 400 = 0.75. Pointers at 900 and -50 lie
    // beyond the travel and are held at its ends.
    for (const Case& c : {Case{900, 200, 1}, Case{-50, -200, 0}, Case{300, 0, 0.5f}, Case{400, 100, 0.75f}}) {
        PointerEventData press = At(c.pointerY);
        adjust->OnPointerDown(press);
        // The press is carried over to the handle and the value while the frame runs, so the
        // checks come after it.
        t.Step();
        EXPECT_NEAR(HandleY(), c.handleY, 1e-3f) << "pointer at " << c.pointerY;
        EXPECT_NEAR(bar->value(), c.value, 1e-4f) << "pointer at " << c.pointerY;
        PointerEventData release = At(c.pointerY);
        // Ends the hold so that each case starts from a fresh press.
        adjust->OnPointerUp(release);
    }
}

TEST_F(ScrollbarAdjustTest, WhenNotHeldTheValuePlacesTheHandle) {
    t.Step();
    bar->value(0.25f);
    t.Step();
    // 0.25 * 400 - 200 = -100; with the direction reversed the same value gives 100.
    EXPECT_NEAR(HandleY(), -100.0f, 1e-3f);
    bar->direction(Scrollbar::Direction::TopToBottom);
    t.Step();
    EXPECT_NEAR(HandleY(), 100.0f, 1e-3f) << "a reversed bar counts from the other end";
    bar->size(0.5f);
    t.Step();
    EXPECT_TRUE(Near(adjust->targetCloneHandle->rect().size(), Vector2(20, 250))) << "the copy follows the bar size";
}

TEST_F(ScrollbarAdjustTest, AHandleWithNoRoomAnswersTheMiddleAndMissingPartsSwitchItOff) {
    // A handle as long as its track has no travel, so there is no ratio to compute, and 0.5 is the
    // answer. A track of length 0 below is treated alike.
    bar->size(1.0f);
    EXPECT_EQ(adjust->OffsetValue(120, 500), 0.5f);
    bar->size(0.2f);
    EXPECT_EQ(adjust->OffsetValue(120, 0), 0.5f);
    t.Step();
    // The copy is destroyed from outside; on the next frame the component notices and disables
    // itself.
    Object::DestroyImmediate(adjust->targetCloneHandle->gameObject());
    t.Step();
    EXPECT_FALSE(adjust->enabled());
}

}  // namespace
}  // namespace pieces_test
