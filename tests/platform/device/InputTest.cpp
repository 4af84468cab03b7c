/*
 * Checks how queued device events turn into the per-frame state that game code reads. The testing
 * calls post key, mouse, touch, text and orientation events; a step of the world then applies them
 * in its input phase, and the Input queries show the result for that frame. Each check therefore
 * needs a step between posting and reading. Each test gets its own world through the fixture.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceTypes.h"
#include "platform/device/Input.h"
#include "platform/device/InputTesting.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

class InputTest : public ::testing::Test {
protected:
    TestWorld t{RegisterDeviceTypes};
};

TEST_F(InputTest, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    testing::PressKey(KeyCode::Space);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "events wait for the next input phase";
    t.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    t.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    testing::ReleaseKey(KeyCode::Space);
    t.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    t.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, KeyTappedBetweenFramesReadsDownAndUpInTheSameFrame) {
    testing::PressKey(KeyCode::Escape);
    testing::ReleaseKey(KeyCode::Escape);
    // Both edges are reported although the key is no longer held, so a tap shorter than a frame is
    // not lost to code that watches for key down.
    t.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, MouseButtonsAndPositionAndKeyCodesForMouse) {
    testing::MoveMouse({30, 40});
    testing::PressMouse(1);
    t.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Mouse buttons can also be read as key codes, and Mouse1 follows button 1.
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A button index beyond the known ones reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(9));
}

TEST_F(InputTest, HorizontalAxisRampsAtThreeUnitsPerSecondAndSnapsOnReversal) {
    testing::PressKey(KeyCode::D);
    t.Step(0.1f);
    // 3 units per second for 0.1 s gives 0.3, while the raw value jumps straight to 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Five more frames would bring the ramp to 1.8; it stops at exactly 1.
    t.StepFrames(5, 0.1f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    testing::ReleaseKey(KeyCode::D);
    testing::PressKey(KeyCode::LeftArrow);
    // Release and opposite press arrive in the same frame. The value drops from 1 to 0 and then
    // ramps to -0.3; without the snap it would read 0.7.
    t.Step(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f) << "reversal starts from the centre";
    testing::ReleaseKey(KeyCode::LeftArrow);
    t.Step(0.05f);
    // With no key held the axis returns to the centre at the same rate: -0.3 + 3 * 0.05 = -0.15.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(InputTest, UnknownAxisLogsAndReadsZero) {
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_TRUE(t.log().Contains("Input Axis Jump is not setup.", LogLevel::Error));
}

TEST_F(InputTest, TouchWalksThroughItsPhases) {
    testing::TouchBegin(3, {10, 10});
    t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // A touch stays listed between events; a frame without news for the finger makes it
    // Stationary.
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    testing::TouchMove(3, {15, 12});
    testing::TouchMove(3, {20, 14});
    // Two moves in one frame merge into one: the delta runs from the last frame's (10,10) to
    // (20,14), while rawPosition keeps the starting point.
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 4));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(10, 10));
    testing::TouchEnd(3, {20, 14});
    // A finished touch stays listed for one frame so that its Ended phase can be seen, and is
    // dropped in the next.
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    t.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the end logs an error and the call still returns.
    Input::GetTouch(0);
    EXPECT_TRUE(t.log().Contains("Index out of bounds.", LogLevel::Error));
}

TEST_F(InputTest, TouchThatBeginsAndEndsBetweenFramesShowsBothPhases) {
    testing::TouchBegin(1, {5, 5});
    testing::TouchEnd(1, {6, 5});
    // A touch has one phase per frame, so the end waits for the next frame instead of replacing
    // the Began.
    t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    t.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FirstFingerDrivesMouseButtonZero) {
    testing::TouchBegin(0, {50, 60});
    // The second finger is far from the first, so the mouse position would show it if the wrong
    // finger were used.
    testing::TouchBegin(1, {500, 600});
    t.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    testing::TouchMove(1, {510, 600});
    // The lifted finger still sets the mouse position for its last frame, to the end point
    // (55,60).
    testing::TouchEnd(0, {55, 60});
    t.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(55, 60, 0)) << "only the first finger moves the mouse";
}

TEST_F(InputTest, DesktopLeftMouseActsAsTouchZero) {
    testing::MoveMouse({100, 200});
    testing::PressMouse(0);
    t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    // Indirect marks a touch that was made from the mouse.
    EXPECT_EQ(touch.type, TouchType::Indirect);
    EXPECT_EQ(touch.position, Vector2(100, 200));
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    testing::MoveMouse({110, 190});
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    testing::ReleaseMouse(0);
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    t.Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // A click between two frames still begins in one frame and ends in the next.
    testing::PressMouse(0);
    // As with a quick finger tap, the end is held back for one frame.
    testing::ReleaseMouse(0);
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    t.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TypedTextLastsOneFrameAndOrientationIsKept) {
    testing::TypeText("ab");
    // Texts typed before the same step are joined in the order they were posted.
    testing::TypeText("c");
    testing::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    t.Step();
    EXPECT_EQ(Input::inputString(), "abc");
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LandscapeRight);
    t.Step();
    // Text is an event and is cleared each frame; orientation is a state and lasts until the next
    // change.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LandscapeRight);
}

}  // namespace
}  // namespace platform
