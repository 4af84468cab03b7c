/*
 * Fills the per-layer cull distances from the far clip plane and hands the list to the camera on
 * the same object.
 */
#include "core/CameraCullByDistanceWithLayer.h"

#include "platform/runtime/GameObject.h"

using namespace platform;

float CameraCullByDistanceWithLayer::FarClip() const {
    Camera* cam = GetComponent<Camera>();
    // Without a camera the fill value is 0.
    return cam != nullptr ? cam->farClipPlane : 0.0f;
}

void CameraCullByDistanceWithLayer::DefaultData() {
    const float far = FarClip();
    for (float& d : cullDistance) d = far;
}

void CameraCullByDistanceWithLayer::FreashData() {
    const float far = FarClip();
    for (float& d : cullDistance)
        if (d <= 0.0f) d = far;
}

void CameraCullByDistanceWithLayer::Start() {
    if (Camera* cam = GetComponent<Camera>()) cam->layerCullDistances(cullDistance);
}
