#pragma once
// A moving obstacle (a vehicle on its own route): only a collision with the vehicle tagged
// "Car" or the one named "Carrier" counts; it sounds "carHit_move" and loses the level.

#include "platform/runtime/Behaviour.h"

class DongtaiBody : public platform::Behaviour {
    PLATFORM_OBJECT(DongtaiBody, platform::Behaviour)
public:
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    bool hasHit = false;  // kept as the obstacle has it; nothing sets it
};
