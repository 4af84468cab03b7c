/*
 * Drives a scroll view with simulated mouse input, scrollbar values and direct property writes,
 * then checks where its content ends up. The shared set-up leaves 800 units of vertical travel,
 * and the expected positions follow from that range. Mouse input takes effect in the next frame
 * step, while the bar and the normalized position are expected to move the content at once. The
 * last test builds its own horizontal view from a derived class on the plain fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace platform::uitest {
namespace {

// A 200 x 200 view in the middle of the screen with a 200 x 1000 content hanging from its top.
class ScrollTest : public UiFixture {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* view = Element("view", nullptr, {0, 0}, {200, 200});
        Add<Image>(view);
        Add<Mask>(view);
        scroll = Add<ScrollRect>(view);
        scroll->horizontal = false;
        content = RectTransform::Create("content", view);
        // Anchors and pivot all sit at the top left corner, so anchoredPosition().y is directly
        // the distance scrolled down: 0 shows the top and 1000 - 200 = 800 shows the bottom.
        content->anchorMin({0, 1});
        content->anchorMax({0, 1});
        content->pivot({0, 1});
        content->sizeDelta({200, 1000});
        content->anchoredPosition({0, 0});
        Add<Image>(content);
        scroll->content = content;
        t.Step();
    }

    // Press at the view's centre, move by `dy` in steps, optionally release.
    void Drag(float dy, bool release = true) {
        testing::MoveMouse({400, 300});
        testing::PressMouse(0);
        t.Step();
        testing::MoveMouse({400, 315});  // past the drag threshold: the drag starts here
        t.Step();
        // The drag counts from 315, where it began, so the 15 units spent crossing the threshold
        // are not part of dy: Drag(100) ends at 415 and moves the content by 100.
        testing::MoveMouse({400, 315 + dy});
        t.Step();
        if (release) {
            testing::ReleaseMouse(0);
            t.Step();
        }
    }
    float y() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollTest, DragMovesTheContentWithThePointer) {
    scroll->inertia = false;
    Drag(100, false);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NEAR(y(), 100, 1e-3f);
    testing::ReleaseMouse(0);
    t.Step();
    EXPECT_FALSE(scroll->dragging());
    t.StepFrames(10);
    EXPECT_NEAR(y(), 100, 1e-3f) << "without inertia it stays where it was let go";
}

TEST_F(ScrollTest, ElasticPullPastTheEndGivesLessAndSpringsBack) {
    scroll->inertia = false;
    Drag(-100, false);
    // 100 past the top of a 200 view: (1 - 1 / (100 * 0.55 / 200 + 1)) * 200 = 43.137 shown.
    EXPECT_NEAR(y(), -43.137f, 1e-2f);
    testing::ReleaseMouse(0);
    t.Step();
    float previous = y();
    EXPECT_LT(previous, 0.0f);
    // y is negative while the content is past its top, so springing back means growing toward 0.
    // The small slack only absorbs rounding.
    for (int i = 0; i < 10; ++i) {
        t.Step();
        EXPECT_GE(y(), previous - 1e-4f) << "moves back toward the end, never away";
        previous = y();
    }
    t.StepSeconds(1.0f);
    EXPECT_NEAR(y(), 0, 0.5f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollTest, ClampedStopsAtTheEndAndUnrestrictedDoesNot) {
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(-100);
    EXPECT_NEAR(y(), 0, 1e-3f);
    // The pull asks for 2000 but the travel is 800, so the content stops there. The next drag
    // starts from that 800.
    Drag(2000);
    EXPECT_NEAR(y(), 800, 1e-3f) << "bottom of the content at the bottom of the view";
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    // 800 - 1000 = -200: without a limit the content goes 200 past its top, with no elastic
    // reduction.
    Drag(-1000);
    EXPECT_NEAR(y(), -200, 1e-3f);
}

TEST_F(ScrollTest, InertiaDeceleratesByTheRatePerSecondOfRealTime) {
    // Starting at 300 keeps the whole glide, about 450 units, short of the end at 800, so the
    // elastic pull never mixes into the numbers.
    content->anchoredPosition({0, 300});
    t.Step();
    scroll->velocity({0, 1000});
    Time::timeScale(0.0f);  // interface motion ignores the game's time scale
    t.Step(0.1f);
    // 0.135 is the share of the velocity left after one second, so a step of 0.1 s keeps
    // 0.135^0.1, about 0.819 of it. The content then moves by the already reduced velocity: about
    // 819 * 0.1 = 82 units, to roughly 382.
    const float v = 1000.0f * std::pow(0.135f, 0.1f);
    EXPECT_NEAR(scroll->velocity().y, v, 0.01f);
    EXPECT_NEAR(y(), 300 + v * 0.1f, 0.01f);
    t.StepSeconds(4.0f, 0.1f);  // below 1 unit per second it stops
    EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollTest, ReleasedDragKeepsGlidingThenStops) {
    Drag(60, false);
    // The pointer still moves in the last frame before the release, which gives the content a
    // velocity to glide on.
    testing::MoveMouse({400, 435});
    t.Step();
    testing::ReleaseMouse(0);
    t.Step();
    const float atRelease = y();
    EXPECT_GT(scroll->velocity().y, 0.0f);
    t.StepFrames(5);
    EXPECT_GT(y(), atRelease);
    t.StepSeconds(5.0f);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(y(), 800.0f + 0.5f);
}

TEST_F(ScrollTest, NormalizedPositionAndScrollbarFollowTheContent) {
    RectTransform* barRect = Element("bar", nullptr, {150, 0}, {20, 200});
    auto* bar = Add<Scrollbar>(barRect);
    RectTransform* handle = RectTransform::Create("handle", barRect);
    bar->handleRect(handle);
    bar->direction(Scrollbar::Direction::BottomToTop);
    scroll->verticalScrollbar(bar);

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "at the top";
    scroll->verticalNormalizedPosition(0.0f);
    EXPECT_NEAR(y(), 800, 1e-3f);
    t.Step();
    // The handle's size is the visible share of the content, 200 / 1000 = 0.2. With the value at 0
    // and the bar running bottom to top, the handle covers the lowest fifth, so its upper anchor
    // is at 0.2.
    EXPECT_NEAR(bar->size(), 0.2f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);
    ExpectVec(handle->anchorMax(), 1, 0.2f);

    // Half of the 800 units of travel is 400, and it must be there without a frame step in
    // between.
    bar->value(0.5f);  // the bar drives the content
    EXPECT_NEAR(y(), 400, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

// The bar may sit outside the view and outlive it.
TEST_F(ScrollTest, TheBarLetsGoOfAViewThatIsDisabledOrDestroyed) {
    RectTransform* barRect = Element("bar", nullptr, {150, 0}, {20, 200});
    auto* bar = Add<Scrollbar>(barRect);
    bar->handleRect(RectTransform::Create("handle", barRect));
    bar->direction(Scrollbar::Direction::BottomToTop);
    scroll->verticalScrollbar(bar);
    EXPECT_EQ(bar->onValueChanged.listenerCount(), 1u);

    scroll->enabled(false);
    EXPECT_EQ(bar->onValueChanged.listenerCount(), 0u);
    bar->value(0.5f);
    EXPECT_NEAR(y(), 0, 1e-3f) << "a disabled view does not follow its bar";
    scroll->enabled(true);
    // The content follows again only if enabling put the listener back. Value 0 is the bottom in
    // this direction, hence 800.
    bar->value(0.0f);
    EXPECT_NEAR(y(), 800, 1e-2f);

    Object::DestroyImmediate(scroll->gameObject());
    EXPECT_EQ(bar->onValueChanged.listenerCount(), 0u);
    bar->value(0.25f);  // would scroll the freed view
}

TEST_F(ScrollTest, WheelScrollsBySensitivity) {
    scroll->scrollSensitivity = 20;
    testing::MoveMouse({400, 300});
    // A wheel delta of -3 at 20 units each gives 60, with the sign turned round: scrolling down
    // raises y.
    testing::ScrollMouse({0, -3});
    t.Step();
    EXPECT_NEAR(y(), 60, 1e-3f);
}

// The gallery's drag forwarding: a derived view hears the three drag notifications and still scrolls.
class ForwardingScroll : public ScrollRect {
    PLATFORM_OBJECT(ForwardingScroll, ScrollRect)
public:
    int begins = 0, drags = 0, ends = 0;
    // The counters run beside the normal behaviour. The call to the base is what scrolls, so each
    // override has to keep it.
    void OnBeginDrag(PointerEventData& d) override {
        ++begins;
        ScrollRect::OnBeginDrag(d);
    }
    void OnDrag(PointerEventData& d) override {
        ++drags;
        ScrollRect::OnDrag(d);
    }
    void OnEndDrag(PointerEventData& d) override {
        ++ends;
        ScrollRect::OnEndDrag(d);
    }
};

TEST_F(UiFixture, DerivedScrollViewOverridesDragNotificationsAndKeepsScrolling) {
    RectTransform* view = Element("view", nullptr, {0, 0}, {200, 200});
    Add<Image>(view);
    auto* scroll = Add<ForwardingScroll>(view);
    scroll->vertical = false;
    scroll->inertia = false;
    RectTransform* content = Element("content", view, {0, 0}, {1000, 200});
    Add<Image>(content);
    scroll->content = content;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    testing::MoveMouse({400, 300});
    testing::PressMouse(0);
    t.Step();
    // This jump crosses the drag threshold, so the drag begins at x = 350 and its first drag
    // notification comes in the same frame. The move to 300 brings the second one and shifts the
    // content by 300 - 350 = -50, not by the full -100.
    testing::MoveMouse({350, 300});
    t.Step();
    testing::MoveMouse({300, 300});
    t.Step();
    testing::ReleaseMouse(0);
    t.Step();
    EXPECT_EQ(scroll->begins, 1);
    EXPECT_EQ(scroll->drags, 2);
    EXPECT_EQ(scroll->ends, 1);
    EXPECT_NEAR(content->anchoredPosition().x, -50, 1e-3f) << "from where the drag began";
}

}  // namespace
}  // namespace platform::uitest
