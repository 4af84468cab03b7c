#pragma once
// The level-select screen scripts of the two designs. Both play the main-menu music, resume play
// when they come up, and lead back to the main menu; the paged design also has a touch blocker.

#include "game/screens/MenuScreen.h"
#include "platform/runtime/Ref.h"

class UI_LevelSelect : public MenuScreen {
    PLATFORM_OBJECT(UI_LevelSelect, MenuScreen)
public:
    void PressBackBtn(platform::ClickableItem* item);

    void Awake() override;
    void Start() override;
};

class UI_LevelSelect_new01 : public MenuScreen {
    PLATFORM_OBJECT(UI_LevelSelect_new01, MenuScreen)
public:
    platform::Ref<platform::BoxCollider> bg;

    void PressBackBtn(platform::ClickableItem* item);

    void Start() override;
};
