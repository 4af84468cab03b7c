#pragma once
// Surface properties of a collider: friction while sliding and while at rest, bounciness,
// and how two touching surfaces combine their values.
//
// A material is an asset: several colliders may share one (Collider::sharedMaterial). A
// collider's material() makes a private copy on first use, so tuning one crate's friction
// never changes its neighbours'.

#include <string>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

// When the two surfaces ask for different modes, the later one in this list wins.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

class PhysicMaterial : public Object {
    PLATFORM_OBJECT(PhysicMaterial, Object)
public:
    PhysicMaterial() : Object("New Physic Material") {}
    explicit PhysicMaterial(std::string name) : Object(std::move(name)) {}

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // Applies the mode that wins between the two surfaces.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

}  // namespace platform
