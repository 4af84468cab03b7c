#pragma once
// The widget table: for every widget id, the resource path of its template, whether its
// instances are pooled and reused, and whether it is a dialog. A data asset loaded by the
// resource path "WidgetDatabase".

#include <string>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeRegistry.h"
#include "ui/widget/WidgetName.h"

namespace Pallix::Widget {

struct WidgetData {
    WidgetName Id = WidgetName::TopBar;
    std::string perfabPath;
    bool PoolOnLoad = false;
    bool dialogWidget = false;

    friend bool operator==(const WidgetData&, const WidgetData&) = default;
};

class WidgetDatabase : public platform::Object {
    PLATFORM_OBJECT_NAMED(WidgetDatabase, platform::Object, "Pallix.Widget.WidgetDatabase")
public:
    std::vector<WidgetData> database;

    // Editor operations on the rows.
    void Add(const WidgetData& row) { database.push_back(row); }
    // The first row equal to `row`.
    void Remove(const WidgetData& row);
    void RemoveAt(int index);
    int COUNT() const { return static_cast<int>(database.size()); }
    // The row at that position, or nullptr.
    const WidgetData* GameUI(int index) const;
    std::vector<WidgetData>& GetDatabase() { return database; }
    // By the name of each row's id, in the culture's order.
    void SortAlphabeticallyAtoZ();
};

}  // namespace Pallix::Widget
