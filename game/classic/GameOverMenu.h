#pragma once
// The first-generation game-over menu: it pops up (from scale (0, 0, 1)) once, when the level
// is lost or its time has run out, stops play, and half a second later plays the game-over
// jingle while music is on. It offers retry, the level chooser and the start screen.

#include "game/classic/ClickHandlers.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class AudioSource;
class ClickableItem;
}  // namespace platform

class GameOverMenu : public platform::Behaviour {
    PLATFORM_OBJECT(GameOverMenu, platform::Behaviour)
public:
    platform::Ref<platform::ClickableItem> chooseButton;
    platform::Ref<platform::ClickableItem> retryButton;
    // The start screen.
    platform::Ref<platform::ClickableItem> backButton;
    platform::Ref<platform::AudioSource> gameOverSound;
    // Shown already: it comes up once per level.
    bool isOn = false;

    void Show();
    void Hide();
    void PlayGameOverSound();
    void OnReSet();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void ShowOnce();
    ClickHandlers m_enabledClicks;
    ClickHandlers m_startClicks;
};
