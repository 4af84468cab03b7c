#pragma once
// The main parking space of a level. Once the vehicle has settled between its gates it grades
// the heading error with 1 to 3 stars, fills the main precision bar towards the grade, and when
// the bar has caught up inside the tolerance it starts the win: the vehicle stops, the level's
// finale runs (a scoop, a tipped carriage) and the win screen follows.
//
// The grading runs every frame while the vehicle stays settled, also after the win items
// started, so the stars are those of the last settled frame before the win screen reads them.

#include "game/level/ParkingSpace.h"

class TrueParkingSpace : public ParkingSpace {
    PLATFORM_OBJECT(TrueParkingSpace, ParkingSpace)
public:
    void ShowWinItem();
    void ShowWin();
    void ShowWin02();

    void Update() override;
};
