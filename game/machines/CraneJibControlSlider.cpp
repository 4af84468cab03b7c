/*
 * Turns a scroll bar's value into the jib's local x angle. Start finds both, measures the jib's
 * range and sets the bar from the current angle; Update then eases temp03 towards the bar's target
 * and writes it to the jib.
 */
#include "game/machines/CraneJibControlSlider.h"

#include <cmath>

#include "game/machines/CraneJib.h"
#include "game/machines/Shovels.h"
#include "game/machines/JointAngles.h"
#include "game/machines/SliderJoint.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/sprite2d/SpriteScrollbar.h"

using namespace platform;
using joints::SliderValue;
using joints::Tagged;

void CraneJibControlSlider::Start() {
    craneJib = Tagged<CraneJib>("cranejib", this);
    if (GameObject* go = GameObject::FindWithTag("shovels")) shovels = go->GetComponent<Shovels>();  // kept, not driven
    craneJibControlTs = GetComponent<SpriteScrollbar>();
    CraneJib* jib = craneJib.get();
    if (jib == nullptr) return;
    craneJibD_value = std::fabs(jib->maxRotation_x - jib->minRotation_x);
    if (SpriteScrollbar* bar = craneJibControlTs.get())
        bar->Value(SliderValue(jib->transform()->localEulerAngles().x, jib->maxRotation_x, craneJibD_value));
}

void CraneJibControlSlider::Update() {
    CraneJib* jib = craneJib.get();
    SpriteScrollbar* bar = craneJibControlTs.get();
    if (jib == nullptr || bar == nullptr) return;
    Transform* t = jib->transform();
    // With the default limits the range is 10, so value 0 aims at 6.3 degrees and value 1 at -3.7;
    // a 0.02 s frame moves at most 0.7 degrees.
    temp03 = Mathf::MoveTowards(temp03, 6.3f - craneJibD_value * bar->Value(), 35.0f * Time::deltaTime());
    const Vector3 e = t->localEulerAngles();
    t->localEulerAngles(Vector3(temp03, e.y, e.z));
}
