/*
 * Runs the digger as a chain of flags: a stage works only while its flag is up and drops it on
 * reaching its angle, and the scoop, swing and tip also raise the flag of what follows. Update
 * takes the keys first, then the stages, then the linkages, so rams and rods follow the joint
 * angles of the same frame. The end of the chain is nested: Zuan calls UnScoop, which calls Reset,
 * so Reset is reached even while no swing or tip runs and relies on its own flags. Keys, stages
 * and manual steps share the direction fields.
 */
#include "game/machines/Grab_Test01.h"

#include <string>

#include "game/flow/MyGameManager.h"
#include "game/machines/JointAngles.h"
#include "game/machines/MachineHooks.h"
#include "game/machines/Stone02.h"
#include "game/machines/Stone03.h"
#include "platform/base/Mathf.h"
#include "platform/device/Input.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"

using namespace platform;
using joints::SignedAbove180;

namespace {

// A joint at -1 reads as 359 here, which fails a test for 3 or less and passes one for 20 or more.
float ReportedZ(const Transform& t) { return t.localEulerAngles().z; }
float SignedZ(const Transform& t) { return SignedAbove180(t.localEulerAngles().z); }

void SetLocalZ(Transform& t, float z) {
    const Vector3 e = t.localEulerAngles();
    t.localEulerAngles(Vector3(e.x, e.y, z));
}

// The truck bed that shows the stones of a cycle: the truck named "Truck", except on the levels
// with two trucks, where the second cycle fills "Truck02" and later cycles fill no bed.
const char* BedOf(int level, int cycle) {
    if (level == 9 || level == 14 || level == 19) {
        if (cycle == 1) return "Truck";
        if (cycle == 2) return "Truck02";
        return nullptr;
    }
    return "Truck";
}

}  // namespace

void Grab_Test01::Start() { HasJoints(); }

// Logs once however often it is asked, since Update asks every frame while a joint is unset.
bool Grab_Test01::HasJoints() {
    if (shovels && craneJib_1 && craneJib_2 && body) return true;
    if (!m_warnedJoints) {
        m_warnedJoints = true;
        Log::Error("Grab_Test01: the shovel, boom, stick and body must all be set; the digger stands still", this);
    }
    return false;
}

void Grab_Test01::Update() {
    PressKey();
    if (HasJoints()) {
        Scoop01();
        Scoop02();
        Scoop03();
        Zuan();
    }
    ControlTelescopicShaft_2();
    ControlHydraulicArm_2();
    ControloldTelescopicShaft_3();
    ControlHydraulicArm_3();
    ControlTelescopicShaft_1();
    ControlHydraulicArm_1();
    ControlConnectingShaft_1();
}

// ---------------------------------------------------------------------------------------------
// Joint steps

float Grab_Test01::StepJoint(Transform& joint, int dir, float minAngle, float maxAngle) {
    // The turn comes first and the angle read back is then clamped: at -109.95 with direction -1,
    // speed 5 and a 0.02 s frame, the joint reads -110.05 and is set to -110.
    joint.Rotate(Vector3(0.0f, 0.0f, shovelsSpeed * static_cast<float>(dir) * Time::deltaTime()), Space::Self);
    const float z = Mathf::Clamp(SignedZ(joint), minAngle, maxAngle);
    SetLocalZ(joint, z);
    return z;
}

bool Grab_Test01::StepShovel() {
    const float z = StepJoint(*shovels, controlShovelsDir, minShovelsAngle_z, maxShovelsAngle_z);
    // The clamp returns the limit value itself, so an exact comparison works. The rod has no
    // limits of its own and would turn on past a stopped shovel.
    if (z == minShovelsAngle_z || z == maxShovelsAngle_z) return false;
    FollowRod();
    return true;
}

void Grab_Test01::FollowRod() {
    if (Transform* rod = connectingShaft_2.get())
        rod->Rotate(Vector3(0.0f, 0.0f, 0.65f * shovelsSpeed * static_cast<float>(controlShovelsDir) * Time::deltaTime()),
                    Space::Self);
}

void Grab_Test01::TurnBody(int dir) {
    controlBodyDir = dir;
    body->Rotate(Vector3(0.0f, bodyZuanSpeed * static_cast<float>(dir) * Time::deltaTime(), 0.0f), Space::Self);
}

void Grab_Test01::ControlShovels() {
    if (shovels) StepShovel();
}
void Grab_Test01::ControlCraneJib_1() {
    if (craneJib_1) StepJoint(*craneJib_1, controlcraneJib_1Dir, minCraneJib_1Angle_z, maxCraneJib_1Angle_z);
}
void Grab_Test01::ControlCraneJib_2() {
    if (craneJib_2) StepJoint(*craneJib_2, controlcraneJib_2Dir, minCraneJib_2Angle_z, maxCraneJib_2Angle_z);
}
void Grab_Test01::ControlBody() {
    if (body) TurnBody(controlBodyDir);
}

