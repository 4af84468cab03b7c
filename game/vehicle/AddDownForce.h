#pragma once
// Presses a vehicle onto the ground with a steady force along its own down direction.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Rigidbody;
}

class AddDownForce : public platform::Behaviour {
    PLATFORM_OBJECT(AddDownForce, platform::Behaviour)
public:
    // The object's own body when left empty.
    platform::Ref<platform::Rigidbody> Rigid;
    float downForceValue = 250.0f;  // newtons

    void Start() override;
    void Update() override;
};
