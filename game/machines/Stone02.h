#pragma once
// The digger's loads: `obj` is the load shown in the shovel once it has scooped a pile, and
// `objs02` holds one load per cycle of the level, each shown and handed to the truck when that
// cycle tips. All of them start hidden.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class Stone02 : public platform::Behaviour {
    PLATFORM_OBJECT(Stone02, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> obj;
    std::vector<platform::Ref<platform::GameObject>> objs02;

    void Start() override;
};
