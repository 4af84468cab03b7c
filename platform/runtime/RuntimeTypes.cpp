#include "platform/runtime/RuntimeTypes.h"

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeBuilder.h"

namespace platform {

void RegisterRuntimeTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    r.Type<Component>();
    r.Type<GameObject>();
    r.Type<Transform>();
    r.Type<Behaviour>().Property<bool>(
        "enabled", [](const Behaviour& b) { return b.enabled(); }, [](Behaviour& b, bool v) { b.enabled(v); });
    r.Enum<Space>("Space", {{"World", 0}, {"Self", 1}});
}

}  // namespace platform
