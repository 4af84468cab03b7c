/*
 * Passes test input to the input service and screen state of whichever world is current at the
 * call, looked up afresh each time, so the test's world must be current first. Key, mouse, touch
 * and text calls queue events, while screen size and density are written at once.
 */
#include "platform/device/InputTesting.h"

#include "platform/device/InputSystem.h"
#include "platform/device/Screen.h"

namespace platform::testing {

namespace {
InputSystem& In() { return InputSystem::Current(); }
}  // namespace

void PressKey(KeyCode key) { In().QueueKey(key, true); }
void ReleaseKey(KeyCode key) { In().QueueKey(key, false); }
void MoveMouse(const Vector2& position) { In().QueueMousePosition(position); }
void PressMouse(int button) { In().QueueMouseButton(button, true); }
void ReleaseMouse(int button) { In().QueueMouseButton(button, false); }
void ScrollMouse(const Vector2& delta) { In().QueueScroll(delta); }
void TouchBegin(int fingerId, const Vector2& position) { In().QueueTouch(fingerId, TouchPhase::Began, position); }
void TouchMove(int fingerId, const Vector2& position) { In().QueueTouch(fingerId, TouchPhase::Moved, position); }
void TouchEnd(int fingerId, const Vector2& position) { In().QueueTouch(fingerId, TouchPhase::Ended, position); }
void TouchCancel(int fingerId, const Vector2& position) { In().QueueTouch(fingerId, TouchPhase::Canceled, position); }
void TypeText(std::string_view utf8) { In().QueueText(utf8); }
// The screen itself turns later, when ScreenState's input hook reads this value, and only if
// auto-rotation permits it.
void SetDeviceOrientation(DeviceOrientation orientation) { In().SetDeviceOrientation(orientation); }
// Sizes of zero or less are ignored.
void SetScreenSize(int width, int height) { World::Current().System<ScreenState>().SetSize(width, height); }
void SetScreenDpi(float dpi) { World::Current().System<ScreenState>().dpi = dpi; }

}  // namespace platform::testing
