/*
 * Drives the widget manager through pushes, pops and look-ups on panel templates made in code. A
 * table of sequences compares the stack and the live instances, both written as text, after each
 * step; single tests then cover timing, parents, composites, logging and missing parts. Several
 * tests point a row of the widget table at another template by index, so they depend on the row
 * order set in the fixture: 0 TopBar, 1 ShopPanle, 2 SettingPanel, 3 DailyPanel, 4 LevelPanel.
 */
#include "ui/widget/WidgetManager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/CanvasScaler.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/WidgetFixture.h"
#include "ui/widget/WidgetPushData.h"

using namespace platform;
using namespace interfacetest;
using namespace Pallix::Widget;

namespace {

// ---- sequences of pushes and pops: the stack and the live instances after each step

struct Step {
    std::string op;     // "push Id", "keep Id" (push keeping the one below shown), "pop", "pop Id",
                        // "popover Id", "popall", "unwind"
    std::string stack;  // top first
    std::string live;   // every live widget by name, on or off
};

struct Sequence {
    // Becomes part of the test's name, so it must be unique and hold only characters that gtest
    // accepts there, such as letters and digits.
    const char* name;
    std::vector<Step> steps;
};

// gtest finds this by argument lookup and prints the name for a failing parameter instead of its
// raw bytes.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class StackSequences : public WidgetFixture, public ::testing::WithParamInterface<Sequence> {
protected:
    // Splits a step into its verb and an optional id name: "keep ShopPanle" gives "keep" and
    // "ShopPanle", while "pop" leaves the name empty and takes the top.
    void Apply(const std::string& op) {
        std::istringstream in(op);
        std::string verb, idName;
        in >> verb >> idName;
        // Stays None when the name matches no listed id, which is how "push None" asks for an id
        // without a row.
        WidgetName id = WidgetName::None;
        for (WidgetName n : {WidgetName::TopBar, WidgetName::ShopPanle, WidgetName::SettingPanel, WidgetName::DailyPanel,
                             WidgetName::LevelPanel})
            if (NameOf(n) == idName) id = n;
        if (verb == "push") Push(id);
        else if (verb == "keep") Push(id, true);
        else if (verb == "pop" && idName.empty()) manager->Pop(true);
        else if (verb == "pop") manager->Pop(id, true);
        else if (verb == "popover") manager->SetPopOver(id);
        else if (verb == "popall") manager->PopAllWidgets();
        else if (verb == "unwind") manager->UnWindStack();
        else FAIL() << "unknown step " << op;
    }
};

// Compares three views of the same state after each step: the stack, the instances in the scene
// and the manager's own pool list. A widget left behind by a pop, or dropped too early, makes them
// disagree.
TEST_P(StackSequences, KeepTheStackAndTheObjectsConsistent) {
    for (const Step& step : GetParam().steps) {
        Apply(step.op);
        Run(0.6f);  // every tween done
        EXPECT_EQ(Stack(), step.stack) << "after " << step.op;
        EXPECT_EQ(Live(), step.live) << "after " << step.op;
        // Entries of destroyed widgets may still be in the list, so they are cleared before it is
        // counted.
        manager->ClearNullItems();
        // Live() writes one colon for each instance, so "ShopPanle:on TopBar:off" stands for two
        // entries. Unpooled widgets are counted too while they live.
        EXPECT_EQ(manager->m_pooledWidgets.size(), static_cast<std::size_t>(std::count(step.live.begin(), step.live.end(), ':')))
            << "the pool list holds every live instance after " << step.op;
    }
}

