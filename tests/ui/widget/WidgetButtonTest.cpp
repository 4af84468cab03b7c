/*
 * Clicks real buttons and checks what they do to the widget stack. Each component listens to the
 * Button on its own object and calls the manager, which pushes or pops, and Stack() then gives the
 * ids from the top down. WidgetPopAndCacheButton keeps popped widgets in static storage, which
 * MainBackButton looks at before it pops anything. Waiting 0.6 seconds between clicks lets a
 * widget's tween finish first.
 */
#include "ui/widget/WidgetButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/MainBackButton.h"
#include "ui/widget/WidgetFixture.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

using namespace platform;
using namespace interfacetest;
using namespace Pallix::Widget;

namespace {

const Vector2 kCentre(400, 300);

// Adds a button builder and a slow click to the widget fixture. The template serves the three
// button components alike, provided they have StaticType and Reset.
class StackButtons : public WidgetFixture {
protected:
    // A clickable button at the centre of the screen with the component on it.
    template <class T>
    T* ButtonWith() {
        RectTransform* rt = Element(T::StaticType().shortName());
        Add<Image>(rt);
        Add<Button>(rt);
        auto* c = Add<T>(rt);
        // Called last, when the Image and Button are already on the object.
        c->Reset();
        return c;
    }
    // A click in frames of a quarter second, so that real times add up exactly.
    void SlowClick() {
        platform::testing::MoveMouse(kCentre);
        platform::testing::PressMouse(0);
        // Press and release fall in separate frames, so one click lasts half a second. Quarters
        // are exact in binary and add up without rounding.
        t.Step(0.25f);
        platform::testing::ReleaseMouse(0);
        t.Step(0.25f);
    }
};

// ---- the widget button

TEST_F(StackButtons, AWidgetButtonPushesItsWidgetAndPopsItWhenOnTop) {
    // While togglePushAndPopClick is on, a click pops the widget if it is on top and pushes it
    // otherwise. With it off a click only pushes, and pushing the id already on top leaves the
    // stack alone.
    auto* button = ButtonWith<WidgetButton>();
    button->widgetData.id = WidgetName::TopBar;
    Click(kCentre);
    EXPECT_EQ(Stack(), "TopBar");
    Run(0.6f);
    Click(kCentre);
    EXPECT_EQ(Stack(), "");
    Run(0.6f);
    Click(kCentre);
    EXPECT_EQ(Stack(), "TopBar");

    button->togglePushAndPopClick = false;
    Click(kCentre);
    EXPECT_EQ(Stack(), "TopBar") << "pushing the top's own id changes nothing";
    button->widgetData.id = WidgetName::ShopPanle;
    button->widgetData.lastActive = true;
    Click(kCentre);
    Click(kCentre);
    EXPECT_EQ(Stack(), "ShopPanle,TopBar") << "every click pushes";
}

TEST_F(StackButtons, AWidgetButtonWaitsItsDelayAndLightsItsStateWhileOnTop) {
    auto* button = ButtonWith<WidgetButton>();
    button->widgetData.id = WidgetName::TopBar;
    button->actionDelayTime = 0.5f;
    RectTransform* stateRt = Element("State");
    Element("SelectedImage", stateRt);
    auto* state = Add<ThreeStateButton>(stateRt);
    state->Reset();
    button->widgetStateItem = state;

    Click(kCentre);
    EXPECT_EQ(Stack(), "");
    Run(0.45f);
    EXPECT_EQ(Stack(), "TopBar") << "half a second of unscaled time later";
    // The lit state follows the stack from frame to frame, so each change needs one step before it
    // can be read.
    t.Step(0.05f);
    EXPECT_TRUE(state->choosed);
    Push(WidgetName::ShopPanle, true);
    t.Step(0.05f);
    EXPECT_FALSE(state->choosed) << "its widget is no longer on top";
}

TEST_F(StackButtons, AGoneWidgetButtonNoLongerHearsItsButton) {
    auto* button = ButtonWith<WidgetButton>();
    button->widgetData.id = WidgetName::TopBar;
    // Gives the component a frame to start listening; otherwise the test could pass because it had
    // never been connected.
    t.Step(0.05f);
    // Only the WidgetButton goes. The Button stays and still receives the click, which must no
    // longer push anything.
    Object::DestroyImmediate(button);
    Click(kCentre);
    Run(0.2f);
    EXPECT_EQ(Stack(), "");
}

// ---- the stack cache

TEST_F(StackButtons, TheCacheButtonPopsTheWholeStackAndPushesItBackAsItWas) {
    manager->Push(WidgetName::TopBar, true, false, false, false, true);
    manager->Push(WidgetName::ShopPanle, true, true, true, false, true);   // the bar below stays interactable
    manager->Push(WidgetName::DailyPanel, true, true, false, true, true);  // drawn beneath the others
    Run(0.6f);
    ButtonWith<WidgetPopAndCacheButton>();

    Click(kCentre);
    EXPECT_EQ(Stack(), "");
    // An assertion that ends the test, because the lines below index the cache.
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3);
    const auto& cache = WidgetPopAndCacheButton::cacheWidgets;
    // The fifth field is true for the widget that left the one below interactable, the sixth for
    // the one drawn beneath the others. Both are needed to rebuild the stack, so each is true in
    // just one entry here.
    EXPECT_EQ(cache[0].ToString(), "None, TopBar, False, True, False, False") << "bottom first";
    EXPECT_EQ(cache[1].ToString(), "None, ShopPanle, False, True, True, False");
    EXPECT_EQ(cache[2].ToString(), "None, DailyPanel, False, True, False, True");
    Run(0.6f);
    EXPECT_EQ(Live(), "DailyPanel:off TopBar:off");

