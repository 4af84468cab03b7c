/*
 * Ties two toggles to the manager's sound and music switches. Awake copies the switches into the
 * toggles, and the press handlers copy a toggle's new state back. The sound handler changes the
 * flag only, while the music handler also starts or stops the music at once.
 */
#include "game/screens/UI_Setting.h"

#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/sprite2d/ToggleButton.h"

using namespace platform;

void UI_Setting::Awake() {
    const MyGameManager* gm = MyGameManager::GetInstance();
    // The state only: switching the toggles into place is not the player's press.
    if (ToggleButton* s = soundBtn.get()) s->initialIsOn(gm->IsSoundOn);
    if (ToggleButton* m = musicBtn.get()) m->initialIsOn(gm->IsBgmOn);
}

void UI_Setting::PressSoundBtn(ToggleButton* item) {
    // The toggle handed in comes first and the stored one is the fallback; with neither, the
    // switch stays as it was.
    ToggleButton* toggle = item != nullptr ? item : soundBtn.get();
    if (toggle == nullptr) return;
    const bool on = toggle->IsOn();
    Log::Info(on ? "True" : "False", this);
    MyGameManager::GetInstance()->IsSoundOn = on;
}

void UI_Setting::PressMusicBtn(ToggleButton* item) {
    ToggleButton* toggle = item != nullptr ? item : musicBtn.get();
    if (toggle == nullptr) return;
    const bool on = toggle->IsOn();
    Log::Info(on ? "True" : "False", this);
    // Stored before the music call, so whatever that call runs already sees the new state.
    MyGameManager::GetInstance()->IsBgmOn = on;
    if (on)
        MySoundManager::GetInstance()->PlayBgm(MySoundManager::BgmType::MainmenuBgm);
    else
        MySoundManager::GetInstance()->StopBgm();
}
