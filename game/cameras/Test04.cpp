/*
 * Turns drags into yaw and pitch changes on the shared orbit camera. Update picks the mouse or the
 * touch variant by platform; each variant keeps the last pointer position, takes the step since
 * then as offset and passes it to Orbit. A release sets tweened and clears tweenTime, after which
 * Coast replays a fading share of the last offset until the time runs out or a new press stops it.
 */
#include "game/cameras/Test04.h"

#include <algorithm>

#include "game/cameras/SmoothFollow_C.h"
#include "game/flow/MyGameManager.h"
#include "platform/base/Mathf.h"
#include "platform/device/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"

using namespace platform;

namespace {
constexpr float kMinTilt = 10.0f;
constexpr float kMaxTilt = 80.0f;

Vector3 PointerWorld() {
    // Without a main camera the raw screen position stands in, in pixels instead of world units.
    Camera* camera = Camera::main();
    return camera != nullptr ? camera->ScreenToWorldPoint(Input::mousePosition()) : Input::mousePosition();
}

Vector3 TouchPoint(const Touch& touch) { return Vector3(touch.position.x, touch.position.y, 0.0f); }
}  // namespace

void Test04::Start() { enabled(false); }

void Test04::Update() {
    if (MyGameManager::GetInstance()->isPC())
        TouchTest03();
    else
        TouchTest04();
}

void Test04::Orbit(float yaw, float pitch) {
    SmoothFollow_C* orbit = SmoothFollow_C::instance.get();
    if (orbit == nullptr) return;
    orbit->modify_y += yaw;
    // Yaw may grow without limit, but pitch stops at the bounds: 75 plus 10 gives 80.
    orbit->modify_x = std::clamp(orbit->modify_x + pitch, kMinTilt, kMaxTilt);
}

bool Test04::Coast(Vector3& v) {
    if (!tweened) return false;
    tweenTime += Time::deltaTime();
    if (tweenTime >= maxTweenTime) {
        tweened = false;
        return false;
    }
    // Starts at a tenth of the last drag step and fades evenly: an offset of 8, 0.5 s into a 2 s
    // coast, gives 8 * 0.1 * 0.75 = 0.6.
    v = offset * 0.1f * (1.0f - tweenTime / maxTweenTime);
    return true;
}

void Test04::TouchTest03() {
    MyGameManager* game = MyGameManager::GetInstance();
    if (Input::GetMouseButtonDown(0)) {
        if (game->touchMove) flag = true;
        tweened = false;
        lastTouchPos = PointerWorld();
    }
    // Checked while the button is held too, so a drag can begin when touchMove turns true after
    // the press.
    if (Input::GetMouseButton(0) && game->touchMove) flag = true;
    if (Input::GetMouseButtonUp(0)) {
        flag = false;
        tweened = true;
        tweenTime = 0.0f;
    }
    if (flag && game->SliderTouchIsActive) {
        const Vector3 now = PointerWorld();
        // Last minus current, so dragging right gives a negative x, which the minus sign below
        // turns into growing yaw.
        offset = lastTouchPos - now;
        lastTouchPos = now;
        Orbit(-offset.x * speed01, offset.y * speed02);
        return;
    }
    Vector3 v;
    if (Coast(v)) Orbit(-v.x * speed01, v.y * speed02);
}

void Test04::TouchTest04() {
    MyGameManager* game = MyGameManager::GetInstance();
    if (Input::touchCount() > 0) {
        mTouch = Input::GetTouch(0);
        switch (mTouch.phase) {
            case TouchPhase::Began:
                if (game->touchMove) flag = true;
                tweened = false;
                lastTouchPos = TouchPoint(mTouch);
                break;
            case TouchPhase::Moved:
                if (game->touchMove) flag = true;
                break;
            case TouchPhase::Ended:
                flag = false;
                tweened = true;
                tweenTime = 0.0f;
                break;
            default:
                break;
        }
    }
    Vector3 d;
    if (flag && game->SliderTouchIsActive) {
        const Vector3 now = TouchPoint(mTouch);
        d = lastTouchPos - now;
        // A finger at rest makes this zero, so stopping before lifting leaves nothing to coast on.
        offset = d;
        lastTouchPos = now;
    } else if (!Coast(d)) {
        return;
    }
    Orbit(d.x * speed01 * -2.0f, d.y * speed02 * 2.0f);
}

void Test04::TouchTest() {
    MyGameManager* game = MyGameManager::GetInstance();
    const Vector3 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        flag = true;
        tweened = false;
        lastTouchPos = pointer;
    }
    if (Input::GetMouseButtonUp(0)) {
        flag = false;
        tweened = true;
        tweenTime = 0.0f;
    }
    if (flag && game->SliderTouchIsActive) {
        offset = lastTouchPos - pointer;
        lastTouchPos = pointer;
        // A drag of 20 pixels to the right gives offset.x = -20 and so 10 degrees of yaw.
        Orbit(-0.5f * offset.x, 0.1f * offset.y);
        return;
    }
    Vector3 v;
    if (Coast(v)) Orbit(-0.5f * v.x, 0.1f * v.y);
}

void Test04::TouchTest02() {
    if (Input::touchCount() > 0) {
        mTouch = Input::GetTouch(0);
        if (mTouch.phase == TouchPhase::Began) {
            tweened = false;
            lastTouchPos = TouchPoint(mTouch);
        } else if (mTouch.phase == TouchPhase::Moved) {
            const Vector3 now = TouchPoint(mTouch);
            // Written on movement only, so a rest before lifting keeps the last step for the
            // coast.
            offset = lastTouchPos - now;
            lastTouchPos = now;
            Orbit(offset.x * speed01 * -2.0f, offset.y * speed02 * 2.0f);
        } else if (mTouch.phase == TouchPhase::Ended) {
            tweened = true;
            tweenTime = 0.0f;
        }
    }
    Vector3 v;
    if (Coast(v)) Orbit(v.x * speed01 * -2.0f, v.y * speed02 * 2.0f);
}

void Test04_v2::Update() {
    if (Transform* to = target.get()) transform()->position(Vector3::Lerp(transform()->position(), to->position(), Time::deltaTime()));
    // Climbs by one per second and stops at 100.
    aa = Mathf::MoveTowards(aa, 100.0f, Time::deltaTime());
}
