/*
 * Sets the aspect ratio once at start, skipping objects without a camera.
 */
#include "game/cameras/CameraConfig.h"

#include "platform/runtime/GameObject.h"
#include "platform/render/Camera.h"

using namespace platform;

void CameraConfig::Start() {
    if (auto* c = GetComponent<Camera>()) c->aspect(1.6666f);
}
