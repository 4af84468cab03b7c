#pragma once
// Searches over every loaded scene (the persistent one included).

#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/World.h"

namespace platform {

// Components of type T on objects active in the hierarchy (or on every object when asked),
// scene by scene in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : World::Current().loadedScenes())
        for (auto& root : s->roots())
            if (!root->IsDestroyed())
                root->VisitSelfAndChildren(includeInactive, [&](const GameObject& g) {
                    for (T* c : g.GetComponents<T>()) out.push_back(c);
                    return true;
                });
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    for (Scene* s : World::Current().loadedScenes()) {
        for (auto& root : s->roots()) {
            if (root->IsDestroyed()) continue;
            root->VisitSelfAndChildren(includeInactive, [&](const GameObject& g) {
                found = g.GetComponent<T>();
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

}  // namespace platform