    Click(kCentre);
    EXPECT_EQ(Stack(), "DailyPanel,ShopPanle,TopBar");
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
    EXPECT_TRUE(manager->GetWidget(WidgetName::TopBar)->CanvasGroup()->interactable());
    EXPECT_FALSE(manager->GetWidget(WidgetName::ShopPanle)->CanvasGroup()->interactable());
    // The first sibling is drawn first and so lies beneath the others: the panel returns at the
    // bottom of the drawing order although it is on top of the stack.
    EXPECT_EQ(manager->GetWidget(WidgetName::DailyPanel)->transform()->GetSiblingIndex(), 0);
    EXPECT_TRUE(manager->GetWidget(WidgetName::DailyPanel)->m_tween->isTweening) << "each comes back with its show";
}

// A second caching logs an error but loses nothing: its entry goes in front of the earlier one,
// giving ShopPanle and then TopBar. The cache counts as ready to push only while the stack is
// empty.
TEST_F(StackButtons, CachingTwiceIsLoggedAndCachesAllTheSame) {
    Push(WidgetName::TopBar);
    WidgetPopAndCacheButton::CacheWidgets();
    Push(WidgetName::ShopPanle);
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_TRUE(t.log().Contains("Already Cache widgets before, Please push it before cache widgets again", LogLevel::Error));
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets.front().id, WidgetName::ShopPanle);
    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) << "a filled cache over an empty stack";
    Push(WidgetName::TopBar);
    EXPECT_FALSE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
}

