/*
 * Drives the test scene: Update refreshes the clock and quits on Escape, and the other methods
 * pass a button press on to the manager. Each capture hands over its own button, which the manager
 * disables until the shot is dealt with. The manager is looked up on every call, and a press does
 * nothing when there is none.
 */
#include "screenshot/MobileScreenshotDemo.h"

#include <chrono>

#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Log.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/device/Input.h"
#include "screenshot/MobileScreenshotManager.h"

using namespace platform;

namespace MobileScreenshot {

void MobileScreenshotDemo::Update() {
    if (Text* text = timeText.get()) {
        const LocalDateTime now = LocalTime::Now();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count() % 1000;
        // Padding keeps the width steady: five past nine, 7 seconds and 42 milliseconds reads
        // 09:05:07  042.
        text->text(Format::Composite("{0:D2}:{1:D2}:{2:D2}  {3:D3}", now.hour, now.minute, now.second, static_cast<int>(ms)));
    }
    if (Input::GetKeyUp(KeyCode::Escape)) Application::Quit();
}

void MobileScreenshotDemo::GetScreenshot() {
    // This capture finishes later, at the end of the frame; the null callback means that nobody
    // here waits for the result.
    if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->GetScreenshot(screenshotUIButton.get(), nullptr);
}

void MobileScreenshotDemo::GetScreenshotWithSingleCamera(int index) {
    // The index comes from outside, so it is checked at both ends. A valid slot may still hold no
    // camera; the manager then returns before it locks anything.
    if (index < 0 || index >= static_cast<int>(cameraList.size())) {
        Log::Error("MobileScreenshotDemo: no camera at index " + std::to_string(index), static_cast<const Object*>(this));
        return;
    }
    if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance())
        manager->GetScreenshot(cameraList[static_cast<std::size_t>(index)].get(), screenshotSingleCameraButton.get());
}

void MobileScreenshotDemo::GetScreenshotWithCameraList() {
    std::vector<Camera*> cameras;
    // Empty slots and destroyed cameras are dropped, and the rest keep their order, which is the
    // order they are rendered in.
    for (const Ref<Camera>& camera : cameraList)
        if (camera) cameras.push_back(camera.get());
    if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->GetScreenshot(cameras, screenshotCameraListButton.get());
}

void MobileScreenshotDemo::ClearAllScreenshots() {
    if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->ClearAllScreenshots();
}

}  // namespace MobileScreenshot
