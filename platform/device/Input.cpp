/*
 * Forwards static input calls to the input system of the current world, so callers need no world
 * pointer. It keeps no state of its own: each answer comes from what that system worked out in its
 * last BeginFrame. Bad touch indices and unknown axis names are logged here and answered with a
 * default, since the system itself reports no errors.
 */
#include "platform/device/Input.h"

#include "platform/base/Log.h"
#include "platform/device/InputSystem.h"

namespace platform {

namespace {
// Looked up on each call and not cached, so a change of current world takes effect at once.
InputSystem& Sys() { return InputSystem::Current(); }
}  // namespace

bool Input::GetKey(KeyCode key) { return Sys().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Sys().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Sys().GetKeyUp(key); }
bool Input::anyKey() { return Sys().anyKey(); }
bool Input::anyKeyDown() { return Sys().anyKeyDown(); }
bool Input::GetMouseButton(int button) { return Sys().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Sys().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Sys().GetMouseButtonUp(button); }
Vector3 Input::mousePosition() { return Sys().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return Sys().mouseScrollDelta(); }
bool Input::mousePresent() { return Sys().mousePresent(); }
bool Input::touchSupported() { return Sys().touchSupported(); }
int Input::touchCount() { return Sys().touchCount(); }

// The index is a place in this frame's list, not a finger id. A finger's index can shift when an
// earlier touch ends, so follow a finger across frames by its fingerId.
Touch Input::GetTouch(int index) {
    const auto& all = Sys().touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Index out of bounds.");
        return Touch{};
    }
    return all[static_cast<std::size_t>(index)];
}

// Returns a copy, which stays unchanged when the next frame rewrites the system's list.
std::vector<Touch> Input::touches() { return Sys().touches(); }
bool Input::multiTouchEnabled() { return Sys().multiTouchEnabled; }
void Input::multiTouchEnabled(bool value) { Sys().multiTouchEnabled = value; }
bool Input::simulateMouseWithTouches() { return Sys().simulateMouseWithTouches; }
void Input::simulateMouseWithTouches(bool value) { Sys().simulateMouseWithTouches = value; }
std::string Input::inputString() { return Sys().inputString(); }

float Input::GetAxis(std::string_view axisName) {
    float v = 0.0f;
    // ReadAxis sets v to 0 when it fails, so an unknown name logs on every call and still reads as
    // no input.
    if (!Sys().ReadAxis(axisName, false, v)) Log::Error("Input Axis " + std::string(axisName) + " is not setup.");
    return v;
}

float Input::GetAxisRaw(std::string_view axisName) {
    float v = 0.0f;
    if (!Sys().ReadAxis(axisName, true, v)) Log::Error("Input Axis " + std::string(axisName) + " is not setup.");
    return v;
}

DeviceOrientation Input::deviceOrientation() { return Sys().deviceOrientation(); }

}  // namespace platform
