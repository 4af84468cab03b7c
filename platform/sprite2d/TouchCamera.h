#pragma once
// Makes a camera the toolkit's: touches and the mouse on the part of the screen it draws are
// cast as rays from it against the colliders of the clickable items it can see (its culling
// mask, narrowed by raycastLayerMask), up to its far plane. With several such cameras, the one
// drawn last (the highest depth) is asked first.

#include "platform/runtime/Behaviour.h"
#include "platform/sprite2d/ItemInputSystem.h"

namespace platform {

class Camera;

class TouchCamera : public Behaviour, public ItemRaySource {
    PLATFORM_OBJECT(TouchCamera, Behaviour)
public:
    int raycastLayerMask = -1;

    // The camera on the same object.
    Camera* camera() const;

    bool ScreenRay(const Vector2& screenPoint, Ray& ray, float& maxDistance, int& layerMask) const override;
    float RayOrder() const override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
