#include "platform/sprite2d/TouchCamera.h"

#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"

namespace platform {

Camera* TouchCamera::camera() const { return gameObject() != nullptr ? gameObject()->GetComponent<Camera>() : nullptr; }

bool TouchCamera::ScreenRay(const Vector2& screenPoint, Ray& ray, float& maxDistance, int& layerMask) const {
    Camera* c = camera();
    if (c == nullptr || !c->isActiveAndEnabled() || c->degenerateReason() != nullptr) return false;
    if (!c->pixelRect().Contains(screenPoint)) return false;
    ray = c->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    // The ray starts on the near plane; what lies beyond the far plane is not drawn, so not hit.
    maxDistance = c->farClipPlane - c->nearClipPlane;
    layerMask = raycastLayerMask & c->cullingMask;
    return true;
}

float TouchCamera::RayOrder() const {
    Camera* c = camera();
    return c != nullptr ? c->depth : 0.0f;
}

void TouchCamera::OnEnable() { ItemInputSystem::Current().AddSource(this); }

void TouchCamera::OnDisable() {
    if (ItemInputSystem* s = ItemInputSystem::CurrentOrNull()) s->RemoveSource(this);
}

}  // namespace platform
