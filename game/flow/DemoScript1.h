#pragma once
// A demonstration of finding components by type name under an object: on its first frame it
// keeps the first match (`current`) and every match (`list`) of targetTypeName among its own
// object and its children, inactive ones too when includeInactive. DemoScript2 does nothing.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class DemoScript1 : public platform::Behaviour {
    PLATFORM_OBJECT(DemoScript1, platform::Behaviour)
public:
    bool includeInactive = false;
    std::string targetTypeName;
    std::vector<platform::Ref<platform::Component>> list;
    platform::Ref<platform::Component> current;

    void GetComponentList();

    void Start() override { GetComponentList(); }
};

class DemoScript2 : public platform::Behaviour {
    PLATFORM_OBJECT(DemoScript2, platform::Behaviour)
};
