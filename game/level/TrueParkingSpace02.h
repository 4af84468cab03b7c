#pragma once
// A secondary parking space: it ends an intermediate stage of a multi-stage level and hands
// over to the next target or machine. It works only while isActive, grades no stars and fills
// the secondary precision bar.

#include "game/level/ParkingSpace.h"

class TrueParkingSpace02 : public ParkingSpace {
    PLATFORM_OBJECT(TrueParkingSpace02, ParkingSpace)
public:
    bool isActive = false;

    void ShowWinItem();
    // Nothing in the game calls it; a scene event may.
    void ShowWin();
    void ShowWin02();

    void Update() override;
};