// An empty string means an empty stack or no live widget. In
// APooledIdAlreadyBelowIsStackedASecondTime the stack reads "TopBar,ShopPanle,TopBar" with only
// two live instances, because both TopBar entries share the pooled one; popping the upper entry
// therefore switches off the object that the lower entry still refers to. In PopAllAndUnwind,
// "popall" keeps the pooled instances switched off, while "unwind" leaves no instance at all.
INSTANTIATE_TEST_SUITE_P(
    WidgetStack, StackSequences,
    ::testing::Values(
        Sequence{"APooledWidgetIsReused", {{"push TopBar", "TopBar", "TopBar:on"}, {"pop", "", "TopBar:off"}, {"push TopBar", "TopBar", "TopBar:on"}}},
        Sequence{"AnUnpooledWidgetGoesWithItsPop", {{"push ShopPanle", "ShopPanle", "ShopPanle:on"}, {"pop", "", ""}}},
        Sequence{"APushHidesTheWidgetBelowAndTakesItOff",
                 {{"push TopBar", "TopBar", "TopBar:on"},
                  {"push ShopPanle", "ShopPanle", "ShopPanle:on TopBar:off"},
                  {"pop", "", "TopBar:off"}}},
        Sequence{"AnUnpooledWidgetThatAPushTakesOffIsDestroyed",
                 {{"push ShopPanle", "ShopPanle", "ShopPanle:on"}, {"push TopBar", "TopBar", "TopBar:on"}}},
        Sequence{"KeepingTheWidgetBelowShown",
                 {{"push TopBar", "TopBar", "TopBar:on"},
                  {"keep ShopPanle", "ShopPanle,TopBar", "ShopPanle:on TopBar:on"},
                  {"pop", "TopBar", "TopBar:on"}}},
        Sequence{"ADialogReplacesADialogEvenWhenAskedToKeepIt",
                 {{"push SettingPanel", "SettingPanel", "SettingPanel:on"},
                  {"keep DailyPanel", "DailyPanel", "DailyPanel:on"},
                  {"keep TopBar", "TopBar,DailyPanel", "DailyPanel:on TopBar:on"}}},
        Sequence{"APooledIdAlreadyBelowIsStackedASecondTime",
                 {{"push TopBar", "TopBar", "TopBar:on"},
                  {"keep ShopPanle", "ShopPanle,TopBar", "ShopPanle:on TopBar:on"},
                  {"keep TopBar", "TopBar,ShopPanle,TopBar", "ShopPanle:on TopBar:on"},
                  {"pop", "ShopPanle,TopBar", "ShopPanle:on TopBar:off"}}},
        Sequence{"PushingTheTopsOwnIdChangesNothing", {{"push TopBar", "TopBar", "TopBar:on"}, {"push TopBar", "TopBar", "TopBar:on"}}},
        Sequence{"AFailedPushLeavesTheStackAsItWas",
                 {{"push TopBar", "TopBar", "TopBar:on"}, {"push LevelPanel", "TopBar", "TopBar:on"}, {"push None", "TopBar", "TopBar:on"}}},
        Sequence{"PopByIdAndTakeOffWithoutTweens",
                 {{"push TopBar", "TopBar", "TopBar:on"},
                  {"keep ShopPanle", "ShopPanle,TopBar", "ShopPanle:on TopBar:on"},
                  {"keep DailyPanel", "DailyPanel,ShopPanle,TopBar", "DailyPanel:on ShopPanle:on TopBar:on"},
                  {"pop ShopPanle", "DailyPanel,TopBar", "DailyPanel:on TopBar:on"},
                  {"popover DailyPanel", "TopBar", "DailyPanel:off TopBar:on"},
                  {"popover TopBar", "", "DailyPanel:off TopBar:off"},
                  {"pop", "", "DailyPanel:off TopBar:off"}}},
        Sequence{"PopAllAndUnwind",
                 {{"push DailyPanel", "DailyPanel", "DailyPanel:on"},
                  {"keep TopBar", "TopBar,DailyPanel", "DailyPanel:on TopBar:on"},
                  {"keep ShopPanle", "ShopPanle,TopBar,DailyPanel", "DailyPanel:on ShopPanle:on TopBar:on"},
                  {"popall", "", "DailyPanel:off TopBar:off"},
                  {"push ShopPanle", "ShopPanle", "DailyPanel:off ShopPanle:on TopBar:off"},
                  {"unwind", "", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- single behaviours

class WidgetStack : public WidgetFixture {};

// Covers three reasons for a push to fail: a row whose template does not load, an id without a
// row, and a template without a Widget. Each answers null and logs its own error.
TEST_F(WidgetStack, AFailedPushLogsTheIdAndAnswersNothing) {
    EXPECT_EQ(Push(WidgetName::LevelPanel), nullptr);
    EXPECT_TRUE(t.log().Contains("Test/Missing\" of LevelPanel does not load", LogLevel::Error));
    EXPECT_EQ(Push(WidgetName::None), nullptr);
    EXPECT_TRUE(t.log().Contains("the widget table has no row for None", LogLevel::Error));
    // The extra function runs after the Widget has been added, so it can take it off again.
    RegisterPanel<Widget>("Test/Plain", [](GameObject& go) { Object::DestroyImmediate(go.GetComponent<Widget>()); });
    manager->Database()->database[4].perfabPath = "Test/Plain";
    EXPECT_EQ(Push(WidgetName::LevelPanel), nullptr);
    EXPECT_TRUE(t.log().Contains("has no Widget", LogLevel::Error));
    EXPECT_EQ(Live(), "");
}

// The fixture's Push passes false for the fourth and fifth arguments, so these calls go to the
// manager directly. With both true the new widget becomes the first child and the one below keeps
// taking clicks; with both false it becomes the last child and the one below stops taking them.
TEST_F(WidgetStack, APushParentsUnderTheCanvasInTheAskedPlace) {
    Widget* top = Push(WidgetName::TopBar);
    EXPECT_EQ(top->transform()->parent(), canvas->transform());
    EXPECT_EQ(top->m_id, WidgetName::TopBar);
    EXPECT_TRUE(top->IsPoolOnLoad());
    Widget* first = manager->Push(WidgetName::ShopPanle, true, true, true, true, true);
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0) << "first child: drawn beneath";
    EXPECT_TRUE(top->CanvasGroup()->interactable()) << "the widget below takes clicks as asked";
    Widget* dialog = manager->Push(WidgetName::SettingPanel, true, true, false, false, true);
    // The last child is drawn over its siblings.
    EXPECT_EQ(dialog->transform()->GetSiblingIndex(), static_cast<int>(canvas->transform()->childCount()) - 1);
    EXPECT_TRUE(dialog->IsDialogWidget());
    EXPECT_FALSE(first->CanvasGroup()->interactable());
}

// Three pops uncover a kept widget: a dialog with tweens asked for, the same dialog without, and a
// widget that is no dialog with tweens asked for. Only the first starts a show tween.
TEST_F(WidgetStack, ThePopsNewTopPlaysItsShowOnlyWhenItIsADialog) {
    Push(WidgetName::DailyPanel);
    Push(WidgetName::TopBar, true);
    // Lets the tweens of the pushes end first, so that a running tween after the pop can only come
    // from the pop.
    Run(0.6f);
    manager->Pop(true);
    EXPECT_TRUE(manager->GetTopWidget()->m_tween->isTweening) << "a dialog comes back with its tween";
    Run(0.6f);

    Push(WidgetName::ShopPanle, true);
    Run(0.6f);
    manager->Pop(false);
    EXPECT_FALSE(manager->GetTopWidget()->m_tween->isTweening) << "asked for no tween";
    EXPECT_FLOAT_EQ(manager->GetTopWidget()->transform()->localScale().x, 1);

    // ShopPanle goes between the dialog and TopBar, so the next pop uncovers a widget that is not
    // a dialog.
    Push(WidgetName::ShopPanle, true);
    Push(WidgetName::TopBar, true);
    Run(0.6f);
    manager->Pop(true);
    EXPECT_FALSE(manager->GetTopWidget()->m_tween->isTweening) << "not a dialog: snapped to shown";
    EXPECT_TRUE(manager->GetTopWidget()->CanvasGroup()->interactable());
}

// An unpooled widget is destroyed by its pop, but only once its hide tween has ended. Two
// templates without a usable main tween then show that the destroy does not wait for an end that
// would never come.
TEST_F(WidgetStack, APoppedWidgetGoesWhenItsHideEndsOrAtOnceWithoutAMainTween) {
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<Widget> shop = Push(WidgetName::ShopPanle);
    Run(0.6f);
    manager->Pop(true);
    // Half of the 0.5 s hide. The later 0.35 s brings the total to 0.6 s, past its end.
    Run(0.25f);
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->gameObject()->IsDestroyPending()) << "still hiding";
    Run(0.35f);
    EXPECT_FALSE(shop);

    RegisterPanel("Test/Bare", {}, false);
    // Row 1 is ShopPanle. It is not pooled, so the next push makes a new instance from the new
    // path.
    manager->Database()->database[1].perfabPath = "Test/Bare";
    Ref<Widget> bare = Push(WidgetName::ShopPanle);
    manager->Pop(true);
    // Far shorter than a hide tween, so the widget can only be gone if nothing was waited for.
    t.Step(0.01f);
    EXPECT_FALSE(bare) << "nothing to wait for";

    // A fade whose object has no canvas group never starts, so it would never call back.
    RegisterPanel("Test/FadeWithoutGroup", [](GameObject& go) {
        Object::DestroyImmediate(go.GetComponent<CanvasGroup>());
        go.GetComponent<UITween>()->tweenType = UITween::UITweenType::CanvasGroupAlpha;
    });
    manager->Database()->database[1].perfabPath = "Test/FadeWithoutGroup";
    Ref<Widget> fade = Push(WidgetName::ShopPanle);
    manager->Pop(true);
    t.Step(0.01f);
    EXPECT_FALSE(fade);
}

// Keeps two states apart: IsActive tells whether the widget counts as shown, activeSelf whether
// its object is switched on. TopBar is pooled, so the popped instance survives and can be looked
// at.
TEST_F(WidgetStack, WithoutAMainTweenAHiddenWidgetStaysSwitchedOn) {
    RegisterPanel("Test/Bare", {}, false);
    manager->Database()->database[0].perfabPath = "Test/Bare";
    Widget* bar = Push(WidgetName::TopBar);
    manager->Pop(true);
    Run(0.6f);
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << "only its extra tweens play their hide";
    EXPECT_FALSE(bar->IsActive());
    bar->Hide(false);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "a hide without tweens switches it off";
}

// The hide is 0.2 s into its 0.5 s when a show of the same tween replaces it. The destroy hangs on
// the end of that hide, so it must be dropped with it; otherwise the widget would vanish while it
// is being shown.
TEST_F(WidgetStack, AShowByNameDuringThePopsHideKeepsTheWidgetAlive) {
    Ref<Widget> shop = Push(WidgetName::ShopPanle);
    Run(0.6f);
    manager->Pop(true);
    Run(0.2f);
    // The tween carries its object's name, which the fixture takes from the template path after
    // the slash: "Test/ShopPanle" gives "ShopPanle".
    UITween::ShowTween("ShopPanle", true);
    Run(1.0f);
    ASSERT_TRUE(shop) << "the pop's destroy was waiting for the hide that the show replaced";
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(shop->transform()->localScale().x, 1);
}

// Both widgets are popped and then destroyed 0.1 s into their hides, one with a switch-off still
// to come and the other with a destroy.
TEST_F(WidgetStack, AWidgetDestroyedWhileItsHideRunsLeavesNothingBehind) {
    Ref<Widget> shop = Push(WidgetName::ShopPanle);
    Widget* bar = Push(WidgetName::TopBar, true);
    Run(0.6f);
    manager->Pop(true);  // the bar hides; its switch-off waits on its tween
    manager->Pop(WidgetName::ShopPanle, true);
    Run(0.1f);
    Object::DestroyImmediate(bar->gameObject());
    Object::DestroyImmediate(shop->gameObject());
    // Long enough for both hides to have ended, so a callback left behind would run on a destroyed
    // widget here.
    Run(1.0f);
    manager->ClearNullItems();
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_TRUE(manager->m_pooledWidgets.empty());
    // The pool must not hand out the destroyed bar.
    EXPECT_EQ(Push(WidgetName::TopBar)->Id(), WidgetName::TopBar) << "a fresh instance";
}

// The ids are stacked in list order, so the last one ends on top. That one is shown at full scale
// at once, while the two beneath it are still scaling in.
TEST_F(WidgetStack, PushWidgetsShowsAllButTheLastWithTheirTweens) {
    const std::vector<WidgetName> ids{WidgetName::TopBar, WidgetName::ShopPanle, WidgetName::SettingPanel};
    Widget* last = manager->PushWidgets(ids);
    EXPECT_EQ(Stack(), "SettingPanel,ShopPanle,TopBar");
    EXPECT_EQ(last->Id(), WidgetName::SettingPanel);
    // No time has passed since the push, so these flags show what the push itself started.
    EXPECT_TRUE(manager->GetWidget(WidgetName::TopBar)->m_tween->isTweening);
    EXPECT_TRUE(manager->GetWidget(WidgetName::ShopPanle)->m_tween->isTweening);
    EXPECT_FALSE(last->m_tween->isTweening);
    EXPECT_FLOAT_EQ(last->transform()->localScale().x, 1);
    // An empty list pushes nothing and answers null.
    EXPECT_EQ(manager->PushWidgets(std::vector<WidgetName>{}), nullptr);
}

// A new widget goes under the highest stacked widget that has its own canvas and is switched on,
// or under the scene's canvas if there is none. Here b hosts the plain widget; with b off the
// answer is a, and with both off it is the scene's canvas.
TEST_F(WidgetStack, WidgetsWithTheirOwnCanvasHostTheNextOnes) {
    for (const char* path : {"Test/OwnCanvasA", "Test/OwnCanvasB"})
        RegisterPanel(path, [](GameObject& go) {
            go.AddComponent<Canvas>();
            go.AddComponent<CanvasScaler>();
        });
    // Rows 0 and 3 are TopBar and DailyPanel, the ids pushed as a and b.
    manager->Database()->database[0].perfabPath = "Test/OwnCanvasA";
    manager->Database()->database[3].perfabPath = "Test/OwnCanvasB";
    Widget* a = Push(WidgetName::TopBar);
    Widget* b = Push(WidgetName::DailyPanel, true);
    EXPECT_EQ(a->transform()->parent(), nullptr) << "a widget with its own canvas stays where it is";
    Widget* plain = Push(WidgetName::ShopPanle, true);
    EXPECT_EQ(plain->transform()->parent(), b->transform());
    b->gameObject()->SetActive(false);
    EXPECT_EQ(manager->TopAvailableParent(), a->transform());
    a->gameObject()->SetActive(false);
    EXPECT_EQ(manager->TopAvailableParent(), canvas->transform());
}

// The push with two ids names a host and a target. A target without a row is reached as a page of
// the host, so the host is what gets stacked; a target with a row is pushed itself.
TEST_F(WidgetStack, AnIdWithoutARowIsPushedThroughItsComposite) {
    RegisterPanel<CompositieWidget>("Test/Tabs", [](GameObject& go) {
        auto* tabs = go.GetComponent<CompositieWidget>();
        // The pages are children inside the host's template, each with its own canvas group and
        // Widget but no tween.
        for (WidgetName page : {WidgetName::DailyPanel, WidgetName::SettingPanel}) {
            RectTransform* rt = RectTransform::Create(NameOf(page), go.transform());
            rt->gameObject()->AddComponent<CanvasGroup>();
            tabs->tabWidgets.push_back({page, nullptr, rt->gameObject()->AddComponent<Widget>()});
        }
    });
    auto& rows = manager->Database()->database;
    // Replacing the whole table leaves DailyPanel and SettingPanel without rows, which is what
    // sends the push through the composite.
    rows = {{WidgetName::LevelPanel, "Test/Tabs", true, false}, {WidgetName::TopBar, "Test/TopBar", true, false}};
    Widget* host = manager->Push(WidgetName::LevelPanel, WidgetName::SettingPanel, true, false, false, false, true);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Id(), WidgetName::LevelPanel);
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::SettingPanel)) << "the current page counts as the top";
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::LevelPanel));
    EXPECT_FALSE(manager->CheckTopWidget(WidgetName::DailyPanel));
    EXPECT_FALSE(manager->CheckWidget(WidgetName::SettingPanel)) << "the page itself is not stacked";
    Widget* bar = manager->Push(WidgetName::LevelPanel, WidgetName::TopBar, true, true, false, false, true);
    EXPECT_EQ(bar->Id(), WidgetName::TopBar) << "an id with a row of its own is pushed itself";
}

