/*
 * Checks how touches turn into item events. ItemInputSystem finds the collider under a screen
 * point, and the ClickableItem on it fires its down, up and click events, which the fixture's
 * listeners write into events as text so that a whole gesture can be compared as one list. Two
 * behaviours declared here widen the view: TapLog receives calls bound by scene data, and FrameLog
 * marks the phases of a frame in the same list, which fixes where touches fall among them.
 */
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "platform/device/InputSystem.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

namespace platform {

// A scene script whose methods data binds to the items' events.
class TapLog : public Behaviour {
    PLATFORM_OBJECT(TapLog, Behaviour)
public:
    // Writes the name of the item it was given, so a test can tell that the right one was passed;
    // a null item is logged as "none".
    void Pressed(ClickableItem* item) { calls.push_back("Pressed:" + (item ? item->gameObject()->name() : std::string("none"))); }
    void Tapped() { calls.push_back("Tapped"); }
    std::vector<std::string> calls;
};

// Writes down when the frame reaches it, and when the interface presses it.
class FrameLog : public Behaviour, public IPointerDownHandler {
    PLATFORM_OBJECT(FrameLog, Behaviour)
public:
    // Must point at a list before any frame runs, since the callbacks use it unchecked. It is
    // static so that it can be set before the component is made.
    inline static std::vector<std::string>* log = nullptr;
    void Start() override { log->push_back("Start"); }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override { log->push_back("Update"); }
    void OnPointerDown(PointerEventData&) override { log->push_back("Interface.Down"); }
};

namespace {

using testing::ItemTest;
using Events = std::vector<std::string>;

TEST_F(ItemTest, ATapPressesReleasesThenClicksTheItemUnderIt) {
    Box("Gas", 1, 1);
    Box("Brake", 3, 1);
    Tap({300, 100});
    EXPECT_EQ(events, (Events{"Brake.Down", "Brake.Up", "Brake.Click", "Brake.ClickItem:Brake"}));
}

struct HitCase {
    const char* name;
    float frontZ;      // the object in front, at the same place as the item at z = 0
    bool frontIsItem;  // an item of its own, or a bare collider
    bool frontEnabled;
    const char* pressed;  // "" for none
};

// ItemTest is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ItemHitCases : public ItemTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ItemHitCases, TheNearestColliderTakesTheTouch) {
    const HitCase& c = GetParam();
    Box("Back", 1, 1, 0.0f);
    GameObject* front = Box("Front", 1, 1, c.frontZ, c.frontIsItem);
    // A case with frontEnabled false needs frontIsItem true, because a bare box has no
    // ClickableItem to fetch.
    if (!c.frontEnabled) front->GetComponent<ClickableItem>()->enabled(false);
    // Asks the input system directly, with no touch and no step, so just the choice of the item is
    // under test.
    ClickableItem* hit = ItemInputSystem::Current().HitTest({100, 100});
    EXPECT_EQ(hit != nullptr ? hit->gameObject()->name() : std::string(), c.pressed);
}

// From the camera at z = -10, a front z of -2 is 8 units away and 2 is 12, against 10 for Back. A
// bare collider or a disabled item in front still stops the touch: the result is none, not Back.
// Each name also becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ItemHitCases,
    ::testing::Values(HitCase{"NearerItemFirst", -2.0f, true, true, "Front"},
                      HitCase{"FartherItemBehind", 2.0f, true, true, "Back"},
                      HitCase{"BareColliderBlocks", -2.0f, false, true, ""},
                      HitCase{"DisabledItemBlocks", -2.0f, true, false, ""}),
    [](const ::testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });

TEST_F(ItemTest, ADragOffReleasesWithoutAClickAndComingBackPressesAgain) {
    Box("Gas", 1, 1);
    testing::TouchBegin(0, {100, 100});
    t.Step();
    testing::TouchMove(0, {300, 100});
    t.Step();
    testing::TouchEnd(0, {300, 100});
    t.Step();
    EXPECT_EQ(events, (Events{"Gas.Down", "Gas.Up"}));

    events.clear();
    testing::TouchBegin(0, {100, 100});
    t.Step();
    testing::TouchMove(0, {300, 100});
    t.Step();
    // World (1.1, 0.9) is inside the box again, though not where the touch began. The second Down
    // proves that Up was fired on leaving and not at the end of the touch.
    testing::TouchMove(0, {110, 90});
    t.Step();
    testing::TouchEnd(0, {110, 90});
    t.Step();
    EXPECT_EQ(events, (Events{"Gas.Down", "Gas.Up", "Gas.Down", "Gas.Up", "Gas.Click", "Gas.ClickItem:Gas"}));
}

