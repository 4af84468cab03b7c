#pragma once
// Editor helper: moves an object without moving its children, so a group's pivot can be put
// somewhere else while everything under it stays where it is in the world.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"

class AnchorLocalPosition : public platform::Behaviour {
    PLATFORM_OBJECT(AnchorLocalPosition, platform::Behaviour)
public:
    platform::Vector3 anchorValue{1.0f, 1.0f, 1.0f};
    platform::Vector3 targetPosition;

    // Target := the local position scaled axis by axis by anchorValue; then moves there.
    void SetToAnchorPositionWithoutChangeChildren();
    void SetToTargetPositionWithoutChangeChildren();
};
