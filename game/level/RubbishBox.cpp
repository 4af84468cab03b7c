/*
 * Keeps a running count from the trigger callbacks and compares it each frame with the level's
 * entry in collectRubbishes. When the count is reached, Update schedules ShowWin, which ends the
 * level through the flags on MyGameManager and opens the win screen.
 */
#include "game/level/RubbishBox.h"

#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "game/level/HudImage.h"
#include "game/level/UI_Game.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

namespace {
bool IsRubbish(const Collider* c) { return c != nullptr && c->gameObject()->CompareTag("Rubbish"); }
}  // namespace

void RubbishBox::Start() {
    MyGameManager* gm = MyGameManager::GetInstance();
    // CurLevelIndex() has to lie in 0 to 23, as std::array's operator[] checks no bounds; index 3,
    // for example, asks for 3 pieces.
    gm->curLevelTotalNum = collectRubbishes[gm->CurLevelIndex()];
}

void RubbishBox::OnTriggerEnter(Collider* other) {
    if (!IsRubbish(other)) return;
    ++num;
    Log::Info(other->gameObject()->name(), this);
}

void RubbishBox::OnTriggerExit(Collider* other) {
    if (IsRubbish(other)) --num;
}

void RubbishBox::Update() {
    if (isShowWin) return;
    MyGameManager* gm = MyGameManager::GetInstance();
    if (num < collectRubbishes[gm->CurLevelIndex()]) return;
    // Set before the delay starts, so later frames return at the top and the win is scheduled
    // once.
    isShowWin = true;
    Invoke("ShowWin", 0.5f);
}

void RubbishBox::ShowWin() {
    MyGameManager* gm = MyGameManager::GetInstance();
    // The level may have been lost during the half second; the first outcome stands.
    if (gm->isWin || gm->isLose) return;
    Log::Info("win", this);
    if (UI_Game* ui = UI_Game::instance.get()) {
        ShowHudImage(ui->progressBar.get(), false);
        ShowHudImage(ui->p_bg.get(), false);
        ShowHudImage(ui->p_img.get(), false);
    }
    gm->isWin = true;
    gm->SliderTouchIsActive = false;
    gm->IsComputeTime = false;
    MySoundManager::GetInstance()->StopBgm();
    if (winObj)
        Instantiate(winObj.get());
    else
        Log::Error("RubbishBox: no win screen template", this);
    MySoundManager::GetInstance()->PlaySound("win");
}
