/*
 * Checks how the screen's orientation and size react to settings made by the game and to turns of
 * the device. A fixed orientation acts at once, while auto rotation picks up the posted device
 * orientation during a world step and obeys the autorotate permissions. Each test builds its own
 * world and, where size matters, starts from a 1920 by 1080 landscape screen.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceTypes.h"
#include "platform/device/InputTesting.h"
#include "platform/device/Screen.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

TEST(ScreenTest, FixedOrientationTurnsTheScreenAndSwapsItsSize) {
    TestWorld t(RegisterDeviceTypes);
    testing::SetScreenSize(1920, 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::orientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // Landscape to portrait swaps the two sides, so 1920 by 1080 becomes 1080 by 1920.
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::orientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::width(), 1080) << "same family, same size";
}

TEST(ScreenTest, AutoRotationFollowsTheDeviceWithinItsPermissions) {
    TestWorld t(RegisterDeviceTypes);
    testing::SetScreenSize(1920, 1080);
    Screen::orientation(ScreenOrientation::AutoRotation);
    Screen::autorotateToPortrait(false);
    testing::SetDeviceOrientation(DeviceOrientation::Portrait);
    // Portrait is barred at this point, so the turn has no effect and the landscape orientation
    // stays.
    t.Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    testing::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    t.Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    Screen::autorotateToPortrait(true);
    // The device orientation is posted again after the permission changes, so the next step has a
    // turn to follow.
    testing::SetDeviceOrientation(DeviceOrientation::Portrait);
    t.Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1080);

    Screen::orientation(ScreenOrientation::LandscapeLeft);
    testing::SetDeviceOrientation(DeviceOrientation::PortraitUpsideDown);
    t.Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft) << "a fixed orientation ignores the device";
}

TEST(ScreenTest, SleepTimeoutStartsAtTheSystemSetting) {
    TestWorld t(RegisterDeviceTypes);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    Screen::sleepTimeout(SleepTimeout::NeverSleep);
    // Compares with the plain number, so changing the constant's value would fail here.
    EXPECT_EQ(Screen::sleepTimeout(), -1);
}

}  // namespace
}  // namespace platform
