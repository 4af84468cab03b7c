#pragma once
// Turns the input service's mouse and touches into interface events, once per frame: enter
// and exit as the pointer moves over objects, down and up, a click when down and up land on
// the same handler, a drag once the pointer has moved past the drag threshold (begin, drag,
// end, drop), and scrolling. It keeps the selected object and sends it update events. The
// hit under a pointer is the topmost one of all raycasters.
//
// While fingers are on the screen they are the pointers (each with its finger id); otherwise
// the mouse is (ids -1, -2, -3 for its buttons). The desktop mouse standing in for touch 0 is
// therefore not seen twice.

#include <map>
#include <memory>
#include <vector>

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

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    PointerEventData& PointerData(int id, bool& created);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerEventData& p, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& p);
    void ProcessDrag(PointerEventData& p);
    void HandleEnterExit(PointerEventData& p, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData& data);
    void SendUpdateToSelected();
    RaycastResult FirstHit(PointerEventData& p);

    std::map<int, std::unique_ptr<PointerEventData>> m_pointers;
    std::vector<RaycastResult> m_cache;
    Ref<GameObject> m_selected;
    bool m_selecting = false;
};

}  // namespace platform
