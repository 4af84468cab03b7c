#pragma once
// A smoke plume that puffs steadily at 20 particles a second from the start.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class ParticleSystem;
}

class Yan : public platform::Behaviour {
    PLATFORM_OBJECT(Yan, platform::Behaviour)
public:
    platform::Ref<platform::ParticleSystem> yan;

    void Start() override;
};
