#pragma once
// A debugging sensor: writes "lose" for every collision and does nothing else.

#include "platform/runtime/Behaviour.h"

class HitOther : public platform::Behaviour {
    PLATFORM_OBJECT(HitOther, platform::Behaviour)
public:
    void OnCollisionEnter(const platform::Collision& collision) override;
};
