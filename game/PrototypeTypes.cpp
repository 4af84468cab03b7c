/*
 * Makes the experimental components known to a type registry by pairing text names with member
 * pointers. A single function goes through the types one after another: Type opens an entry, and
 * the chained calls add its fields, its methods and, for one type, a converted property. The
 * registry is passed in and the function keeps no state of its own. The text names are separate
 * from the C++ identifiers, so renaming a member leaves its registered name as it was.
 */
#include "game/PrototypeTypes.h"

#include "game/cameras/Test01.h"
#include "game/cameras/Test04.h"
#include "game/flow/DemoScript1.h"
#include "game/flow/Test01_v2.h"
#include "game/machines/CraneJib.h"
#include "game/machines/Shovels.h"
#include "game/machines/SplinePathCustom.h"
#include "game/machines/TestMoveCar.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/RespawnController.h"
#include "game/vehicle/Test_truck.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SplineControlPoint.h"
#include "platform/physics/SplinePath.h"
#include "platform/render/Material.h"
#include "platform/runtime/TypeBuilder.h"

using namespace platform;

// The compiler checks the member pointers but not the strings: a misspelt string still builds and
// registers another name. Odd spellings such as "nearstPoint" and "UpadateAi" are the registered
// names, so changing one changes the name that a lookup must use.
void RegisterPrototypeTypes(TypeRegistry& r) {
    r.Type<TestMoveCar>()
        .Field("carTarget", &TestMoveCar::carTarget)
        .Field("shovels", &TestMoveCar::shovels)
        .Field("craneJib", &TestMoveCar::craneJib)
        .Field("isMotoSoundPlaying", &TestMoveCar::isMotoSoundPlaying)
        .Field("isCollectRubish", &TestMoveCar::isCollectRubish)
        .Field("isOutRubish", &TestMoveCar::isOutRubish)
        .Field("camera", &TestMoveCar::camera)
        .Field("maxSteer", &TestMoveCar::maxSteer)
        .Field("maxMoto", &TestMoveCar::maxMoto)
        .Field("nowCarBreakToque", &TestMoveCar::nowCarBreakToque)
        .Field("motoSound", &TestMoveCar::motoSound)
        .Method("CollectRubish", &TestMoveCar::CollectRubish)
        .Method("OutRubish", &TestMoveCar::OutRubish);
    // Update picks between TouchTest03 and TouchTest04; the other two tests are not called from
    // there and are registered beside them. The public mTouch is left out; the touch tests refill
    // it from the first finger whenever there is one.
    r.Type<Test04>()
        .Field("flag", &Test04::flag)
        .Field("lastTouchPos", &Test04::lastTouchPos)
        .Field("aa", &Test04::aa)
        .Field("tweened", &Test04::tweened)
        .Field("tweenTime", &Test04::tweenTime)
        .Field("maxTweenTime", &Test04::maxTweenTime)
        .Field("offset", &Test04::offset)
        .Field("touchId", &Test04::touchId)
        .Field("isTouch", &Test04::isTouch)
        .Field("speed01", &Test04::speed01)
        .Field("speed02", &Test04::speed02)
        .Method("TouchTest", &Test04::TouchTest)
        .Method("TouchTest02", &Test04::TouchTest02)
        .Method("TouchTest03", &Test04::TouchTest03)
        .Method("TouchTest04", &Test04::TouchTest04);
    r.Type<Test04_v2>().Field("target", &Test04_v2::target).Field("aa", &Test04_v2::aa);
    r.Type<Test01>().Field("obj", &Test01::obj).Field("car", &Test01::car).Field("aa", &Test01::aa);
    r.Type<Test02>().Field("car", &Test02::car).Field("aa", &Test02::aa).Field("ooo", &Test02::ooo);
    r.Type<Test03>().Field("car", &Test03::car).Field("ooo", &Test03::ooo).Field("obj", &Test03::obj);
    // StartingRange is a Rect exposed as a Vector4, z carrying the width and w the height, so
    // Rect(1, 2, 30, 40) reads as (1, 2, 30, 40) and writes back unchanged. Both lambdas must keep
    // the same order, or a read followed by a write would alter the area.
    r.Type<RespawnController>()
        .Field("StartingMinHeight", &RespawnController::StartingMinHeight)
        .Field("StartingMaxHeight", &RespawnController::StartingMaxHeight)
        // [x, y, width, height]
        .Property<Vector4>(
            "StartingRange",
            [](const RespawnController& c) { return Vector4(c.StartingRange.x, c.StartingRange.y, c.StartingRange.width, c.StartingRange.height); },
            [](RespawnController& c, Vector4 v) { c.StartingRange = Rect(v.x, v.y, v.z, v.w); })
        .Field("RespawnCollider", &RespawnController::RespawnCollider)
        .Method("Spawn", &RespawnController::Spawn);
    r.Type<Test_truck>().Field("aa", &Test_truck::aa).Field("speed", &Test_truck::speed).Field("materialOffset", &Test_truck::materialOffset);
    r.Type<SplinePathCustom>()
        .Field("paintedPosition", &SplinePathCustom::paintedPosition)
        .Field("targetSplinePath", &SplinePathCustom::targetSplinePath)
        .Field("nearstPoint", &SplinePathCustom::nearstPoint)
        .Field("minDistance", &SplinePathCustom::minDistance)
        .Field("distanceVector3", &SplinePathCustom::distanceVector3)
        .Field("temptransform", &SplinePathCustom::temptransform)
        .Method("CheckNearestPoint", &SplinePathCustom::CheckNearestPoint);
    r.Type<DemoScript1>()
        .Field("includeInactive", &DemoScript1::includeInactive)
        .Field("targetTypeName", &DemoScript1::targetTypeName)
        .Field("list", &DemoScript1::list)
        .Field("current", &DemoScript1::current)
        .Method("GetComponentList", &DemoScript1::GetComponentList);
    // No members are listed, so only the type itself is registered.
    r.Type<DemoScript2>();
    r.Type<Test01_v2>().Method("UpadateAi", &Test01_v2::UpadateAi);
    r.Type<Test02_v2>();
    r.Type<Test03_v2>().Method("IOTest", &Test03_v2::IOTest);
    r.Type<Test05>();
    r.Type<Test0009>();
    r.Type<AjustPos>()
        .Field("poses", &AjustPos::poses)
        .Field("objs", &AjustPos::objs)
        .Field("flag", &AjustPos::flag)
        .Field("count", &AjustPos::count);
}
