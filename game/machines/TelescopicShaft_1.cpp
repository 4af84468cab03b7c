/*
 * Turns the cylinder and rod towards each other every frame; the pin comes last, so both aims use
 * the cylinder's position before it.
 */
#include "game/machines/TelescopicShaft_1.h"

#include "game/machines/JointAngles.h"

void TelescopicShaft_1::Awake() { mTransform = transform(); }

void TelescopicShaft_1::Update() {
    platform::Transform* self = mTransform.get();
    joints::Aim(self, hydraulicArm_1.get());
    joints::Aim(hydraulicArm_1.get(), self);
    joints::Pin(self, telescopicShaft_1Pos.get());
}
