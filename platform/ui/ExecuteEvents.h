#pragma once
// Sending an event to the handlers of an object, or to the first object up the hierarchy that
// has one. A handler that throws is logged with its object's name; the others still run.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventInterfaces.h"

namespace platform {

class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (go == nullptr || go->IsDestroyed() || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components())
            if (Valid<H>(c.get())) return true;
        return false;
    }

    // Calls every enabled H on `target`; true when there was one.
    template <class H>
    static bool Execute(GameObject* target, BaseEventData& data) {
        if (target == nullptr || target->IsDestroyed()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (Valid<H>(c.get())) handlers.emplace_back(c.get());
        for (auto& r : handlers) {
            Component* c = r.get();
            if (c == nullptr) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) continue;
            World::Current().Guard(c, "Exception in an interface event handler", [&] { H::Dispatch(*dynamic_cast<H*>(c), data); });
        }
        return !handlers.empty();
    }

    // The first object from `root` upward that handles H, or nullptr.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go != nullptr; go = go->parentObject())
            if (CanHandle<H>(go)) return go;
        return nullptr;
    }

    // Sends to the first object from `root` upward that handles H; answers that object (empty
    // when its handler destroyed it).
    template <class H>
    static Ref<GameObject> ExecuteHierarchy(GameObject* root, BaseEventData& data) {
        for (GameObject* go = root; go != nullptr; go = go->parentObject()) {
            Ref<GameObject> handled(go);
            if (Execute<H>(go, data)) return handled;  // `go` may be gone now: only the handle is read
            if (data.used()) break;
        }
        return nullptr;
    }

private:
    template <class H>
    static bool Valid(const Component* c) {
        if (c == nullptr || c->IsDestroyed() || dynamic_cast<const H*>(c) == nullptr) return false;
        if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
        return true;
    }
};

}  // namespace platform
