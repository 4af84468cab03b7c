/*
 * Decides whether a pointer position counts as inside a mask, for both mask types. A disabled mask
 * filters nothing and accepts every point; an enabled one accepts only points within its
 * rectangle.
 */
#include "platform/ui/Mask.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

// Looked up on each call, so a graphic added or removed later is noticed; null when the object has
// none.
Graphic* Mask::graphic() const { return gameObject()->GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
    Graphic* g = graphic();
    return isActiveAndEnabled() && g != nullptr && g->isActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Component* eventCamera) {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

// The point is already in this rectangle's local space, so no camera or screen conversion is
// needed.
bool Mask::IsRaycastLocationValidLocal(const Vector2& localPoint, const Vector2&, const Component*) {
    if (!isActiveAndEnabled()) return true;
    return rectTransform()->rect().Contains(localPoint);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Component* eventCamera) {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

bool RectMask2D::IsRaycastLocationValidLocal(const Vector2& localPoint, const Vector2&, const Component*) {
    if (!isActiveAndEnabled()) return true;
    return rectTransform()->rect().Contains(localPoint);
}

}  // namespace platform
