#pragma once
// Turns an object by dragging the primary pointer (the left mouse button, or the first finger
// on a touch screen): up and down tilt it, left and right turn it about its vertical axis, with
// the tilt kept between -10 and 70 degrees and the roll always cleared. After a release the
// turn goes on and slows to a stop over maxTweenTime seconds. Pointer positions are read in
// the world through the main camera (depth 0), so the camera is orthographic.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class TouchGesture : public platform::Behaviour {
    PLATFORM_OBJECT(TouchGesture, platform::Behaviour)
public:
    float touchSensitivity = 0.5f;
    platform::Ref<platform::GameObject> obj;
    bool tweened = false;
    float tweenTime = 0.0f;
    float maxTweenTime = 2.0f;
    float speed = 10.0f;
    bool flag = false;
    platform::Vector3 firstTouchPos;
    platform::Vector3 curPos;
    platform::Vector3 offsetPos;
    float aa = 2.0f;

    void Update() override;

private:
    // Turns by `v`; a tilt that ends in (lowWindow, 350] is held at 350, one in
    // [70, highWindow) at 70.
    void Turn(platform::Transform* t, const platform::Vector3& v, float lowWindow, float highWindow);
};
