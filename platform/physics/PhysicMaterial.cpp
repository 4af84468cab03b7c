/*
 * Merges one surface value from each of two touching materials into a single number, using the
 * higher-ranked of their two modes.
 */
#include "platform/physics/PhysicMaterial.h"

#include <algorithm>

namespace platform {

namespace {
// Average < Minimum < Multiply < Maximum.
int Priority(PhysicMaterialCombine m) {
    // The rank is not the enum's numeric value: Multiply is 1 there and Minimum 2, yet Multiply
    // wins.
    switch (m) {
        case PhysicMaterialCombine::Average: return 0;
        case PhysicMaterialCombine::Minimum: return 1;
        case PhysicMaterialCombine::Multiply: return 2;
        case PhysicMaterialCombine::Maximum: return 3;
    }
    return 0;
}
}  // namespace

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // Multiply against Minimum with 0.6 and 0.5 gives 0.3, whichever side comes first.
    const PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average: return 0.5f * (a + b);
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return 0.5f * (a + b);
}

}  // namespace platform
