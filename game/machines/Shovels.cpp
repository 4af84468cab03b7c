/*
 * Steps the joint by its speed and direction, clamps it, then hands the signed angles from before
 * and after the step to the linkage. The slider control sets the shovel's angle itself and calls
 * the same linkage method, so both ways of driving move the rods alike.
 */
#include "game/machines/Shovels.h"

#include "game/machines/JointAngles.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/Time.h"

using namespace platform;
using joints::SignedFrom180;

void Shovels::Awake() { mTransform = transform(); }

void Shovels::Update() {
    if (!isActive) return;
    Transform* t = mTransform.get();
    if (t == nullptr) return;
    const float before = SignedFrom180(t->localEulerAngles().z);
    t->Rotate(Vector3(0.0f, 0.0f, speed * static_cast<float>(dir) * Time::deltaTime()), Space::Self);
    const float z = Mathf::Clamp(SignedFrom180(t->localEulerAngles().z), minRotation_z, maxRotation_z);
    // Rewriting the whole local rotation holds x at 0 and y at 90, whatever the turn above left
    // there.
    t->localEulerAngles(Vector3(0.0f, 90.0f, z));
    FollowLinkage(before, SignedFrom180(t->localEulerAngles().z));
}

// Only the difference matters to the first rod: a shovel going from 2 to 7 degrees turns it by -3.
void Shovels::FollowLinkage(float before, float after) {
    if (Transform* rod = connectingShaft_2.get())
        rod->localEulerAngles(Vector3(rod->localEulerAngles().x + (after - before) * -0.6f, 0.0f, 0.0f));
    if (Transform* rod = connectingShaft_1.get()) {
        joints::Pin(rod, connectingShaft_1_Pos.get());
        joints::Aim(rod, connectingShaft_1_lookat.get());
    }
}
