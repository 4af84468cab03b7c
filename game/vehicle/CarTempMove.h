#pragma once
// A scripted vehicle that drives once along a spline path (the path follower on its object)
// with its wheels turning, and removes itself near the end of the path.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class SplineFollower;
}

class CarTempMove : public platform::Behaviour {
    PLATFORM_OBJECT(CarTempMove, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::GameObject>> wheels;

    // Sets off along the path (bound to a scene event).
    void Move();

    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::SplineFollower> fs;
};
