/*
 * Lets listeners be attached to one object per kind of event. A sender calls one of the On...
 * overrides, which hands its kind and the event to Run; Run walks the entries in order and invokes
 * those whose eventID equals that kind, and each TriggerEvent calls its data-bound listeners
 * before those added in code. Because the component implements the handler interfaces itself,
 * ExecuteEvents counts its object as a handler even when no entry matches, so an event sent up the
 * hierarchy stops here instead of reaching a parent.
 */
#pragma once
// Forwards every interface event it receives to the listeners of an entry of that kind, so a
// scene can react to presses, drags and the rest without a script of its own.

#include <vector>

#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/runtime/EventList.h"

namespace platform {

// Each value is written out, so adding a kind in the middle does not renumber the ones after it.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

// The list of one entry: listeners bound in data (called without the event) and listeners
// added in code (given the event).
class TriggerEvent : public EventListBase {
public:
    // The returned Id is what RemoveListener takes to drop this one listener again.
    Id AddListener(const Object* owner, std::function<void(BaseEventData&)> fn) { return m_code.Add(owner, std::move(fn)); }
    Id AddListener(std::function<void(BaseEventData&)> fn) { return m_code.Add(std::move(fn)); }
    void RemoveListener(Id id) { m_code.Remove(id); }
    // Clears only the listeners added in code; those bound in data are not touched here.
    void RemoveAllListeners() { m_code.Clear(); }
    // A false result from InvokePersistent ends the call before m_code is read, so the listeners
    // added in code are skipped.
    void Invoke(BaseEventData& data) {
        if (InvokePersistent(nullptr)) m_code.Raise(data);
    }

private:
    Event<BaseEventData&> m_code;
};

class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    PLATFORM_OBJECT(EventTrigger, UIBehaviour)
public:
    // GetOrAddEntry fills this by position as {id, {}}, so the order of the two fields matters.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };
    // Two entries may share a kind: Run invokes both in list order, while GetOrAddEntry finds the
    // first. Adding an entry can move the others in memory, so a reference from GetOrAddEntry
    // should not be kept across another addition.
    std::vector<Entry> triggers;

    // The entry of that kind, made when missing.
    Entry& GetOrAddEntry(EventTriggerType id);

    // The overrides differ only in the kind they pass. Run takes the base type, so a listener that
    // needs the pointer's own fields has to cast the event back to PointerEventData.
    void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { Run(EventTriggerType::InitializePotentialDrag, d); }
    void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Run(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Run(EventTriggerType::Scroll, d); }
    void OnUpdateSelected(BaseEventData& d) override { Run(EventTriggerType::UpdateSelected, d); }
    void OnSelect(BaseEventData& d) override { Run(EventTriggerType::Select, d); }
    void OnDeselect(BaseEventData& d) override { Run(EventTriggerType::Deselect, d); }
    void OnSubmit(BaseEventData& d) override { Run(EventTriggerType::Submit, d); }
    void OnCancel(BaseEventData& d) override { Run(EventTriggerType::Cancel, d); }

private:
    // The size is read again on each step, so a matching entry appended by a listener still runs
    // in the same pass. The trigger may be destroyed when this returns, so callers must not touch
    // members afterwards.
    void Run(EventTriggerType id, BaseEventData& d);
};

}  // namespace platform
