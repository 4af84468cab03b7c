#pragma once
// The first-generation pause menu: resume (which turns the pause toggle back on), retry, the
// level chooser and the start screen. The pause toggle's change calls FollowToggle: off (paused)
// shows the menu, on hides it. While it shows, play stops.

#include "game/classic/ClickHandlers.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class ClickableItem;
class ToggleButton;
}  // namespace platform

class StopMenu : public platform::Behaviour {
    PLATFORM_OBJECT(StopMenu, platform::Behaviour)
public:
    platform::Ref<platform::ClickableItem> continueButton;
    platform::Ref<platform::ClickableItem> chooseButton;
    platform::Ref<platform::ClickableItem> retryButton;
    // The start screen.
    platform::Ref<platform::ClickableItem> backButton;
    // The pause toggle.
    platform::Ref<platform::ToggleButton> stopButton;

    void Show();
    void Hide();
    void ContinueGame();
    void FollowToggle(platform::ToggleButton* toggle);
    void OnReset();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    ClickHandlers m_enabledClicks;
    ClickHandlers m_startClicks;
};
