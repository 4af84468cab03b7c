#pragma once
// The objects an editor tool swaps when it rebuilds a level's items; it does nothing itself.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class LevelItemsQuickReplace : public platform::Behaviour {
    PLATFORM_OBJECT(LevelItemsQuickReplace, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> seperatedInstance;
    platform::Ref<platform::GameObject> seperatedPrefab;
    platform::Ref<platform::GameObject> truckInstance;
    platform::Ref<platform::GameObject> truckPrefab;
};
