/*
 * Turns the movement of one finger around the wheel's screen centre into angle. While play runs,
 * Update first drops a finger that has gone, then looks for a new one, then either adds the sweep
 * since the last frame or springs back, and last writes the angle to the transform and the touch
 * flag to the game manager. Sweeps are measured from panCenter, which Start works out once.
 */
#include "game/vehicle/PanCtrl.h"

#include <cmath>

#include "game/flow/MyGameManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Mathf.h"
#include "platform/device/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/BaseSprite.h"

using namespace platform;

namespace {
void SetAlpha(BaseSprite* s, float a) {
    if (s != nullptr) s->color(Color(1.0f, 1.0f, 1.0f, a));
}
}  // namespace

float PanCtrl::SweptAngle(const Vector2& from, const Vector2& to) {
    const float step = Vector2::Angle(from, to);
    // From (1, 0) to (0, 1) the cross product is 1 and the result +90; with the points swapped it
    // is -1 and the result -90.
    const float cross = from.x * to.y - from.y * to.x;
    return cross > 0.0f ? step : -step;
}

void PanCtrl::Start() {
    if (UIcamera) {
        const Vector3 p = UIcamera->WorldToScreenPoint(transform()->position());
        panCenter = Vector2(p.x, p.y);
    } else {
        Log::Warning("PanCtrl: no interface camera; the wheel's centre is taken at the screen's origin", this);
    }
    sprite = GetComponent<BaseSprite>();
    SetAlpha(sprite.get(), 0.6f);
}

void PanCtrl::ApplyRotation() { transform()->localRotation(Quaternion::Euler(0.0f, 0.0f, angle)); }

void PanCtrl::Release() {
    isTouch = false;
    fint = -1;
    SetAlpha(sprite.get(), 0.6f);
}

void PanCtrl::TryGrab() {
    auto* hitBox = GetComponent<Collider>();
    if (hitBox == nullptr || !UIcamera) {
        if (!m_warnedCollider) {
            m_warnedCollider = true;
            Log::Warning("PanCtrl: the wheel needs a collider and an interface camera to be held", this);
        }
        return;
    }
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        RaycastHit hit;
        const Ray ray = UIcamera->ScreenPointToRay(Vector3(touch.position.x, touch.position.y, 0.0f));
        // A touch counts only in the frame it begins, so a finger that slides onto the wheel from
        // elsewhere does not take it.
        if (!hitBox->Raycast(ray, hit, 1e8f) || touch.phase != TouchPhase::Began) continue;
        isTouch = true;
        SetAlpha(sprite.get(), 1.0f);
        fId = touch.fingerId;
        nowTouch = touch;
        fint = i;
        // Both points start where the finger landed, so the first sweep is zero and the wheel does
        // not jump to the finger.
        cPoint = sPoint = touch.position - panCenter;
        return;
    }
}

void PanCtrl::Update() {
    MyGameManager* gm = MyGameManager::GetInstance();
    const float back = backSpeed * Time::unscaledDeltaTime();
    // Touches are not read while play is stopped, so isTouch and SliderTouchIsActive keep their
    // last values until it goes on.
    if (gm->isLose || gm->isPause || gm->isWin) {
        angle = Mathf::MoveTowards(angle, 0.0f, back);
        ApplyRotation();
        return;
    }

    if (isTouch) {
        bool present = false;
        bool gone = false;
        for (const Touch& t : Input::touches()) {
            if (t.fingerId != fId) continue;
            present = true;
            gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            break;
        }
        if (!present || gone) Release();
    }

    // Runs after the release check, so another finger landing in the same frame can take the wheel
    // at once.
    if (!isTouch) TryGrab();

    bool flag;
    if (isTouch) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == fId) {
                cPoint = t.position - panCenter;
                break;
            }
        // Summing small steps lets the angle pass 180 degrees, where a single measurement from the
        // grab point could not tell the direction.
        angle += SweptAngle(sPoint, cPoint);
        sPoint = cPoint;
        // Sweep beyond the stop is dropped, so the wheel turns back as soon as the finger
        // reverses.
        angle = Mathf::Clamp(angle, static_cast<float>(-maxSteer), static_cast<float>(maxSteer));
        flag = false;
    } else {
        // Springs back from the right all the way; from the left it stops within a degree of
        // the centre (a remainder above -1 stays).
        if (std::ceil(angle) > 0.0f) angle = Mathf::MoveTowards(angle, 0.0f, back);
        if (std::ceil(angle) < 0.0f) angle = Mathf::MoveTowards(angle, 0.0f, back);
        flag = true;
    }
    ApplyRotation();
    // True while no finger holds the wheel, false while one does.
    gm->SliderTouchIsActive = flag;
}
