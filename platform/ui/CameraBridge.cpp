/*
 * Hands RectTransformUtility two functions that take a plain Component pointer and cast it to
 * Camera themselves: one turns a screen point into a ray, the other a world point into a screen
 * point.
 */
#include "platform/ui/CameraBridge.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

void InstallUiCameraBridge() {
    RectTransformUtility::SetCameraBridge(
        [](const Component* c, const Vector2& screenPoint, UiRay& out) {
            auto* cam = dynamic_cast<const Camera*>(c);
            if (cam == nullptr || cam->degenerateReason() != nullptr) return false;
            Ray r = cam->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
            out.origin = r.origin;
            out.direction = r.direction;
            return true;
        },
        [](const Component* c, const Vector3& world) {
            auto* cam = dynamic_cast<const Camera*>(c);
            // Without a camera, world x and y already count as screen pixels, as on an overlay
            // canvas.
            if (cam == nullptr) return Vector2(world.x, world.y);
            Vector3 s = cam->WorldToScreenPoint(world);
            return Vector2(s.x, s.y);
        });
}

}  // namespace platform
