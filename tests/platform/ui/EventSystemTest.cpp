/*
 * Feeds scripted mouse and touch input to the event system and checks which object is hit and
 * which handlers run, in what order. Input set through the testing calls takes effect in the frame
 * that the following t.Step() runs. Recorders on the boxes append what they hear to one shared
 * log, which the fixture points at its own vector during a test. Tests that compare that vector
 * whole clear it between gestures, so each comparison covers one gesture. Hit tests ask for the
 * object under a point directly, with no input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

namespace platform::uitest {
namespace {

// Writes every event it hears as "name:event".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
    PLATFORM_OBJECT(Recorder, Behaviour)
public:
    // Shared by the recorders of a test, so events of different objects keep their relative order.
    // While it is null, events are dropped.
    inline static std::vector<std::string>* log = nullptr;
    // Virtual because the ten handlers below funnel into it: a subclass can react to any of them
    // by overriding this alone.
    virtual void Note(const char* e) {
        if (log != nullptr) log->push_back(name() + ":" + e);
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
};

// Destroys its own object at once when it hears the chosen event (a button that removes itself).
class SelfDestroyer : public Recorder {
    PLATFORM_OBJECT(SelfDestroyer, Recorder)
public:
    // Compared with the bare event name that Note receives, such as "down", not with the logged
    // "name:down".
    std::string on;
    void Note(const char* e) override {
        // Recording comes first because it reads the object's name. The destruction takes this
        // component along with its object, so nothing after it may touch a member.
        Recorder::Note(e);
        if (on == e) Object::DestroyImmediate(gameObject());
    }
};

class EventsTest : public UiFixture {
protected:
    std::vector<std::string> seen;
    void SetUp() override {
        UiFixture::SetUp();
        // The log is static but the vector belongs to this fixture, so TearDown has to null the
        // pointer again or it would dangle into the next test.
        Recorder::log = &seen;
    }
    void TearDown() override { Recorder::log = nullptr; }

    // A raycast-target image with a recorder, centred at `pos` (canvas centre is 400, 300).
    RectTransform* Box(const char* name, RectTransform* parent, Vector2 pos, Vector2 size) {
        // The position is an offset from the parent's centre: {50, 0} directly on the canvas is
        // screen (450, 300), and the same offset in a nested element starts from that element's
        // centre.
        RectTransform* rt = Element(name, parent, pos, size);
        Add<Image>(rt);
        Add<Recorder>(rt);
        return rt;
    }
    // Matches a whole "name:event" entry and says nothing about order; tests that care about order
    // compare the vector itself.
    bool Saw(const std::string& e) const { return std::find(seen.begin(), seen.end(), e) != seen.end(); }
    int Count(const std::string& e) const { return static_cast<int>(std::count(seen.begin(), seen.end(), e)); }
};

TEST_F(EventsTest, TopmostRaycastTargetWins) {
    RectTransform* back = Box("back", nullptr, {0, 0}, {200, 200});
    RectTransform* front = Box("front", nullptr, {50, 0}, {200, 200});
    // Back spans x 300 to 500 and front 350 to 550, so 450 lies in both, 320 in back alone and 700
    // in neither.
    EXPECT_EQ(HitAt({450, 300}), front->gameObject()) << "drawn later, so on top";
    EXPECT_EQ(HitAt({320, 300}), back->gameObject()) << "only the back one covers x 320";
    EXPECT_EQ(HitAt({700, 300}), nullptr);

    // Sibling order is drawing order, so moving front to the first place puts back on top where
    // they overlap.
    front->SetAsFirstSibling();
    EXPECT_EQ(HitAt({450, 300}), back->gameObject());

    back->gameObject()->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitAt({450, 300}), front->gameObject()) << "a graphic that is no raycast target lets hits through";
    // Back still covers the point but is no raycast target, so with front inactive nothing is left
    // to hit.
    front->gameObject()->SetActive(false);
    EXPECT_EQ(HitAt({450, 300}), nullptr);
}

TEST_F(EventsTest, ChildDrawnOverItsParentAndHigherSortingCanvasOverLower) {
    RectTransform* parent = Box("parent", nullptr, {0, 0}, {300, 300});
    RectTransform* child = Box("child", parent, {0, 0}, {50, 50});
    EXPECT_EQ(HitAt({400, 300}), child->gameObject());
    EXPECT_EQ(HitAt({500, 300}), parent->gameObject());

    Canvas* top = GameObject::Create("Top")->AddComponent<Canvas>();
    // The second canvas gets a raycaster of its own so that its elements take part in hit testing.
    top->gameObject()->AddComponent<GraphicRaycaster>();
    top->sortingOrder = 5;
    RectTransform* popup = Box("popup", top->rectTransform(), {0, 0}, {100, 100});
    EXPECT_EQ(HitAt({400, 300}), popup->gameObject());
    // The popup still covers the point; a sorting order below the first canvas's is what hands the
    // hit back to the child.
    top->sortingOrder = -1;
    EXPECT_EQ(HitAt({400, 300}), child->gameObject());
}

TEST_F(EventsTest, CanvasGroupsDecideHitsAndInteraction) {
    // The three elements share one place and size, so the outcome of each hit below depends on the
    // group flags and not on geometry.
    RectTransform* below = Element("below", nullptr, {0, 0}, {200, 200});
    auto* belowButton = Add<Button>(below);
    Add<Image>(below);
    RectTransform* panel = Element("panel", nullptr, {0, 0}, {200, 200});
    auto* group = Add<CanvasGroup>(panel);
    RectTransform* overlay = Element("overlay", panel, {0, 0}, {200, 200});
    Add<Image>(overlay);
    auto* overlayButton = Add<Button>(overlay);
    int belowClicks = 0, overlayClicks = 0;
    belowButton->onClick.AddListener([&] { ++belowClicks; });
    overlayButton->onClick.AddListener([&] { ++overlayClicks; });

    group->interactable(false);
    EXPECT_EQ(HitAt({400, 300}), overlay->gameObject()) << "a non-interactable group still catches the pointer";
    EXPECT_FALSE(overlayButton->IsInteractable());
    Click({400, 300});
    EXPECT_EQ(overlayClicks, 0);
    EXPECT_EQ(belowClicks, 0) << "and shields what is below it";

    // The group stays non-interactable; letting raycasts through is a separate switch, and it is
    // this one that exposes the button below.
    group->blocksRaycasts(false);
    EXPECT_EQ(HitAt({400, 300}), below->gameObject());
    Click({400, 300});
    EXPECT_EQ(belowClicks, 1);

    // A nested group that ignores its parents brings the branch back.
    auto* inner = Add<CanvasGroup>(overlay);
    // The panel's group still has both flags off. The inner group kept its defaults, and once it
    // ignores its parents those decide for the overlay, restoring hits and clicks together.
    inner->ignoreParentGroups(true);
    EXPECT_EQ(HitAt({400, 300}), overlay->gameObject());
    EXPECT_TRUE(overlayButton->IsInteractable());
    Click({400, 300});
    EXPECT_EQ(overlayClicks, 1);
}

TEST_F(EventsTest, MaskCutsHitsOutsideItsRectangle) {
    RectTransform* view = Element("view", nullptr, {0, 0}, {100, 100});
    Add<Image>(view);
    Add<Mask>(view);
    RectTransform* content = Box("content", view, {100, 0}, {300, 100});  // spills out to the right
    // The view spans x 350 to 450 and the content 350 to 650: 430 is inside both, while 520 is on
    // the content but past the mask's edge.
    EXPECT_EQ(HitAt({430, 300}), content->gameObject());
    EXPECT_EQ(HitAt({520, 300}), nullptr) << "outside the mask";
    view->gameObject()->GetComponent<Mask>()->enabled(false);
    EXPECT_EQ(HitAt({520, 300}), content->gameObject());
}

// A graphic's own test and the raycaster's walk answer alike: a nested canvas that sorts itself
// is not cut off by a mask above it; one that does not sort itself is.
TEST_F(EventsTest, AGraphicsOwnTestAndTheRaycasterAgreeAboutMasksAboveNestedCanvases) {
    for (const bool overrideSorting : {true, false}) {
        RectTransform* view = Element("view", nullptr, {0, 0}, {100, 100});
        Add<Image>(view);
        Add<Mask>(view);
        RectTransform* nested = Element("nested", view, {150, 0}, {100, 100});  // wholly outside the mask
        auto* nestedCanvas = Add<Canvas>(nested);
        nestedCanvas->overrideSorting = overrideSorting;
        Add<GraphicRaycaster>(nested);
        RectTransform* inside = Box("inside", nested, {0, 0}, {100, 100});
        // Nested is centred 150 to the right of the view's centre at 400, so it spans x 500 to
        // 600, clear of the mask's right edge at 450.
        const Vector2 point(550, 300);
        const bool own = inside->gameObject()->GetComponent<Image>()->Raycast(point, nullptr);
        const bool walked = HitAt(point) == inside->gameObject();
        EXPECT_EQ(own, overrideSorting) << "override sorting " << overrideSorting;
        EXPECT_EQ(walked, overrideSorting) << "override sorting " << overrideSorting;
        // Without this the first pass's box, which escapes the mask, would still lie under the
        // same point in the second pass.
        Object::DestroyImmediate(view->gameObject());
    }
}

// An element destroyed at once by its own handler: the event system goes on without reading
// it (these run under the sanitizers in CI), and an element beside it still hears the pointer.
class DestroyedByItsOwnHandler : public EventsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DestroyedByItsOwnHandler, TheEventSystemGoesOnWithoutIt) {
    RectTransform* parent = Box("parent", nullptr, {0, 0}, {400, 200});
    RectTransform* doomed = Element("doomed", parent, {-100, 0}, {100, 100});
    Add<Image>(doomed);
    Add<SelfDestroyer>(doomed)->on = GetParam();
    // Tells later whether the object is gone; the raw pointer may dangle once a handler has run.
    Ref<GameObject> gone(doomed->gameObject());
    // In, click, press, drag out past the threshold, release outside, leave.
    testing::MoveMouse({300, 300});
    t.Step();
    Click({300, 300});
    testing::PressMouse(0);
    t.Step();
    // Doomed spans x 250 to 350, so 30 pixels passes the drag threshold while the pointer is still
    // over it. The next move, to 500, leaves it for the parent with the button held.
    testing::MoveMouse({330, 300});
    t.Step();
    testing::MoveMouse({500, 300});
    t.Step();
    testing::ReleaseMouse(0);
    t.Step();
    testing::MoveMouse({790, 590});
    t.Step();
    if (gone) Object::DestroyImmediate(gone.get());  // the event never came: end it here
    // What came before differs with the chosen event, so the comparison below starts from an empty
    // log.
    seen.clear();
    Click({500, 300});
    // The pointer arrives from outside the parent, so this click also brings an enter. It follows
    // the down because a press is handled before hovering when both fall in one frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"parent:down", "parent:enter", "parent:up", "parent:click"}));
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u);
}

// The event name doubles as the test name's suffix, which GoogleTest accepts because the names are
// unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Events, DestroyedByItsOwnHandler,
                         ::testing::Values("enter", "down", "up", "click", "beginDrag", "drag", "endDrag", "exit"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(EventsTest, AClickThatDestroysTheEventSystemEndsTheDispatch) {
    RectTransform* a = Element("a", nullptr, {0, 0}, {100, 100});
    Add<Image>(a);
    auto* button = Add<Button>(a);
    int clicks = 0;
    button->onClick.AddListener([&] {
        ++clicks;
        // Runs inside the event system's own dispatch, so the caller must survive losing itself.
        // The second click then finds no current event system and the count stays at 1.
        Object::DestroyImmediate(events->gameObject());
    });
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::current(), nullptr);
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
}

// Pointer events are dispatched before FixedUpdate and Update, whatever was created first.
TEST_F(EventsTest, EveryScriptOfTheFrameSeesThatFramesClick) {
    struct Watcher : Behaviour {
        PLATFORM_OBJECT(Watcher, Behaviour)
    public:
        const int* clicks = nullptr;
        // Starting at -1 tells a callback that did not run from one that ran and saw 0 clicks.
        int inFixed = -1, inUpdate = -1;
        void FixedUpdate() override { inFixed = *clicks; }
        void Update() override { inUpdate = *clicks; }
    };
    int clicks = 0;
    // The fixture's event system is replaced by one made after the watcher, so creation order
    // alone would let the watcher run first. The fixture's pointer is reassigned below because the
    // old object is gone.
    Object::DestroyImmediate(events->gameObject());
    auto* watcher = GameObject::Create("watcher")->AddComponent<Watcher>();  // made before the event system
    watcher->clicks = &clicks;
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* a = Element("a", nullptr, {0, 0}, {100, 100});
    Add<Image>(a);
    Add<Button>(a)->onClick.AddListener([&] { ++clicks; });
    testing::MoveMouse({400, 300});
    testing::PressMouse(0);
    t.Step(0.02f);
    testing::ReleaseMouse(0);
    t.Step(0.02f);
    EXPECT_EQ(clicks, 1);
    // The click is counted on release, in the last step. Dispatch after the scripts would have
    // left these values at 0.
    EXPECT_EQ(watcher->inFixed, 1);
    EXPECT_EQ(watcher->inUpdate, 1);
}

TEST_F(EventsTest, ClickOnlyWhenDownAndUpLandOnTheSameControl) {
    Box("a", nullptr, {-100, 0}, {100, 100});
    Box("b", nullptr, {100, 0}, {100, 100});
    events->pixelDragThreshold = 1000;  // moving must not turn into a drag here
    testing::MoveMouse({300, 300});
    testing::PressMouse(0);
    t.Step();
    testing::MoveMouse({500, 300});
    t.Step();
    testing::ReleaseMouse(0);
    t.Step();
    // The up goes to a, which took the press, though the pointer is over b by then; as the two
    // differ, neither is clicked.
    EXPECT_TRUE(Saw("a:down"));
    EXPECT_TRUE(Saw("a:up"));
    EXPECT_FALSE(Saw("a:click"));
    EXPECT_FALSE(Saw("b:click"));

    seen.clear();
    Click({500, 300});
    // No enter here: the pointer already went into b during the held move.
    EXPECT_EQ(seen, (std::vector<std::string>{"b:down", "b:up", "b:click"}));
}

TEST_F(EventsTest, EnterAndExitFollowTheMouseThroughTheHierarchy) {
    RectTransform* parent = Box("parent", nullptr, {0, 0}, {400, 200});
    Box("child", parent, {100, 0}, {100, 100});
    testing::MoveMouse({300, 300});
    t.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"parent:enter"}));
    seen.clear();
    testing::MoveMouse({500, 300});
    t.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"child:enter"})) << "still inside the parent";
    seen.clear();
    testing::MoveMouse({790, 590});
    t.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"parent:exit", "child:exit"})) << "in the order they were entered";
}

TEST_F(EventsTest, DragStartsPastTheThresholdAndCancelsTheClickOfWhatWasPressed) {
    RectTransform* list = Box("list", nullptr, {0, 0}, {300, 300});
    // Made without a recorder: its button takes the press but no drag, so drag events climb to the
    // list.
    RectTransform* item = Element("item", list, {0, 0}, {100, 100});
    Add<Image>(item);
    auto* button = Add<Button>(item);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    testing::MoveMouse({400, 300});
    testing::PressMouse(0);
    t.Step();
    EXPECT_TRUE(button->isPointerDown());
    EXPECT_FALSE(Saw("list:down")) << "the item took the press";
    testing::MoveMouse({405, 300});  // 5 px: below the 10 px threshold
    t.Step();
    EXPECT_FALSE(Saw("list:beginDrag"));
    testing::MoveMouse({420, 300});
    t.Step();
    EXPECT_TRUE(Saw("list:beginDrag"));
    EXPECT_TRUE(Saw("list:drag"));
    EXPECT_FALSE(button->isPointerDown()) << "the drag took over the press";
    testing::ReleaseMouse(0);
    t.Step();
    EXPECT_TRUE(Saw("list:endDrag"));
    // The release at x 420 is over the item, which spans 350 to 450; the drop climbs from there to
    // the list.
    EXPECT_TRUE(Saw("list:drop"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventsTest, AnObjectThatTakesPressAndDragIsStillClickedWhenReleasedOverIt) {
    Box("handle", nullptr, {0, 0}, {300, 300});
    testing::MoveMouse({400, 300});
    testing::PressMouse(0);
    t.Step();
    testing::MoveMouse({430, 300});
    t.Step();
    testing::ReleaseMouse(0);
    t.Step();
    // Press and drag belong to one object, so starting the drag leaves the press alive. The
    // release then counts as a click, sent before endDrag, and no drop is heard.
    EXPECT_EQ(seen, (std::vector<std::string>{"handle:down", "handle:enter", "handle:beginDrag", "handle:drag", "handle:up",
                                              "handle:click", "handle:endDrag"}));
}

TEST_F(EventsTest, FingersAreTheirOwnPointersAndLeaveWhatTheyTouched) {
    RectTransform* left = Box("left", nullptr, {-200, 0}, {100, 100});
    Box("right", nullptr, {200, 0}, {100, 100});
    testing::TouchBegin(0, {200, 300});
    testing::TouchBegin(1, {600, 300});
    t.Step();
    EXPECT_TRUE(Saw("left:enter"));
    EXPECT_TRUE(Saw("left:down"));
    EXPECT_TRUE(Saw("right:down"));
    testing::TouchEnd(1, {600, 300});
    t.Step();
    EXPECT_TRUE(Saw("right:click"));
    // A lifted finger no longer hovers, so its exit comes with the release, while the other
    // finger's press on left goes on.
    EXPECT_TRUE(Saw("right:exit"));
    EXPECT_FALSE(Saw("left:up"));
    testing::TouchEnd(0, {200, 300});
    t.Step();
    EXPECT_TRUE(Saw("left:click"));
    // A finger's pointer data is discarded once it has lifted.
    EXPECT_EQ(events->GetPointerData(0), nullptr);
    (void)left;
}

TEST_F(EventsTest, DesktopMouseClickIsSeenOnceThoughItAlsoActsAsTouchZero) {
    RectTransform* r = Element("button", nullptr, {0, 0}, {100, 100});
    Add<Image>(r);
    auto* button = Add<Button>(r);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
    button->interactable(false);
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, EventTriggerRunsTheEntriesOfEachKind) {
    RectTransform* r = Element("trigger", nullptr, {0, 0}, {100, 100});
    Add<Image>(r);
    auto* trigger = Add<EventTrigger>(r);
    std::vector<std::string> got;
    trigger->GetOrAddEntry(EventTriggerType::PointerDown).callback.AddListener([&](BaseEventData&) { got.push_back("down"); });
    trigger->GetOrAddEntry(EventTriggerType::PointerClick).callback.AddListener([&](BaseEventData&) { got.push_back("click"); });
    trigger->GetOrAddEntry(EventTriggerType::Scroll).callback.AddListener([&](BaseEventData& d) {
        // A scroll entry receives pointer data, which makes the downcast valid. The cast to int
        // gives "3" where a float would print as "3.000000".
        got.push_back("scroll " + std::to_string(static_cast<int>(static_cast<PointerEventData&>(d).scrollDelta.y)));
    });
    Click({400, 300});
    // The pointer still rests on the trigger from the click, so the scroll reaches it without
    // another move.
    testing::ScrollMouse({0, 3});
    t.Step();
    EXPECT_EQ(got, (std::vector<std::string>{"down", "click", "scroll 3"}));
}

TEST_F(EventsTest, AThrowingHandlerIsLoggedAndOthersStillHearTheEvent) {
    RectTransform* r = Element("button", nullptr, {0, 0}, {100, 100});
    Add<Image>(r);
    auto* trigger = Add<EventTrigger>(r);
    Add<Recorder>(r);
    trigger->GetOrAddEntry(EventTriggerType::PointerDown).callback.AddListener([](BaseEventData&) { throw std::runtime_error("boom"); });
    Click({400, 300});
    // The click comes after the down that threw, so hearing it shows that the press was still
    // tracked through to its release.
    EXPECT_TRUE(Saw("button:click"));
    EXPECT_TRUE(t.log().Contains("boom", LogLevel::Error));
}

}  // namespace
}  // namespace platform::uitest
