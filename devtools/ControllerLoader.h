#pragma once
// Keyboard control of the crane jib and the loader shovel while debugging on the desktop:
// R and F turn the jib one way and the other while held, T and G the shovel.

#include "game/machines/CraneJib.h"
#include "game/machines/Shovels.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class ControllerLoader : public platform::Behaviour {
    PLATFORM_OBJECT(ControllerLoader, platform::Behaviour)
public:
    platform::Ref<CraneJib> craneJib;
    platform::Ref<Shovels> shovels;

    void Update() override;
};
