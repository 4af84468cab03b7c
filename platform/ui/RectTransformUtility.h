#pragma once
// Conversions between screen points and rect transforms. A null camera means a screen-space
// overlay: screen pixels are world units and the view looks along +z.

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace platform {

class Component;
class RectTransform;

struct UiRay {
    Vector3 origin;
    Vector3 direction;
};

class RectTransformUtility {
public:
    // Cameras live in the render layer; it installs how a camera turns a screen point into a
    // ray and a world point into a screen point. Without it (or without a camera) the overlay
    // rule applies.
    using ScreenRayFn = bool (*)(const Component* camera, const Vector2& screenPoint, UiRay& out);
    using WorldToScreenFn = Vector2 (*)(const Component* camera, const Vector3& worldPoint);
    static void SetCameraBridge(ScreenRayFn screenRay, WorldToScreenFn worldToScreen);

    static UiRay ScreenPointToRay(const Component* camera, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(const Component* camera, const Vector3& worldPoint);
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                   const Component* camera, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                   const Component* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(RectTransform* rect, const Vector2& screenPoint,
                                             const Component* camera = nullptr);
};

}  // namespace platform
