#pragma once
// A static obstacle: every collision sounds "carHit", whatever hit it (rubbish and the ground
// too), and a collision with the vehicle tagged "Car" or the one named "Carrier" loses the
// level. The second vehicle slot ("Car02") is not caught here.

#include "platform/runtime/Behaviour.h"

class JingtaiBody : public platform::Behaviour {
    PLATFORM_OBJECT(JingtaiBody, platform::Behaviour)
public:
    void OnCollisionEnter(const platform::Collision& collision) override;
};
