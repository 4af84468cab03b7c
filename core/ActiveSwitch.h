#pragma once
// Null-safe show and hide of scene objects that touches an object only when its own active
// flag differs, so objects that are already right get no enable or disable callbacks. Several
// screens share it (reward buttons, the unlock panel, the back button, conflicting panels).

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class ActiveSwitch {
public:
    static void Set(platform::GameObject* obj, bool flag) {
        if (platform::Object::IsAlive(obj) && obj->activeSelf() != flag) obj->SetActive(flag);
    }
    static void Set(platform::Component* comp, bool flag) {
        if (platform::Object::IsAlive(comp)) Set(comp->gameObject(), flag);
    }
    template <class T>
    static void Set(const platform::Ref<T>& ref, bool flag) {
        Set(ref.get(), flag);
    }
    // A missing list is fine; dead entries are skipped.
    template <class T>
    static void Set(const std::vector<platform::Ref<T>>* list, bool flag) {
        if (list == nullptr) return;
        for (const auto& r : *list) Set(r.get(), flag);
    }
    template <class T>
    static void Set(const std::vector<platform::Ref<T>>& list, bool flag) {
        Set(&list, flag);
    }
};