// The first look-ups meet an empty stack. With one widget stacked, 0 is the only valid index, so 1
// and -1 both answer null.
TEST_F(WidgetStack, LookUpsAnswerNothingOutOfRange) {
    EXPECT_EQ(manager->GetTopWidget(), nullptr);
    EXPECT_EQ(manager->GetWidget(0), nullptr);
    EXPECT_FALSE(manager->CheckTopWidget(WidgetName::TopBar));
    Push(WidgetName::TopBar);
    EXPECT_EQ(manager->GetWidget(1), nullptr);
    EXPECT_EQ(manager->GetWidget(-1), nullptr);
    // The pool list also holds widgets that are on the stack, so this is the same instance.
    EXPECT_EQ(manager->GetPooledWidget(WidgetName::TopBar), manager->GetTopWidget());
    // Rows can be read without any instance of that widget.
    EXPECT_EQ(manager->GetWidgetData(WidgetName::ShopPanle)->perfabPath, "Test/ShopPanle");
    EXPECT_EQ(manager->GetWidgetData(WidgetName::None), nullptr);
}

// Pop and SetPopOver each log their own line on an empty stack. A pop by id logs the id when the
// stack holds other widgets but not that one, and leaves them in place.
TEST_F(WidgetStack, PopsOfNothingAreLoggedAndChangeNothing) {
    manager->Pop(true);
    EXPECT_TRUE(t.log().Contains("<color=red>There is no more Widget in stack:</color> -> "));
    manager->SetPopOver(WidgetName::TopBar);
    EXPECT_TRUE(t.log().Contains("<color=red>There is no more item in stack:</color>"));
    Push(WidgetName::TopBar);
    manager->Pop(WidgetName::ShopPanle, true);
    EXPECT_TRUE(t.log().Contains("<color=red>There is no Active Widget by this Id:</color> ShopPanle"));
    EXPECT_EQ(Stack(), "TopBar");
}

