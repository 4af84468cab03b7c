/*
 * Turns the mouse and touch state of a frame into events for the objects under the pointers and
 * for the selected object. Process raycasts for a pointer, then runs press and release, enter and
 * exit, and drag on that pointer's stored data, which lives from frame to frame. Handlers may
 * destroy objects or this system while they run. Objects are therefore held through Ref, pointer
 * data through shared pointers, and after a handler the code asks Going whether to stop before it
 * touches its own state again.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/device/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiSystem.h"

namespace platform {

// Keeps a handle instead of the pointer, because event data can outlive the system that made it.
BaseEventData::BaseEventData(EventSystem* system) : m_system(system != nullptr ? system->handle() : ObjectHandle{}) {}

EventSystem* BaseEventData::eventSystem() const { return static_cast<EventSystem*>(ObjectTable::Instance().Resolve(m_system)); }

GameObject* BaseEventData::selectedObject() const {
    EventSystem* system = eventSystem();
    return system != nullptr ? system->currentSelectedGameObject() : nullptr;
}

// The camera of the raycaster that made the current hit; the next method uses the hit stored at
// the press, which stays fixed during a drag.
Component* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module != nullptr ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Component* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module != nullptr ? pointerPressRaycast.module->eventCamera() : nullptr;
}

// The system enabled last is the current one.
EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::CurrentOrNull();
    if (ui == nullptr || ui->eventSystems.empty()) return nullptr;
    return ui->eventSystems.back();
}

void EventSystem::OnEnable() {
    auto& list = UiSystem::Current().eventSystems;
    // Removing first keeps the list free of duplicates and moves a re-enabled system to the end,
    // where current() looks.
    UiSystem::Remove(list, this);
    list.push_back(this);
}

void EventSystem::OnDisable() {
    // Done before any handler runs, so those handlers no longer find this system as the current
    // one through its old entry.
    UiSystem::Remove(UiSystem::Current().eventSystems, this);
    // Pointers in flight lose their press and drag; hovered objects hear they were left.
    std::vector<PointerRef> inFlight;
    // The copies keep the pointer data alive while the map is emptied, so a handler that looks up
    // a pointer finds none and cannot disturb the loop.
    for (auto& [id, p] : m_pointers) inFlight.push_back(p);
    m_pointers.clear();
    Going going(*this, false);
    for (auto& p : inFlight) {
        // Up goes only to a pressed object and the end of a drag only to one that was really being
        // dragged, so handlers hear a closing event just for what had begun.
        if (p->pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(p->pointerPress.get(), *p);
        if (going.stopped()) return;
        if (p->pointerDrag && p->dragging) ExecuteEvents::Execute<IEndDragHandler>(p->pointerDrag.get(), *p);
        if (going.stopped() || !HandleEnterExit(*p, nullptr, going)) return;
    }
}

void EventSystem::Start() {
    if (firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.get());
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* data) {
    // A handler that selects something else from inside OnSelect or OnDeselect is refused;
    // otherwise the two changes would interleave.
    if (m_selecting) {
        Log::Error("Attempting to select " + (selected ? selected->name() : std::string("null")) + " while already selecting an object.");
        return;
    }
    if (m_selected.get() == selected) return;
    // The old object's handler runs first and may destroy the new one, so that is held through a
    // Ref.
    const Ref<GameObject> next(selected);
    BaseEventData local(this);
    BaseEventData& d = data != nullptr ? *data : local;
    Going going(*this, false);
    m_selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(m_selected.get(), d);
    if (going.stopped()) return;
    // Switched between the two events: during OnDeselect the old object still counts as selected,
    // during OnSelect the new one does.
    m_selected = next;
    ExecuteEvents::Execute<ISelectHandler>(next.get(), d);
    if (going.stopped()) return;
    m_selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    // Works on a copy, because the registered list could change during the loop.
    std::vector<Ref<GraphicRaycaster>> casters(UiSystem::Current().raycasters.begin(), UiSystem::Current().raycasters.end());
    for (auto& r : casters)
        if (GraphicRaycaster* c = r.get(); c != nullptr && c->isActiveAndEnabled()) c->Raycast(data, results);
    // Sorts front to back: raycaster priorities, then sorting layer, sorting order, depth,
    // distance and index. Order 5 beats order 2 in the same layer whatever their depths. Depth
    // counts only under a common root canvas; between different roots the nearer hit wins. Full
    // ties keep the order in which they were reported.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.module != b.module) {
            if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
                return a.module->sortOrderPriority() > b.module->sortOrderPriority();
            if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
                return a.module->renderOrderPriority() > b.module->renderOrderPriority();
        }
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth && a.module != nullptr && b.module != nullptr &&
            a.module->canvas()->rootCanvas() == b.module->canvas()->rootCanvas())
            return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    PointerEventData* p = GetPointerData(pointerId);
    return p != nullptr && p->pointerEnter.get() != nullptr;
}

PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : it->second.get();
}

// Finds or creates the data of a pointer. The created flag tells the caller that there is no
// earlier position to measure movement from. The returned shared pointer keeps the data valid even
// if a handler causes the entry to be removed.
EventSystem::PointerRef EventSystem::PointerData(int id, bool& created) {
    auto it = m_pointers.find(id);
    created = it == m_pointers.end();
    if (created) {
        auto p = std::make_shared<PointerEventData>(this);
        p->pointerId = id;
        it = m_pointers.emplace(id, std::move(p)).first;
    }
    return it->second;
}

RaycastResult EventSystem::FirstHit(PointerEventData& p) {
    RaycastAll(p, m_cache);
    // Takes the frontmost hit whose object still exists. With none left the empty result means
    // that the pointer is over nothing.
    for (auto& r : m_cache)
        if (r.gameObject.get() != nullptr) return r;
    return RaycastResult();
}

void EventSystem::Process() {
    // Several systems may be enabled, but just one may consume the input.
    if (current() != this) return;
    Going going(*this, true);
    SendUpdateToSelected();
    if (going.stopped()) return;
    const InputSystem& in = InputSystem::Current();
    bool anyDirect = false;
    // Direct touches take precedence over the mouse for the frame; indirect ones do not count.
    for (const Touch& t : in.touches())
        if (t.type != TouchType::Indirect) anyDirect = true;
    if (anyDirect) {
        // The mouse stood in for a finger until now: let it go before fingers take over.
        if (auto it = m_pointers.find(kMouseLeftId); it != m_pointers.end()) {
            PointerRef mouse = it->second;
            if (!HandleEnterExit(*mouse, nullptr, going)) return;
        }
        ProcessTouches(going);
    } else if (in.mousePresent()) {
        ProcessMouse(going);
    }
}

void EventSystem::SendUpdateToSelected() {
    GameObject* sel = m_selected.get();
    if (sel == nullptr) return;
    BaseEventData data(this);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, data);
}

// The left button's data leads: it alone is raycast, and the other two copy its position, movement
// and hit. For a button the order is press or release, then enter and exit (left only), then drag.
void EventSystem::ProcessMouse(const Going& going) {
    const InputSystem& in = InputSystem::Current();
    bool created = false;
    const PointerRef leftHeld = PointerData(kMouseLeftId, created);
    PointerEventData& left = *leftHeld;
    left.Reset();
    Vector2 pos(in.mousePosition().x, in.mousePosition().y);
    // Makes the first movement zero instead of a jump from the origin.
    if (created) left.position = pos;
    // Must come before the position is overwritten: moving from x 100 to 104 gives 4.
    left.delta = pos - left.position;
    left.position = pos;
    left.scrollDelta = in.mouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    left.pointerCurrentRaycast = FirstHit(left);

    static const int kIds[3] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
    for (int b = 0; b < 3; ++b) {
        bool made = false;
        const PointerRef held = b == 0 ? leftHeld : PointerData(kIds[b], made);
        PointerEventData& p = *held;
        if (b != 0) {
            p.Reset();
            p.position = left.position;
            p.delta = left.delta;
            p.scrollDelta = left.scrollDelta;
            p.pointerCurrentRaycast = left.pointerCurrentRaycast;
            // Copied after the left button's turn, so the others compare against the object
            // entered this frame.
            p.pointerEnter = left.pointerEnter;
            // Relies on the enum numbering the buttons as the loop does: 0 left, 1 right, 2
            // middle.
            p.button = static_cast<PointerEventData::InputButton>(b);
        }
        if (!ProcessPress(p, in.GetMouseButtonDown(b), in.GetMouseButtonUp(b), false, going)) return;
        if (b == 0 && !HandleEnterExit(p, p.pointerCurrentRaycast.gameObject.get(), going)) return;
        if (!ProcessDrag(p, going)) return;
    }
    // Sent once per frame and not per button, starting at the scroll handler found for the object
    // under the pointer.
    if (left.scrollDelta.sqrMagnitude() > 0.0f) {
        GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject.get());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(handler, left);
    }
}

void EventSystem::ProcessTouches(const Going& going) {
    const InputSystem& in = InputSystem::Current();
    // A copy, so that the loop does not depend on the input's own list while handlers run.
    const std::vector<Touch> touches = in.touches();
    for (const Touch& t : touches) {
        if (t.type == TouchType::Indirect) continue;
        bool created = false;
        const PointerRef held = PointerData(t.fingerId, created);
        PointerEventData& p = *held;
        p.Reset();
        // A finger seen for the first time counts as pressed even if its Began phase was missed.
        bool pressed = created || t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (created) p.position = t.position;
        // A new press has not moved yet, even where the finger id was used elsewhere before.
        p.delta = pressed ? Vector2::zero() : t.position - p.position;
        p.position = t.position;
        p.button = PointerEventData::InputButton::Left;
        // A cancelled touch is released over nothing, so it cannot end in a click on what lies
        // beneath.
        p.pointerCurrentRaycast = t.phase == TouchPhase::Canceled ? RaycastResult() : FirstHit(p);
        if (!ProcessPress(p, pressed, released, true, going)) return;
        if (!released) {
            if (!HandleEnterExit(p, p.pointerCurrentRaycast.gameObject.get(), going) || !ProcessDrag(p, going)) return;
        } else {
            // The release has already sent the exits. Dropping the entry lets a reused finger id
            // start afresh.
            m_pointers.erase(t.fingerId);
        }
    }
}

// Pressing something that belongs to the selected object keeps the selection; pressing anything
// else, or empty space, clears it. Selecting the new object is left to its handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData& data) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (handler != m_selected.get()) SetSelectedGameObject(nullptr, &data);
}

// Handles the press first and the release second, so a tap that begins and ends within one frame
// gets both. Returns false when a handler has stopped the processing, and callers must then return
// at once.
bool EventSystem::ProcessPress(PointerEventData& p, bool pressed, bool released, bool isTouch, const Going& going) {
    // What is under the pointer may go with its own handler: it is read through the handle.
    const Ref<GameObject> over = p.pointerCurrentRaycast.gameObject;
    if (pressed) {
        p.eligibleForClick = true;
        p.delta = Vector2::zero();
        p.dragging = false;
        // Set before the handlers run, so that one of them can switch the threshold off for this
        // press.
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over.get(), p);
        if (going.stopped()) return false;
        // A finger does not hover before it lands, so its enter events are sent here, ahead of the
        // down event. The mouse gets its own in ProcessMouse.
        if (isTouch && p.pointerEnter.get() != over.get() && !HandleEnterExit(p, over.get(), going)) return false;

        Ref<GameObject> newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.get(), p);
        if (going.stopped()) return false;
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
        // An object that handles clicks but not presses still becomes the pressed one, so it can
        // be counted for repeated clicks.
        if (!newPressed) newPressed = newClick;
        const float now = static_cast<float>(World::Current().time().unscaledTime);
        if (newPressed && newPressed == p.lastPress) {
            // Measured from press to press on the same object: presses at 10.0, 10.2 and 10.6
            // seconds count 1, 2 and 1. Unscaled time keeps double clicks working while the game's
            // time is slowed or paused.
            p.clickCount = now - p.clickTime < 0.3f ? p.clickCount + 1 : 1;
        } else {
            p.clickCount = 1;
        }
        p.pointerPress = newPressed;
        p.lastPress = newPressed;
        p.rawPointerPress = over;
        p.pointerClick = newClick;
        p.clickTime = now;
        // The drag target is fixed at the press. It hears of the possible drag now, before any
        // movement.
        p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.get());
        if (p.pointerDrag) ExecuteEvents::Execute<IInitializePotentialDragHandler>(p.pointerDrag.get(), p);
        if (going.stopped()) return false;
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), p);
        if (going.stopped()) return false;
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
        // A click needs the release to find the same click handler as the press, and no drag that
        // took the press over. Otherwise a running drag ends as a drop on what lies beneath.
        if (p.pointerClick.get() != nullptr && p.pointerClick.get() == clickHandler && p.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(p.pointerClick.get(), p);
        } else if (p.pointerDrag && p.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.get(), p);
        }
        if (going.stopped()) return false;
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
        p.pointerClick = nullptr;
        // The drag ends after the drop, so the drop's receiver still finds the dragged object in
        // the data.
        if (p.pointerDrag && p.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), p);
            if (going.stopped()) return false;
        }
        p.dragging = false;
        p.pointerDrag = nullptr;
        if (isTouch) {
            // A lifted finger leaves whatever it was over.
            return HandleEnterExit(p, nullptr, going);
        }
        if (over.get() != p.pointerEnter.get()) {
            // Objects passed over while pressing elsewhere get their enter now.
            return HandleEnterExit(p, nullptr, going) && HandleEnterExit(p, over.get(), going);
        }
    }
    return true;
}

bool EventSystem::ProcessDrag(PointerEventData& p, const Going& going) {
    // A resting pointer sends no drag events, even while a drag is under way.
    if (!p.IsPointerMoving() || !p.pointerDrag) return true;
    if (!p.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to save the root: with a threshold of 10, a move of 6 by 8 gives 36 +
        // 64 = 100 and just starts the drag.
        bool start = !p.useDragThreshold || (p.pressPosition - p.position).sqrMagnitude() >= threshold * threshold;
        if (start) {
            ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag.get(), p);
            if (going.stopped()) return false;
            p.dragging = true;
        }
    }
    // Asked again because the begin handler may have destroyed the dragged object.
    if (p.dragging && p.pointerDrag) {
        // A drag takes over the press: the pressed object hears the pointer went up, no click follows.
        if (p.pointerPress.get() != p.pointerDrag.get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), p);
            if (going.stopped()) return false;
            p.eligibleForClick = false;
            p.pointerPress = nullptr;
            p.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(), p);
        if (going.stopped()) return false;
    }
    return true;
}

namespace {
// Finds the nearest object that is, or lies above, both arguments, by walking up from the first.
// If one contains the other, the result is the container; separate trees give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (GameObject* x = a; x != nullptr; x = x->parentObject())
        for (GameObject* y = b; y != nullptr; y = y->parentObject())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

// Moves the pointer from the entered object to a new one, or to nothing. Between two children of
// one panel, the old child hears an exit and the new one an enter, while the panel hears neither
// because it holds both. Returns false when a handler has stopped the processing.
bool EventSystem::HandleEnterExit(PointerEventData& p, GameObject* enterTarget, const Going& going) {
    const Ref<GameObject> newEnter(enterTarget);
    if (!newEnter || !p.pointerEnter) {
        // Without an old or a new object there is no shared ancestor, so everything hovered hears
        // an exit. The list is moved out first, so the loop does not walk a list that handlers can
        // reach.
        const std::vector<Ref<GameObject>> hovered = std::move(p.hovered);
        p.hovered.clear();
        for (auto& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), p);
            if (going.stopped()) return false;
        }
        if (!newEnter) {
            p.pointerEnter = nullptr;
            return true;
        }
    }
    // Staying on the same object sends nothing.
    if (p.pointerEnter == newEnter) return true;
    // Both chains are read before any handler runs; each object is read again before it hears.
    std::vector<Ref<GameObject>> leaving, entering;
    GameObject* common = CommonRoot(p.pointerEnter.get(), newEnter.get());
    // Both walks go from the inner object outwards and stop below the common ancestor.
    for (GameObject* g = p.pointerEnter.get(); g != nullptr && g != common; g = g->parentObject()) leaving.emplace_back(g);
    for (GameObject* g = newEnter.get(); g != nullptr && g != common; g = g->parentObject()) entering.emplace_back(g);
    for (auto& g : leaving) {
        ExecuteEvents::Execute<IPointerExitHandler>(g.get(), p);
        if (going.stopped()) return false;
        // Also drops entries whose objects have since been destroyed.
        std::erase_if(p.hovered, [&](const Ref<GameObject>& h) { return h == g || !h; });
    }
    // Switched after the exits and before the enters, so an enter handler already sees the new
    // object here.
    p.pointerEnter = newEnter;
    for (auto& g : entering) {
        if (!g) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(g.get(), p);
        if (going.stopped()) return false;
        // Recorded only if the object survived its own handler; this list decides who hears an
        // exit when the pointer leaves everything.
        if (g) p.hovered.push_back(g);
    }
    return true;
}

}  // namespace platform
