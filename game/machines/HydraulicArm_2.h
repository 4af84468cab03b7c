#pragma once
// A part that turns with the jib: it copies the jib's local angles every frame.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class HydraulicArm_2 : public platform::Behaviour {
    PLATFORM_OBJECT(HydraulicArm_2, platform::Behaviour)
public:
    platform::Ref<platform::Transform> craneJib;

    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Transform> mTransform;
};
