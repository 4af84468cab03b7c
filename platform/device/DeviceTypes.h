#pragma once

namespace platform {
// Registers the device layer's enums (keys, touch phases, orientations) with the type registry.
void RegisterDeviceTypes();
}  // namespace platform
