/*
 * RegisterGameTypes fills the shared type registry once: first the core and platform groups, then
 * the game's own groups, and last it gives World the functions that reset static state. The local
 * helpers each take the registry and describe a group of classes by pairing strings with member
 * pointers, or with numbers for enums. The JSON codec for SmoothFollowData uses the same pairing
 * of name and pointer. The many includes are needed because a pointer to a member can only be
 * taken from a complete class.
 */
#include "game/GameTypes.h"

#include "core/CoreTypes.h"
#include "game/cameras/CameraConfig.h"
#include "game/cameras/CameraFollow.h"
#include "game/cameras/ChangeViewBtns.h"
#include "game/cameras/SmoothFollow.h"
#include "game/cameras/SmoothFollow_C.h"
#include "game/flow/GameData.h"
#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "game/flow/SceneLoading.h"
#include "game/flow/SceneStatic.h"
#include "game/flow/UI_Load.h"
#include "game/flow/changeScene.h"
#include "game/level/HazardTypes.h"
#include "game/level/LevelTypes.h"
#include "game/level/UI_Game.h"
#include "game/machines/MachineTypes.h"
#include "game/screens/FrontEndTypes.h"
#include "game/vehicle/AddDownForce.h"
#include "game/vehicle/AdditionVehicleBrake.h"
#include "game/vehicle/AdditionVehicleSteerAngle.h"
#include "game/vehicle/BeltControl.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/CarTempMove.h"
#include "game/vehicle/ExhaustControl.h"
#include "game/vehicle/PanCtrl.h"
#include "game/vehicle/RotateWheel.h"
#include "game/vehicle/SetCenterOfMass.h"
#include "game/vehicle/SimpleVelocityLimiter.h"
#include "game/vehicle/WheelColliderInfos.h"
#include "game/vehicle/Yan.h"
#include "game/vehicle/physicStop.h"
#include "game/vehicle/wheelbang.h"
#include "platform/audio/AudioTypes.h"
#include "platform/device/DeviceTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SplineFollower.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"
#include "platform/sprite2d/Sprite2DTypes.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"

using namespace platform;

// An explicit specialisation must be declared before anything instantiates the general template
// for this type, so it stands above the registration helpers. It adds only the member table to its
// RecordCodec base.
template <>
struct platform::JsonCodec<SmoothFollowData> : platform::RecordCodec<SmoothFollowData> {
    // The return type is deduced because the tuple's type changes with each member added. Such a
    // function has to be defined before it is used, so keep the body here in the struct.
    static auto Members() {
        // The nine entries after name are spelled like the settings registered for SmoothFollow in
        // RegisterCameras. The two lists are separate, so a new setting needs an entry in each to
        // appear in both.
        return std::make_tuple(Member("name", &SmoothFollowData::name), Member("distance", &SmoothFollowData::distance),
                               Member("height", &SmoothFollowData::height),
                               Member("rotationDamping", &SmoothFollowData::rotationDamping),
                               Member("heightDamping", &SmoothFollowData::heightDamping),
                               Member("distanceScale", &SmoothFollowData::distanceScale),
                               Member("angleOffset", &SmoothFollowData::angleOffset),
                               Member("positionOffset", &SmoothFollowData::positionOffset),
                               Member("rotationOffset", &SmoothFollowData::rotationOffset),
                               Member("isDetectWall", &SmoothFollowData::isDetectWall));
    }
};

