#pragma once

namespace platform {
// Registers the interface's types, their serialised fields and enums with the type registry
// (also the device and render types it builds on).
void RegisterUiTypes();
}  // namespace platform
