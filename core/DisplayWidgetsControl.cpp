/*
 * Hooks the first button to destroy the overlay while the component is enabled, and uses a stored
 * flag to remove the overlay on later runs.
 */
#include "core/DisplayWidgetsControl.h"

#include "platform/base/KeyValueStore.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void DisplayWidgetsControl::OnDestroyDisplay() { Object::Destroy(gameObject()); }

void DisplayWidgetsControl::OnEnable() {
    ClickableItem* close = buttons.empty() ? nullptr : buttons.front().get();
    if (close == nullptr) {
        Log::Error("DisplayWidgetsControl: no close button (buttons[0])", gameObject());
        return;
    }
    // Kept so that OnDisable removes the listener from this very button, even if the list has
    // changed since.
    m_closeButton = close;
    m_closeListener = close->OnClick.AddListener(this, [this] { OnDestroyDisplay(); });
}

void DisplayWidgetsControl::OnDisable() {
    if (ClickableItem* close = m_closeButton.get()) close->OnClick.RemoveListener(m_closeListener);
    m_closeButton.Reset();
    m_closeListener = 0;
}

void DisplayWidgetsControl::Start() {
    // A missing entry reads as -1, which counts as a first run.
    if (PlayerPrefs::GetInt("Display", -1) == 1) {
        Object::Destroy(gameObject());
        return;
    }
    PlayerPrefs::SetInt("Display", 1);
}
