/*
 * Ties a control's listeners to its clickable item while the control is enabled.
 */
#include "platform/sprite2d/ItemControl.h"

#include "platform/runtime/GameObject.h"

namespace platform {

ClickableItem* ItemControl::Item() const {
    if (ClickableItem* i = uiItem.get()) return i;
    return gameObject() != nullptr ? gameObject()->GetComponent<ClickableItem>() : nullptr;
}

void ItemControl::Awake() {
    if (!uiItem) uiItem = Item();
}

void ItemControl::OnEnable() { Listen(); }

void ItemControl::Start() { Listen(); }

// Called from both OnEnable and Start; the guard keeps the listeners from being attached twice.
void ItemControl::Listen() {
    if (m_listening) return;
    ClickableItem* item = Item();
    if (item == nullptr) return;
    m_listening = item;
    Attach(*item);
}

// Detaches from the item it attached to, since uiItem may have changed since.
void ItemControl::OnDisable() {
    if (ClickableItem* item = m_listening.get()) Detach(*item);
    m_listening = nullptr;
}

}  // namespace platform
