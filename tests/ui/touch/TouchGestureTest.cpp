/*
 * Checks that dragging turns a model and that a released drag runs on and dies away. Sideways
 * movement turns it about y, downward movement tilts it about x up to 70 degrees, and z stays 0.
 * Movement is measured in world units of the main camera, at ten degrees a unit, so the camera set
 * up here decides the pixel distances: 60 pixels make one unit, or ten degrees.
 */
#include <gtest/gtest.h>

#include "platform/device/InputTesting.h"
#include "platform/render/Camera.h"
#include "ui/PiecesFixture.h"
#include "ui/touch/TouchGesture.h"

using namespace platform;

namespace pieces_test {
namespace {

// An orthographic main camera ten units high on an 800 x 600 screen: 60 pixels a unit.
class TouchGestureTest : public PiecesFixture {
protected:
    TouchGesture* gesture = nullptr;
    GameObject* model = nullptr;

    void SetUp() override {
        PiecesFixture::SetUp();
        GameObject* camObj = GameObject::Create("Main Camera");
        // The test does not hand the camera to the gesture; this tag is what makes it the main
        // camera.
        camObj->tag("MainCamera");
        camObj->transform()->position(Vector3(0, 0, -10));
        auto* cam = camObj->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5.0f;
        model = GameObject::Create("Truck");
        gesture = GameObject::Create("Turner")->AddComponent<TouchGesture>();
        gesture->obj = model;
    }
    // Press at `from`, move to `to` over a few frames; release when asked.
    void Drag(Vector2 from, Vector2 to, bool release) {
        // The pointer is moved before the press, so the jump to the start is not part of the drag.
        platform::testing::MoveMouse(from);
        platform::testing::PressMouse(0);
        t.Step();
        // Four equal moves with a frame after each; a 60 pixel drag advances 15 pixels a frame.
        for (int i = 1; i <= 4; ++i) {
            platform::testing::MoveMouse(from + (to - from) * (static_cast<float>(i) / 4.0f));
            t.Step();
        }
        if (release) {
            platform::testing::ReleaseMouse(0);
            t.Step();
        }
    }
    Vector3 Euler() const { return model->transform()->localEulerAngles(); }
};

TEST_F(TouchGestureTest, SideDragsTurnAndTheTiltStopsAtSeventy) {
    Drag({400, 300}, {460, 300}, false);  // one unit to the right
    EXPECT_NEAR(Euler().y, 10.0f, 0.05f);
    EXPECT_NEAR(Euler().x, 0.0f, 0.05f);
    // 270 pixels down are 4.5 units. The button is still held from the drag before, so this one
    // starts where that one ended and adds no jump of its own.
    Drag({460, 300}, {460, 30}, false);  // 4.5 units down: 45 degrees of tilt
    EXPECT_NEAR(Euler().x, 45.0f, 0.05f);
    // 180 pixels more would add 30 degrees to the 45. The end point lies below the screen, at a
    // negative y.
    Drag({460, 30}, {460, -150}, false);  // three more: 75 would be past the limit
    EXPECT_NEAR(Euler().x, 70.0f, 0.05f);
    EXPECT_NEAR(Euler().z, 0.0f, 0.05f) << "the roll is always cleared";
}

TEST_F(TouchGestureTest, AFlickKeepsTurningAndSlowsToAStopWithinTwoSeconds) {
    Drag({400, 300}, {460, 300}, true);
    // The baseline leaves out the turn made by the drag itself. Two equal spans of half a second
    // are then compared, and the second must add less than the first.
    const float afterRelease = Euler().y;
    t.StepSeconds(0.5f);
    const float early = Euler().y - afterRelease;
    t.StepSeconds(0.5f);
    const float later = Euler().y - afterRelease - early;
    EXPECT_GT(early, 0.0f);
    EXPECT_GT(later, 0.0f);
    EXPECT_LT(later, early) << "it slows down";
    // Brings the time since release to 2.1 seconds, just past the two the run-on may last. After
    // that the angle must not change at all, hence the exact comparison.
    t.StepSeconds(1.1f);
    EXPECT_FALSE(gesture->tweened);
    const float stopped = Euler().y;
    t.StepSeconds(0.5f);
    EXPECT_EQ(Euler().y, stopped);
}

}  // namespace
}  // namespace pieces_test
