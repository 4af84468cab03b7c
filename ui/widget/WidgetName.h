#pragma once
// The ids of the widgets the stack knows; the widget table gives each its template.

#include <string>

namespace Pallix::Widget {

enum class WidgetName { TopBar = 0, ShopPanle = 1, SettingPanel = 2, DailyPanel = 3, LevelPanel = 4, None = 9 };

// The id's name as data files and log lines spell it ("DailyPanel"); the number for others.
std::string NameOf(WidgetName id);

}  // namespace Pallix::Widget
