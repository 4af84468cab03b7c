/*
 * Converts points between world, viewport and screen space, builds the camera's matrices, and
 * registers enabled cameras with the render system. Screen conversions go through viewport space,
 * and everything rests on pixelRect, which also supplies the aspect ratio until one is set. World
 * to viewport runs through the matrices, while the way back rebuilds a camera-space point in
 * ViewRayPoint and moves it out with cameraToWorldMatrix. Conversions that need a projection test
 * degenerateReason first.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace platform {

namespace {
// Camera space looks down -z; the world's camera looks along +z.
const Matrix4x4& FlipZ() {
    // Its own inverse, so the same matrix serves both directions between camera and world.
    static const Matrix4x4 m = Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));
    return m;
}
}  // namespace

float Camera::aspect() const {
    if (m_aspectSet) return m_aspect;
    Rect r = pixelRect();
    // A 1920 by 1080 rectangle gives about 1.78; one without height gives 1 rather than a division
    // by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::aspect(float value) {
    m_aspect = value;
    m_aspectSet = true;
}

void Camera::layerCullDistances(const std::vector<float>& distances) {
    // Cleared first, so a shorter list leaves no distances from an earlier call.
    m_layerCullDistances.fill(0.0f);
    std::copy_n(distances.begin(), std::min<std::size_t>(distances.size(), kLayerCount), m_layerCullDistances.begin());
}

int Camera::targetWidth() const {
    if (RenderTexture* t = targetTexture.get()) return t->width();
    return Screen::width();
}

int Camera::targetHeight() const {
    if (RenderTexture* t = targetTexture.get()) return t->height();
    return Screen::height();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth());
    const float h = static_cast<float>(targetHeight());
    // The edges are clamped, not the size: x -0.25 with width 1 covers 0 to 0.75, which is 600
    // pixels of an 800-pixel target.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

const char* Camera::degenerateReason() const {
    Rect r = pixelRect();
    if (r.width < 1.0f || r.height < 1.0f) return "its viewport has no size";
    if (!orthographic && (fieldOfView <= 0.0f || fieldOfView >= 180.0f)) return "its field of view is 0";
    if (orthographic && orthographicSize == 0.0f) return "its orthographic size is 0";
    if (nearClipPlane == farClipPlane) return "its near and far clip planes are equal";
    // The viewport has passed its size test by now, so only an aspect set by hand can fail here.
    if (aspect() <= 0.0f) return "its aspect ratio is 0";
    return nullptr;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) * FlipZ();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Quaternion inv = Quaternion::Inverse(t->rotation());
    // The inverse of cameraToWorldMatrix, taken in reverse order: move the camera to the origin,
    // undo its rotation, then flip z. Change the two together, or round trips stop matching.
    return FlipZ() * Matrix4x4::Rotate(inv) * Matrix4x4::Translate(-t->position());
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    // Size 5 with aspect 2 shows 20 units across and 10 up.
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    if (degenerateReason() != nullptr) return Vector3::zero();
    const Vector3 c = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(c.x, c.y, c.z, 1.0f);
    float w = clip.w;
    // A point in the camera's own plane projects to infinity; keep it finite and on its side.
    if (std::fabs(w) < 1e-7f) w = w < 0.0f ? -1e-7f : 1e-7f;
    // Clip space's -1..1 becomes 0..1. In perspective, a point behind the camera comes out
    // mirrored in x and y, so check that z is positive before using them.
    return Vector3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -c.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return Vector3::zero();
    // Undoes ViewportToScreenPoint: with a rectangle at x 400, 400 wide, screen x 600 becomes 0.5.
    return Vector3((s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    // Needed although WorldToViewportPoint tests too: its zero vector would otherwise turn into
    // the rectangle's lower left corner.
    if (degenerateReason() != nullptr) return Vector3::zero();
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Undoes the projection by trigonometry, without inverting a matrix. In perspective the offset
// grows with distance: field of view 90, aspect 2, viewport (1, 0.5) and distance 10 give (20, 0,
// -10). In orthographic it doesn't, so those rays run parallel.
bool Camera::ViewRayPoint(float vx, float vy, float distance, Vector3& out) const {
    if (degenerateReason() != nullptr) return false;
    const float nx = vx * 2.0f - 1.0f, ny = vy * 2.0f - 1.0f;
    const float a = aspect();
    if (orthographic) {
        out = Vector3(nx * orthographicSize * a, ny * orthographicSize, -distance);
    } else {
        const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        out = Vector3(nx * t * a * distance, ny * t * distance, -distance);
    }
    return true;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Vector3 c;
    if (!ViewRayPoint(v.x, v.y, v.z, c)) return Vector3::zero();
    return cameraToWorldMatrix().MultiplyPoint3x4(c);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    if (degenerateReason() != nullptr) return Vector3::zero();
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 nearPoint, farPoint;
    // The second point lies one unit deeper, not on the far plane; two depths are enough to fix
    // the direction. A camera that can't project yields a ray with zero direction, which callers
    // must expect.
    if (!ViewRayPoint(v.x, v.y, nearClipPlane, nearPoint) || !ViewRayPoint(v.x, v.y, nearClipPlane + 1.0f, farPoint))
        return Ray(Vector3::zero(), Vector3::zero());
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const Vector3 origin = toWorld.MultiplyPoint3x4(nearPoint);
    return Ray(origin, toWorld.MultiplyPoint3x4(farPoint) - origin);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    if (degenerateReason() != nullptr) return Ray(Vector3::zero(), Vector3::zero());
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

void Camera::Render() {
    if (RenderSystem* rs = RenderSystem::CurrentOrNull()) rs->RenderNow(*this);
}

Camera* Camera::main() {
    RenderSystem* rs = RenderSystem::CurrentOrNull();
    if (rs == nullptr) return nullptr;
    for (Camera* c : rs->cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Returns a copy, so callers may enable or disable cameras while walking it.
std::vector<Camera*> Camera::allCameras() {
    RenderSystem* rs = RenderSystem::CurrentOrNull();
    return rs != nullptr ? rs->cameras() : std::vector<Camera*>{};
}

int Camera::allCamerasCount() {
    RenderSystem* rs = RenderSystem::CurrentOrNull();
    return rs != nullptr ? static_cast<int>(rs->cameras().size()) : 0;
}

// A camera is listed from here until OnDisable, and main and allCameras see no others.
void Camera::OnEnable() { RenderSystem::Current().AddCamera(this); }
void Camera::OnDisable() { RenderSystem::Current().RemoveCamera(this); }

}  // namespace platform
