#pragma once
// The track of a tracked vehicle: its texture scrolls with the line speed and the wheels inside
// it turn, each group by its own radius. The material gets its first offset back when the
// component is disabled.

#include <vector>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Material;
class Transform;
}  // namespace platform

class BeltControl : public platform::Behaviour {
    PLATFORM_OBJECT(BeltControl, platform::Behaviour)
public:
    platform::Ref<platform::Material> beltMaterial;
    platform::Vector2 saveBeltMaterialOffset;
    // Each component kept in [0, 1), whichever way the track runs.
    platform::Vector2 currentBeltMaterialOffset;
    bool moveFlag = false;
    platform::Vector2 beltOffsetUnitMoveDistance;
    float currentLineSpeed = 0.0f;
    platform::Vector2 beltOffsetMoveSpeed;
    float currentFrameLineOffset = 0.0f;
    platform::Vector3 rotationDirection;
    float beltRotationMinRadiusValue = 0.0f;
    float beltRotationMidRadiusValue = 0.0f;
    float beltRotationMaxRadiusValue = 0.0f;
    std::vector<platform::Ref<platform::Transform>> beltRotationMinRadiusItem;
    std::vector<platform::Ref<platform::Transform>> beltRotationMidRadiusItem;
    std::vector<platform::Ref<platform::Transform>> beltRotationMaxRadiusItem;
    float beltRotationMinRadiusRotationOffset = 0.0f;
    float beltRotationMidRadiusRotationOffset = 0.0f;
    float beltRotationMaxRadiusRotationOffset = 0.0f;

    void AdjustRotationSpeed(float targetLineSpeed);
    void EndRotation();

    void Start() override;
    void Update() override;
    void OnDisable() override;
};