namespace {

// Renaming a C++ member breaks the build here until its pointer is changed, but the string beside
// it keeps the old name until someone edits it. Change a string only together with whatever looks
// the member up by that name.
void RegisterFlow(TypeRegistry& r) {
    // The numbers are literals and are not taken from BgmType, so reordering its enumerators calls
    // for the same change here.
    r.Enum<MySoundManager::BgmType>("BgmType", {{"MainmenuBgm", 0}, {"GameBgm", 1}});
    r.Type<SceneLoading>()
        .Field("loadingProcessInfoRoot", &SceneLoading::loadingProcessInfoRoot)
        .Field("loadingPercentText", &SceneLoading::loadingPercentText)
        .Field("loadingSprite", &SceneLoading::loadingSprite)
        .Method("Reload", &SceneLoading::Reload)
        .Method("LoadScene", &SceneLoading::LoadScene)
        .Method("QuitGame", &SceneLoading::QuitGame);
    r.Type<UI_Load>()
        .Field("dots", &UI_Load::dots)
        .Field("obj", &UI_Load::obj)
        .Method("Load", &UI_Load::Load)
        .Method("ShowZeroDot", &UI_Load::ShowZeroDot)
        .Method("ShowOneDot", &UI_Load::ShowOneDot)
        .Method("ShowTwoDot", &UI_Load::ShowTwoDot)
        .Method("ShowThreeDot", &UI_Load::ShowThreeDot);
    // Only the instance field is described here; the static state goes through
    // changeScene::ResetStatics at the end of RegisterGameTypes.
    r.Type<changeScene>().Field("text", &changeScene::text);
    // Without chained calls this names the type and none of its members.
    r.Type<SceneStatic>();
}

void RegisterVehicle(TypeRegistry& r) {
    // Members are given by plain address, so they must be accessible from this free function. A
    // method that gains an overload needs a cast, because &Car::ShowLose has to name one function.
    r.Type<Car>()
        .Field("targetVerticalInput", &Car::targetVerticalInput)
        .Field("debugWheelCollider", &Car::debugWheelCollider)
        .Field("wfl", &Car::wfl)
        .Field("wfr", &Car::wfr)
        .Field("wbl", &Car::wbl)
        .Field("wbr", &Car::wbr)
        .Field("leftLight", &Car::leftLight)
        .Field("rightLight", &Car::rightLight)
        .Field("motorDir", &Car::motorDir)
        .Field("leftBelt", &Car::leftBelt)
        .Field("rightBelt", &Car::rightBelt)
        .Field("leftMotorWheels", &Car::leftMotorWheels)
        .Field("rightMotorWheels", &Car::rightMotorWheels)
        .Field("inverseSteerWheels", &Car::inverseSteerWheels)
        .Field("steerWheels", &Car::steerWheels)
        .Field("checkCarAngle", &Car::checkCarAngle)
        .Field("checkCarPosition", &Car::checkCarPosition)
        .Field("lastCarPosition", &Car::lastCarPosition)
        .Method("UpdateSteerInput", &Car::UpdateSteerInput)
        .Method("UpdateMotoInput", &Car::UpdateMotoInput)
        .Method("UpdateHandBrakeFlag", &Car::UpdateHandBrakeFlag)
        .Method("ShowLose", &Car::ShowLose)
        .Method("EndRotationWheel", &Car::EndRotationWheel);
    r.Type<PanCtrl>()
        .Field("angle", &PanCtrl::angle)
        .Field("maxSteer", &PanCtrl::maxSteer)
        .Field("backSpeed", &PanCtrl::backSpeed)
        .Field("UIcamera", &PanCtrl::UIcamera);
    // The radius values and radius items match up by name only. Two members of the same type can
    // be swapped between strings without a compile error, so check each string against the pointer
    // beside it.
    r.Type<BeltControl>()
        .Field("beltMaterial", &BeltControl::beltMaterial)
        .Field("saveBeltMaterialOffset", &BeltControl::saveBeltMaterialOffset)
        .Field("currentBeltMaterialOffset", &BeltControl::currentBeltMaterialOffset)
        .Field("moveFlag", &BeltControl::moveFlag)
        .Field("beltOffsetUnitMoveDistance", &BeltControl::beltOffsetUnitMoveDistance)
        .Field("currentLineSpeed", &BeltControl::currentLineSpeed)
        .Field("beltOffsetMoveSpeed", &BeltControl::beltOffsetMoveSpeed)
        .Field("currentFrameLineOffset", &BeltControl::currentFrameLineOffset)
        .Field("rotationDirection", &BeltControl::rotationDirection)
        .Field("beltRotationMinRadiusValue", &BeltControl::beltRotationMinRadiusValue)
        .Field("beltRotationMidRadiusValue", &BeltControl::beltRotationMidRadiusValue)
        .Field("beltRotationMaxRadiusValue", &BeltControl::beltRotationMaxRadiusValue)
        .Field("beltRotationMinRadiusItem", &BeltControl::beltRotationMinRadiusItem)
        .Field("beltRotationMidRadiusItem", &BeltControl::beltRotationMidRadiusItem)
        .Field("beltRotationMaxRadiusItem", &BeltControl::beltRotationMaxRadiusItem)
        .Method("AdjustRotationSpeed", &BeltControl::AdjustRotationSpeed)
        .Method("EndRotation", &BeltControl::EndRotation);
}

void RegisterAddOns(TypeRegistry& r) {
    r.Type<AddDownForce>().Field("Rigid", &AddDownForce::Rigid).Field("downForceValue", &AddDownForce::downForceValue);
    r.Type<AdditionVehicleBrake>()
        .Field("allowAdditionBrake", &AdditionVehicleBrake::allowAdditionBrake)
        .Field("additionVelocityDownSpeed", &AdditionVehicleBrake::additionVelocityDownSpeed)
        .Field("vehicle", &AdditionVehicleBrake::vehicle)
        .Field("minAdditionHandBrakeSpeed", &AdditionVehicleBrake::minAdditionHandBrakeSpeed)
        .Field("minAdditionReverseBrakeSpeed", &AdditionVehicleBrake::minAdditionReverseBrakeSpeed);
    // Strings may repeat between types, as vehicle does here and in AdditionVehicleBrake, since
    // each one belongs to the type whose chain it is in.
    r.Type<AdditionVehicleSteerAngle>()
        .Field("showDebugLog", &AdditionVehicleSteerAngle::showDebugLog)
        .Field("vehicle", &AdditionVehicleSteerAngle::vehicle)
        .Field("allowAdditionSteer", &AdditionVehicleSteerAngle::allowAdditionSteer)
        .Field("velocitySpeedRange", &AdditionVehicleSteerAngle::velocitySpeedRange)
        .Field("additionRotationSpeedRange", &AdditionVehicleSteerAngle::additionRotationSpeedRange);
    // The strings repeat the C++ spelling letter for letter, CheckRigidodyCenter included; a
    // string spelled otherwise would be a different name.
    r.Type<SetCenterOfMass>()
        .Field("rigid", &SetCenterOfMass::rigid)
        .Field("COM", &SetCenterOfMass::COM)
        .Method("GetItems", &SetCenterOfMass::GetItems)
        .Method("CheckRigidodyCenter", &SetCenterOfMass::CheckRigidodyCenter);
    r.Type<SimpleVelocityLimiter>()
        .Field("dragStartVelocity", &SimpleVelocityLimiter::dragStartVelocity)
        .Field("dragMaxVelocity", &SimpleVelocityLimiter::dragMaxVelocity)
        .Field("maxDrag", &SimpleVelocityLimiter::maxDrag);
    r.Type<physicStop>();
    r.Type<ExhaustControl>()
        .Field("carTarget", &ExhaustControl::carTarget)
        .Field("exhausts", &ExhaustControl::exhausts)
        .Field("maxParticleCount", &ExhaustControl::maxParticleCount)
        .Field("gastLimitTime", &ExhaustControl::gastLimitTime);
    r.Type<Yan>().Field("yan", &Yan::yan);
    r.Type<wheelbang>().Field("CorrespondingCollider", &wheelbang::CorrespondingCollider);
    r.Type<RotateWheel>();
    r.Type<WheelColliderInfos>().Field("target", &WheelColliderInfos::target);
    r.Type<CarTempMove>().Field("wheels", &CarTempMove::wheels).Method("Move", &CarTempMove::Move);
}

void RegisterCameras(TypeRegistry& r) {
    // The number 2 reads as PhysicsStep through this table, so the pairs have to stay equal to the
    // enumerators of SmoothFollowUpdateType, and a new mode needs its own pair.
    r.Enum<SmoothFollowUpdateType>("SmoothFollowUpdateType", {{"PerFrame", 0}, {"AfterFrame", 1}, {"PhysicsStep", 2}});
    r.Type<SmoothFollow>()
        .Field("updateType", &SmoothFollow::updateType)
        .Field("cameraName", &SmoothFollow::cameraName)
        .Field("target", &SmoothFollow::target)
        .Field("distance", &SmoothFollow::distance)
        .Field("height", &SmoothFollow::height)
        .Field("rotationDamping", &SmoothFollow::rotationDamping)
        .Field("heightDamping", &SmoothFollow::heightDamping)
        .Field("distanceScale", &SmoothFollow::distanceScale)
        .Field("angleOffset", &SmoothFollow::angleOffset)
        .Field("positionOffset", &SmoothFollow::positionOffset)
        .Field("rotationOffset", &SmoothFollow::rotationOffset)
        .Field("isDetectWall", &SmoothFollow::isDetectWall)
        .Field("cameraList", &SmoothFollow::cameraList)
        .Method("ChangeCameraByName", &SmoothFollow::ChangeCameraByName)
        .Method("FadeChange", &SmoothFollow::FadeChange)
        .Method("UpdateCamera", &SmoothFollow::UpdateCamera);
    // This is a class apart from SmoothFollow, although target, distance, height, heightDamping
    // and rotationDamping occur in both. The pointers go to its own members, so an edit to the
    // list above does not reach this one.
    r.Type<SmoothFollow_C>()
        .Field("target", &SmoothFollow_C::target)
        .Field("distance", &SmoothFollow_C::distance)
        .Field("height", &SmoothFollow_C::height)
        .Field("heightDamping", &SmoothFollow_C::heightDamping)
        .Field("rotationDamping", &SmoothFollow_C::rotationDamping)
        .Field("modify_y", &SmoothFollow_C::modify_y)
        .Field("modify_x", &SmoothFollow_C::modify_x)
        .Field("modify_distance", &SmoothFollow_C::modify_distance);
    r.Type<ChangeViewBtns>()
        .Method("PressBtn01", &ChangeViewBtns::PressBtn01)
        .Method("PressBtn02", &ChangeViewBtns::PressBtn02)
        .Method("PressBtn03", &ChangeViewBtns::PressBtn03)
        .Method("PressBtn04", &ChangeViewBtns::PressBtn04)
        .Method("PressBtn05", &ChangeViewBtns::PressBtn05)
        .Method("PressBtn06", &ChangeViewBtns::PressBtn06)
        .Method("ActiveFirstCamere", &ChangeViewBtns::ActiveFirstCamere);
    r.Type<CameraFollow>()
        .Field("target", &CameraFollow::target)
        .Field("godPoint", &CameraFollow::godPoint)
        .Field("changeValue", &CameraFollow::changeValue)
        .Field("isGod", &CameraFollow::isGod)
        .Method("SetIn", &CameraFollow::SetIn);
    r.Type<CameraConfig>();
}

}  // namespace

