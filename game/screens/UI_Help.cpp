/*
 * Turns the blocker off and starts the menu music on entry, then goes back to the main menu
 * through MenuScreen::Leave, which turns that blocker on.
 */
#include "game/screens/UI_Help.h"

#include "game/flow/MyGameManager.h"
#include "platform/physics/BoxCollider.h"

void UI_Help::Start() {
    SetBlocker(bg.get(), false);
    PlayMenuMusic();
}

void UI_Help::CloseBtn(platform::ClickableItem* item) { Leave(item, &MyGameManager::GotoConverScene, bg.get()); }
