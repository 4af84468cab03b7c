#pragma once
// The main menu ("Conver"): start leads to the level select, help to the help screen, and the
// settings button folds the sound and music switches out and back. The first visit of the game
// unlocks level 1.

#include "game/screens/MenuScreen.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class UI_Conver : public MenuScreen {
    PLATFORM_OBJECT(UI_Conver, MenuScreen)
public:
    // The fold-out settings group and the touch blocker enabled while the menu is leaving.
    platform::Ref<platform::GameObject> uiSet;
    platform::Ref<platform::BoxCollider> bg;
    bool isShowSet = false;

    void PressStartBtn(platform::ClickableItem* item);
    void PressHelpBtn(platform::ClickableItem* item);
    void PressSetBtn();
    // Folds the settings group out or back over 0.3 s from the scale it has now.
    void ShowSet();

    void Awake() override;
    void Start() override;
};

// The second menu design's script, kept for scenes that still carry it: its buttons do nothing.
class UI_Conver_new01 : public platform::Behaviour {
    PLATFORM_OBJECT(UI_Conver_new01, platform::Behaviour)
public:
    void PressSoundBtn() {}
    void PressMusicBtn() {}
    void PressStartBtn() {}
};
