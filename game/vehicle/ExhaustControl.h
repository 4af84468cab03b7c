#pragma once
// Exhaust smoke that follows the motor: while the vehicle's motorDir is non-zero the smoke
// thickens to maxParticleCount particles a second within gastLimitTime seconds, and thins out
// the same way once it is zero again.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class ParticleSystem;
}

class Car;

class ExhaustControl : public platform::Behaviour {
    PLATFORM_OBJECT(ExhaustControl, platform::Behaviour)
public:
    platform::Ref<Car> carTarget;
    std::vector<platform::Ref<platform::ParticleSystem>> exhausts;
    float maxParticleCount = 5.0f;  // particles per second
    float particleCount = 0.0f;
    float gasTime = 0.0f;           // seconds
    float gastLimitTime = 2.0f;     // seconds

    void Update() override;
};
