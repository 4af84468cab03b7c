#pragma once
// The unlock options panel. For now it carries the small static helpers that show or hide
// objects only where their state differs; other screens (the back button, conflicting panels)
// use them.

#include <span>
#include <type_traits>
#include <vector>

#include "core/ActiveSwitch.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class UnlockTypePanel {
public:
    // Each live object of the list becomes active as `flag`; a missing list is fine.
    // (Defined here, so the interface pieces that use them need nothing else of the services.)
    static void ToggleOjectActive(const std::vector<platform::Ref<platform::GameObject>>* list, bool flag) {
        ActiveSwitch::Set(list, flag);
    }
    static void ToggleOjectActive(const std::vector<platform::Ref<platform::GameObject>>& list, bool flag) {
        ActiveSwitch::Set(list, flag);
    }
    static void ToggleOjectActive(bool flag, std::span<platform::GameObject* const> objs) {
        for (platform::GameObject* obj : objs) ActiveSwitch::Set(obj, flag);
    }
    static void ToggleOjectActive(platform::GameObject* obj, bool flag) { ActiveSwitch::Set(obj, flag); }
    // Over components: each acts on its own object.
    static void ToggleOjectActive(platform::Component* comp, bool flag) { ActiveSwitch::Set(comp, flag); }
    template <class T>
        requires std::is_base_of_v<platform::Component, T>
    static void ToggleOjectActive(const std::vector<platform::Ref<T>>& list, bool flag) {
        ActiveSwitch::Set(list, flag);
    }
};
