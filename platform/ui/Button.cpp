/*
 * Left clicks and submits pass one shared state check before the click list runs.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    // Submits skip this test, as BaseEventData has no button.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace platform
