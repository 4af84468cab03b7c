/*
 * Turns the jib while it is active; reaching a limit stops the motion but leaves isActive set.
 */
#include "game/machines/CraneJib.h"

#include "game/machines/JointAngles.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/Time.h"

using namespace platform;

void CraneJib::Awake() { mTransform = transform(); }

void CraneJib::Update() {
    if (!isActive) return;
    Transform* t = mTransform.get();
    if (t == nullptr) return;
    t->Rotate(Vector3(speed * static_cast<float>(dir) * Time::deltaTime(), 0.0f, 0.0f), Space::Self);
    // Just below 0 the angle reads back as, say, 359.9; taken as -0.1 it clamps to 0, where 359.9
    // would clamp to 10.
    const float x = Mathf::Clamp(joints::SignedFrom180(t->localEulerAngles().x), minRotation_x, maxRotation_x);
    t->localEulerAngles(Vector3(x, 0.0f, 0.0f));
}
