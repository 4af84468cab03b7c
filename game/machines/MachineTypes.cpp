/*
 * Tells the type registry which members of the machine classes go under which names.
 * RegisterMachineTypes is the only function visible outside; it runs four local helpers, each
 * describing one group of types as chains of names and member pointers. A new machine needs its
 * header included here and an entry in one of the helpers, and a new member that the registry
 * should know needs its own Field or Method call.
 */
#include "game/machines/MachineTypes.h"

#include "game/machines/CollectOrOutRubbish.h"
#include "game/machines/ConnectingShaft_2.h"
#include "game/machines/CraneJib.h"
#include "game/machines/CraneJibControlSlider.h"
#include "game/machines/Grab_Test01.h"
#include "game/machines/HydraulicArm_1.h"
#include "game/machines/HydraulicArm_2.h"
#include "game/machines/Pipeline01.h"
#include "game/machines/Shovels.h"
#include "game/machines/ShovelsCollectR.h"
#include "game/machines/ShovelsControlSlider.h"
#include "game/machines/Stone.h"
#include "game/machines/Stone02.h"
#include "game/machines/Stone03.h"
#include "game/machines/TelescopicShaft_1.h"
#include "game/machines/TelescopicShaft_2.h"
#include "game/machines/UnloadControl.h"
#include "game/machines/XuanZuan.h"
#include "platform/physics/SplineFollower.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"
#include "platform/sprite2d/SpriteScrollbar.h"

using namespace platform;

