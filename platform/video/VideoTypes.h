#pragma once

namespace platform {
// Registers the video player and its enums.
void RegisterVideoTypes();
}  // namespace platform
