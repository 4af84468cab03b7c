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
    // Scenes bind buttons straight to an object's switch.
    r.Type<GameObject>().Method("SetActive", &GameObject::SetActive);
    // The local pose is what data files keep; the world pose follows from the parents.
    r.Type<Transform>()
        .Property<Vector3>(
            "localPosition", [](const Transform& t) { return t.localPosition(); },
            [](Transform& t, Vector3 v) { t.localPosition(v); })
        .Property<Quaternion>(
            "localRotation", [](const Transform& t) { return t.localRotation(); },
            [](Transform& t, Quaternion q) { t.localRotation(q); })
        .Property<Vector3>(
            "localScale", [](const Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 v) { t.localScale(v); });
    r.Type<Behaviour>().Property<bool>(
        "enabled", [](const Behaviour& b) { return b.enabled(); }, [](Behaviour& b, bool v) { b.enabled(v); });
    r.Enum<Space>("Space", {{"World", 0}, {"Self", 1}});
}

}  // namespace platform