// Call this before code that relies on the registered types or on the static resets. Later calls
// change nothing.
void RegisterGameTypes() {
    // Keeps its value between calls, so a second call returns at the next line. Without it the
    // types would be described again and each reset function handed to World twice.
    static bool done = false;
    if (done) return;
    // Set before the work, so a call that comes back here from within a registration returns at
    // once instead of recursing. A run cut short by an exception is therefore not taken up again
    // by a later call. The flag has no lock, so let the first call finish before other threads
    // come here.
    done = true;
    // The core and platform groups go first, so they have been registered by the time the game's
    // classes are described.
    RegisterCoreTypes();
    RegisterDeviceTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterUiTypes();
    RegisterSprite2DTypes();
    // The reference matters: plain auto would ask for a copy, and the helpers would then fill that
    // instead of the shared instance.
    auto& r = TypeRegistry::Instance();
    RegisterFlow(r);
    RegisterVehicle(r);
    RegisterAddOns(r);
    RegisterCameras(r);
    RegisterLevelTypes(r);
    RegisterHazardTypes(r);
    RegisterMachineTypes(r);
    RegisterFrontEndTypes(r);
    // Only the function's address is passed; it is not called at this point. Static members
    // outlive the objects of a scene, so a class that gains such state and a ResetStatics needs a
    // line in this list.
    World::AddStaticReset(&MyGameManager::ResetStatics);
    World::AddStaticReset(&MySoundManager::ResetStatics);
    World::AddStaticReset(&GameData::ResetStatics);
    World::AddStaticReset(&changeScene::ResetStatics);
    World::AddStaticReset(&UI_Game::ResetStatics);
    World::AddStaticReset(&SmoothFollow_C::ResetStatics);
}
