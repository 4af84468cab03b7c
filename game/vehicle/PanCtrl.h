#pragma once
// The on-screen steering wheel. A finger that lands on the wheel's collider holds it, and the
// wheel turns by the angle the finger sweeps around its centre (counter-clockwise positive), up
// to maxSteer either way. Let go, it springs back on real time, so it also recentres while play
// is stopped. The level display steers with -(angle / maxSteer).
//
// The wheel lets go when its finger lifts, when the touch is cancelled (a system gesture, a
// call) and when the finger is no longer reported at all, so it can never stay held by a
// finger that has gone.

#include "platform/base/Vector2.h"
#include "platform/device/Touch.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class BaseSprite;
class Camera;
class Collider;
}  // namespace platform

class PanCtrl : public platform::Behaviour {
    PLATFORM_OBJECT(PanCtrl, platform::Behaviour)
public:
    float angle = 0.0f;
    int maxSteer = 360;
    float backSpeed = 50.0f;
    platform::Ref<platform::Camera> UIcamera;

    bool isHeld() const { return isTouch; }

    void Start() override;
    void Update() override;

    // The signed angle the finger swept from `from` to `to` around the centre: positive
    // counter-clockwise, by the sign of the two points' cross product.
    static float SweptAngle(const platform::Vector2& from, const platform::Vector2& to);

private:
    void Release();
    void TryGrab();
    void ApplyRotation();

    platform::Vector2 panCenter;
    platform::Vector2 cPoint;
    platform::Vector2 sPoint;
    bool isTouch = false;
    int fId = 0;
    int fint = -1;
    platform::Touch nowTouch;
    platform::Ref<platform::BaseSprite> sprite;
    bool m_warnedCollider = false;
};
