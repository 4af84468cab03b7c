/*
 * Sets up the level-select screens of both designs and leads each back to the main menu through
 * MenuScreen::Leave.
 */
#include "game/screens/UI_LevelSelect.h"

#include "game/flow/MyGameManager.h"
#include "platform/physics/BoxCollider.h"

void UI_LevelSelect::Awake() { ResumePlay(); }

void UI_LevelSelect::Start() { PlayMenuMusic(); }

// This design has no blocker to pass, so Leave guards against a second press by disabling the
// item.
void UI_LevelSelect::PressBackBtn(platform::ClickableItem* item) { Leave(item, &MyGameManager::GotoConverScene, nullptr); }

void UI_LevelSelect_new01::Start() {
    ResumePlay();
    SetBlocker(bg.get(), false);
    PlayMenuMusic();
}

void UI_LevelSelect_new01::PressBackBtn(platform::ClickableItem* item) { Leave(item, &MyGameManager::GotoConverScene, bg.get()); }
