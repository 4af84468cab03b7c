#pragma once
// An overlay shown on the first run of the game only: its first button closes it, and from the
// second run on it removes itself on its first frame ("Display" in the key-value store).

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/ClickableItem.h"

class DisplayWidgetsControl : public platform::Behaviour {
    PLATFORM_OBJECT(DisplayWidgetsControl, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::GameObject>> widgets;
    float time = 0.5f;
    // Element 0 closes the overlay.
    std::vector<platform::Ref<platform::ClickableItem>> buttons;

    void OnDestroyDisplay();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    platform::Ref<platform::ClickableItem> m_closeButton;
    platform::EventList::Id m_closeListener = 0;
};
