#pragma once
// What the player does with keys, mouse and touch screen this frame (reads the current world's
// input service). The back key of a phone arrives as KeyCode::Escape.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/device/DeviceOrientation.h"
#include "platform/device/KeyCode.h"
#include "platform/device/Touch.h"

namespace platform {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();
    static bool touchSupported();
    static int touchCount();
    // An index outside 0..touchCount-1 logs an error and answers a default touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool multiTouchEnabled();
    static void multiTouchEnabled(bool value);
    static bool simulateMouseWithTouches();
    static void simulateMouseWithTouches(bool value);
    // Characters typed this frame ('\b' for backspace, '\n' for return).
    static std::string inputString();
    // "Horizontal" (A/D, arrows) and "Vertical" (S/W, arrows): smoothed -1..1, and raw -1/0/1.
    // An unknown axis logs an error and reads 0.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);
    static DeviceOrientation deviceOrientation();
};

}  // namespace platform
