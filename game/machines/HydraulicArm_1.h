#pragma once
// A ram's rod end that stays pinned to a point of the part that moves it.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class HydraulicArm_1 : public platform::Behaviour {
    PLATFORM_OBJECT(HydraulicArm_1, platform::Behaviour)
public:
    platform::Ref<platform::Transform> hydraulicArm_1Pos;

    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Transform> mTransform;
};
