#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/Image.h"
#include "support/MathAssertions.h"

namespace platform::uitest {
namespace {

using testsupport::Near;

struct CameraCase {
    const char* name;
    bool orthographic;
    Rect viewport;
    float scaleFactor;
    Vector2 canvasSize;   // what the canvas's rectangle becomes
    Vector2 elementAt;    // in canvas units from the canvas's centre
    Vector2 seenAt;       // screen pixel where the camera shows it
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class ScreenSpaceCameraTest : public UiFixture, public ::testing::WithParamInterface<CameraCase> {};

// A screen-space canvas with a camera sits in front of that camera and looks, through it, the
// way an overlay would: the hit test and the drawing both see it there.
TEST_P(ScreenSpaceCameraTest, CanvasCoversTheCamerasViewAtItsPlaneDistance) {
    const CameraCase& c = GetParam();
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform()->position(Vector3(3, 2, -20));
    cam->transform()->eulerAngles(Vector3(0, 30, 0));
    cam->orthographic = c.orthographic;
    cam->orthographicSize = 4;
    cam->rect = c.viewport;
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 15;
    canvas->scaleFactor(c.scaleFactor);
    Image* img = Add<Image>(Element("button", nullptr, c.elementAt, {20, 20}));
    t.Step();

    EXPECT_TRUE(Near(canvasRect()->rect().size(), c.canvasSize, 1e-3f));
    const Vector3 world = img->rectTransform()->position();
    const Vector3 screen = cam->WorldToScreenPoint(world);
    EXPECT_TRUE(Near(Vector2(screen.x, screen.y), c.seenAt, 1e-2f));
    EXPECT_NEAR(screen.z, 15, 1e-3f) << "on the plane at its distance";
    EXPECT_EQ(HitAt(c.seenAt), img->gameObject());

    const CanvasDraw& d = *CanvasBatcher::Current().draws().front();
    EXPECT_EQ(d.renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(d.camera.get(), cam);
    const Vector3 corner = d.localToWorld.MultiplyPoint3x4(d.vertices[2].position);  // upper right
    const Vector3 cornerOnScreen = cam->WorldToScreenPoint(corner);
    EXPECT_TRUE(Near(Vector2(cornerOnScreen.x, cornerOnScreen.y), c.seenAt + Vector2(10, 10) * c.scaleFactor, 1e-2f));
}

const CameraCase kCameras[] = {
    {"Perspective", false, Rect(0, 0, 1, 1), 1, {800, 600}, {100, 50}, {500, 350}},
    {"PerspectiveAtTwiceTheDensity", false, Rect(0, 0, 1, 1), 2, {400, 300}, {100, 50}, {600, 400}},
    {"OrthographicOnTheRightHalf", true, Rect(0.5f, 0, 0.5f, 1), 1, {400, 600}, {-100, 0}, {500, 300}},
};

INSTANTIATE_TEST_SUITE_P(Cameras, ScreenSpaceCameraTest, ::testing::ValuesIn(kCameras),
                         [](const ::testing::TestParamInfo<CameraCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace platform::uitest
