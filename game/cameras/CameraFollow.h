#pragma once
// A top view with a dead zone: once switched on, the camera keeps the anchor's height and
// follows the anchor across the ground only when it strays more than changeValue from it, and
// looks at its target.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class CameraFollow : public platform::Behaviour {
    PLATFORM_OBJECT(CameraFollow, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> target;
    platform::Ref<platform::GameObject> godPoint;
    float changeValue = 1.0f;
    bool isGod = false;

    void SetIn();
    void LateUpdate() override;

private:
    bool hasPoint = false;
};
