#include "game/vehicle/wheelbang.h"

#include "platform/base/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void wheelbang::Update() {
    WheelCollider* wheel = CorrespondingCollider.get();
    if (wheel == nullptr) return;
    Transform* wt = wheel->transform();
    const Vector3 centre = wt->TransformPoint(wheel->center());
    const Vector3 up = wt->up();
    RaycastHit hit;
    // Triggers (bed sensors, parking gates) are not ground.
    if (Physics::Raycast(centre, -up, hit, wheel->suspensionDistance() + wheel->radius(), Physics::DefaultRaycastLayers,
                         QueryTriggerInteraction::Ignore))
        transform()->position(hit.point + up * wheel->radius());
    else
        transform()->position(centre - up * wheel->suspensionDistance());
    transform()->rotation(wt->rotation() * Quaternion::Euler(rotationValue, wheel->steerAngle(), 90.0f));
    // Kept within a turn so a long drive does not wear down the angle's precision.
    rotationValue = Mathf::Repeat(rotationValue + wheel->rpm() * 6.0f * Time::deltaTime(), 360.0f);
}
