/*
 * Tidies a list of templates and finds one by name. The lookup skips empty entries and does not
 * depend on the order, so it also works on a list that was not sorted.
 */
#include "devtools/SceneObjectPrefabList.h"

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;
using BroadexMethodLibrary::BroadexMethod;

void SceneObjectPrefabList::SortPrefabList() {
    BroadexMethod::ClearNullItem(prefabs);
    BroadexMethod::SortByName(prefabs, false);
    // Relies on the two steps before it: empty entries are gone, and equal names stand side by
    // side, so comparing neighbours is enough. Three equal names give two reports.
    for (std::size_t i = 1; i < prefabs.size(); ++i)
        if (prefabs[i]->name() == prefabs[i - 1]->name())
            Log::Error(gameObject()->name() + Format::Composite("Error name Conflict with element index {0} and {1}", static_cast<int>(i - 1),
                                                                static_cast<int>(i)),
                       static_cast<const Object*>(gameObject()));
}

GameObject* SceneObjectPrefabList::GetPrefab(const std::string& name) const {
    for (auto it = prefabs.rbegin(); it != prefabs.rend(); ++it)
        if (*it && (*it)->name() == name) return it->get();
    return nullptr;
}
