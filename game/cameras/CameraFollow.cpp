/*
 * Holds a camera within a square around an anchor once SetIn has been called and isGod is set.
 */
#include "game/cameras/CameraFollow.h"

#include "platform/base/Mathf.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void CameraFollow::SetIn() { hasPoint = true; }

void CameraFollow::LateUpdate() {
    if (!hasPoint || !isGod) return;
    GameObject* anchor = godPoint.get();
    if (anchor == nullptr) return;
    const Vector3 a = anchor->transform()->position();
    Vector3 p = transform()->position();
    p.y = a.y;
    // With changeValue 1 and the anchor at x = 10, a camera at 12 moves to 11 and one at 10.5
    // stays.
    p.x = Mathf::Clamp(p.x, a.x - changeValue, a.x + changeValue);
    p.z = Mathf::Clamp(p.z, a.z - changeValue, a.z + changeValue);
    transform()->position(p);
    if (GameObject* looked = target.get()) transform()->LookAt(looked->transform());
}
