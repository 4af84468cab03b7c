/*
 * Finds the shovel and the bar at start, sets the bar from the shovel's angle, then each frame
 * eases the shovel towards the angle the bar asks for. The angle is read before and after the
 * write so that the linkage gets the real change.
 */
#include "game/machines/ShovelsControlSlider.h"

#include <cmath>

#include "game/machines/Shovels.h"
#include "game/machines/JointAngles.h"
#include "game/machines/SliderJoint.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/sprite2d/SpriteScrollbar.h"

using namespace platform;
using joints::SignedFrom180;
using joints::SliderValue;
using joints::Tagged;

void ShovelsControlSlider::Start() {
    shovels = Tagged<Shovels>("shovels", this);
    shovelsControlTs = GetComponent<SpriteScrollbar>();
    Shovels* s = shovels.get();
    if (s == nullptr) return;
    shovelsD_value = std::fabs(s->maxRotation_z - s->minRotation_z);
    // For a top limit of 100, a range of 40 and an angle of 80 the bar stands at 0.5, and Update's
    // target, 100 - 40 x 0.5, is 80 again.
    if (SpriteScrollbar* bar = shovelsControlTs.get())
        bar->Value(SliderValue(s->transform()->localEulerAngles().z, s->maxRotation_z, shovelsD_value));
}

void ShovelsControlSlider::Update() {
    Shovels* s = shovels.get();
    SpriteScrollbar* bar = shovelsControlTs.get();
    if (s == nullptr || bar == nullptr) return;
    Transform* t = s->transform();
    const float before = SignedFrom180(t->localEulerAngles().z);
    // temp03 carries the eased angle between frames; a frame of 0.02 s moves it by at most 0.7
    // degrees.
    temp03 = Mathf::MoveTowards(temp03, 100.0f - shovelsD_value * bar->Value(), 35.0f * Time::deltaTime());
    const Vector3 e = t->localEulerAngles();
    t->localEulerAngles(Vector3(e.x, e.y, temp03));
    s->FollowLinkage(before, SignedFrom180(t->localEulerAngles().z));
}
