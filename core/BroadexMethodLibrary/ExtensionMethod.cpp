/*
 * Tests whether the child is alive before asking it if it sits under the given root.
 */
#include "core/BroadexMethodLibrary/ExtensionMethod.h"

using namespace platform;

namespace BroadexMethodLibrary {

bool ExtensionMethod::HasChildNode(const Transform* targetRoot, const Transform* targetChild) {
    if (!Object::IsAlive(targetChild)) return false;
    return targetChild->IsChildOf(targetRoot);
}

}  // namespace BroadexMethodLibrary
