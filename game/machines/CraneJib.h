#pragma once
// A jib (lifting arm) driven by a direction: while active it turns about its local x axis at
// speed x dir degrees a second (scaled time), clamped to its limits.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class CraneJib : public platform::Behaviour {
    PLATFORM_OBJECT(CraneJib, platform::Behaviour)
public:
    float speed = 1.0f;
    platform::Ref<platform::Transform> mTransform;
    float maxRotation_x = 10.0f;
    float minRotation_x = 0.0f;
    int dir = -1;
    bool isActive = false;

    void Awake() override;
    void Update() override;
};
