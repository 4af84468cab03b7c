/*
 * Turns a screen point into a ray, cuts that ray with an element's plane, and takes the hit into
 * the element's local space to test it against its rectangle. Each step calls the one before and
 * passes on its failure as false. The two bridge functions are shared by the whole program; while
 * they are unset, overlay rules apply even when a camera is given.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
RectTransformUtility::ScreenRayFn g_screenRay = nullptr;
RectTransformUtility::WorldToScreenFn g_worldToScreen = nullptr;
}  // namespace

void RectTransformUtility::SetCameraBridge(ScreenRayFn screenRay, WorldToScreenFn worldToScreen) {
    g_screenRay = screenRay;
    g_worldToScreen = worldToScreen;
}

UiRay RectTransformUtility::ScreenPointToRay(const Component* camera, const Vector2& screenPoint) {
    UiRay ray;
    // A bridge that returns false also ends in the overlay ray below.
    if (camera != nullptr && g_screenRay != nullptr && g_screenRay(camera, screenPoint, ray)) return ray;
    ray.origin = Vector3(screenPoint.x, screenPoint.y, -100.0f);
    ray.direction = Vector3(0.0f, 0.0f, 1.0f);
    return ray;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Component* camera, const Vector3& worldPoint) {
    if (camera != nullptr && g_worldToScreen != nullptr) return g_worldToScreen(camera, worldPoint);
    return Vector2(worldPoint.x, worldPoint.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                             const Component* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (rect == nullptr) return false;
    UiRay ray = ScreenPointToRay(camera, screenPoint);
    // The plane passes through the element's position, its pivot, and faces the element's local
    // -z. For an overlay element at z 0 the ray starts at z -100, so denom is -1, the dividend is
    // -100 and t is 100, which lands back on z 0.
    Vector3 normal = rect->rotation() * Vector3(0.0f, 0.0f, -1.0f);
    Vector3 p0 = rect->position();
    float denom = Vector3::Dot(ray.direction, normal);
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(p0 - ray.origin, normal) / denom;
    // Overlay elements may sit on either side of the viewer's plane.
    if (t < 0.0f && camera != nullptr && g_screenRay != nullptr) return false;
    worldPoint = ray.origin + ray.direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                             const Component* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, const Vector2& screenPoint,
                                                       const Component* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

}  // namespace platform
