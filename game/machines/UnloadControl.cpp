/*
 * Runs the tipping cycle as a chain of timed calls: opening schedules closing, closing schedules
 * the final step, and that restores friction before the level advances. The tweens move the
 * carriage and supports on their own, while the door is stepped each frame from isUp. The delays
 * follow the tween times, so changing one means checking the other.
 */
#include "game/machines/UnloadControl.h"

#include "game/flow/GameData.h"
#include "game/machines/JointAngles.h"
#include "game/machines/MachineHooks.h"
#include "platform/device/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

namespace {

void Turn(GameObject* target, const Vector3& to, float time, const char* ease) {
    // Local angles make the pose relative to the parent, so it holds whichever way the truck
    // faces.
    if (target != nullptr)
        named::RotateTo(target, named::Hash{{"rotation", to}, {"time", time}, {"easetype", ease}, {"islocal", true}});
}

void Stretch(GameObject* target, const Vector3& to, float time) {
    if (target != nullptr)
        named::ScaleTo(target, named::Hash{{"scale", to}, {"time", time}, {"easetype", "linear"}, {"islocal", true}});
}

}  // namespace

void UnloadControl::Start() { instance = Ref<UnloadControl>(this); }

void UnloadControl::SetLoadFriction(float friction) {
    // The pieces are looked up on each call, so load added since the last one is included.
    for (GameObject* piece : GameObject::FindGameObjectsWithTag("Rubbish"))
        if (piece->GetComponent<BoxCollider>() != nullptr) machines::SetBoxFriction(piece, friction, false, true);
    GameObject* floor = GameObject::Find("diBan_ll");
    if (floor != nullptr && floor->GetComponent<BoxCollider>() != nullptr)
        machines::SetBoxFriction(floor, friction, false);
    else
        Log::Warning("UnloadControl: no carriage floor \"diBan_ll\" with a box collider", nullptr);
}

void UnloadControl::MoveSupports(const std::vector<Ref<GameObject>>& support, const SupportPose& pose) {
    // Reported once per carriage, as every opening and closing comes through here twice.
    if (support.size() < 3 && !m_warnedSupports) {
        m_warnedSupports = true;
        Log::Error("UnloadControl: a support needs three parts (the pivot and two stages)", this);
    }
    // A missing part comes out as null, which Turn and Stretch ignore, so a short support still
    // moves the parts it has.
    auto part = [&support](std::size_t i) { return i < support.size() ? support[i].get() : nullptr; };
    Turn(part(0), pose.turn, pose.turnTime, pose.turnEase);
    Stretch(part(1), pose.stage1, animationTime);
    Stretch(part(2), pose.stage2, animationTime);
}

void UnloadControl::OnOpenCarriage() {
    machines::SwitchChaseCamera("Camera1", this);
    SetLoadFriction(0.0f);
    isUp = true;
    // The pivot gets 1.2 times the animation time, 1.32 s by default, while the stages and the
    // carriage take 1.1 s.
    const SupportPose open{Vector3::zero(), Vector3(0.12f, 0.12f, 0.2f), Vector3(0.1032888f, 0.1032888f, 0.12f),
                           1.2f * animationTime, "easeOutSine"};
    MoveSupports(support1, open);
    MoveSupports(support2, open);
    // The lowered carriage stands at z 270, so this tips it by 45 degrees.
    Turn(carriage.get(), Vector3(0.0f, 270.0f, 315.0f), animationTime, "linear");
    // The wait is the pivot's turn, the longest tween, plus one second for which the carriage
    // stays fully open.
    Invoke("OnCloseCarriage", 1.2f * animationTime + 1.0f);
}

void UnloadControl::OnCloseCarriage() {
    isUp = false;
    // The pivot folds back in 0.7 of the animation time, 0.77 s by default, ahead of the carriage.
    const SupportPose closed{Vector3(90.0f, 0.0f, 0.0f), Vector3(0.12f, 0.12f, 0.1f),
                             Vector3(0.1032888f, 0.1032888f, 0.05f), 0.7f * animationTime, "easeInSine"};
    MoveSupports(support1, closed);
    MoveSupports(support2, closed);
    Turn(carriage.get(), Vector3(0.0f, 270.0f, 270.0f), animationTime, "linear");
    // The delay equals the carriage's tween, so friction returns about when it is down.
    Invoke("Aa", animationTime);
}

void UnloadControl::Aa() {
    SetLoadFriction(0.5f);
    machines::AdvanceLevel(this);
}

void UnloadControl::Update() {
    if (!GameData::isWin && !GameData::isGameOver && !GameData::isStop) StepDoor();
    if (Input::GetKeyDown(KeyCode::Space)) isUp ? OnCloseCarriage() : OnOpenCarriage();
}

void UnloadControl::StepDoor() {
    GameObject* d = door.get();
    if (d == nullptr) return;
    Transform* hinge = d->transform();
    // By default this is 1.5 degrees a frame, whatever the frame's length.
    const float step = 3.0f * rotationSpeed;
    const float z = joints::SignedAbove180(hinge->localEulerAngles().z);
    if (isUp) {
        // The limit is tested before the step, so the door can pass it by less than one step: with
        // a limit of 90, 89 becomes 90.5.
        if (z < doorRotationLimit.y) hinge->Rotate(Vector3(0.0f, 0.0f, step), Space::Self);
    } else if (z + step > doorRotationLimit.x) {
        hinge->Rotate(Vector3(0.0f, 0.0f, -step), Space::Self);
    }
}
