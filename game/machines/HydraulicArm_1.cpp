/*
 * Pins this object to its anchor on each update, through the transform cached in Awake.
 */
#include "game/machines/HydraulicArm_1.h"

#include "game/machines/JointAngles.h"

void HydraulicArm_1::Awake() { mTransform = transform(); }
void HydraulicArm_1::Update() { joints::Pin(mTransform.get(), hydraulicArm_1Pos.get()); }
