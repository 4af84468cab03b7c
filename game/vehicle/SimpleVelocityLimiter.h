#pragma once
// A speed cap with rising drag: above dragStartVelocity the body's drag climbs towards maxDrag
// (reached at dragMaxVelocity), and above the cap the speed is held at the cap. The cap comes
// from the vehicle's tag: 7 m/s for the medium truck ("Car"), 9 m/s for the second truck
// ("Car02"). It rests while a first-generation menu stops play.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Rigidbody;
}

class SimpleVelocityLimiter : public platform::Behaviour {
    PLATFORM_OBJECT(SimpleVelocityLimiter, platform::Behaviour)
public:
    float dragStartVelocity = 0.0f;  // m/s
    float dragMaxVelocity = 0.0f;    // m/s
    float maxDrag = 1.0f;

    void Initialize(float dragStartVelocity, float dragMaxVelocity, float maxVelocity, float maxDrag);
    float maxVelocity() const { return m_maxVelocity; }

    void Awake() override;
    void FixedUpdate() override;

private:
    void ComputeSquares();
    float m_maxVelocity = 0.0f;
    float originalDrag = 0.0f;
    platform::Ref<platform::Rigidbody> rb;
    float sqrDragStartVelocity = 0.0f;
    float sqrDragVelocityRange = 0.0f;
    float sqrMaxVelocity = 0.0f;
};
