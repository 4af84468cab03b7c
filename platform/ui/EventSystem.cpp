#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/device/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiSystem.h"

namespace platform {

GameObject* BaseEventData::selectedObject() const {
    return m_system != nullptr ? m_system->currentSelectedGameObject() : nullptr;
}

Component* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module != nullptr ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Component* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module != nullptr ? pointerPressRaycast.module->eventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::CurrentOrNull();
    if (ui == nullptr || ui->eventSystems.empty()) return nullptr;
    return ui->eventSystems.back();
}

void EventSystem::OnEnable() {
    auto& list = UiSystem::Current().eventSystems;
    UiSystem::Remove(list, this);
    list.push_back(this);
}

void EventSystem::OnDisable() {
    UiSystem::Remove(UiSystem::Current().eventSystems, this);
    // Pointers in flight lose their press and drag; hovered objects hear they were left.
    for (auto& [id, p] : m_pointers) {
        if (p->pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(p->pointerPress.get(), *p);
        if (p->pointerDrag && p->dragging) ExecuteEvents::Execute<IEndDragHandler>(p->pointerDrag.get(), *p);
        HandleEnterExit(*p, nullptr);
    }
    m_pointers.clear();
}

void EventSystem::Start() {
    if (firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.get());
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* data) {
    if (m_selecting) {
        Log::Error("Attempting to select " + (selected ? selected->name() : std::string("null")) + " while already selecting an object.");
        return;
    }
    if (m_selected.get() == selected) return;
    BaseEventData local(this);
    BaseEventData& d = data != nullptr ? *data : local;
    m_selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(m_selected.get(), d);
    m_selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, d);
    m_selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<Ref<GraphicRaycaster>> casters(UiSystem::Current().raycasters.begin(), UiSystem::Current().raycasters.end());
    for (auto& r : casters)
        if (GraphicRaycaster* c = r.get(); c != nullptr && c->isActiveAndEnabled()) c->Raycast(data, results);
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

PointerEventData& EventSystem::PointerData(int id, bool& created) {
    auto it = m_pointers.find(id);
    created = it == m_pointers.end();
    if (created) {
        auto p = std::make_unique<PointerEventData>(this);
        p->pointerId = id;
        it = m_pointers.emplace(id, std::move(p)).first;
    }
    return *it->second;
}

RaycastResult EventSystem::FirstHit(PointerEventData& p) {
    RaycastAll(p, m_cache);
    for (auto& r : m_cache)
        if (r.gameObject.get() != nullptr) return r;
    return RaycastResult();
}

void EventSystem::Update() {
    if (current() != this) return;
    SendUpdateToSelected();
    const InputSystem& in = InputSystem::Current();
    bool anyDirect = false;
    for (const Touch& t : in.touches())
        if (t.type != TouchType::Indirect) anyDirect = true;
    if (anyDirect) {
        // The mouse stood in for a finger until now: let it go before fingers take over.
        if (PointerEventData* m = GetPointerData(kMouseLeftId)) HandleEnterExit(*m, nullptr);
        ProcessTouches();
    } else if (in.mousePresent()) {
        ProcessMouse();
    }
}

void EventSystem::SendUpdateToSelected() {
    GameObject* sel = m_selected.get();
    if (sel == nullptr) return;
    BaseEventData data(this);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, data);
}

void EventSystem::ProcessMouse() {
    const InputSystem& in = InputSystem::Current();
    bool created = false;
    PointerEventData& left = PointerData(kMouseLeftId, created);
    left.Reset();
    Vector2 pos(in.mousePosition().x, in.mousePosition().y);
    if (created) left.position = pos;
    left.delta = pos - left.position;
    left.position = pos;
    left.scrollDelta = in.mouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    left.pointerCurrentRaycast = FirstHit(left);

    static const int kIds[3] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
    for (int b = 0; b < 3; ++b) {
        bool made = false;
        PointerEventData& p = b == 0 ? left : PointerData(kIds[b], made);
        if (b != 0) {
            p.Reset();
            p.position = left.position;
            p.delta = left.delta;
            p.scrollDelta = left.scrollDelta;
            p.pointerCurrentRaycast = left.pointerCurrentRaycast;
            p.pointerEnter = left.pointerEnter;
            p.button = static_cast<PointerEventData::InputButton>(b);
        }
        ProcessPress(p, in.GetMouseButtonDown(b), in.GetMouseButtonUp(b), false);
        if (b == 0) ProcessMove(p);
        ProcessDrag(p);
    }
    if (left.scrollDelta.sqrMagnitude() > 0.0f) {
        GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject.get());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(handler, left);
    }
}

