#pragma once
// The capture buttons of the gallery's test scene, and a clock with milliseconds so that two
// shots can be told apart by eye.

#include <vector>

#include "platform/render/Camera.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MobileScreenshot {

class MobileScreenshotDemo : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(MobileScreenshotDemo, platform::Behaviour, "MobileScreenshot.MobileScreenshotDemo")
public:
    platform::Ref<platform::Button> screenshotSingleCameraButton;
    platform::Ref<platform::Button> screenshotCameraListButton;
    platform::Ref<platform::Button> screenshotUIButton;
    std::vector<platform::Ref<platform::Camera>> cameraList;
    platform::Ref<platform::Text> timeText;

    void GetScreenshot();
    void GetScreenshotWithSingleCamera(int index);
    void GetScreenshotWithCameraList();
    void ClearAllScreenshots();

    void Update() override;
};

}  // namespace MobileScreenshot
