#pragma once
// The unlock-all panel of the paged level select: fed by the carousel with its level buttons,
// and after a successful unlock it has the carousel refresh its buttons, so they open on screen
// without reloading the scene.

#include "game/screens/Level_new01.h"
#include "game/screens/SelectCars.h"
#include "game/screens/UnlockAllItems_Base.h"

class UnlockAllItems_Levels : public UnlockAllItems_Base<Level_new01> {
    PLATFORM_OBJECT(UnlockAllItems_Levels, UnlockAllItems_Base<Level_new01>)
public:
    platform::Ref<SelectCars> levelSelect;

    void SetLevelSelect(SelectCars* carousel);
    void UnlockAllSuccess() override;

protected:
    std::string ItemTypeName() const override { return "Level_new01"; }
};
