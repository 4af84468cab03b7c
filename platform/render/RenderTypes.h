#pragma once

namespace platform {
// Registers the texture and sprite types and their enums with the type registry.
void RegisterRenderTypes();
}  // namespace platform
