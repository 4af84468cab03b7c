#pragma once
// One finger on the screen, as the input service reports it for the current frame.

#include "platform/base/Vector2.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// Direct: a finger on the screen. Indirect: a pointer standing in for one (the desktop mouse
// acting as touch 0); the interface's event system reads the mouse itself and skips these.
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;    // where the finger went down
    Vector2 deltaPosition;  // since the last frame
    float deltaTime = 0.0f; // since the touch last changed
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 1.0f;
};

}  // namespace platform
