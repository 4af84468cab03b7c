#pragma once
// A stone of a pile (the stones of one pile share a parent). When the digger's scoop (a
// collider tagged "sssh") reaches it, the pile is gone 2 s later, game time, and the load shows
// in the digger's shovel instead.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class Stone02;

class Stone : public platform::Behaviour {
    PLATFORM_OBJECT(Stone, platform::Behaviour)
public:
    // The loads of the digger whose scoop touched this stone.
    platform::Ref<Stone02> ss;

    // Shows the load in the shovel and destroys the pile.
    void DestorySelf();

    void OnTriggerEnter(platform::Collider* other) override;
};
