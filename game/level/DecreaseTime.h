#pragma once
// A floating label: it rises one unit in half a second of game time while its text fades to
// clear red over a second of real time, then removes itself.

#include "platform/runtime/Behaviour.h"

class DecreaseTime : public platform::Behaviour {
    PLATFORM_OBJECT(DecreaseTime, platform::Behaviour)
public:
    void DestorySelf();

    void Start() override;
};
