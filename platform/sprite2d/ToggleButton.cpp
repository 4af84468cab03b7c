#include "platform/sprite2d/ToggleButton.h"

namespace platform {

ClickableItem* ToggleButton::Item() const {
    if (ClickableItem* i = uiItem.get()) return i;
    return gameObject() != nullptr ? gameObject()->GetComponent<ClickableItem>() : nullptr;
}

void ToggleButton::IsOn(bool value) {
    if (value == m_isOn) return;
    m_isOn = value;
    ShowState();
    OnToggle.Invoke(this);
}

void ToggleButton::ShowState() {
    if (GameObject* on = onStateObject.get()) on->SetActive(m_isOn);
    if (GameObject* off = offStateObject.get()) off->SetActive(!m_isOn);
}

void ToggleButton::Awake() {
    if (!uiItem) uiItem = Item();
    ShowState();
}

void ToggleButton::OnEnable() { Listen(); }

void ToggleButton::Start() { Listen(); }

void ToggleButton::Listen() {
    if (m_listening) return;
    ClickableItem* item = Item();
    if (item == nullptr) return;
    m_listening = item;
    m_clickId = item->OnClickItem.AddListener([this](ClickableItem*) { IsOn(!m_isOn); });
}

void ToggleButton::OnDisable() {
    if (ClickableItem* item = m_listening.get()) item->OnClickItem.RemoveListener(m_clickId);
    m_listening = nullptr;
}

}  // namespace platform
