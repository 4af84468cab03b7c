#pragma once
// A ram's cylinder and its rod kept in line: each aims at the other, then the cylinder goes
// back onto its pin.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class TelescopicShaft_1 : public platform::Behaviour {
    PLATFORM_OBJECT(TelescopicShaft_1, platform::Behaviour)
public:
    platform::Ref<platform::Transform> hydraulicArm_1;
    platform::Ref<platform::Transform> telescopicShaft_1Pos;

    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Transform> mTransform;
};
