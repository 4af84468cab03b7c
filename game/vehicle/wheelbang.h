#pragma once
// A wheel mesh that follows its wheel collider: it sits on the ground where the collider's
// suspension finds it (hanging at full travel in the air), steers with it and rolls with its
// rpm. The mesh is an upright cylinder; the follow turns it onto its side.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class WheelCollider;
}

class wheelbang : public platform::Behaviour {
    PLATFORM_OBJECT(wheelbang, platform::Behaviour)
public:
    platform::Ref<platform::WheelCollider> CorrespondingCollider;

    float rolled() const { return rotationValue; }
    void Update() override;

private:
    float rotationValue = 0.0f;  // degrees rolled
};
