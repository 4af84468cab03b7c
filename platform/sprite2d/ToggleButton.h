#pragma once
// An on/off switch of the toolkit on a clickable item: a click flips it, and writing IsOn
// changes it from code; either way a change raises OnToggle once (writing the state it already
// has changes nothing). The objects for the two states (a lit and an unlit picture) are shown
// and hidden to match.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/ClickableItem.h"

namespace platform {

class ToggleButton : public Behaviour {
    PLATFORM_OBJECT(ToggleButton, Behaviour)
public:
    Ref<ClickableItem> uiItem;  // the one on its object when empty
    Ref<GameObject> onStateObject;
    Ref<GameObject> offStateObject;
    EventListOf<ToggleButton*> OnToggle;

    bool IsOn() const { return m_isOn; }
    void IsOn(bool value);
    // The state loaded from data: no event, only the state objects follow.
    void initialIsOn(bool value) {
        m_isOn = value;
        ShowState();
    }

    ClickableItem* Item() const;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Starts listening to the item, if it is not already (fields set in code after the button
    // was added are taken up when it starts).
    void Listen();
    void ShowState();
    Ref<ClickableItem> m_listening;
    EventListOf<ClickableItem*>::Id m_clickId = 0;
    bool m_isOn = true;
};

}  // namespace platform
