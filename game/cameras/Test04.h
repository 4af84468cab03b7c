#pragma once
// Drag tests for the orbit camera: dragging the pointer (or the first finger) over the screen
// turns and tilts the shared orbit camera, and letting go leaves it coasting to a stop over
// maxTweenTime seconds. The drag only counts while the head-up touch area is held
// (MyGameManager::touchMove) and no control has taken the touch (SliderTouchIsActive). The
// component switches itself off on its first frame: it does nothing until a scene enables it
// again. Tilt stays within 10..80 degrees.
//
// Test04_v2, a follow experiment, shares this file.

#include "platform/base/Vector3.h"
#include "platform/device/Touch.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class Test04 : public platform::Behaviour {
    PLATFORM_OBJECT(Test04, platform::Behaviour)
public:
    bool flag = false;
    platform::Vector3 lastTouchPos;
    float aa = 0.0f;
    bool tweened = false;
    float tweenTime = 0.0f;
    float maxTweenTime = 2.0f;
    platform::Vector3 offset;
    int touchId = 0;
    bool isTouch = false;
    platform::Touch mTouch;
    float speed01 = 5.0f;
    float speed02 = 5.0f;

    // Mouse on screen positions, with fixed factors; no touch-area gate on the press.
    void TouchTest();
    // First finger, no gates, drag on the moved phase only.
    void TouchTest02();
    // Mouse on world positions from the main camera (the desktop's test).
    void TouchTest03();
    // First finger (a phone's test).
    void TouchTest04();

    void Start() override;
    void Update() override;

private:
    // Turns and tilts the shared orbit camera; a missing camera is left alone.
    static void Orbit(float yaw, float pitch);
    // The coasting step: false once the inertia has run out (or is not running).
    bool Coast(platform::Vector3& v);
};

class Test04_v2 : public platform::Behaviour {
    PLATFORM_OBJECT(Test04_v2, platform::Behaviour)
public:
    platform::Ref<platform::Transform> target;
    float aa = 0.0f;

    void Update() override;
};
