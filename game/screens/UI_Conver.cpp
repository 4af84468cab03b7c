/*
 * Runs the main menu from its set-up to its exits. Awake resumes play and turns the blocker off,
 * then Start prepares the level record, the music and the folded settings group. Start and help
 * both go out through MenuScreen::Leave.
 */
#include "game/screens/UI_Conver.h"

#include "game/flow/MyGameManager.h"
#include "platform/base/KeyValueStore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

void UI_Conver::Awake() {
    ResumePlay();
    SetBlocker(bg.get(), false);
}

void UI_Conver::Start() {
    // The key is tested first so that a returning player's progress is not put back to level 1.
    if (!PlayerPrefs::HasKey(MyGameManager::levelStr)) PlayerPrefs::SetInt(MyGameManager::levelStr, 1);
    PlayMenuMusic();
    // Folded means an x scale of 0 with y and z left at 1, so the group opens sideways.
    if (uiSet) uiSet->transform()->localScale(Vector3(0.0f, 1.0f, 1.0f));
}

void UI_Conver::PressStartBtn(ClickableItem* item) { Leave(item, &MyGameManager::GotoLevelSelectScene, bg.get()); }

void UI_Conver::PressHelpBtn(ClickableItem* item) { Leave(item, &MyGameManager::GotoHelpScene, bg.get()); }

void UI_Conver::PressSetBtn() {
    isShowSet = !isShowSet;
    ShowSet();
}

void UI_Conver::ShowSet() {
    if (!uiSet) return;
    Transform* t = uiSet->transform();
    // A tween still running from the last press is ended first, or two tweens would set localScale
    // at once.
    classic::Tweens::Kill(t);
    classic::Tweens::To(t, 0.3f, classic::Params().Prop("localScale", isShowSet ? Vector3(1.0f, 1.0f, 1.0f) : Vector3(0.0f, 1.0f, 1.0f)));
}
