#pragma once
// Keeps the items whose object has (or has not) a component of a named type.

#include <string>

#include "devtools/SelectorCondition.h"

class SelectorComponentCondition : public SelectorCondition {
    PLATFORM_OBJECT(SelectorComponentCondition, SelectorCondition)
public:
    std::string targetComponentName = "Collider";
    bool expectComponent = false;

    void Reset() override { BindAs("Transform"); }
    void CullResult() override;
    static bool CheckComponentWithRequire(const platform::Component& target, const std::string& componentName, bool requireFlag);
};
