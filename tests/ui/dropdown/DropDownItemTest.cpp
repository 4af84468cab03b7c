/*
 * Builds a drop-down by hand from plain elements and tests its list, selection, layout and
 * folding. Init fills itemButtons from the entry template and settles the value; after that Value
 * and OnElementToggle change it, and a change is stored first, then sent to the listeners, then
 * written into the box. Unfolding moves the background mask and the menu to the canvas, and
 * folding brings them back, so both are compared by world position. The fold animation follows the
 * game's time scale, while the automatic Init counts unscaled time. Enumerations work by
 * registered names, and the group calls take a list that may hold destroyed drop-downs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/MathAssertions.h"
#include "ui/PiecesFixture.h"
#include "ui/dropdown/DropDownItem.h"

using namespace platform;
using testsupport::Near;

namespace pieces_test {
namespace {

// Declared out of value order on purpose of the name test: sorted by value the names run Park,
// Drive, Reverse, which differs from the declaration.
enum class Gear { Reverse = 2, Park = 0, Drive = 1 };

// A drop-down as a template would lay it out: a 100 x 30 box, an arrow, the background mask
// and the menu (the part that moves to the top), whose list holds an 80 x 30 entry template.
class DropDownTest : public PiecesFixture {
protected:
    DropDownItem* drop = nullptr;
    RectTransform* menu = nullptr;
    RectTransform* mask = nullptr;
    RectTransform* list = nullptr;
    std::vector<std::string> events;  // the value seen by each change event

    // The enumeration is registered once per process, because the registry outlives the test. The
    // change listener is added before a test calls Init, so a change event fired during Init is
    // recorded as well.
    void SetUp() override {
        PiecesFixture::SetUp();
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::Instance().Enum<Gear>("Gear", {{"Reverse", 2}, {"Park", 0}, {"Drive", 1}});
        }
        RectTransform* panel = Element("Panel", nullptr, {0, 0}, {400, 400});
        // Siblings on both sides keep the drop-down from being the first or last child of its
        // panel.
        Element("Before", panel, {0, 0}, {10, 10});
        RectTransform* root = Element("Gears", panel, {0, 100}, {100, 30});
        Element("After", panel, {0, 0}, {10, 10});
        drop = Add<DropDownItem>(root);
        drop->selectValue = Entry("Box", root, {100, 30});
        drop->foldArrowFlag = Element("Arrow", root, {40, 0}, {20, 20});
        mask = Element("BgMask", root, {0, 0}, {10, 10});
        Add<Image>(mask);
        // The mask starts hidden, as it belongs to the unfolded state.
        mask->gameObject()->SetActive(false);
        drop->menuBgMask = mask;
        menu = Element("Menu", root, {0, 0}, {100, 30});
        drop->_menuRoot = menu;
        list = Element("List", menu, {0, 0}, {100, 30});
        drop->itemButtonRoot = list;
        drop->itemPrefab = Entry("Template", list, {80, 30});
        drop->ValueChangeEvent.AddListener([this](DropDownItem* d) { events.push_back(d->Value()); });
    }
    // Makes the selection box as well as the entry template, since both are a DropDownItemElement
    // with a text and a check image.
    DropDownItemElement* Entry(const char* name, Transform* parent, Vector2 size) {
        RectTransform* rt = Element(name, parent, {0, 0}, size);
        auto* e = Add<DropDownItemElement>(rt);
        e->elementText = Add<Text>(rt);
        e->checkImage = Add<Image>(Element("Check", rt, {-30, 0}, {10, 10}));
        return e;
    }
    DropDownItemElement* EntryAt(std::size_t i) { return drop->itemButtons.at(i).get(); }
    // An entry counts as marked when its check image is enabled. The texts come back in list
    // order, so a test sees at once if two entries are marked.
    std::vector<std::string> Marked() {
        std::vector<std::string> on;
        for (auto& e : drop->itemButtons)
            if (e && e->checkImage->enabled()) on.push_back(e->text());
        return on;
    }
    static std::vector<std::string> Texts(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }
};

TEST_F(DropDownTest, InitWithAValidSelectionBuildsTheListMarksItAndFiresNothing) {
    drop->Init(Texts({"A", "B", "C"}), "B");
    ASSERT_EQ(drop->itemButtons.size(), 3u);
    EXPECT_EQ(EntryAt(2)->gameObject()->name(), "C");
    EXPECT_TRUE(EntryAt(2)->gameObject()->activeSelf());
    EXPECT_EQ(drop->Value(), "B");
    EXPECT_EQ(drop->selectValue->text(), "B");
    EXPECT_EQ(Marked(), Texts({"B"}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(drop->foldFlag);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    t.Step();
    // The folded list is flat rather than inactive: its scale is 0 along y, the direction in which
    // it opens.
    EXPECT_TRUE(Near(list->localScale(), Vector3(1, 0, 1)));
}

// "X" is not in the list, so the value is emptied. That gives one event carrying the empty value,
// besides the logged error.
TEST_F(DropDownTest, AnInvalidSelectionIsLoggedEmptiedAndFiresOnce) {
    drop->Init(Texts({"A", "B"}), "X");
    EXPECT_EQ(drop->Value(), "");
    EXPECT_EQ(events, Texts({""}));
    EXPECT_TRUE(t.log().Contains("Gears didn't have a selection of Value(X)", LogLevel::Error));
    EXPECT_TRUE(Marked().empty());
}

// Setting the value it already has fires nothing. On a real change the listener still reads "A"
// from the box, because the box is written after the listeners have run.
TEST_F(DropDownTest, ValueFiresOncePerChangeBeforeTheBoxShowsIt) {
    drop->Init(Texts({"A", "B", "C"}), "A");
    std::string boxDuringEvent;
    drop->ValueChangeEvent.AddListener([&](DropDownItem* d) { boxDuringEvent = d->selectValue->text(); });
    drop->Value("A");
    EXPECT_TRUE(events.empty());
    drop->Value("C");
    EXPECT_EQ(events, Texts({"C"}));
    EXPECT_EQ(boxDuringEvent, "A");
    EXPECT_EQ(drop->selectValue->text(), "C");
    EXPECT_EQ(Marked(), Texts({"C"}));
}

// The exception cuts the change in two: the value is already "B", while the box keeps "A" because
// its update comes after the listeners.
TEST_F(DropDownTest, WhatAListenerThrowsReachesTheCallerAfterTheValueIsStored) {
    drop->Init(Texts({"A", "B"}), "A");
    drop->ValueChangeEvent.AddListener([](DropDownItem*) { throw std::runtime_error("scene load failed"); });
    EXPECT_THROW(drop->Value("B"), std::runtime_error);
    EXPECT_EQ(drop->Value(), "B");
    EXPECT_EQ(drop->selectValue->text(), "A") << "the box shows the new value only after the listeners";
}

TEST_F(DropDownTest, PickingAnEntryByIndexSelectsItsText) {
    drop->Init(Texts({"A", "B", "C"}), "A");
    drop->OnElementToggle(EntryAt(1));
    EXPECT_EQ(drop->Value(), "B");
    EXPECT_EQ(events, Texts({"B"}));
    EXPECT_EQ(Marked(), Texts({"B"}));
    // Null stands for an entry that could not be found; it is a change like any other and fires
    // its event.
    drop->OnElementToggle(nullptr);
    EXPECT_EQ(drop->Value(), "") << "no such entry empties the selection";
    EXPECT_EQ(events, Texts({"B", ""}));
}

// "B" is in the second list and is kept, though its neighbour changed. The third list lacks it, so
// the first entry, "D", is taken, without an event in either case.
TEST_F(DropDownTest, InitWithoutSelectionKeepsTheValueOrTakesTheFirstQuietly) {
    drop->Init(Texts({"A", "B"}), "B");
    drop->Init(Texts({"C", "B"}));
    EXPECT_EQ(drop->Value(), "B");
    drop->Init(Texts({"D", "E"}));
    EXPECT_EQ(drop->Value(), "D");
    EXPECT_TRUE(events.empty());
}

TEST_F(DropDownTest, ASecondInitReusesEntriesAndDestroysTheRest) {
    drop->Init(Texts({"1", "2", "3", "4", "5"}), "1");
    // A copy of the references, so the old entries can still be asked about after the list has
    // shrunk. Going from five to two, the first two are renamed and kept, and references 3 to 5
    // turn empty once the step has destroyed their objects.
    std::vector<Ref<DropDownItemElement>> before = drop->itemButtons;
    drop->Init(Texts({"x", "y"}), "y");
    t.Step();
    ASSERT_EQ(drop->itemButtons.size(), 2u);
    EXPECT_EQ(drop->itemButtons[0], before[0]);
    EXPECT_EQ(drop->itemButtons[1], before[1]);
    EXPECT_EQ(EntryAt(0)->gameObject()->name(), "x");
    EXPECT_EQ(EntryAt(1)->text(), "y");
    for (std::size_t i = 2; i < 5; ++i) EXPECT_FALSE(before[i]) << "entry " << i + 1;
}

// One direction with its expected layout. The single anchor value is compared with the entries'
// anchorMin and pivot and with the list's anchorMax, so they must agree.
struct LayoutCase {
    const char* name;
    DropDownItem::DropDownDirction direction;
    Vector2 entries[3];
    Vector2 containerSize;
    Vector2 anchor;
    Vector3 foldScale;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class DropDownLayoutTest : public DropDownTest, public ::testing::WithParamInterface<LayoutCase> {};

// The list is larger than its entries by the size of the box, which lies at its start; the first
// entry therefore begins one box length away from the anchor.
TEST_P(DropDownLayoutTest, EntriesStartABoxAwayAndGrowFromIt) {
    const LayoutCase c = GetParam();
    drop->direction = c.direction;
    drop->Init(Texts({"A", "B", "C"}), "A");
    for (std::size_t i = 0; i < 3; ++i) {
        RectTransform* rt = EntryAt(i)->elementRect();
        EXPECT_TRUE(Near(rt->anchoredPosition(), c.entries[i])) << "entry " << i;
        EXPECT_TRUE(Near(rt->anchorMin(), c.anchor));
        EXPECT_TRUE(Near(rt->pivot(), c.anchor));
    }
    EXPECT_TRUE(Near(list->rect().size(), c.containerSize));
    EXPECT_TRUE(Near(list->anchorMax(), c.anchor));
    EXPECT_TRUE(Near(drop->foldScale, c.foldScale));
}

using D = DropDownItem::DropDownDirction;
// Up and Down use heights: the box is 30 and an entry 30, giving offsets 30, 60, 90 and a length
// of 30 + 3 * 30 = 120. Left and Right use widths: the box is 100 and an entry 80, giving 100,
// 180, 260 and 100 + 3 * 80 = 340. The sign follows the direction, the anchor sits on the opposite
// edge, and the fold scale is 0 on the axis of growth.
INSTANTIATE_TEST_SUITE_P(
    Directions, DropDownLayoutTest,
    ::testing::Values(LayoutCase{"Up", D::Up, {{0, 30}, {0, 60}, {0, 90}}, {100, 120}, {0.5f, 0}, {1, 0, 1}},
                      LayoutCase{"Down", D::Down, {{0, -30}, {0, -60}, {0, -90}}, {100, 120}, {0.5f, 1}, {1, 0, 1}},
                      LayoutCase{"Left", D::Left, {{-100, 0}, {-180, 0}, {-260, 0}}, {340, 30}, {1, 0.5f}, {0, 1, 1}},
                      LayoutCase{"Right", D::Right, {{100, 0}, {180, 0}, {260, 0}}, {340, 30}, {0, 0.5f}, {0, 1, 1}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(DropDownTest, UnfoldingLiftsTheMenuAboveTheCanvasAndFoldingPutsItHome) {
    drop->Init(Texts({"A", "B", "C"}), "A");
    auto* fade = Add<CanvasGroup>(list);
    fade->alpha(0.0f);
    t.Step();
    // Taken in world space before the menu changes parent, since a local position would mean
    // something else under the mask.
    const Vector3 listAt = list->position();
    drop->ToggleFold(false);
    EXPECT_TRUE(Near(list->position(), listAt)) << "the list opens where it hangs, under the box";
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_EQ(mask->parent(), canvasRect());
    // The last sibling is drawn over the others, so the mask and the menu inside it cover the rest
    // of the canvas.
    EXPECT_EQ(mask->GetSiblingIndex(), static_cast<int>(canvasRect()->childCount()) - 1);
    EXPECT_EQ(menu->parent(), mask);
    EXPECT_TRUE(Near(mask->rect().size(), Vector2(800, 600))) << "the background covers the canvas";
    t.StepSeconds(0.5f);
    EXPECT_TRUE(Near(list->localScale(), Vector3::one(), 1e-3f));
    EXPECT_NEAR(fade->alpha(), 1.0f, 1e-3f);
    EXPECT_TRUE(Near(drop->foldArrowFlag->localEulerAngles(), Vector3::zero(), 1e-2f));

    // Without an argument the call flips the current state, here from unfolded to folded. The
    // hierarchy is restored at once, while scale and arrow still need time to move.
    drop->ToggleFold();
    EXPECT_TRUE(Near(list->position(), listAt));
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_EQ(mask->parent(), drop->transform());
    // The mask returns as the first child, behind the box and the menu, not to the third place
    // SetUp gave it.
    EXPECT_EQ(mask->GetSiblingIndex(), 0);
    EXPECT_EQ(menu->parent(), drop->transform());
    t.StepSeconds(0.5f);
    EXPECT_TRUE(Near(list->localScale(), Vector3(1, 0, 1), 1e-3f));
    EXPECT_NEAR(drop->foldArrowFlag->localEulerAngles().z, 90.0f, 1e-2f);
}

// The duration depends on the distance left to cover. From a scale of 0.5 the list is still open
// after 0.2 seconds and flat after 0.26, so a full fold takes roughly twice that.
TEST_F(DropDownTest, FoldingRunsOnScaledTimeAndAHalfWayReversalTakesHalfAsLong) {
    drop->Init(Texts({"A", "B"}), "A");
    t.Step();
    TimeManager::scale(0.0f);
    t.Step();
    drop->ToggleFold(false);
    t.StepSeconds(1.0f);
    EXPECT_TRUE(Near(list->localScale(), Vector3(1, 0, 1))) << "nothing moves while the game is stopped";

    TimeManager::scale(1.0f);
    t.Step();
    // Set by hand, so the reversal starts from exactly half way and not from wherever the
    // animation has got to.
    list->localScale(Vector3(1, 0.5f, 1));
    drop->ToggleFold(true);
    t.StepSeconds(0.2f);
    EXPECT_GT(list->localScale().y, 0.0f);
    t.StepSeconds(0.06f);
    EXPECT_TRUE(Near(list->localScale(), Vector3(1, 0, 1)));
}

// With equal angles the arrow has no distance to turn, and a share of progress worked out from
// that distance would divide by zero. The finite checks would catch the resulting NaN, and the
// arrow must keep its 90 degrees.
TEST_F(DropDownTest, EqualArrowAnglesTurnNothingAndDivideByNothing) {
    drop->unfoldArrowRotation = drop->foldArrowRotation;
    drop->Init(Texts({"A"}), "A");
    drop->ToggleFold(false);
    t.StepFrames(3);
    const Vector3 e = drop->foldArrowFlag->localEulerAngles();
    EXPECT_TRUE(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z));
    EXPECT_NEAR(e.z, 90.0f, 1e-2f);
}

TEST_F(DropDownTest, EnumerationNamesInValueOrderAndParsing) {
    EXPECT_EQ(DropDownItem::GetEnumStringList<Gear>(), Texts({"Park", "Drive", "Reverse"}));
    drop->Init(Gear::Drive);
    EXPECT_EQ(drop->itemList, Texts({"Park", "Drive", "Reverse"}));
    EXPECT_EQ(drop->Value(), "Drive");
    EXPECT_EQ(drop->GetEnumValue<Gear>(), Gear::Drive);

    drop->OnElementToggle(nullptr);
    // Preset to a value other than the enum's zero, so a failed parse that wrote to its argument
    // would be noticed.
    Gear gear = Gear::Reverse;
    // Clears earlier lines so that the count below covers this one failed parse.
    t.log().Clear();
    EXPECT_FALSE(drop->TryGetEnumValue(gear));
    EXPECT_EQ(gear, Gear::Reverse);
    EXPECT_EQ(t.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(t.log().Contains("Parse Value() to  EnumType(Gear) Exception :Requested value '' was not found.", LogLevel::Error));
    // The two readers fail differently: TryGetEnumValue logs and returns false, while GetEnumValue
    // throws.
    EXPECT_THROW(drop->GetEnumValue<Gear>(), std::invalid_argument);
}

TEST_F(DropDownTest, GroupOperationsSkipMissingDropDownsWithALine) {
    auto* other = GameObject::Create("Other")->AddComponent<DropDownItem>();
    // A reference to a destroyed object reads as missing. It stands in the middle of the group so
    // that the entry after it proves the loop goes on.
    Ref<DropDownItem> gone(GameObject::Create("Gone")->AddComponent<DropDownItem>());
    Object::DestroyImmediate(gone->gameObject());
    const std::vector<Ref<DropDownItem>> group{drop, gone, other};
    int heard = 0;
    auto* listener = GameObject::Create("Switcher")->AddComponent<DropDownItem>();
    DropDownItem::AddListener(listener, [&](DropDownItem*) { ++heard; }, group);
    DropDownItem::Init(std::vector<Gear>{Gear::Park, Gear::Reverse}, Gear::Reverse, group);
    EXPECT_EQ(drop->Value(), "Reverse");
    EXPECT_EQ(other->Value(), "Reverse");
    EXPECT_TRUE(t.log().Contains("AddListener items Null Element Item At Index 1 -> ", LogLevel::Error));
    EXPECT_TRUE(t.log().Contains("Init items Null Element Item At Index 1 -> ", LogLevel::Error));
    // The listener was added before Init, yet this is the first call it gets, since Init with a
    // valid selection is silent.
    drop->Value("Park");
    EXPECT_EQ(heard, 1);
    // The callback is tied to the object it was added for, so once that is destroyed the next
    // change of the drop-down must not reach it.
    Object::DestroyImmediate(listener->gameObject());
    drop->Value("Reverse");
    EXPECT_EQ(heard, 1) << "a listener whose owner is gone is not called";
}

// The game is stopped with a time scale of 0, so a scaled delay would never run out. After 0.4 of
// the 0.5 seconds nothing is built; at 0.6 the list is there, and with no selection given the
// first entry is taken.
TEST_F(DropDownTest, AutoInitBuildsAfterItsDelayOnUnscaledTime) {
    drop->AutoInit = true;
    drop->autoInitDelayTime = 0.5f;
    drop->itemList = Texts({"A", "B"});
    TimeManager::scale(0.0f);
    t.StepSeconds(0.4f);
    EXPECT_TRUE(drop->itemButtons.empty());
    t.StepSeconds(0.2f);
    EXPECT_EQ(drop->itemButtons.size(), 2u);
    EXPECT_EQ(drop->Value(), "A");
}

}  // namespace
}  // namespace pieces_test
