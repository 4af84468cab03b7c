/*
 * Gives widget ids their printable names and lets the table's rows be removed, read by position
 * and sorted; a position out of range is ignored or answered with nullptr.
 */
#include "ui/widget/WidgetDatabase.h"

#include <algorithm>

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "platform/runtime/TypeRegistry.h"

namespace Pallix::Widget {

std::string NameOf(WidgetName id) {
    if (const auto* info = platform::TypeRegistry::Instance().FindEnum<WidgetName>())
        if (const std::string* name = info->NameOf(static_cast<int>(id))) return *name;
    // An id the registry has no name for still gives usable text: a value of 7 becomes "7".
    return std::to_string(static_cast<int>(id));
}

void WidgetDatabase::Remove(const WidgetData& row) {
    // Equality covers all four fields, so a row with the same id but another path stays.
    auto it = std::find(database.begin(), database.end(), row);
    if (it != database.end()) database.erase(it);
}

void WidgetDatabase::RemoveAt(int index) {
    if (index < 0 || index >= COUNT()) return;
    database.erase(database.begin() + index);
}

const WidgetData* WidgetDatabase::GameUI(int index) const {
    if (index < 0 || index >= COUNT()) return nullptr;
    return &database[static_cast<std::size_t>(index)];
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    // Stable, so rows with the same id keep their order, and a look-up that takes the first match
    // still finds the same one.
    std::stable_sort(database.begin(), database.end(), [](const WidgetData& a, const WidgetData& b) {
        return BroadexMethodLibrary::CompareNamesForCulture(NameOf(a.Id), NameOf(b.Id)) < 0;
    });
}

}  // namespace Pallix::Widget
