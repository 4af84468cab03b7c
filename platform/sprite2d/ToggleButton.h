#pragma once
// An on/off switch of the toolkit on a clickable item: a click flips it, and writing IsOn
// changes it from code; either way a change raises OnToggle once (writing the state it already
// has changes nothing). The objects for the two states (a lit and an unlit picture) are shown
// and hidden to match.

#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ItemControl.h"

namespace platform {

class ToggleButton : public ItemControl {
    PLATFORM_OBJECT(ToggleButton, ItemControl)
public:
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

    void Awake() override;

protected:
    void Attach(ClickableItem& item) override;
    void Detach(ClickableItem& item) override;

private:
    void ShowState();
    EventListOf<ClickableItem*>::Id m_clickId = 0;
    bool m_isOn = true;
};

}  // namespace platform
