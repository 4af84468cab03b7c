#pragma once
// The scripted digger. Raising isScoop01 runs one scoop-and-load cycle, stage by stage, each
// stage held by its flag: lower the stick, curl the shovel into the pile, lift stick and boom
// while the body swings to the truck, tip the load over the truck bed, swing back, and bring
// the shovel and boom to rest, which moves the level on (UI_Game.ChangeTarget). On level 2 the
// cycle ends after the lift, without a swing. The rams and rods are pinned and aimed every
// frame so that they follow the joints. Everything moves on scaled time.
//
// Joints turn about their local z axis and are clamped to their limits in the signed range
// (angles above 180 count as negative); some stage tests read the angle as reported, 0..360,
// which is how the machine was tuned: a stick resting a little below 0 reads near 360 and does
// not count as lowered.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class Grab_Test01 : public platform::Behaviour {
    PLATFORM_OBJECT(Grab_Test01, platform::Behaviour)
public:
    using TransformRef = platform::Ref<platform::Transform>;

    TransformRef shovels;
    TransformRef connectingShaft_2;
    TransformRef telescopicShaft_1, telescopicShaft_2, telescopicShaft_3;
    TransformRef hydraulicArm_1, hydraulicArm_2, hydraulicArm_3;
    TransformRef connectingShaft_1;
    TransformRef craneJib_1;  // the boom
    TransformRef craneJib_2;  // the stick
    TransformRef body;
    TransformRef oldTelescopicShaft_1Pos, oldTelescopicShaft_2Pos, oldTelescopicShaft_3Pos;
    TransformRef connectingShaft_1Lookat;

    float maxShovelsAngle_z = 40.0f, minShovelsAngle_z = -110.0f;
    float maxCraneJib_1Angle_z = 41.0f, minCraneJib_1Angle_z = -42.0f;
    float maxCraneJib_2Angle_z = 25.0f, minCraneJib_2Angle_z = -20.0f;
    int controlShovelsDir = 0, controlcraneJib_1Dir = 0, controlcraneJib_2Dir = 0, controlBodyDir = 0;
    float shovelsSpeed = 5.0f;
    float bodyZuanSpeed = 25.0f;

    bool isScoop01 = false, isScoop02 = false, isScoop03 = false, isScoop04 = false;
    bool isZuan = false, isUnScoop = false, isResetZuan = false;
    bool isReset01 = false, isReset03 = true, isReset04 = true;

    int xuanZuanDir = 1;
    float xuanZuanTargetAngle = 90.0f;
    int resetZuanDir = -1;
    // The cycle under way, from 1; picks the load that goes onto the truck.
    int stoneIndex = 1;

    // The stage steps, each doing nothing while its flags are down (Update runs them).
    void Scoop01();
    void Scoop02();
    void Scoop03();
    void Zuan();
    void UnScoop();
    void Reset() override;
    // Keyboard control for testing the joints: Y/H shovel, U/J boom, I/K stick, O/L body.
    void PressKey();

    // Single manual steps with the current direction fields.
    void ControlShovels();
    void ControlCraneJib_1();
    void ControlCraneJib_2();
    void ControlBody();

    // The linkages, run every frame in this order.
    void ControlTelescopicShaft_2();
    void ControlHydraulicArm_2();
    void ControloldTelescopicShaft_3();
    void ControlHydraulicArm_3();
    void ControlTelescopicShaft_1();
    void ControlHydraulicArm_1();
    void ControlConnectingShaft_1();

    void Start() override;
    void Update() override;

private:
    // Whether the four joints are there; a digger without them logs once and stands still.
    bool HasJoints();
    // One joint step; answers the clamped angle.
    float StepJoint(platform::Transform& joint, int dir, float minAngle, float maxAngle);
    // A shovel step and, while the shovel is inside its limits, the rod that follows it;
    // answers false when the shovel sits on a limit.
    bool StepShovel();
    void FollowRod();
    void TurnBody(int dir);
    // The tip from -30 degrees on: the load leaves the shovel for the truck and the bed shows
    // its stones a second later.
    void LoadTruck();
    void Advance();

    bool m_warnedJoints = false;
    bool m_warnedLoad = false;
};
