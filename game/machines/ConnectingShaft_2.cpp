/*
 * Pins aa to bb on each update; with either one unset, nothing moves.
 */
#include "game/machines/ConnectingShaft_2.h"

#include "game/machines/JointAngles.h"

void ConnectingShaft_2::Update() {
    if (aa && bb) joints::Pin(aa->transform(), bb->transform());
}
