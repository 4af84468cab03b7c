#pragma once

namespace platform {
// Registers the runtime's own types (objects, components, transforms) with the type registry.
void RegisterRuntimeTypes();
}  // namespace platform
