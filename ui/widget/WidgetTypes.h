#pragma once

namespace Pallix::Widget {

// Registers the widget framework's types, enumerations and resets with the engine.
void RegisterWidgetTypes();

}  // namespace Pallix::Widget
