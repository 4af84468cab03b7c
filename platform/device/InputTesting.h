#pragma once
// Injects device events into the current world's input service and sets screen facts, for
// tests. Events take effect at the next frame's input phase, as real devices' do.

#include <string_view>

#include "platform/base/Vector2.h"
#include "platform/device/DeviceOrientation.h"
#include "platform/device/KeyCode.h"

namespace platform::testing {

void PressKey(KeyCode key);
void ReleaseKey(KeyCode key);
void MoveMouse(const Vector2& position);
void PressMouse(int button = 0);
void ReleaseMouse(int button = 0);
void ScrollMouse(const Vector2& delta);
void TouchBegin(int fingerId, const Vector2& position);
void TouchMove(int fingerId, const Vector2& position);
void TouchEnd(int fingerId, const Vector2& position);
void TouchCancel(int fingerId, const Vector2& position);
void TypeText(std::string_view utf8);
void SetDeviceOrientation(DeviceOrientation orientation);
void SetScreenSize(int width, int height);
void SetScreenDpi(float dpi);

}  // namespace platform::testing
