#pragma once
// The parking goal of a first-generation level: once the vehicle's bed sensor has stood more
// than a second in both gates and the vehicle faces the way of the space (less than 20 degrees
// off, either side of the 0/360 seam), the level is won: play stops (GameData) and the win menu
// "Prefab/WinMenu" opens under the interface root (the object tagged "UIManager"). It wins once.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class StopCube;

class StopStage : public platform::Behaviour {
    PLATFORM_OBJECT(StopStage, platform::Behaviour)
public:
    platform::Ref<StopCube> cube1;
    platform::Ref<StopCube> cube2;
    // Leave the gates visible.
    bool isShowCube = false;
    bool winOver = false;

    void Start() override;
    void Update() override;

private:
    void ShowWinMenu();
};
