#pragma once

namespace platform {
// Registers the physics library's types (bodies, colliders, materials, wheels, the vehicle
// controller) with the type registry.
void RegisterPhysicsTypes();
}  // namespace platform
