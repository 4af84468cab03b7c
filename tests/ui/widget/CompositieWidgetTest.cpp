/*
 * Checks CompositieWidget, which pairs each page with an id and a tab button and shows one page at
 * a time, and ThreeStateButton, which draws the tab. ChangeToWidget makes an entry current, marks
 * its button and hides the page shown before; ToggleTabWidget hides or shows a tab and moves on if
 * the current one goes. In the fixture `pages` and `buttons` run in parallel: index 0 is TopBar, 1
 * is ShopPanle and 2 is SettingPanel.
 */
#include "ui/widget/CompositieWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/InterfaceFixture.h"
#include "ui/widget/ThreeStateButton.h"

using namespace platform;
using namespace interfacetest;
using namespace Pallix::Widget;

namespace {

// Counts the frames it is updated on.
class CountingWidget : public Widget {
    PLATFORM_OBJECT_NAMED(CountingWidget, Widget, "Test.CountingWidget")
public:
    int updates = 0;
    void UpdateWidget() override { ++updates; }
};

class Tabs : public InterfaceFixture {
protected:
    CompositieWidget* tabs = nullptr;
    std::vector<Widget*> pages;
    std::vector<ThreeStateButton*> buttons;

    void SetUp() override {
        InterfaceFixture::SetUp();
        tabs = Add<CompositieWidget>(Element("Tabs"));
        for (WidgetName id : {WidgetName::TopBar, WidgetName::ShopPanle, WidgetName::SettingPanel}) {
            RectTransform* page = Element(NameOf(id), tabs->transform());
            Add<CanvasGroup>(page);
            auto* tw = Add<UITween>(page);
            // Gives each page a tween to hide with. The switching test relies on it: a page stays
            // active until its hide has played out.
            tw->tweenType = UITween::UITweenType::uiScale;
            tw->showTargetScale = Vector3::one();
            pages.push_back(Add<Widget>(page));

            RectTransform* button = Element(NameOf(id) + "Tab");
            Add<Image>(button);
            Add<Button>(button);
            // This child and RedPoint are looked up by name, so both must exist before Reset is
            // called on the button's state.
            Element("SelectedImage", button);
            RectTransform* dot = Element("RedPoint", button);
            Add<Image>(dot);
            auto* state = Add<ThreeStateButton>(button);
            state->Reset();
            buttons.push_back(state);
            // The widget itself was given no id; it takes the one in this entry when the pages are
            // first prepared.
            tabs->tabWidgets.push_back({id, state, pages.back()});
        }
    }
    bool On(int i) const { return pages[static_cast<std::size_t>(i)]->gameObject()->activeSelf(); }
    bool Chosen(int i) const { return buttons[static_cast<std::size_t>(i)]->choosed; }
};

TEST_F(Tabs, SwitchingShowsOnePageAndKeepsTheOthersHidden) {
    tabs->ChangeToWidget(WidgetName::ShopPanle, false, false);
    EXPECT_FALSE(On(0));
    EXPECT_TRUE(On(1));
    EXPECT_FALSE(On(2)) << "every page hidden when the pages are first prepared";
    EXPECT_EQ(pages[0]->Id(), WidgetName::TopBar) << "pages take their ids";
    EXPECT_TRUE(Chosen(1));
    EXPECT_FALSE(Chosen(0));

    tabs->ChangeToWidget(WidgetName::SettingPanel, true, true);
    EXPECT_TRUE(On(1)) << "hiding with its tween";
    // Later siblings are drawn over earlier ones, and 2 is the last place among three pages.
    EXPECT_EQ(pages[2]->transform()->GetSiblingIndex(), 2) << "the shown page is drawn on top";
    // Long enough for the hide tween to end, after which the old page is inactive too.
    Run(0.6f);
    EXPECT_FALSE(On(0));
    EXPECT_FALSE(On(1));
    EXPECT_TRUE(On(2));
    EXPECT_TRUE(Chosen(2));
    EXPECT_FALSE(Chosen(1));
    EXPECT_EQ(tabs->currentElement.id, WidgetName::SettingPanel);

    // A valid name, but no entry was added for it. The error is logged and the current page stays.
    tabs->ChangeToWidget(WidgetName::DailyPanel, false, false);
    EXPECT_TRUE(t.log().Contains("Tabs -> Didn't contain target widget :DailyPanel -> ", LogLevel::Error));
    EXPECT_EQ(tabs->currentElement.id, WidgetName::SettingPanel) << "a page it does not hold changes nothing";
}

TEST_F(Tabs, HidingTheCurrentTabMovesToTheFirstTabStillShown) {
    tabs->ChangeToWidget(WidgetName::TopBar, false, false);
    // Hiding a tab switches off its button object. As this was the current page, the next entry
    // whose tab is still shown takes over.
    tabs->ToggleTabWidget(pages[0], false);
    EXPECT_FALSE(buttons[0]->gameObject()->activeSelf());
    EXPECT_EQ(tabs->currentElement.id, WidgetName::ShopPanle);
    tabs->ToggleTabWidget(pages[2], false);
    EXPECT_EQ(tabs->currentElement.id, WidgetName::ShopPanle) << "not the current page";
    // The other two tabs are hidden already, so there is no candidate and the current entry is
    // kept.
    tabs->ToggleTabWidget(pages[1], false);
    EXPECT_EQ(tabs->currentElement.id, WidgetName::ShopPanle) << "no tab left to move to";
    tabs->ToggleTabWidget(pages[2], true);
    EXPECT_TRUE(buttons[2]->gameObject()->activeSelf());
}

TEST_F(Tabs, PagesSortByTheirTabsPlaces) {
    // Only the button is moved. SortTabWidgets reorders the entries by where their buttons stand,
    // and each entry keeps its page, so lookups by id still work.
    buttons[2]->transform()->SetAsFirstSibling();
    tabs->SortTabWidgets();
    EXPECT_EQ(tabs->tabWidgets.front().id, WidgetName::SettingPanel);
    EXPECT_EQ(tabs->GetTabWidget(WidgetName::ShopPanle)->tabWidget.get(), pages[1]);
    EXPECT_EQ(tabs->GetTabWidget(WidgetName::None), nullptr);
}

TEST_F(Tabs, WidgetsListedForUpdatesAreUpdatedEveryFrame) {
    // The test's own type is registered before a component of it is added.
    TypeRegistry::Instance().Type<CountingWidget>();
    auto* counted = Add<CountingWidget>(Element("Counted"));
    // The list also holds the composite itself and a null entry. The counted widget must still get
    // exactly one update in each of the three frames.
    tabs->autoUpdateWidgets = {counted, tabs, nullptr};
    t.StepFrames(3, 0.05f);
    EXPECT_EQ(counted->updates, 3);
}

TEST_F(Tabs, TheTabLookFollowsItsState) {
    ThreeStateButton* look = buttons[0];
    GameObject* selected = look->selectedObj.get();
    ASSERT_NE(selected, nullptr) << "found by name when added";
    ASSERT_TRUE(look->redPoint);
    look->SetChoosed(true);
    EXPECT_TRUE(selected->activeSelf());
    // Two separate switches act on the red dot: being chosen disables its Image, while SetLight
    // and SetResPoint turn its whole object off and on. The dot shows only when both allow it.
    EXPECT_FALSE(look->redPoint->enabled());
    look->SetChoosed(false);
    EXPECT_FALSE(selected->activeSelf());
    EXPECT_TRUE(look->redPoint->enabled());
    look->SetLight(false);
    EXPECT_FALSE(look->redPoint->gameObject()->activeSelf());
    look->SetResPoint(true);
    EXPECT_TRUE(look->redPoint->gameObject()->activeSelf());
}

}  // namespace
