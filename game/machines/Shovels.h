#pragma once
// A shovel joint driven by a direction: while active it turns about its local z axis at
// speed x dir degrees a second (scaled time), clamped to its limits, and drags its linkage
// along: a rod that turns back by 0.6 of the shovel's change about its x axis, and a second rod
// pinned to a point and aimed at another.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class Shovels : public platform::Behaviour {
    PLATFORM_OBJECT(Shovels, platform::Behaviour)
public:
    float speed = 2.0f;
    platform::Ref<platform::Transform> mTransform;
    float maxRotation_z = 10.0f;
    float minRotation_z = 0.0f;
    platform::Ref<platform::Transform> connectingShaft_2;
    platform::Ref<platform::Transform> connectingShaft_1_Pos;
    platform::Ref<platform::Transform> connectingShaft_1;
    platform::Ref<platform::Transform> connectingShaft_1_lookat;
    int dir = -1;
    bool isActive = false;

    // The linkage after the shovel went from signed angle `before` to `after`.
    void FollowLinkage(float before, float after);

    void Awake() override;
    void Update() override;
};
