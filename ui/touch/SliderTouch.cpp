/*
 * Samples the pointer once a frame: a press sets the starting point, and until the release
 * offsetPos holds the previous position minus the current one, so a move right gives a negative x.
 */
#include "ui/touch/SliderTouch.h"

#include "platform/device/Input.h"
#include "platform/runtime/Time.h"

using namespace platform;

void SliderTouch::LateUpdate() {
    if (Input::GetMouseButtonDown(0)) {
        flag = true;
        isTween = false;
        lastTouchPos = Input::mousePosition();
    }
    if (Input::GetMouseButtonUp(0)) {
        flag = false;
        isTween = true;
        tweenTime = 0.0f;
    }
    if (flag) {
        const Vector3 now = Input::mousePosition();
        offsetPos = lastTouchPos - now;
        lastTouchPos = now;
    }
    if (isTween) {
        tweenTime += Time::deltaTime();
        if (tweenTime >= maxTweenTime) isTween = false;
    }
}
