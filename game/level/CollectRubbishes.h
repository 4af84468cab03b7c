#pragma once
// Marks the vehicle's bed sensor: its object is tagged "CarBox" when it starts, which the gates
// of the parking spaces and the rubbish box look for.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"

class CollectRubbishes : public platform::Behaviour {
    PLATFORM_OBJECT(CollectRubbishes, platform::Behaviour)
public:
    void Start() override { gameObject()->tag("CarBox"); }
};