void Grab_Test01::PressKey() {
    struct KeyPair {
        KeyCode up, down;
        int Grab_Test01::*field;
    };
    static constexpr KeyPair kKeys[] = {
        {KeyCode::Y, KeyCode::H, &Grab_Test01::controlShovelsDir},
        {KeyCode::U, KeyCode::J, &Grab_Test01::controlcraneJib_1Dir},
        {KeyCode::I, KeyCode::K, &Grab_Test01::controlcraneJib_2Dir},
        {KeyCode::O, KeyCode::L, &Grab_Test01::controlBodyDir},
    };
    // Later tests win within a frame: down beats up, and releasing either key zeroes the direction
    // even while the other is held. The keys only set the fields; a joint moves once a step
    // applies them.
    for (const KeyPair& k : kKeys) {
        if (Input::GetKeyDown(k.up)) this->*k.field = 1;
        if (Input::GetKeyDown(k.down)) this->*k.field = -1;
        if (Input::GetKeyUp(k.up) || Input::GetKeyUp(k.down)) this->*k.field = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The cycle

void Grab_Test01::Scoop01() {
    if (!isScoop01) return;
    controlcraneJib_2Dir = -1;
    if (ReportedZ(*craneJib_2) <= 3.0f) {
        isScoop01 = false;
        isScoop02 = true;
        controlcraneJib_2Dir = 0;
        return;
    }
    StepJoint(*craneJib_2, controlcraneJib_2Dir, minCraneJib_2Angle_z, maxCraneJib_2Angle_z);
}

void Grab_Test01::Scoop02() {
    if (!isScoop02) return;
    controlShovelsDir = -1;
    // The clamp stops the shovel at minShovelsAngle_z, so that limit must be -110 or lower, or
    // this stage never ends.
    if (SignedZ(*shovels) <= -110.0f) {
        isScoop02 = false;
        isScoop03 = true;
        isScoop04 = true;
        if (MyGameManager::GetInstance()->curLevel != 2) isZuan = true;
        controlShovelsDir = 0;
        return;
    }
    StepShovel();
}

void Grab_Test01::Scoop03() {
    if (isScoop03) {
        controlcraneJib_2Dir = 1;
        if (ReportedZ(*craneJib_2) >= 20.0f) {
            isScoop03 = false;
            controlcraneJib_2Dir = 0;
            return;  // the boom waits for the next frame
        }
        StepJoint(*craneJib_2, controlcraneJib_2Dir, minCraneJib_2Angle_z, maxCraneJib_2Angle_z);
    }
    if (isScoop04) {
        controlcraneJib_1Dir = 1;
        // Read unsigned, so the boom must start at 0 or above: -10 reads as 350 and ends the lift
        // at once. From 9.6, where Reset leaves it, to 40 takes about 6.1 s at the default speed.
        if (ReportedZ(*craneJib_1) >= 40.0f) {
            isScoop04 = false;
            controlcraneJib_1Dir = 0;
        } else {
            StepJoint(*craneJib_1, controlcraneJib_1Dir, minCraneJib_1Angle_z, maxCraneJib_1Angle_z);
        }
    }
}

void Grab_Test01::Zuan() {
    if (isZuan) {
        float yaw = body->localEulerAngles().y;
        bool arrived;
        if (xuanZuanDir >= 1) {
            arrived = yaw >= xuanZuanTargetAngle;
        } else {
            // When swinging downwards from 0, the first reading would already be below a target
            // such as 270; counted as 360 it has 90 degrees to go.
            if (yaw == 0.0f) yaw = 360.0f;
            arrived = yaw <= xuanZuanTargetAngle;
        }
        if (arrived) {
            isZuan = false;
            isUnScoop = true;
            return;
        }
        TurnBody(xuanZuanDir);
    }
    UnScoop();
}

void Grab_Test01::UnScoop() {
    if (!isUnScoop) {
        Reset();
        return;
    }
    controlShovelsDir = 1;
    const float a = SignedZ(*shovels);
    // Runs on every frame from -30 up to 0, about 6 s at the default speed, so LoadTruck must bear
    // being repeated.
    if (a >= -30.0f) LoadTruck();
    if (a >= 0.0f) {
        isUnScoop = false;
        isResetZuan = true;
        controlShovelsDir = 0;
        // Counted up only after the last LoadTruck of this tip, which still needs the old number.
        ++stoneIndex;
        return;
    }
    if (!StepShovel()) return;
    Reset();
}

void Grab_Test01::LoadTruck() {
    if (auto* stones = GetComponent<Stone02>()) {
        if (GameObject* inShovel = stones->obj.get()) inShovel->SetActive(false);
        // stoneIndex counts from 1 and the list from 0; an index outside the list gives no load
        // instead of a read past its end.
        const int index = stoneIndex - 1;
        GameObject* load = index >= 0 && index < static_cast<int>(stones->objs02.size()) ? stones->objs02[index].get() : nullptr;
        if (load != nullptr) {
            load->SetActive(true);
            GameObject* truck = GameObject::FindWithTag("Car02");
            if (truck != nullptr)
                load->transform()->SetParent(truck->transform(), true);
            else if (!m_warnedLoad)
                Log::Error("Grab_Test01: no truck tagged \"Car02\" to take the load", this);
        } else if (!m_warnedLoad) {
            Log::Error("Grab_Test01: no load " + std::to_string(stoneIndex) + " for this cycle", this);
        }
        // Set even when nothing was logged, so only the first call of a tip can log; Reset clears
        // it after the swing back.
        m_warnedLoad = true;
    }
    const char* bed = BedOf(MyGameManager::GetInstance()->curLevel, stoneIndex);
    GameObject* bedObject = bed != nullptr ? GameObject::Find(bed) : nullptr;
    if (Stone03* bedStones = bedObject != nullptr ? bedObject->GetComponentInChildren<Stone03>() : nullptr) bedStones->Show();
}

void Grab_Test01::Reset() {
    // Checked here as well, since Reset is public and registered by name, so a call need not come
    // through Update.
    if (!HasJoints()) return;
    if (isResetZuan) {
        // Signed, so that an overshoot to 359.7 counts as -0.3 and ends the downward swing; the
        // yaw is then set to exactly 0.
        const float yaw = SignedAbove180(body->localEulerAngles().y);
        if (resetZuanDir >= 1 ? yaw >= 0.0f : yaw <= 0.0f) {
            isResetZuan = false;
            isReset01 = isReset03 = isReset04 = true;
            const Vector3 e = body->localEulerAngles();
            body->localEulerAngles(Vector3(e.x, 0.0f, e.z));
            m_warnedLoad = false;
            return;
        }
        TurnBody(resetZuanDir);
    }
    if (!isReset01) return;
    // Shovel and boom come to rest side by side. Whichever finishes second finds the other's flag
    // down, drops isReset01 and calls Advance, so the level moves on once per cycle.
    if (isReset03) {
        controlShovelsDir = 1;
        if (SignedZ(*shovels) >= 10.0f) {
            isReset03 = false;
            if (!isReset04) {
                isReset01 = false;
                Advance();
            }
            controlShovelsDir = 0;
            return;
        }
        if (!StepShovel()) return;
    }
    if (isReset04) {
        controlcraneJib_1Dir = -1;
        if (SignedZ(*craneJib_1) <= 9.6f) {
            isReset04 = false;
            if (!isReset03) {
                isReset01 = false;
                Advance();
            }
            SetLocalZ(*craneJib_1, 9.6f);
            controlcraneJib_1Dir = 0;
        } else {
            StepJoint(*craneJib_1, controlcraneJib_1Dir, minCraneJib_1Angle_z, maxCraneJib_1Angle_z);
        }
    }
}

void Grab_Test01::Advance() { machines::AdvanceLevel(this); }

// ---------------------------------------------------------------------------------------------
// Linkages

void Grab_Test01::ControlTelescopicShaft_2() {
    joints::Pin(telescopicShaft_2.get(), oldTelescopicShaft_2Pos.get());
    joints::Aim(telescopicShaft_2.get(), hydraulicArm_2.get());
}

void Grab_Test01::ControlHydraulicArm_2() { joints::Aim(hydraulicArm_2.get(), telescopicShaft_2.get()); }

void Grab_Test01::ControloldTelescopicShaft_3() {
    Transform* shaft = telescopicShaft_3.get();
    if (shaft == nullptr) return;
    joints::Pin(shaft, oldTelescopicShaft_3Pos.get());
    joints::Aim(shaft, hydraulicArm_3.get());
    const Vector3 e = shaft->localEulerAngles();
    shaft->localEulerAngles(Vector3(e.x, e.y, 0.0f));
}

void Grab_Test01::ControlHydraulicArm_3() { joints::Aim(hydraulicArm_3.get(), telescopicShaft_3.get()); }

void Grab_Test01::ControlTelescopicShaft_1() {
    // Aimed before it is pinned, from where the shaft stood on entry; in the other order the angle
    // would follow this frame's anchor.
    joints::Aim(telescopicShaft_1.get(), hydraulicArm_1.get());
    joints::Pin(telescopicShaft_1.get(), oldTelescopicShaft_1Pos.get());
}

void Grab_Test01::ControlHydraulicArm_1() { joints::Aim(hydraulicArm_1.get(), telescopicShaft_1.get()); }

void Grab_Test01::ControlConnectingShaft_1() {
    Transform* rod = connectingShaft_1.get();
    if (rod == nullptr) return;
    joints::Pin(rod, oldTelescopicShaft_1Pos.get());
    joints::Aim(rod, connectingShaft_1Lookat.get());
    // Only the x angle of the aim survives; local y and z are forced to 270 and 0, even when there
    // was no target to aim at.
    const Vector3 e = rod->localEulerAngles();
    rod->localEulerAngles(Vector3(e.x, 270.0f, 0.0f));
}
