#pragma once
// The makers' small helpers over engine objects and text, kept apart from the game code.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

namespace BroadexMethodLibrary {

// Culture-aware comparison of two names in the current locale (<0, 0, >0).
int CompareNamesForCulture(const std::string& a, const std::string& b);

class BroadexMethod {
public:
    // Removes every empty (null or destroyed) entry in place, keeping the order of the rest.
    template <class T>
    static void ClearNullItem(std::vector<platform::Ref<T>>& list) {
        for (std::size_t i = 0; i < list.size();) {
            if (!list[i])
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
    }

    // Sorts by object name with the current culture's comparison; descending when `decrease`.
    // Empty entries sort as if they had an empty name.
    template <class T>
    static void SortByName(std::vector<platform::Ref<T>>& list, bool decrease) {
        auto nameOf = [](const platform::Ref<T>& r) -> std::string {
            T* p = r.get();
            return p ? p->name() : std::string();
        };
        std::sort(list.begin(), list.end(), [&](const platform::Ref<T>& a, const platform::Ref<T>& b) {
            int c = CompareNamesForCulture(nameOf(a), nameOf(b));
            return decrease ? c > 0 : c < 0;
        });
    }

    // Pre-order, at most one component per object; an inactive object stops the search below it
    // unless includeInactive. An empty type name is refused with an error line.
    static std::vector<platform::Ref<platform::Component>> GetComponentsInChildren(platform::GameObject* root,
                                                                                     std::string_view typeName,
                                                                                     bool includeInactive);
    static platform::Component* GetComponentInChildren(platform::GameObject* root, std::string_view targetTypeName,
                                                       bool includeInactive);

    static bool IsInLayerMask(const platform::GameObject* obj, int layerMask);

    // Names from the outermost ancestor down to `current`, joined by "/"; without the root
    // unless containRoot (a root alone always gives its own name).
    static std::string GetPath(const platform::Transform* current, bool containRoot);

    // Groups the characters in front of the last "." from the right, every
    // targetSeparatedCount characters: ("1234567", 3, ",") gives "1,234,567".
    static std::string ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                         const std::string& targetSeparatedString);
};

}  // namespace BroadexMethodLibrary
