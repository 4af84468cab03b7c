#pragma once
// Angles as the machines read them. A transform reports its Euler angles in 0..360; the joints
// compare and clamp them in the signed range, by one of two rules that the machines were tuned
// with: the digger and the carriage door count only angles above 180 as negative, the loader's
// shovel and jib and their sliders count 180 itself as -180.

#include "platform/base/Vector3.h"
#include "platform/runtime/Transform.h"

namespace joints {

inline float SignedAbove180(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
inline float SignedFrom180(float degrees) { return degrees >= 180.0f ? degrees - 360.0f : degrees; }

// Turns `self` so that its forward axis points at `target`'s world position, world up as up.
inline void Aim(platform::Transform* self, const platform::Transform* target) {
    if (self != nullptr && target != nullptr) self->LookAt(target->position(), platform::Vector3::up());
}

// Moves `self` to `anchor`'s world position.
inline void Pin(platform::Transform* self, const platform::Transform* anchor) {
    if (self != nullptr && anchor != nullptr) self->position(anchor->position());
}

}  // namespace joints
