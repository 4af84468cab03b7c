/*
 * Makes the camera orthographic and centres it on an area of the target size whose lower left
 * corner is the world origin.
 */
#include "core/OrthoCameraSetter.h"

#include "platform/runtime/GameObject.h"

using namespace platform;

void OrthoCameraSetter::Start() {
    screenSize_ = Vector2(static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    camera = GetComponent<Camera>();
    if (Camera* cam = camera.get()) {
        cam->orthographic = true;
        cam->farClipPlane = 10000.0f;
        // Half the height: 1280 gives 640.
        cam->orthographicSize = screenSize_.y * 0.5f;
    }
    cachedTransform = transform();
    transform()->position(Vector3(screenSize_.x * 0.5f, screenSize_.y * 0.5f, -1500.0f));
}
