#pragma once
// A world with the gallery's template (manager, preview and pager as the game ships them) on
// an 1280 x 720 screen, a fixed local clock and a shot folder of the test's own, with helpers
// that put shots into the folder as if they had been taken.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Format.h"
#include "platform/base/LocalTime.h"
#include "platform/device/InputTesting.h"
#include "platform/testing/TestWorld.h"
#include "screenshot/MobileScreenshotManager.h"
#include "screenshot/MobileScreenshotScrollView.h"
#include "screenshot/ScreenshotTypes.h"
#include "screenshot/ShotFolder.h"

namespace gallery_test {

class GalleryFixture : public ::testing::Test {
protected:
    GalleryFixture() {
        platform::LocalTime::SetClock([] { return platform::LocalDateTime{2026, 12, 17, 16, 11, 30}; });
        platform::testing::SetScreenSize(1280, 720);
    }
    ~GalleryFixture() override { platform::LocalTime::SetClock(nullptr); }

    MobileScreenshot::MobileScreenshotManager* Manager() { return MobileScreenshot::MobileScreenshotManager::Instance(); }
    MobileScreenshot::MobileScreenshotScrollView* Pager() { return Manager()->scrollViewCanvas.get(); }

    // `n` shots, one a second from 16:00:00, so the last written is the newest.
    static void Shots(int n) {
        const std::string dir = MobileScreenshot::MobileScreenshotManager::GetScreenshotFolder();
        for (int i = 0; i < n; ++i) ShotFolder::WritePicture(dir + Name(i), platform::Color32(static_cast<std::uint8_t>(20 * i), 80, 160, 255), 16, 9);
    }
    static std::string Name(int i) {
        return platform::Format::Composite("2026121716{0:D2}{1:D2}.png", i / 60, i % 60);
    }

    platform::testing::TestWorld t{RegisterScreenshotTypes};
    ShotFolder folder;
};

}  // namespace gallery_test
