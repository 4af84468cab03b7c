/*
 * Copies craneJib's local angles onto this object and leaves it alone when either transform is
 * unset.
 */
#include "game/machines/HydraulicArm_2.h"

void HydraulicArm_2::Awake() { mTransform = transform(); }

void HydraulicArm_2::Update() {
    platform::Transform* self = mTransform.get();
    if (self != nullptr && craneJib) self->localEulerAngles(craneJib->localEulerAngles());
}
