/*
 * Enters the hazards and scenery pieces in the type registry, each with the fields and methods
 * that can be reached by name. A type with no such members gets a bare entry.
 */
#include "game/level/HazardTypes.h"

#include "game/level/DongtaiBody.h"
#include "game/level/HitOther.h"
#include "game/level/HitOther02.h"
#include "game/level/JingtaiBody.h"
#include "game/level/Rubbish.h"
#include "game/level/RubbishBox.h"
#include "game/level/Shan.h"
#include "game/level/StopPole.h"
#include "platform/runtime/TypeBuilder.h"

using namespace platform;

void RegisterHazardTypes(TypeRegistry& r) {
    r.Type<RubbishBox>().Field("winObj", &RubbishBox::winObj).Method("ShowWin", &RubbishBox::ShowWin);
    r.Type<Rubbish>().Method("ShowColor01", &Rubbish::ShowColor01).Method("ShowColor02", &Rubbish::ShowColor02);
    r.Type<JingtaiBody>();
    r.Type<DongtaiBody>();
    // Both strings must stay equal to those HitOther02 passes to Invoke: "ActiveHit" ends its
    // cooldown and "ShowLose" brings the delayed loss after the river.
    r.Type<HitOther02>().Method("ActiveHit", &HitOther02::ActiveHit).Method("ShowLose", &HitOther02::ShowLose);
    r.Type<HitOther>();
    r.Type<StopPole>()
        .Field("isRotated", &StopPole::isRotated)
        .Method("UpTween", &StopPole::UpTween)
        .Method("DownTween", &StopPole::DownTween);
    r.Type<Shan>().Method("ShowColor01", &Shan::ShowColor01).Method("ShowColor02", &Shan::ShowColor02);
}
