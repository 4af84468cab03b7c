/*
 * Polls GameData each frame and brings the menu up through ShowOnce, whose isOn flag stops later
 * frames from doing it again. While hidden, the panel is only scaled to nothing, so Update can
 * keep watching.
 */
#include "game/classic/GameOverMenu.h"

#include "game/classic/MenuPanels.h"
#include "game/flow/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

namespace {
constexpr const char* kPopName = "gameovermenu";
}

void GameOverMenu::OnEnable() {
    m_enabledClicks.Add(this, backButton, [] { GameData::LoadStartSurface(); });
    m_enabledClicks.Add(this, chooseButton, [] { GameData::LoadChooseLevel(); });
}

void GameOverMenu::OnDisable() { m_enabledClicks.RemoveAll(); }

void GameOverMenu::Start() {
    classic::HidePanel(gameObject());
    m_startClicks.Add(this, retryButton, [this] { OnReSet(); });
}

void GameOverMenu::Update() {
    if (GameData::isGameOver && !isOn) ShowOnce();
    // isOn is tested again because the branch above may just have set it. A timeout also raises
    // isGameOver, so both kinds of loss look alike to other code.
    if (GameData::gameTime <= 0.0f && !isOn) {
        GameData::isGameOver = true;
        ShowOnce();
    }
}

void GameOverMenu::ShowOnce() {
    Show();
    isOn = true;
    if (GameData::isOnBgm) named::Timer(gameObject(), named::Hash{{"name", "playGameOverSound"}, {"time", 0.5f}, {"oncomplete", "PlayGameOverSound"}});
}

void GameOverMenu::Show() {
    classic::HidePanel(gameObject());
    GameData::isStop = true;
    classic::PopIn(gameObject(), 0.5f, 0.0f, kPopName);
}

void GameOverMenu::Hide() {
    // A pop still running would scale the panel up again after it is hidden. isOn stays true, so
    // Update does not reopen it.
    named::StopByName(kPopName);
    classic::HidePanel(gameObject());
    GameData::isStop = false;
}

void GameOverMenu::PlayGameOverSound() {
    AudioSource* jingle = gameOverSound.get();
    if (jingle == nullptr) return;
    jingle->volume(GameData::bgmValue);
    jingle->loop(false);
    jingle->Play();
}

void GameOverMenu::OnReSet() { classic::RetryLevel(); }
