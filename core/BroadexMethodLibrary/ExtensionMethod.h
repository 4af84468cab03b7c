#pragma once

#include "platform/runtime/Transform.h"

namespace BroadexMethodLibrary {

class ExtensionMethod {
public:
    // True when targetChild is targetRoot itself or lies anywhere below it; false for an empty child.
    static bool HasChildNode(const platform::Transform* targetRoot, const platform::Transform* targetChild);
};

}  // namespace BroadexMethodLibrary
