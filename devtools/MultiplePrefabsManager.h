#pragma once
// A placeholder that editor tools keep their template settings beside; it does nothing.

#include "platform/runtime/Behaviour.h"

class MultiplePrefabsManager : public platform::Behaviour {
    PLATFORM_OBJECT(MultiplePrefabsManager, platform::Behaviour)
};
