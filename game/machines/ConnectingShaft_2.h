#pragma once
// Keeps one part (aa) at the world position of another (bb).

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class ConnectingShaft_2 : public platform::Behaviour {
    PLATFORM_OBJECT(ConnectingShaft_2, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> aa;
    platform::Ref<platform::GameObject> bb;

    void Update() override;
};
