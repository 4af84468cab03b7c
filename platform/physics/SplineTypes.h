#pragma once

namespace platform {
// Registers the spline path, its control points and the follower (called by RegisterPhysicsTypes).
void RegisterSplineTypes();
}  // namespace platform
