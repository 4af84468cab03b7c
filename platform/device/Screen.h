#pragma once
// The screen the game draws on: size in pixels, density, orientation and its auto-rotation
// permissions, and the sleep time-out. The window backend (or a test) sets the size; the game
// sets orientation and sleep policy. State belongs to the current world.

#include "platform/device/DeviceOrientation.h"
#include "platform/runtime/World.h"

namespace platform {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
    Landscape = LandscapeLeft,
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class ScreenState : public WorldSystem {
public:
    explicit ScreenState(World& world);

    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    bool fullScreen = false;
    // The orientation the screen shows now (never AutoRotation).
    ScreenOrientation current = ScreenOrientation::LandscapeLeft;
    // What the game asked for; AutoRotation lets the screen follow the device.
    ScreenOrientation requested = ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    // Counts size changes, so views can notice a new screen cheaply.
    int sizeVersion = 0;

    void SetSize(int w, int h);
    // Turns the screen to `o` (portrait and landscape swap width and height).
    void Show(ScreenOrientation o);
    // Follows the device when auto-rotating and the device's orientation is allowed.
    void FollowDevice(DeviceOrientation d);
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static void fullScreen(bool value);
    static void SetResolution(int width, int height, bool fullscreen);
    // Reads the orientation shown now; writing a fixed one turns the screen at once, writing
    // AutoRotation lets it follow the device within the permissions below.
    static ScreenOrientation orientation();
    static void orientation(ScreenOrientation value);
    static bool autorotateToPortrait();
    static void autorotateToPortrait(bool value);
    static bool autorotateToPortraitUpsideDown();
    static void autorotateToPortraitUpsideDown(bool value);
    static bool autorotateToLandscapeLeft();
    static void autorotateToLandscapeLeft(bool value);
    static bool autorotateToLandscapeRight();
    static void autorotateToLandscapeRight(bool value);
    // Seconds, or SleepTimeout::NeverSleep / SleepTimeout::SystemSetting.
    static int sleepTimeout();
    static void sleepTimeout(int value);
};

}  // namespace platform
