/*
 * Checks that the interface's conversions between screen and world follow a perspective camera
 * when they get one, and treat pixels as world units when they get null.
 */
#include <gtest/gtest.h>

#include "platform/device/InputTesting.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiTypes.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

TEST(CameraBridgeTest, InterfaceConversionsSeeThroughRenderCameras) {
    testing::TestWorld t(RegisterUiTypes);
    testing::SetScreenSize(200, 100);
    t.Step();
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform()->position(Vector3(0, 0, -10));
    // On a 200 x 100 screen, 90 degrees give a half height of 1 and a half width of 2 per unit of
    // depth, hence the corner ray (2, 1, 1). At depth 10 the half width is 20, so x = 10 lands at
    // 100 + 50 = 150.
    cam->fieldOfView = 90.0f;

    UiRay ray = RectTransformUtility::ScreenPointToRay(cam, Vector2(200, 100));
    EXPECT_TRUE(testsupport::Near(ray.direction, Vector3(2, 1, 1).normalized()));
    EXPECT_TRUE(testsupport::Near(RectTransformUtility::WorldToScreenPoint(cam, Vector3(10, 0, 0)), Vector2(150, 50)));
    // Without a camera the overlay rule still holds: pixels are world units.
    EXPECT_TRUE(testsupport::Near(RectTransformUtility::WorldToScreenPoint(nullptr, Vector3(10, 20, 0)), Vector2(10, 20)));
}

}  // namespace
}  // namespace platform