namespace {

// The compiler checks the member pointers but not the strings beside them: rename shovelsSpeed and
// the build stops at &G::shovelsSpeed, while the old string would still be accepted.
void RegisterDigger(TypeRegistry& r) {
    using G = Grab_Test01;
    // Lists the public data and the callable steps. The log-once flags are private and have no
    // entry, and neither have the overrides Start and Update. The order of the Method calls does
    // not set the order of work, which Update fixes: it moves the second and third rams before the
    // first.
    r.Type<G>()
        .Field("shovels", &G::shovels)
        .Field("connectingShaft_2", &G::connectingShaft_2)
        .Field("telescopicShaft_1", &G::telescopicShaft_1)
        .Field("telescopicShaft_2", &G::telescopicShaft_2)
        .Field("telescopicShaft_3", &G::telescopicShaft_3)
        .Field("hydraulicArm_1", &G::hydraulicArm_1)
        .Field("hydraulicArm_2", &G::hydraulicArm_2)
        .Field("hydraulicArm_3", &G::hydraulicArm_3)
        .Field("connectingShaft_1", &G::connectingShaft_1)
        .Field("craneJib_1", &G::craneJib_1)
        .Field("craneJib_2", &G::craneJib_2)
        .Field("body", &G::body)
        .Field("oldTelescopicShaft_1Pos", &G::oldTelescopicShaft_1Pos)
        .Field("oldTelescopicShaft_2Pos", &G::oldTelescopicShaft_2Pos)
        .Field("oldTelescopicShaft_3Pos", &G::oldTelescopicShaft_3Pos)
        .Field("connectingShaft_1Lookat", &G::connectingShaft_1Lookat)
        .Field("maxShovelsAngle_z", &G::maxShovelsAngle_z)
        .Field("minShovelsAngle_z", &G::minShovelsAngle_z)
        .Field("maxCraneJib_1Angle_z", &G::maxCraneJib_1Angle_z)
        .Field("minCraneJib_1Angle_z", &G::minCraneJib_1Angle_z)
        .Field("maxCraneJib_2Angle_z", &G::maxCraneJib_2Angle_z)
        .Field("minCraneJib_2Angle_z", &G::minCraneJib_2Angle_z)
        .Field("controlShovelsDir", &G::controlShovelsDir)
        .Field("controlcraneJib_1Dir", &G::controlcraneJib_1Dir)
        .Field("controlcraneJib_2Dir", &G::controlcraneJib_2Dir)
        .Field("controlBodyDir", &G::controlBodyDir)
        .Field("shovelsSpeed", &G::shovelsSpeed)
        .Field("bodyZuanSpeed", &G::bodyZuanSpeed)
        .Field("isScoop01", &G::isScoop01)
        .Field("isScoop02", &G::isScoop02)
        .Field("isScoop03", &G::isScoop03)
        .Field("isScoop04", &G::isScoop04)
        .Field("isZuan", &G::isZuan)
        .Field("isUnScoop", &G::isUnScoop)
        .Field("isResetZuan", &G::isResetZuan)
        .Field("isReset01", &G::isReset01)
        .Field("isReset03", &G::isReset03)
        .Field("isReset04", &G::isReset04)
        .Field("xuanZuanDir", &G::xuanZuanDir)
        .Field("xuanZuanTargetAngle", &G::xuanZuanTargetAngle)
        .Field("resetZuanDir", &G::resetZuanDir)
        .Field("stoneIndex", &G::stoneIndex)
        .Method("Scoop01", &G::Scoop01)
        .Method("Scoop02", &G::Scoop02)
        .Method("Scoop03", &G::Scoop03)
        .Method("Zuan", &G::Zuan)
        .Method("UnScoop", &G::UnScoop)
        .Method("Reset", &G::Reset)
        .Method("PressKey", &G::PressKey)
        .Method("ControlShovels", &G::ControlShovels)
        .Method("ControlCraneJib_1", &G::ControlCraneJib_1)
        .Method("ControlCraneJib_2", &G::ControlCraneJib_2)
        .Method("ControlBody", &G::ControlBody)
        .Method("ControlTelescopicShaft_1", &G::ControlTelescopicShaft_1)
        .Method("ControlTelescopicShaft_2", &G::ControlTelescopicShaft_2)
        .Method("ControloldTelescopicShaft_3", &G::ControloldTelescopicShaft_3)
        .Method("ControlHydraulicArm_1", &G::ControlHydraulicArm_1)
        .Method("ControlHydraulicArm_2", &G::ControlHydraulicArm_2)
        .Method("ControlHydraulicArm_3", &G::ControlHydraulicArm_3)
        .Method("ControlConnectingShaft_1", &G::ControlConnectingShaft_1);
    // The strings repeat the members' own spelling, DestorySelf included.
    r.Type<Stone>().Field("ss", &Stone::ss).Method("DestorySelf", &Stone::DestorySelf);
    // LoadTruck uses both fields: obj is the load it hides, objs02 the list it picks from by
    // stoneIndex - 1, so the order of objs02 is the order of the cycles.
    r.Type<Stone02>().Field("obj", &Stone02::obj).Field("objs02", &Stone02::objs02);
    // Show is also called directly by LoadTruck, so a change to its signature touches both this
    // entry and that call.
    r.Type<Stone03>()
        .Field("stones", &Stone03::stones)
        .Method("Show", &Stone03::Show)
        .Method("Hide", &Stone03::Hide)
        .Method("ShowItem", &Stone03::ShowItem);
}

// UnloadControl is registered in two places: its members here, and its static reset in
// RegisterMachineTypes.
void RegisterCarriageAndLoader(TypeRegistry& r) {
    r.Type<UnloadControl>()
        .Field("carriage", &UnloadControl::carriage)
        .Field("door", &UnloadControl::door)
        .Field("isUp", &UnloadControl::isUp)
        .Field("doorRotationLimit", &UnloadControl::doorRotationLimit)
        .Field("rotationSpeed", &UnloadControl::rotationSpeed)
        .Field("support1", &UnloadControl::support1)
        .Field("support2", &UnloadControl::support2)
        .Field("animationTime", &UnloadControl::animationTime)
        .Method("OnOpenCarriage", &UnloadControl::OnOpenCarriage)
        .Method("OnCloseCarriage", &UnloadControl::OnCloseCarriage)
        .Method("Aa", &UnloadControl::Aa);
    r.Type<XuanZuan>()
        .Field("aa", &XuanZuan::aa)
        .Field("wheels", &XuanZuan::wheels)
        .Field("shovel", &XuanZuan::shovel)
        .Field("rubbish", &XuanZuan::rubbish)
        .Field("trueParkingSpace01", &XuanZuan::trueParkingSpace01)
        .Field("trueParkingSpace02", &XuanZuan::trueParkingSpace02)
        .Field("oldSpeed", &XuanZuan::oldSpeed)
        .Field("isForward", &XuanZuan::isForward)
        .Field("isActive", &XuanZuan::isActive)
        .Method("ForwardCar", &XuanZuan::ForwardCar)
        .Method("BackCar", &XuanZuan::BackCar)
        .Method("Shou", &XuanZuan::Shou)
        .Method("CanControll", &XuanZuan::CanControll);
}

// Besides the moving parts, these entries cover what drives them: the jib's slider writes the
// angle itself, while the buttons only set dir and isActive.
void RegisterJoints(TypeRegistry& r) {
    r.Type<Shovels>()
        .Field("speed", &Shovels::speed)
        .Field("mTransform", &Shovels::mTransform)
        .Field("maxRotation_z", &Shovels::maxRotation_z)
        .Field("minRotation_z", &Shovels::minRotation_z)
        .Field("connectingShaft_2", &Shovels::connectingShaft_2)
        .Field("connectingShaft_1_Pos", &Shovels::connectingShaft_1_Pos)
        .Field("connectingShaft_1", &Shovels::connectingShaft_1)
        .Field("connectingShaft_1_lookat", &Shovels::connectingShaft_1_lookat)
        .Field("dir", &Shovels::dir)
        .Field("isActive", &Shovels::isActive);
    // mTransform has an entry, but Awake replaces its value with the object's own transform.
    // isActive is false by default, so a jib stays still until that flag is raised.
    r.Type<CraneJib>()
        .Field("speed", &CraneJib::speed)
        .Field("mTransform", &CraneJib::mTransform)
        .Field("maxRotation_x", &CraneJib::maxRotation_x)
        .Field("minRotation_x", &CraneJib::minRotation_x)
        .Field("dir", &CraneJib::dir)
        .Field("isActive", &CraneJib::isActive);
    r.Type<ShovelsControlSlider>()
        .Field("shovels", &ShovelsControlSlider::shovels)
        .Field("shovelsD_value", &ShovelsControlSlider::shovelsD_value)
        .Field("shovelsControlTs", &ShovelsControlSlider::shovelsControlTs)
        .Field("temp03", &ShovelsControlSlider::temp03);
    // Start overwrites craneJib and craneJibControlTs, and craneJibD_value once a jib is found. It
    // does not touch temp03, so the value held there is the angle from which the first update
    // starts moving.
    r.Type<CraneJibControlSlider>()
        .Field("craneJib", &CraneJibControlSlider::craneJib)
        .Field("craneJibD_value", &CraneJibControlSlider::craneJibD_value)
        .Field("shovels", &CraneJibControlSlider::shovels)
        .Field("craneJibControlTs", &CraneJibControlSlider::craneJibControlTs)
        .Field("temp03", &CraneJibControlSlider::temp03);
    r.Type<CollectOrOutRubbish>()
        .Field("shovels", &CollectOrOutRubbish::shovels)
        .Field("craneJib", &CollectOrOutRubbish::craneJib)
        .Method("CollectRubish", &CollectOrOutRubbish::CollectRubish)
        .Method("OutRubish", &CollectOrOutRubbish::OutRubish);
}

void RegisterLinkages(TypeRegistry& r) {
    // Only the anchor is listed; the part's own transform is private and found in Awake. The same
    // holds for HydraulicArm_2 and its craneJib.
    r.Type<HydraulicArm_1>().Field("hydraulicArm_1Pos", &HydraulicArm_1::hydraulicArm_1Pos);
    r.Type<HydraulicArm_2>().Field("craneJib", &HydraulicArm_2::craneJib);
    r.Type<TelescopicShaft_1>()
        .Field("hydraulicArm_1", &TelescopicShaft_1::hydraulicArm_1)
        .Field("telescopicShaft_1Pos", &TelescopicShaft_1::telescopicShaft_1Pos);
    r.Type<TelescopicShaft_2>()
        .Field("postion", &TelescopicShaft_2::postion)
        .Field("lookatTarget", &TelescopicShaft_2::lookatTarget)
        .Field("offset", &TelescopicShaft_2::offset);
    // Both ends have to be set, as Update does nothing with just one.
    r.Type<ConnectingShaft_2>().Field("aa", &ConnectingShaft_2::aa).Field("bb", &ConnectingShaft_2::bb);
    r.Type<Pipeline01>()
        .Field("petroleumPipeline", &Pipeline01::petroleumPipeline)
        .Field("petroleumPipelinePos", &Pipeline01::petroleumPipelinePos)
        .Field("dis", &Pipeline01::dis);
    // No fields or methods are listed, yet the entry still names the type to the registry.
    r.Type<ShovelsCollectR>();
}

}  // namespace

// The four groups share no type, so each type is described in one place.
void RegisterMachineTypes(TypeRegistry& r) {
    RegisterDigger(r);
    RegisterCarriageAndLoader(r);
    RegisterJoints(r);
    RegisterLinkages(r);
    // Statics belong to no single object and so fall outside the field entries. The function is
    // handed over here, not called; a second run of RegisterMachineTypes would hand it over again.
    World::AddStaticReset(&UnloadControl::ResetStatics);
}
