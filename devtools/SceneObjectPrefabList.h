#pragma once
// A named list of stored templates for the editor's template replacement.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class SceneObjectPrefabList : public platform::Behaviour {
    PLATFORM_OBJECT(SceneObjectPrefabList, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::GameObject>> prefabs;

    // Drops empty entries, sorts by name and reports (keeps) entries whose names clash.
    void SortPrefabList();
    // The last entry with exactly that name, or nullptr.
    platform::GameObject* GetPrefab(const std::string& name) const;
};
