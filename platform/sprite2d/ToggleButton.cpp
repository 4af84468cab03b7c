/*
 * Holds the switch's state, mirrors it in the two state objects and sends clicks through the same
 * IsOn setter that code uses.
 */
#include "platform/sprite2d/ToggleButton.h"

namespace platform {

void ToggleButton::IsOn(bool value) {
    if (value == m_isOn) return;
    m_isOn = value;
    // Done before the event, so listeners find the objects already matching the new state.
    ShowState();
    OnToggle.Invoke(this);
}

void ToggleButton::ShowState() {
    if (GameObject* on = onStateObject.get()) on->SetActive(m_isOn);
    if (GameObject* off = offStateObject.get()) off->SetActive(!m_isOn);
}

void ToggleButton::Awake() {
    ItemControl::Awake();
    ShowState();
}

void ToggleButton::Attach(ClickableItem& item) {
    m_clickId = item.OnClickItem.AddListener(this, [this](ClickableItem*) { IsOn(!m_isOn); });
}

void ToggleButton::Detach(ClickableItem& item) { item.OnClickItem.RemoveListener(m_clickId); }

}  // namespace platform
