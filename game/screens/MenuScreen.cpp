/*
 * Gives the menu screens their shared actions and holds no state of its own; derived screens pass
 * in their blocker and their way out.
 */
#include "game/screens/MenuScreen.h"

#include "core/TimeManager.h"
#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sprite2d/ClickableItem.h"

using namespace platform;

void MenuScreen::PressMoreGamesBtn() { MyGameManager::GetInstance()->PressMoreGamesBtn(); }
void MenuScreen::PressFbBtn() { MyGameManager::GetInstance()->PressFbBtn(); }
void MenuScreen::PressTtBtn() { MyGameManager::GetInstance()->PressTtBtn(); }

void MenuScreen::ResumePlay() {
    if (TimeManager::scale() != 1.0f) TimeManager::scale(1.0f);
}

void MenuScreen::PlayMenuMusic() { MySoundManager::GetInstance()->PlayBgm(MySoundManager::BgmType::MainmenuBgm); }

void MenuScreen::SetBlocker(BoxCollider* blocker, bool on) {
    // Null is accepted so that a screen without a blocker, such as UI_LevelSelect, can use Leave
    // as well.
    if (blocker != nullptr) blocker->enabled(on);
}

// The way out is a member function pointer called on the run state, so one routine serves each
// destination and keeps the same order: item off, scene change, blocker on.
void MenuScreen::Leave(ClickableItem* item, void (MyGameManager::*go)(), BoxCollider* blocker) {
    if (item != nullptr) item->enabled(false);
    (MyGameManager::GetInstance()->*go)();
    SetBlocker(blocker, true);
}
