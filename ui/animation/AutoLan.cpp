/*
 * Turns the object back and forth by stepping an angle each frame and reversing the step's sign at
 * either limit.
 */
#include "ui/animation/AutoLan.h"

#include "platform/base/Quaternion.h"
#include "platform/base/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void AutoLan::Start() { angle = static_cast<float>(Random::Range(220, 300)); }

void AutoLan::Update() {
    transform()->localRotation(Quaternion::Euler(0.0f, angle, 0.0f));
    // The rotation is applied before this check, so an overshoot shows for one frame: 300.2 is
    // drawn, then pulled back to 300 with dir at -1.
    if (angle < 220.0f) {
        angle = 220.0f;
        dir = 1;
    } else if (angle > 300.0f) {
        angle = 300.0f;
        dir = -1;
    }
    angle += speed * static_cast<float>(dir) * Time::deltaTime();
}
