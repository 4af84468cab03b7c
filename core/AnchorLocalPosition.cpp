/*
 * Moves a transform to a chosen local position, then shifts each direct child back by the same
 * world offset so the children stay put.
 */
#include "core/AnchorLocalPosition.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    targetPosition = Vector3::Scale(transform()->localPosition(), anchorValue);
    SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
    Transform* t = transform();
    const Vector3 before = t->position();
    t->localPosition(targetPosition);
    // Measured in world space after the move, so any rotation or scale of the parents is already
    // included.
    const Vector3 moved = t->position() - before;
    for (std::size_t i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(static_cast<int>(i));
        child->position(child->position() - moved);
    }
}
