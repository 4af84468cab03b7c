/*
 * Hands the carousel's level buttons to the shared unlock panel and, once the base has stored the
 * new open level, has the carousel load its data again.
 */
#include "game/screens/UnlockAllItems_Levels.h"

void UnlockAllItems_Levels::SetLevelSelect(SelectCars* carousel) {
    levelSelect = carousel;
    if (carousel != nullptr) SetDatas(carousel->levels);
}

void UnlockAllItems_Levels::UnlockAllSuccess() {
    UnlockAllItems_Base<Level_new01>::UnlockAllSuccess();
    if (SelectCars* carousel = levelSelect.get()) carousel->LoadLevelDatas();
}
