/*
 * Animates a track and its wheels from one line speed. AdjustRotationSpeed and EndRotation only
 * set the speeds and the move flag; Update does the moving, scrolling the texture and turning
 * three wheel groups. Start must have saved the material's offset before Update changes it, since
 * OnDisable writes that saved value back.
 */
#include "game/vehicle/BeltControl.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {
// Into [0, 1) for either sign, so a track running backwards keeps a valid offset.
float Wrap01(float v) {
    // Floor rounds downwards, so -0.25 becomes 0.75 rather than staying negative.
    const float w = v - std::floor(v);
    // A tiny negative value can round up to exactly 1 when its floor is subtracted, which would
    // fall outside the range.
    return w >= 1.0f ? 0.0f : w;
}

float TurnGroup(const std::vector<Ref<Transform>>& wheels, float lineOffset, float radius, const Vector3& axis) {
    // A group without a radius cannot roll; it stays as it is.
    if (radius == 0.0f) return 0.0f;
    // An offset of 3.6 turns wheels of radius 0.5 by 7.2 degrees and wheels of radius 0.3 by 12,
    // so smaller wheels spin faster on the same track.
    const float degrees = lineOffset / radius;
    for (const Ref<Transform>& w : wheels)
        if (Transform* t = w.get()) t->Rotate(axis * degrees, Space::Self);
    return degrees;
}
}  // namespace

void BeltControl::AdjustRotationSpeed(float targetLineSpeed) {
    currentLineSpeed = targetLineSpeed;
    moveFlag = true;
    beltOffsetMoveSpeed = beltOffsetUnitMoveDistance * targetLineSpeed;
}

void BeltControl::EndRotation() {
    currentLineSpeed = 0.0f;
    moveFlag = false;
    beltOffsetMoveSpeed = Vector2::zero();
}

void BeltControl::Start() {
    if (!beltMaterial) return;
    saveBeltMaterialOffset = beltMaterial->mainTextureOffset;
    currentBeltMaterialOffset = saveBeltMaterialOffset;
}

void BeltControl::Update() {
    // A stopped track keeps its last texture offset instead of jumping back to the first.
    if (!moveFlag) return;
    const float dt = Time::deltaTime();
    currentBeltMaterialOffset += beltOffsetMoveSpeed * dt;
    // Wrapping also keeps the offset small; a sum that grew for a long time would lose float
    // precision and scroll unevenly.
    currentBeltMaterialOffset = Vector2(Wrap01(currentBeltMaterialOffset.x), Wrap01(currentBeltMaterialOffset.y));
    if (beltMaterial) beltMaterial->mainTextureOffset = currentBeltMaterialOffset;
    currentFrameLineOffset = currentLineSpeed * 180.0f * dt;
    beltRotationMinRadiusRotationOffset =
        TurnGroup(beltRotationMinRadiusItem, currentFrameLineOffset, beltRotationMinRadiusValue, rotationDirection);
    beltRotationMidRadiusRotationOffset =
        TurnGroup(beltRotationMidRadiusItem, currentFrameLineOffset, beltRotationMidRadiusValue, rotationDirection);
    beltRotationMaxRadiusRotationOffset =
        TurnGroup(beltRotationMaxRadiusItem, currentFrameLineOffset, beltRotationMaxRadiusValue, rotationDirection);
}

void BeltControl::OnDisable() {
    // Only the material is reset. The running offset and the move flag stay, so a track enabled
    // again while moving carries on from where it was.
    if (beltMaterial) beltMaterial->mainTextureOffset = saveBeltMaterialOffset;
}
