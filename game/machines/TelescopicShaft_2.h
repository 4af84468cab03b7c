#pragma once
// A ram's cylinder pinned to a point and aimed at another, then turned by a fixed offset in
// its own space (for a mesh that is not modelled along its forward axis).

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class TelescopicShaft_2 : public platform::Behaviour {
    PLATFORM_OBJECT(TelescopicShaft_2, platform::Behaviour)
public:
    platform::Ref<platform::Transform> postion;
    platform::Ref<platform::Transform> lookatTarget;
    platform::Vector3 offset;

    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Transform> mTransform;
};