// Flags are written as True and False, and the levels differ: the push and the plain pop log as
// Info, the pop by id as Error.
TEST_F(WidgetStack, DebugLinesNameTheIdAndTheFlag) {
    manager->debugLog = true;
    Push(WidgetName::TopBar);
    manager->Pop(false);
    Push(WidgetName::TopBar);
    manager->Pop(WidgetName::TopBar, true);
    EXPECT_TRUE(t.log().Contains("start PushTopBar --> Time :", LogLevel::Info));
    EXPECT_TRUE(t.log().Contains("Pop False -> Time ", LogLevel::Info));
    EXPECT_TRUE(t.log().Contains("Pop TopBar -> True -> Time ", LogLevel::Error));
}

// The canvas group is optional for stacking: its absence is logged as Info and both pushes still
// go through, the second one with the bare widget kept below it.
TEST_F(WidgetStack, AWidgetWithoutACanvasGroupIsLoggedAndStillStacks) {
    RegisterPanel("Test/NoGroup", [](GameObject& go) { Object::DestroyImmediate(go.GetComponent<CanvasGroup>()); });
    manager->Database()->database[0].perfabPath = "Test/NoGroup";
    Push(WidgetName::TopBar);
    Push(WidgetName::ShopPanle, true);
    EXPECT_EQ(Stack(), "ShopPanle,TopBar");
    EXPECT_TRUE(t.log().Contains("<color=red>Attach CanvasGroup with Widget GameObject:</color>", LogLevel::Info));
}