void EventSystem::ProcessTouches() {
    const InputSystem& in = InputSystem::Current();
    std::vector<Touch> touches = in.touches();
    for (const Touch& t : touches) {
        if (t.type == TouchType::Indirect) continue;
        bool created = false;
        PointerEventData& p = PointerData(t.fingerId, created);
        p.Reset();
        bool pressed = created || t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (created) p.position = t.position;
        p.delta = pressed ? Vector2::zero() : t.position - p.position;
        p.position = t.position;
        p.button = PointerEventData::InputButton::Left;
        p.pointerCurrentRaycast = t.phase == TouchPhase::Canceled ? RaycastResult() : FirstHit(p);
        ProcessPress(p, pressed, released, true);
        if (!released) {
            ProcessMove(p);
            ProcessDrag(p);
        } else {
            m_pointers.erase(t.fingerId);
        }
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData& data) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (handler != m_selected.get()) SetSelectedGameObject(nullptr, &data);
}

void EventSystem::ProcessPress(PointerEventData& p, bool pressed, bool released, bool isTouch) {
    GameObject* over = p.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        p.eligibleForClick = true;
        p.delta = Vector2::zero();
        p.dragging = false;
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over, p);
        if (isTouch && p.pointerEnter.get() != over) HandleEnterExit(p, over);

        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, p);
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (newPressed == nullptr) newPressed = newClick;
        const float now = static_cast<float>(World::Current().time().unscaledTime);
        if (newPressed != nullptr && newPressed == p.lastPress.get()) {
            p.clickCount = now - p.clickTime < 0.3f ? p.clickCount + 1 : 1;
        } else {
            p.clickCount = 1;
        }
        p.pointerPress = newPressed;
        p.lastPress = newPressed;
        p.rawPointerPress = over;
        p.pointerClick = newClick;
        p.clickTime = now;
        p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (p.pointerDrag) ExecuteEvents::Execute<IInitializePotentialDragHandler>(p.pointerDrag.get(), p);
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), p);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (p.pointerClick.get() != nullptr && p.pointerClick.get() == clickHandler && p.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(p.pointerClick.get(), p);
        } else if (p.pointerDrag && p.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, p);
        }
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
        p.pointerClick = nullptr;
        if (p.pointerDrag && p.dragging) ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), p);
        p.dragging = false;
        p.pointerDrag = nullptr;
        if (isTouch) {
            // A lifted finger leaves whatever it was over.
            HandleEnterExit(p, nullptr);
        } else if (over != p.pointerEnter.get()) {
            // Objects passed over while pressing elsewhere get their enter now.
            HandleEnterExit(p, nullptr);
            HandleEnterExit(p, over);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& p) { HandleEnterExit(p, p.pointerCurrentRaycast.gameObject.get()); }

void EventSystem::ProcessDrag(PointerEventData& p) {
    if (!p.IsPointerMoving() || !p.pointerDrag) return;
    if (!p.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        bool start = !p.useDragThreshold || (p.pressPosition - p.position).sqrMagnitude() >= threshold * threshold;
        if (start) {
            ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag.get(), p);
            p.dragging = true;
        }
    }
    if (p.dragging && p.pointerDrag) {
        // A drag takes over the press: the pressed object hears the pointer went up, no click follows.
        if (p.pointerPress.get() != p.pointerDrag.get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), p);
            p.eligibleForClick = false;
            p.pointerPress = nullptr;
            p.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(), p);
    }
}

namespace {
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (GameObject* x = a; x != nullptr; x = x->parentObject())
        for (GameObject* y = b; y != nullptr; y = y->parentObject())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
    if (newEnter == nullptr || p.pointerEnter.get() == nullptr) {
        std::vector<Ref<GameObject>> hovered = p.hovered;
        for (auto& h : hovered) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), p);
        p.hovered.clear();
        if (newEnter == nullptr) {
            p.pointerEnter = nullptr;
            return;
        }
    }
    if (p.pointerEnter.get() == newEnter) return;
    GameObject* common = CommonRoot(p.pointerEnter.get(), newEnter);
    if (GameObject* old = p.pointerEnter.get()) {
        for (GameObject* g = old; g != nullptr && g != common; g = g->parentObject()) {
            ExecuteEvents::Execute<IPointerExitHandler>(g, p);
            std::erase_if(p.hovered, [g](const Ref<GameObject>& h) { return h.get() == g || !h; });
        }
    }
    p.pointerEnter = newEnter;
    for (GameObject* g = newEnter; g != nullptr && g != common; g = g->parentObject()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(g, p);
        p.hovered.emplace_back(g);
    }
}

}  // namespace platform
