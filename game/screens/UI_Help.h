#pragma once
// The help screen: how to drive and park, and the way back to the main menu.

#include "game/screens/MenuScreen.h"
#include "platform/runtime/Ref.h"

class UI_Help : public MenuScreen {
    PLATFORM_OBJECT(UI_Help, MenuScreen)
public:
    platform::Ref<platform::BoxCollider> bg;

    void CloseBtn(platform::ClickableItem* item);

    void Start() override;
};
