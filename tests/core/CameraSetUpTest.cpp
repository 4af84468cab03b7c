/*
 * Checks two components that configure a camera: one fits an orthographic view to a target
 * resolution, the other hands per-layer cull distances to the camera. Each test sets the
 * component's fields after adding it, steps the world once and reads the result from the camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CameraCullByDistanceWithLayer.h"
#include "core/CoreTypes.h"
#include "core/OrthoCameraSetter.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "support/MathAssertions.h"

using namespace platform;
using testsupport::Near;

namespace {

class CameraSetUpTest : public ::testing::Test {
protected:
    // The world must be declared before the camera, because members are initialised in order and
    // the camera's object is created in that world.
    platform::testing::TestWorld t{RegisterCoreTypes};
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
};

TEST_F(CameraSetUpTest, OrthographicSetUpGivesOneUnitPerReferencePixel) {
    EXPECT_TRUE(Near(OrthoCameraSetter::screenSize(), Vector2::zero()));
    auto* setter = cam->gameObject()->AddComponent<OrthoCameraSetter>();
    setter->targetWidth = 1280;
    setter->targetHeight = 720;
    t.Step();
    EXPECT_TRUE(cam->orthographic);
    // The orthographic size is half the view height, so 720 / 2 = 360. The camera centre is
    // likewise half the target, (640, 360).
    EXPECT_EQ(cam->orthographicSize, 360.0f);
    EXPECT_EQ(cam->farClipPlane, 10000.0f);
    EXPECT_TRUE(Near(cam->transform()->position(), Vector3(640, 360, -1500)));
    EXPECT_TRUE(Near(OrthoCameraSetter::screenSize(), Vector2(1280, 720)));
}

TEST_F(CameraSetUpTest, PerLayerCullDistancesReachTheCameraOnTheFirstFrame) {
    cam->farClipPlane = 800.0f;
    auto* cull = cam->gameObject()->AddComponent<CameraCullByDistanceWithLayer>();
    cull->cullDistance[0] = 0.0f;
    cull->cullDistance[1] = -5.0f;
    cull->cullDistance[2] = 300.0f;
    cull->cullDistance[31] = 50.0f;
    t.Step();
    EXPECT_EQ(cam->layerCullDistances()[2], 300.0f);
    EXPECT_EQ(cam->layerCullDistances()[31], 50.0f);
    EXPECT_EQ(cam->layerCullDistances()[0], 0.0f) << "0 stands for the far plane";

    // Entries that are zero or negative are replaced by the far plane: 0, -5, 300 becomes 800,
    // 800, 300. DefaultData below overwrites every entry, the 300 included.
    cull->FreashData();
    EXPECT_EQ((std::vector<float>(cull->cullDistance.begin(), cull->cullDistance.begin() + 3)),
              (std::vector<float>{800, 800, 300}));
    EXPECT_EQ(cam->layerCullDistances()[1], -5.0f) << "the editor operations do not touch the camera";
    cull->DefaultData();
    for (float d : cull->cullDistance) EXPECT_EQ(d, 800.0f);
}

}  // namespace