TEST_F(StackButtons, ACachedCompositeKeepsOnlyItsIdAndAGrouplessWidgetBelowCountsAsInteractable) {
    RegisterPanel<CompositieWidget>("Test/Tabs", [](GameObject& go) {
        RectTransform* page = RectTransform::Create("Page", go.transform());
        go.GetComponent<CompositieWidget>()->tabWidgets.push_back({WidgetName::SettingPanel, nullptr, page->gameObject()->AddComponent<Widget>()});
    });
    RegisterPanel("Test/NoGroup", [](GameObject& go) { Object::DestroyImmediate(go.GetComponent<CanvasGroup>()); });
    auto& rows = manager->Database()->database;
    rows[0].perfabPath = "Test/NoGroup";
    rows[4] = {WidgetName::LevelPanel, "Test/Tabs", true, false};
    // Erased after row 4 is written, because erasing moves the later rows down by one.
    rows.erase(rows.begin() + 2);  // the settings page has no row of its own

    manager->Push(WidgetName::TopBar, true, false, false, false, true);
    // Opens the composite on a given page. The manager then reports the page's id as the top,
    // while the cache stores the composite's own id.
    manager->Push(WidgetName::LevelPanel, WidgetName::SettingPanel, true, true, false, false, true);
    ASSERT_TRUE(manager->CheckTopWidget(WidgetName::SettingPanel));
    WidgetPopAndCacheButton::CacheWidgets();
    // Push asked for the bar below to be blocked, but without a CanvasGroup there is nothing to
    // read that from, so the fifth field comes out true.
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[1].ToString(), "None, LevelPanel, False, True, True, False")
        << "the composite's id, not its page's; the bar below has no canvas group";
}

// ---- the back button

TEST_F(StackButtons, TheBackButtonPopsOncePerPressAndIgnoresQuickSecondPresses) {
    Push(WidgetName::TopBar);
    Push(WidgetName::ShopPanle, true);
    Push(WidgetName::DailyPanel, true);
    t.StepSeconds(0.75f, 0.25f);  // real time stays in quarters
    ButtonWith<MainBackButton>();
    // Taking this click as time 0, the next comes at 0.5 and is ignored, and the third at 1.0 is
    // accepted. The third is also only 0.5 after the ignored one, so an ignored press does not
    // restart the wait.
    SlowClick();
    EXPECT_EQ(Stack(), "ShopPanle,TopBar");
    SlowClick();  // half a second after the first
    EXPECT_EQ(Stack(), "ShopPanle,TopBar");
    EXPECT_TRUE(t.log().Contains("Ignore Double Click", LogLevel::Error));
    SlowClick();  // a whole second after the first
    EXPECT_EQ(Stack(), "TopBar");
}

TEST_F(StackButtons, TheBackButtonRestoresTheCacheFirst) {
    Push(WidgetName::TopBar);
    WidgetPopAndCacheButton::CacheWidgets();
    // The stack is empty here, so the back action succeeds only by restoring the cache. Once that
    // is used up and the bar popped, the same call returns false.
    EXPECT_TRUE(MainBackButton::OnBackAction(nullptr, "Cover"));
    EXPECT_EQ(Stack(), "TopBar");
    manager->Pop(false);
    EXPECT_FALSE(MainBackButton::OnBackAction(nullptr, "Cover")) << "nothing to go back to";
}

TEST_F(StackButtons, TheBackButtonShrinksAwayWhileItIsNotNeeded) {
    auto* back = ButtonWith<MainBackButton>();
    back->checkifNeedItem = true;
    GameObject* other = GameObject::Create("ShownInstead");
    // The null entry checks that gaps in the list are skipped.
    back->conflitItems = {other, nullptr};
    t.Step(0.05f);
    // The scale goes to zero while the object stays active, so the component still gets its frames
    // and can bring itself back once a widget is pushed.
    EXPECT_EQ(back->transform()->localScale(), Vector3::zero());
    EXPECT_TRUE(other->activeSelf());
    Push(WidgetName::TopBar);
    t.Step(0.05f);
    EXPECT_EQ(back->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(StackButtons, AGoneBackButtonNoLongerHearsItsButton) {
    // Gives the button something to pop, so an unchanged stack shows that the click went unheard.
    Push(WidgetName::TopBar);
    auto* back = ButtonWith<MainBackButton>();
    t.Step(0.05f);
    Object::DestroyImmediate(back);
    Click(kCentre);
    EXPECT_EQ(Stack(), "TopBar");
}

}  // namespace
