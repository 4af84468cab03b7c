#pragma once
// A view into the world: where it looks from (its object's transform, scale ignored), how it
// projects (perspective or orthographic), which part of its target it covers and what it
// clears. Cameras hold data and do the maths; the renderer draws every enabled camera after
// LateUpdate, lowest depth first (cameras with a target texture before those on the screen).
//
// Coordinates:
//   world     the scene's units; the camera looks along its transform's forward (+z).
//   viewport  normalised to the camera's rectangle: (0, 0) lower left, (1, 1) upper right;
//             z is the distance in front of the camera along its forward (negative behind).
//   screen    pixels of the target (the screen, or the target texture), origin at the lower
//             left; z as for the viewport.
// A camera whose rectangle covers only part of the target (a split screen) maps its viewport
// onto that part, so screen points outside it give viewport values outside 0..1.
//
// A camera that cannot project (a viewport of zero size, a field of view of 0, near equal to
// far) draws nothing and logs that once; its conversions answer zero vectors.

#include <array>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Ray.h"
#include "platform/base/Vector3.h"
#include "platform/render/Rect.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {

class RenderTexture;

// Values as data files and the game name them; Skybox clears like SolidColor (there is no sky).
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Color = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
    PLATFORM_OBJECT(Camera, Behaviour)
public:
    static constexpr int kLayerCount = 32;

    // Projection.
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the visible height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Part of the target covered, normalised (clipped to 0..1 when drawing).
    Rect rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);

    // Drawing.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.192157f, 0.301961f, 0.474510f, 0.0f);
    // Bit n set: objects on layer n are drawn.
    int cullingMask = -1;
    // Drawn into this texture instead of the screen when set.
    Ref<RenderTexture> targetTexture;

    // Width over height; follows the pixel rectangle until set, and again after ResetAspect.
    float aspect() const;
    void aspect(float value);
    void ResetAspect() { m_aspectSet = false; }

    // Per layer, the distance beyond which objects of that layer are not drawn; 0 means the
    // far clip plane. Setting takes the first 32 values (missing ones become 0).
    const std::array<float, kLayerCount>& layerCullDistances() const { return m_layerCullDistances; }
    void layerCullDistances(const std::vector<float>& distances);

    // The part of the target covered, in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Size of what the camera draws into: the target texture, else the screen.
    int targetWidth() const;
    int targetHeight() const;

    // World to camera space (right-handed, looking down -z, as projection matrices expect).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, direction normalised.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Why the camera cannot draw, or nullptr when it can.
    const char* degenerateReason() const;

    // Draws this camera now, into its target, outside the frame's own pass (screen captures).
    void Render();

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    void OnEnable() override;
    void OnDisable() override;

    // The renderer notes here that it logged this camera's degenerate state.
    bool degenerateLogged = false;

private:
    // Camera-space point on the view ray through a viewport point, at view depth `distance`.
    bool ViewRayPoint(float vx, float vy, float distance, Vector3& cameraSpace) const;

    std::array<float, kLayerCount> m_layerCullDistances{};
    float m_aspect = 1.0f;
    bool m_aspectSet = false;
};

}  // namespace platform
