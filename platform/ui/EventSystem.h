#pragma once
// Turns the input service's mouse and touches into interface events, once per frame: enter
// and exit as the pointer moves over objects, down and up, a click when down and up land on
// the same handler, a drag once the pointer has moved past the drag threshold (begin, drag,
// end, drop), and scrolling. It keeps the selected object and sends it update events. The
// hit under a pointer is the topmost one of all raycasters.
//
// The current event system dispatches at FramePhase::PointerEvents: right after input is read
// and the pending Starts have run, before FixedUpdate and Update, so every script of the frame
// sees what the pointers did in it, and no handler runs between two scripts' updates.
//
// Handlers may destroy what they were sent to (a button that removes itself when clicked), or
// this event system (a click that switches scenes at once): objects are held by handle and
// read again after every handler, and dispatch stops once the event system is gone or off.
//
// While fingers are on the screen they are the pointers (each with its finger id); otherwise
// the mouse is (ids -1, -2, -3 for its buttons). The desktop mouse standing in for touch 0 is
// therefore not seen twice.

#include <map>
#include <memory>
#include <vector>

#include "platform/runtime/LifeWatch.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class EventSystem : public UIBehaviour {
    PLATFORM_OBJECT(EventSystem, UIBehaviour)
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    // The event system enabled last; nullptr when none is enabled.
    static EventSystem* current();

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    Ref<GameObject> firstSelectedGameObject;

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    void SetSelectedGameObject(GameObject* selected, BaseEventData* data = nullptr);
    bool alreadySelecting() const { return m_selecting; }

    // Every hit under the pointer, sorted topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);
    // True when the pointer (mouse by default) is over an interface object.
    bool IsPointerOverGameObject(int pointerId = kMouseLeftId) const;
    // The state of a pointer, or nullptr when it is not known.
    PointerEventData* GetPointerData(int pointerId) const;

    // This frame's pointer events (the frame calls it for the current event system).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Whether dispatch may go on after a handler: false once this event system is destroyed
    // (past that, nothing of it is read) or, where `whileEnabled`, switched off.
    class Going {
    public:
        Going(const EventSystem& system, bool whileEnabled) : m_system(system), m_alive(system.m_watch), m_whileEnabled(whileEnabled) {}
        bool stopped() const { return m_alive.ended() || (m_whileEnabled && !m_system.isActiveAndEnabled()); }

    private:
        const EventSystem& m_system;
        LifeWatch::Scope m_alive;
        bool m_whileEnabled;
    };
    using PointerRef = std::shared_ptr<PointerEventData>;  // kept by dispatch through a clear

    PointerRef PointerData(int id, bool& created);
    void ProcessMouse(const Going& going);
    void ProcessTouches(const Going& going);
    // These answer false when dispatch must stop.
    bool ProcessPress(PointerEventData& p, bool pressed, bool released, bool isTouch, const Going& going);
    bool ProcessDrag(PointerEventData& p, const Going& going);
    bool HandleEnterExit(PointerEventData& p, GameObject* newEnter, const Going& going);
    void DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData& data);
    void SendUpdateToSelected();
    RaycastResult FirstHit(PointerEventData& p);

    std::map<int, PointerRef> m_pointers;
    std::vector<RaycastResult> m_cache;
    Ref<GameObject> m_selected;
    bool m_selecting = false;
    LifeWatch m_watch;
};

}  // namespace platform
