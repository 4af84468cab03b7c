/*
 * Stops play for an in-level screen and routes its buttons out of the level. The restart,
 * level-select and main-menu buttons share Leave, which receives the way out as a member function
 * pointer and calls it on the run state. The social and more-games buttons only forward to the run
 * state and leave the screen as it is.
 */
#include "game/screens/LevelScreen.h"

#include "core/TimeManager.h"
#include "game/flow/MyGameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"

using namespace platform;

void LevelScreen::StopPlayAndPlace() {
    // Nothing in this class sets the scale back to 1; the menu screens do so through
    // MenuScreen::ResumePlay.
    if (TimeManager::scale() != 0.0f) TimeManager::scale(0.0f);
    transform()->position(Vector3(0.0f, 100.0f, -6.0f));
}

void LevelScreen::Leave(ClickableItem* item, const char* logLine, void (MyGameManager::*go)()) {
    // A null item or log line is skipped, and the way out is taken all the same.
    if (item != nullptr) item->enabled(false);
    if (logLine != nullptr) Log::Info(logLine, this);
    (MyGameManager::GetInstance()->*go)();
    // The new centre is in the collider's local space, so it follows the screen to wherever
    // StopPlayAndPlace has put it.
    if (BoxCollider* blocker = bg.get()) blocker->center(Vector3(0.0f, 0.0f, -2.0f));
}

void LevelScreen::PressReStartBtn(ClickableItem* item) { Leave(item, "PressReStartBtn", &MyGameManager::GotoLoadingScene); }

void LevelScreen::PressSelectLevelBtn(ClickableItem* item) {
    Leave(item, "PressSelectLevelBtn", &MyGameManager::GotoLoadingLevelSelect);
}

void LevelScreen::PressMainmenuBtn(ClickableItem* item) { Leave(item, nullptr, &MyGameManager::GotoLoadingConver); }

void LevelScreen::PressFbBtn() { MyGameManager::GetInstance()->PressFbBtn(); }
void LevelScreen::PressTtBtn() { MyGameManager::GetInstance()->PressTtBtn(); }
void LevelScreen::PressMoreGamesBtn() { MyGameManager::GetInstance()->PressMoreGamesBtn(); }
