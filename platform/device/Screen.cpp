/*
 * Keeps one world's screen size and orientation in step: a new size can change the orientation,
 * and a new orientation can swap the size. The input hook feeds the device's orientation to
 * FollowDevice, which turns the screen through Show. The static Screen calls read and write the
 * state of the world current at that moment, and sizeVersion moves only in SetSize and Show.
 */
#include "platform/device/Screen.h"

#include <utility>

#include "platform/device/InputSystem.h"

namespace platform {

namespace {
bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
ScreenState& S() { return World::Current().System<ScreenState>(); }
}  // namespace

ScreenState::ScreenState(World& world) {
    // After the input service (which reads the device's orientation), before the interface.
    world.AddHook(FramePhase::Input, [this, &world] {
        // Asks the hook's own world, which need not be the current one.
        FollowDevice(InputSystem::Of(world).deviceOrientation());
    }, -900);
}

// Unusable or unchanged sizes leave sizeVersion alone. Going from 1280x720 to 720x1280 makes the
// shown orientation Portrait; a square counts as landscape, and an upside-down portrait survives a
// resize that stays taller than wide.
void ScreenState::SetSize(int w, int h) {
    if (w <= 0 || h <= 0 || (w == width && h == height)) return;
    width = w;
    height = h;
    ++sizeVersion;
    // A window made taller than wide reads as portrait.
    if (IsPortrait(current) != (h > w))
        current = h > w ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void ScreenState::Show(ScreenOrientation o) {
    if (o == ScreenOrientation::Unknown || o == ScreenOrientation::AutoRotation) return;
    // Only a change between portrait and landscape swaps the sides: 1280x720 becomes 720x1280,
    // while LandscapeLeft to LandscapeRight keeps the size and the version.
    if (IsPortrait(o) != IsPortrait(current)) {
        std::swap(width, height);
        ++sizeVersion;
    }
    current = o;
}

void ScreenState::FollowDevice(DeviceOrientation d) {
    // A fixed request wins over the device.
    if (requested != ScreenOrientation::AutoRotation) return;
    switch (d) {
        case DeviceOrientation::Portrait:
            if (autorotateToPortrait) Show(ScreenOrientation::Portrait);
            break;
        case DeviceOrientation::PortraitUpsideDown:
            if (autorotateToPortraitUpsideDown) Show(ScreenOrientation::PortraitUpsideDown);
            break;
        case DeviceOrientation::LandscapeLeft:
            if (autorotateToLandscapeLeft) Show(ScreenOrientation::LandscapeLeft);
            break;
        case DeviceOrientation::LandscapeRight:
            if (autorotateToLandscapeRight) Show(ScreenOrientation::LandscapeRight);
            break;
        default:
            break;
    }
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().fullScreen; }
void Screen::fullScreen(bool value) { S().fullScreen = value; }
// The full-screen flag is set even when SetSize ignores the size.
void Screen::SetResolution(int width, int height, bool fullscreen) {
    S().SetSize(width, height);
    S().fullScreen = fullscreen;
}
ScreenOrientation Screen::orientation() { return S().current; }
void Screen::orientation(ScreenOrientation value) {
    if (value == ScreenOrientation::Unknown) return;
    // AutoRotation is only stored here; the turn comes with the next input hook.
    S().requested = value;
    if (value != ScreenOrientation::AutoRotation) S().Show(value);
}
bool Screen::autorotateToPortrait() { return S().autorotateToPortrait; }
void Screen::autorotateToPortrait(bool value) { S().autorotateToPortrait = value; }
bool Screen::autorotateToPortraitUpsideDown() { return S().autorotateToPortraitUpsideDown; }
void Screen::autorotateToPortraitUpsideDown(bool value) { S().autorotateToPortraitUpsideDown = value; }
bool Screen::autorotateToLandscapeLeft() { return S().autorotateToLandscapeLeft; }
void Screen::autorotateToLandscapeLeft(bool value) { S().autorotateToLandscapeLeft = value; }
bool Screen::autorotateToLandscapeRight() { return S().autorotateToLandscapeRight; }
void Screen::autorotateToLandscapeRight(bool value) { S().autorotateToLandscapeRight = value; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::sleepTimeout(int value) { S().sleepTimeout = value; }

}  // namespace platform
