#pragma once
// The pause screen, opened by the display's pause button. Play stands still while it is up;
// continue restores the time scale and removes the screen at once. Show, Hide and ShowStar are
// for scene events: the panel slides in and out on real time, and the decorative star pulses
// and turns.

#include "game/screens/LevelScreen.h"
#include "platform/runtime/GameObject.h"

class UI_Pause : public LevelScreen {
    PLATFORM_OBJECT(UI_Pause, LevelScreen)
public:
    // The sliding panel with the buttons.
    platform::Ref<platform::GameObject> itemObj;
    platform::Ref<platform::GameObject> star;

    void PressContinueBtn(platform::ClickableItem* item);
    void Show();
    void Hide();
    void HideComplete();
    void ShowStar();

    void Awake() override;
};
