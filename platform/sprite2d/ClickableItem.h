#pragma once
// Something on screen the player can press: the object needs a collider (a box collider sized to
// its sprite), which the toolkit's cameras hit with rays from touches and the mouse. The nearest
// collider hit takes the touch, so a collider without an item in front of one blocks it.
//
// Events, in this order for a tap: OnDown when a touch lands on it, OnUp when that touch lifts
// (or slides off, or the item is disabled while held), then OnClick, only when the touch lifts
// while still over the item. A touch dragged off releases the item and does not click; dragged
// back on while held, it presses it again. Each event comes in two forms: OnDown, OnUp, OnClick
// call their listeners with nothing; OnDownItem, OnUpItem, OnClickItem hand them the item.
// Code attaches listeners (AddListener, RemoveListener); scenes bind them by method name:
//     "OnClickItem": [{"target": {"ref": 4}, "component": "UI_Conver", "method": "PressStartBtn"}]
//
// A disabled item (or one on an inactive object) takes no touches; disabling a held item
// releases it without a click.

#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"

namespace platform {

class ClickableItem : public Behaviour {
    PLATFORM_OBJECT(ClickableItem, Behaviour)
public:
    EventList OnDown;
    EventList OnUp;
    EventList OnClick;
    EventListOf<ClickableItem*> OnDownItem;
    EventListOf<ClickableItem*> OnUpItem;
    EventListOf<ClickableItem*> OnClickItem;

    // A handle the player drags (a slider's): it stays pressed while the touch slides off it.
    bool keepPressWhenDraggedOff = false;

    bool isPressed() const { return m_touchId != kNoTouch; }
    // The finger holding the item (-1 when none) and where it is on the screen, in pixels.
    int touchId() const { return m_touchId; }
    const Vector2& touchPosition() const { return m_touchPosition; }

    // What the toolkit's input does on touches; scripts and tests may call them too.
    void SimulateClick();

    void OnDisable() override;

private:
    friend class ItemInputSystem;
    static constexpr int kNoTouch = -1;
    static constexpr int kSimulatedTouch = -2;
    void Press(int touchId, const Vector2& position);
    // `click`: the touch lifted over the item.
    void Release(bool click);
    int m_touchId = kNoTouch;
    Vector2 m_touchPosition;
};

}  // namespace platform
