#pragma once

// Registers the small device services (screen sleep policy, version actions, camera set-ups,
// the one-time overlay) with the engine. RegisterCoreTypes calls it.
void RegisterDeviceServiceTypes();
