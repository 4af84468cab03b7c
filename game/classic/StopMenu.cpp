/*
 * Shows and hides the pause menu in step with the pause toggle and keeps GameData::isStop matched
 * to it. The toggle is the master: resuming only turns it on, and its change arrives at
 * FollowToggle, which calls Hide.
 */
#include "game/classic/StopMenu.h"

#include "game/classic/MenuPanels.h"
#include "game/flow/GameData.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ToggleButton.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

namespace {
constexpr const char* kPopName = "stopmenu";
}

void StopMenu::OnEnable() {
    m_enabledClicks.Add(this, backButton, [] { GameData::LoadStartSurface(); });
    m_enabledClicks.Add(this, chooseButton, [] { GameData::LoadChooseLevel(); });
}

// Only the two scene-changing handlers go here, as OnEnable adds them again each time; the
// continue and retry handlers are added once in Start and stay.
void StopMenu::OnDisable() { m_enabledClicks.RemoveAll(); }

void StopMenu::Start() {
    m_startClicks.Add(this, continueButton, [this] { ContinueGame(); });
    m_startClicks.Add(this, retryButton, [this] { OnReset(); });
    classic::HidePanel(gameObject());
    gameObject()->SetActive(false);
}

void StopMenu::Show() {
    gameObject()->SetActive(true);
    transform()->localScale(Vector3::one());
    GameData::isStop = true;
    // The menu already stands at full size; the tween only settles it.
    classic::PopIn(gameObject(), 0.3f, 0.0f, kPopName);
}

void StopMenu::Hide() {
    // Ends a pop-in still running, so it cannot go on scaling the panel after it is hidden.
    named::StopByName(kPopName);
    classic::HidePanel(gameObject());
    GameData::isStop = false;
    gameObject()->SetActive(false);
}

void StopMenu::ContinueGame() {
    if (ToggleButton* toggle = stopButton.get()) toggle->IsOn(true);
}

void StopMenu::FollowToggle(ToggleButton* toggle) {
    if (toggle == nullptr) return;
    if (toggle->IsOn())
        Hide();
    else
        Show();
}

void StopMenu::OnReset() { classic::RetryLevel(); }
