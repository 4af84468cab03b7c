#pragma once
// A barrier arm at a gate: it waits 5 s, swings up over 2 s, waits 5 s, swings down over 2 s,
// and so on for as long as the level lives, on game time (it stops with the game). An arm
// mounted turned over (isRotated) swings to the mirrored angles.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class StopPole : public platform::Behaviour {
    PLATFORM_OBJECT(StopPole, platform::Behaviour)
public:
    bool isRotated = false;

    void UpTween();
    void DownTween();

    void Start() override;

private:
    void Swing(const platform::Vector3& to, bool up);
    platform::Ref<platform::Transform> mTransform;
};