TEST_F(ItemTest, FingersHoldItemsOfTheirOwnAndTheMouseIsATouchToo) {
    auto* gas = Box("Gas", 1, 1)->GetComponent<ClickableItem>();
    auto* wheel = Box("Wheel", 4, 1)->GetComponent<ClickableItem>();
    testing::TouchBegin(3, {100, 100});
    t.Step();
    testing::TouchBegin(5, {400, 100});
    t.Step();
    EXPECT_TRUE(gas->isPressed());
    // touchId is the finger's own id, 5, and not its place among the two touches.
    EXPECT_EQ(wheel->touchId(), 5);
    testing::TouchEnd(3, {100, 100});
    t.Step();
    EXPECT_FALSE(gas->isPressed());
    EXPECT_TRUE(wheel->isPressed()) << "the other finger still holds the wheel";
    testing::TouchEnd(5, {400, 100});
    t.Step();

    events.clear();
    testing::MoveMouse({100, 100});
    testing::PressMouse();
    t.Step();
    testing::ReleaseMouse();
    t.Step();
    // An idle frame after the release must add nothing to the list.
    t.Step();
    EXPECT_EQ(events, (Events{"Gas.Down", "Gas.Up", "Gas.Click", "Gas.ClickItem:Gas"}));
}

TEST_F(ItemTest, ADisabledItemTakesNoTouchAndDisablingAHeldOneReleasesItWithoutAClick) {
    auto* gas = Box("Gas", 1, 1)->GetComponent<ClickableItem>();
    testing::TouchBegin(0, {100, 100});
    t.Step();
    // Disabling fires Up by itself; the touch's end that follows finds no holder and adds neither
    // a second Up nor a click.
    gas->enabled(false);
    testing::TouchEnd(0, {100, 100});
    t.Step();
    EXPECT_EQ(events, (Events{"Gas.Down", "Gas.Up"}));
    events.clear();
    Tap({100, 100});
    EXPECT_TRUE(events.empty());
}

TEST_F(ItemTest, AListenerThatDestroysItsItemEndsTheTapThere) {
    auto* gas = Box("Gas", 1, 1)->GetComponent<ClickableItem>();
    // Box added its recording listener first, so "Gas.Up" is written before the item is destroyed.
    // The click that would follow must then be dropped.
    gas->OnUp.AddListener([gas] { Object::DestroyImmediate(gas->gameObject()); });
    Tap({100, 100});
    EXPECT_EQ(events, (Events{"Gas.Down", "Gas.Up"}));
    // Runs one more frame with the item gone, so a pointer still held by the input system would be
    // used here.
    t.Step();
}

TEST_F(ItemTest, TouchesReachItemsWhereTheInterfacesPointerEventsGoOutAfterStartsBeforeTheUpdates) {
    RegisterUiTypes();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->gameObject()->AddComponent<GraphicRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* panel = RectTransform::Create("Pause", canvas->rectTransform());
    panel->sizeDelta(Vector2(100, 100));
    // The offset is from the centre of the 800 x 600 screen: (400, 300) plus (200, 200). The panel
    // spans 550 to 650 across, well away from Gas at 100.
    panel->anchoredPosition(Vector2(200, 200));  // around the screen point (600, 500)
    panel->gameObject()->AddComponent<Image>();
    FrameLog::log = &events;
    panel->gameObject()->AddComponent<FrameLog>();
    Box("Gas", 1, 1);
    testing::TouchBegin(0, {600, 500});
    // Both touches begin in the same frame, so the list shows the interface being served before
    // the items.
    testing::TouchBegin(1, {100, 100});
    t.Step(0.02f);
    FrameLog::log = nullptr;
    EXPECT_EQ(events, (Events{"Start", "Interface.Down", "Gas.Down", "FixedUpdate", "Update"}));
}

TEST_F(ItemTest, EventsBoundInSceneDataReachTheirMethodsWithTheItem) {
    // Scene data names the component and its methods as text, so they have to be registered before
    // the scene is loaded.
    TypeRegistry::Instance().Type<TapLog>().Method("Pressed", &TapLog::Pressed).Method("Tapped", &TapLog::Tapped);
    std::vector<GameObject*> roots;
    // Targets are given in two ways: reference 1 is an object, on which "component" picks the
    // TapLog, while reference 3 is that component itself.
    ASSERT_TRUE(Load("Menu", R"({"objects": [
        {"id": 1, "name": "Screen", "transform": {"id": 2}, "components": [{"id": 3, "type": "TapLog"}]},
        {"id": 4, "name": "Start", "transform": {"id": 5, "fields": {"localPosition": [1, 1, 0]}}, "components": [
            {"id": 6, "type": "BoxCollider", "fields": {"size": [1, 1, 0.2]}},
            {"id": 7, "type": "ClickableItem", "fields": {
                "OnDownItem": [{"target": {"ref": 1}, "component": "TapLog", "method": "Pressed"}],
                "OnClick": [{"target": {"ref": 3}, "method": "Tapped"}],
                "OnClickItem": [{"target": {"ref": 1}, "component": "TapLog", "method": "Pressed"}]}}]}]})", roots));
    Tap({100, 100});
    // The first entry comes from the press; at the release OnClick runs before OnClickItem.
    EXPECT_EQ(roots[0]->GetComponent<TapLog>()->calls, (Events{"Pressed:Start", "Tapped", "Pressed:Start"}));
}

}  // namespace
}  // namespace platform
