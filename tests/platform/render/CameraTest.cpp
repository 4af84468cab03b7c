/*
 * Checks how a Camera converts between world, viewport and screen space, builds rays, settles its
 * pixel rectangle and aspect, and is found through the static queries. Each test builds a
 * TestWorld first, and MakeCamera then puts a camera on a new GameObject in it. One table of
 * hand-worked cases drives the projection test, while the other tests change camera settings
 * directly and read the results back. Tests whose numbers depend on pixels set a 200 x 100 screen
 * and call Step before making the camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/base/Mathf.h"
#include "platform/device/InputTesting.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

using testing::TestWorld;
using testsupport::Near;

// Returns the component rather than its object, so callers reach the tag, active state and
// destruction through gameObject(). The Euler angles are in degrees.
Camera* MakeCamera(const Vector3& position, const Vector3& euler = Vector3::zero()) {
    GameObject* go = GameObject::Create("Camera");
    go->transform()->position(position);
    go->transform()->eulerAngles(euler);
    return go->AddComponent<Camera>();
}

// Each case is worked out by hand on a 200 x 100 screen. A perspective camera at the origin
// looking along +z with a field of view of 90: at distance d the view is d high and, at aspect
// 2, 2d wide, so (x, y, d) lands at viewport (0.5 + x / 4d, 0.5 + y / 2d).
struct ProjectionCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only characters GoogleTest accepts there, such as letters and digits.
    const char* name;
    bool orthographic;
    // A normalized share of the screen, not pixels: Rect(0.5, 0, 0.5, 1) covers pixels 100..200
    // across and 0..100 up.
    Rect viewport;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 world;
    // x and y are pixels of the whole screen, including the viewport's offset. z is the distance
    // along the view direction in world units.
    Vector3 screen;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ProjectionCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class CameraProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

// The inverse calls are fed the expected values from the table, not the results of the forward
// calls, so matching errors in both directions cannot cancel out.
TEST_P(CameraProjectionTest, WorldAndScreenPointsMapBothWays) {
    const ProjectionCase& c = GetParam();
    TestWorld t(RegisterRenderTypes);
    testing::SetScreenSize(200, 100);
    t.Step();
    Camera* cam = MakeCamera(c.cameraPosition, c.cameraEuler);
    // Both projections are configured for each case, and the orthographic flag decides which
    // setting shapes the view: half the height is d * tan(45) = d in perspective, or a fixed 5
    // units.
    cam->fieldOfView = 90.0f;
    cam->orthographic = c.orthographic;
    cam->orthographicSize = 5.0f;
    cam->rect = c.viewport;

    EXPECT_TRUE(Near(cam->WorldToScreenPoint(c.world), c.screen));
    Rect px = cam->pixelRect();
    // Viewport coordinates are relative to the camera's own rectangle. In
    // PerspectiveRightHalfViewport that is (100, 0, 100, 100), so x = (175 - 100) / 100 = 0.75.
    // Depth carries over unscaled.
    Vector3 viewport((c.screen.x - px.x) / px.width, (c.screen.y - px.y) / px.height, c.screen.z);
    EXPECT_TRUE(Near(cam->WorldToViewportPoint(c.world), viewport));
    // The two cases with negative depth are checked in the forward direction only.
    if (c.screen.z > 0.0f) {
        EXPECT_TRUE(Near(cam->ScreenToWorldPoint(c.screen), c.world));
        EXPECT_TRUE(Near(cam->ViewportToWorldPoint(viewport), c.world));
        EXPECT_TRUE(Near(cam->ViewportToScreenPoint(viewport), c.screen));
        EXPECT_TRUE(Near(cam->ScreenToViewportPoint(c.screen), viewport));
    }
}

// PerspectiveMovedCamera: (6, 2, 8) minus the camera's (1, 2, 3) is (5, 0, 5), so viewport x is
// 0.5 + 5 / 20 = 0.75, pixel 150. PerspectiveTurnedCamera: the point is 4 ahead and 8 to the
// right, so 0.5 + 8 / 16 = 1, pixel 200. OrthographicRightHalfViewport: aspect 1 makes the view 10
// wide, so x = 5 is its right edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjectionTest,
    ::testing::Values(
        ProjectionCase{"PerspectiveCentre", false, Rect(0, 0, 1, 1), Vector3::zero(), Vector3::zero(), Vector3(0, 0, 10), Vector3(100, 50, 10)},
        ProjectionCase{"PerspectiveRightEdge", false, Rect(0, 0, 1, 1), Vector3::zero(), Vector3::zero(), Vector3(20, 0, 10), Vector3(200, 50, 10)},
        ProjectionCase{"PerspectiveUpperRight", false, Rect(0, 0, 1, 1), Vector3::zero(), Vector3::zero(), Vector3(10, 2.5f, 10), Vector3(150, 62.5f, 10)},
        ProjectionCase{"PerspectiveMovedCamera", false, Rect(0, 0, 1, 1), Vector3(1, 2, 3), Vector3::zero(), Vector3(6, 2, 8), Vector3(150, 50, 5)},
        // Turned 90 degrees about y the camera looks along +x, and its right is -z.
        ProjectionCase{"PerspectiveTurnedCamera", false, Rect(0, 0, 1, 1), Vector3::zero(), Vector3(0, 90, 0), Vector3(4, 0, -8), Vector3(200, 50, 4)},
        // Right half of the screen: pixels 100..200 wide, aspect 1, so (5, 0, 10) is at 0.75.
        ProjectionCase{"PerspectiveRightHalfViewport", false, Rect(0.5f, 0, 0.5f, 1), Vector3::zero(), Vector3::zero(), Vector3(5, 0, 10), Vector3(175, 50, 10)},
        ProjectionCase{"PerspectiveRightHalfCentre", false, Rect(0.5f, 0, 0.5f, 1), Vector3::zero(), Vector3::zero(), Vector3(0, 0, 3), Vector3(150, 50, 3)},
        // Behind the camera the depth is negative (the x and y are mirrored through the eye).
        ProjectionCase{"PerspectiveBehindCamera", false, Rect(0, 0, 1, 1), Vector3::zero(), Vector3::zero(), Vector3(0, 0, -10), Vector3(100, 50, -10)},
        // Orthographic size 5 at aspect 2: 20 wide, 10 high, whatever the distance.
        ProjectionCase{"OrthographicCorner", true, Rect(0, 0, 1, 1), Vector3(0, 0, -10), Vector3::zero(), Vector3(5, 2.5f, 0), Vector3(150, 75, 10)},
        ProjectionCase{"OrthographicFarAway", true, Rect(0, 0, 1, 1), Vector3(0, 0, -10), Vector3::zero(), Vector3(-10, -5, 90), Vector3(0, 0, 100)},
        ProjectionCase{"OrthographicRightHalfViewport", true, Rect(0.5f, 0, 0.5f, 1), Vector3::zero(), Vector3::zero(), Vector3(5, 5, 2), Vector3(200, 100, 2)},
        ProjectionCase{"OrthographicBehindCamera", true, Rect(0, 0, 1, 1), Vector3::zero(), Vector3::zero(), Vector3(5, 0, -4), Vector3(150, 50, -4)}),
    [](const ::testing::TestParamInfo<ProjectionCase>& info) { return std::string(info.param.name); });

TEST(CameraTest, RaysStartOnTheNearPlane) {
    TestWorld t(RegisterRenderTypes);
    testing::SetScreenSize(200, 100);
    t.Step();
    Camera* cam = MakeCamera(Vector3(0, 1, 0));
    cam->fieldOfView = 90.0f;
    cam->nearClipPlane = 0.5f;

    // The origin is where the pixel meets the near plane, 0.5 in front of the eye at (0, 1, 0),
    // not the eye itself.
    Ray centre = cam->ScreenPointToRay(Vector3(100, 50, 0));
    EXPECT_TRUE(Near(centre.origin, Vector3(0, 1, 0.5f)));
    EXPECT_TRUE(Near(centre.direction, Vector3(0, 0, 1)));
    // The upper right corner is at (2d, d, d) from the eye.
    Ray corner = cam->ScreenPointToRay(Vector3(200, 100, 0));
    // With d = 0.5 the offset is (1, 0.5, 0.5), and the eye's height of 1 lifts it to (1, 1.5,
    // 0.5).
    EXPECT_TRUE(Near(corner.origin, Vector3(1, 1.5f, 0.5f)));
    EXPECT_TRUE(Near(corner.direction, Vector3(2, 1, 1).normalized()));
    EXPECT_TRUE(Near(cam->ViewportPointToRay(Vector3(1, 1, 0)).direction, corner.direction));

    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    Ray ortho = cam->ScreenPointToRay(Vector3(200, 100, 0));
    // Half the height is 5 and, at aspect 2, half the width is 10. Added to the eye at y = 1 this
    // gives (10, 6), still on the near plane.
    EXPECT_TRUE(Near(ortho.origin, Vector3(10, 6, 0.5f)));
    EXPECT_TRUE(Near(ortho.direction, Vector3(0, 0, 1))) << "orthographic rays are parallel";
}

TEST(CameraTest, TargetTextureAndAspectDecideThePixels) {
    TestWorld t(RegisterRenderTypes);
    testing::SetScreenSize(200, 100);
    t.Step();
    Camera* cam = MakeCamera(Vector3::zero());
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // The corner is at pixel (50, 50) and the unclipped far corner at (250, 150). Cutting that to
    // 200 x 100 leaves 150 x 50, hence the aspect of 3.
    cam->rect = Rect(0.25f, 0.5f, 1.0f, 1.0f);  // reaches past the screen: clipped
    EXPECT_EQ(cam->pixelRect(), Rect(50, 50, 150, 50));
    EXPECT_EQ(cam->pixelWidth(), 150);
    EXPECT_FLOAT_EQ(cam->aspect(), 3.0f);

    cam->aspect(1.6666f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.6666f) << "a set aspect stays when the viewport changes";
    cam->rect = Rect(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.6666f);
    // Goes back to deriving the aspect from the pixel rectangle, here 200 / 100.
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);

    // A target texture replaces the screen as the source of the pixel size, so the centre of the
    // view moves to (32, 16).
    cam->targetTexture = RenderTexture::Create(64, 32, 24);
    EXPECT_EQ(cam->pixelRect(), Rect(0, 0, 64, 32));
    cam->fieldOfView = 90.0f;
    EXPECT_TRUE(Near(cam->WorldToScreenPoint(Vector3(0, 0, 5)), Vector3(32, 16, 5)));
}

TEST(CameraTest, DegenerateCamerasAnswerZeroInsteadOfNaN) {
    TestWorld t(RegisterRenderTypes);
    testing::SetScreenSize(200, 100);
    t.Step();
    struct Setup {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*apply)(Camera&);
    };
    // Each entry collapses one extent of the view: its width, its opening angle or its depth
    // range.
    const Setup setups[] = {
        {"zero-size viewport", [](Camera& c) { c.rect = Rect(0.5f, 0.5f, 0.0f, 0.5f); }},
        {"zero field of view", [](Camera& c) { c.fieldOfView = 0.0f; }},
        {"near equal to far", [](Camera& c) { c.nearClipPlane = c.farClipPlane = 10.0f; }},
    };
    for (const Setup& s : setups) {
        Camera* cam = MakeCamera(Vector3::zero());
        s.apply(*cam);
        EXPECT_NE(cam->degenerateReason(), nullptr) << s.what;
        EXPECT_EQ(cam->WorldToScreenPoint(Vector3(1, 2, 3)), Vector3::zero()) << s.what;
        EXPECT_EQ(cam->ScreenToWorldPoint(Vector3(1, 2, 3)), Vector3::zero()) << s.what;
        Ray r = cam->ScreenPointToRay(Vector3(1, 2, 0));
        EXPECT_FALSE(std::isnan(r.direction.x)) << s.what;
    }
    // The counterpart to the loop: an unchanged camera gives null, which means that it can
    // project.
    EXPECT_EQ(MakeCamera(Vector3::zero())->degenerateReason(), nullptr);
}

TEST(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    TestWorld t(RegisterRenderTypes);
    EXPECT_EQ(Camera::main(), nullptr);
    // Left untagged, so it counts among all cameras but is passed over by main().
    Camera* ui = MakeCamera(Vector3::zero());
    Camera* first = MakeCamera(Vector3::zero());
    first->gameObject()->tag("MainCamera");
    Camera* second = MakeCamera(Vector3::zero());
    second->gameObject()->tag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCamerasCount(), 3);

    first->enabled(false);
    EXPECT_EQ(Camera::main(), second);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, second}));
    // An inactive GameObject takes its camera out of the lookup even though the component is still
    // enabled. The first camera is still disabled here, so no candidate is left.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->enabled(true);
    EXPECT_EQ(Camera::main(), first);
    Object::DestroyImmediate(first->gameObject());
    // The destroyed camera leaves the list at once, and the second is still inactive.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui}));
}

TEST(CameraTest, LayerCullDistancesTakeThirtyTwoValues) {
    TestWorld t(RegisterRenderTypes);
    Camera* cam = MakeCamera(Vector3::zero());
    // Eight more values than there are layers. Index 31 is the last layer's slot.
    std::vector<float> d(40, 7.0f);
    d[3] = 300.0f;
    cam->layerCullDistances(d);
    EXPECT_EQ(cam->layerCullDistances()[3], 300.0f);
    EXPECT_EQ(cam->layerCullDistances()[31], 7.0f);
    // A short list replaces the whole set instead of merging into it: entry 1 held 7 before and
    // now reads 0.
    cam->layerCullDistances({1.0f});
    EXPECT_EQ(cam->layerCullDistances()[0], 1.0f);
    EXPECT_EQ(cam->layerCullDistances()[1], 0.0f) << "missing entries fall back to the far plane";
}

}  // namespace
}  // namespace platform