TEST_F(WidgetStack, OneManagerPerScene) {
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<WidgetManager>();
    // The destroy is deferred, so the second object is only gone after a step.
    t.Step(0.01f);
    EXPECT_FALSE(second) << "a second manager destroys its own object";
    EXPECT_EQ(WidgetManager::Instance(), manager);
    // With the only manager gone, Instance answers null, and a push through WidgetPushData fails
    // with an error in the log.
    Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(WidgetManager::Instance(), nullptr) << "found, never created";
    EXPECT_EQ(WidgetPushData(WidgetName::TopBar, true, false, false, false, true).Push(), nullptr);
    EXPECT_TRUE(t.log().Contains("No WidgetManager", LogLevel::Error));
}

TEST_F(WidgetStack, AManagerWithoutAParentSaysWhatIsMissing) {
    // The manager looks for its parent by tag while it is being added, so the tag must be gone
    // before AddComponent.
    canvas->gameObject()->tag("Untagged");
    auto* lost = GameObject::Create("Lost")->AddComponent<WidgetManager>();
    EXPECT_FALSE(lost->m_parent);
    EXPECT_TRUE(t.log().Contains("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>", LogLevel::Error));
}

// A missing table is treated like a missing row: the look-up logs the id as an error and answers
// null.
TEST_F(WidgetStack, WithoutATableThereIsNoRowToFind) {
    Resources::Unregister("WidgetDatabase");
    EXPECT_EQ(manager->GetWidgetData(WidgetName::TopBar), nullptr);
    EXPECT_TRUE(t.log().Contains("Didn't Find Target Widget prefab :TopBar", LogLevel::Error));
}

// Needs no manager or canvas, so it makes its own world instead of using the fixture. Given a
// single id, the text starts with None, and it shows four of the five flags passed.
TEST(WidgetPushData, ReadsAsItsFieldsJoined) {
    platform::testing::TestWorld t(RegisterInterfaceTestTypes);
    EXPECT_EQ(WidgetPushData(WidgetName::SettingPanel, true, false, false, false, true).ToString(),
              "None, SettingPanel, True, False, False, False");
}

}  // namespace
