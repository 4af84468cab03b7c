/*
 * Pins first so the aim starts from the new position, and applies the offset last because aiming
 * sets the rotation anew.
 */
#include "game/machines/TelescopicShaft_2.h"

#include "game/machines/JointAngles.h"

void TelescopicShaft_2::Awake() { mTransform = transform(); }

void TelescopicShaft_2::Update() {
    platform::Transform* self = mTransform.get();
    if (self == nullptr) return;
    joints::Pin(self, postion.get());
    joints::Aim(self, lookatTarget.get());
    self->Rotate(offset, platform::Space::Self);
}
