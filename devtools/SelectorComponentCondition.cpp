/*
 * Narrows the selection by comparing a lookup of the named component with expectComponent: false
 * keeps objects that lack it, true those that have it.
 */
#include "devtools/SelectorComponentCondition.h"

#include "platform/runtime/GameObject.h"

using namespace platform;

bool SelectorComponentCondition::CheckComponentWithRequire(const Component& target, const std::string& componentName, bool requireFlag) {
    const bool has = target.gameObject()->GetComponent(componentName) != nullptr;
    return has == requireFlag;
}

void SelectorComponentCondition::CullResult() {
    // Begin also removes empty entries before the test.
    if (Begin() == nullptr) return;
    const std::string name = targetComponentName;
    const bool require = expectComponent;
    KeepOnly<Component>([&](const Component& c) { return CheckComponentWithRequire(c, name, require); });
}
