#pragma once

namespace platform {
// Lets the interface's screen-point conversions see through render-layer cameras.
void InstallUiCameraBridge();
}  // namespace platform
