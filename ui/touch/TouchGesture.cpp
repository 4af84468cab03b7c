/*
 * Keeps a per-frame state for one target object: a press starts the drag, each held frame turns
 * the target by the pointer's step since the last frame, and a release starts a glide that replays
 * the last step with fading strength. Both phases go through Turn, which also limits the tilt.
 * Without a target nothing is tracked.
 */
#include "ui/touch/TouchGesture.h"

#include <string>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/device/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {
Vector3 PointerInWorld() {
    const Camera* cam = Camera::main();
    const Vector3 screen = Input::mousePosition();
    return cam != nullptr ? cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f)) : screen;
}

std::string Text(const Vector3& v) { return Format::Composite("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z); }
}  // namespace

void TouchGesture::Turn(Transform* t, const Vector3& v, float lowWindow, float highWindow) {
    t->Rotate(Vector3(v.y * speed, -v.x * speed, 0.0f), Space::Self);
    const Vector3 euler = t->localEulerAngles();
    const float p = euler.x;
    bool held = false;
    // Tilt angles read back as 0 to 360, so -10 appears as 350. With the drag's windows of 250 and
    // 160, a tilt of 345 is held at 350, 75 is held at 70, and 30 passes.
    if (p > lowWindow && p <= 350.0f) {
        t->localRotation(Quaternion::Euler(350.0f, euler.y, 0.0f));
        held = true;
    } else if (p >= 70.0f && p < highWindow) {
        t->localRotation(Quaternion::Euler(70.0f, euler.y, 0.0f));
        held = true;
    }
    // A held tilt still takes the turn about the vertical axis.
    if (held) t->Rotate(Vector3(0.0f, -v.x * speed, 0.0f), Space::Self);
}

void TouchGesture::Update() {
    GameObject* target = obj.get();
    if (target == nullptr) return;
    Transform* t = target->transform();
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);

    if (pressed && !flag) {
        flag = true;
        tweened = false;
        firstTouchPos = PointerInWorld();
    }
    if (released) {
        flag = false;
        tweened = true;
        tweenTime = 0.0f;
        aa = 2.0f;
    }

    if (flag && !released) {
        curPos = PointerInWorld();
        offsetPos = firstTouchPos - curPos;
        firstTouchPos = curPos;
        Turn(t, offsetPos, 250.0f, 160.0f);
        Log::Info(Text(offsetPos * 1000.0f));
    } else if (!pressed && tweened) {
        tweenTime += Time::deltaTime();
        if (tweenTime >= maxTweenTime) {
            tweened = false;
            return;
        }
        // The last step fades linearly: 0.5 seconds into a glide of 2 it turns by 0.75 of
        // offsetPos.
        Turn(t, offsetPos * (1.0f - tweenTime / maxTweenTime), 340.0f, 80.0f);
    } else {
        return;
    }
    // Turning about the object's own axes builds up roll, so it is taken out after each turn.
    const Vector3 euler = t->localEulerAngles();
    t->localRotation(Quaternion::Euler(euler.x, euler.y, 0.0f));
}
