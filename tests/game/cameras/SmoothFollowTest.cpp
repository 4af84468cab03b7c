// The chase camera: presets, which vehicle a rig follows on which level, and the follow step.

#include <string>

#include "game/GameFixture.h"
#include "game/cameras/SmoothFollow.h"
#include "game/flow/MyGameManager.h"
#include "platform/base/Mathf.h"
#include "support/MathAssertions.h"

using namespace platform;
using game_testing::GameTest;

namespace {

// Checks how a chase rig picks its view, its vehicle and its moment to move. Each test builds rigs
// with the same three presets, which differ only in name, distance and height, and tagged vehicles
// for them to find. Choosing a preset copies its values onto the rig, so tests that need special
// damping or offsets overwrite the fields afterwards. The current level and the rig's object name
// must be set before the first step, which assigns the target and may hide the rig.
SmoothFollowData Preset(const char* name, float distance, float height) {
    SmoothFollowData d;
    d.name = name;
    d.distance = distance;
    d.height = height;
    d.rotationDamping = 1.5f;
    d.heightDamping = 2.5f;
    d.distanceScale = 1.2f;
    d.angleOffset = 15;
    d.positionOffset = Vector3(0, 1, -2);
    d.rotationOffset = Vector3(10, 0, 0);
    d.isDetectWall = true;
    return d;
}

class ChaseCamera : public GameTest {
protected:
    // The object name selects the vehicle slot and has nothing to do with the preset in use. No
    // preset is applied here, so a rig keeps its own default values until a test calls
    // ChangeCameraByName.
    SmoothFollow* Rig(const char* name = "Camera1", SmoothFollowUpdateType type = SmoothFollowUpdateType::PerFrame) {
        auto* rig = GameObject::Create(name)->AddComponent<SmoothFollow>();
        rig->updateType = type;
        rig->cameraList = {Preset("Camera1", 10, 5), Preset("Camera2", 6, 3), Preset("Camera3", 14, 8)};
        return rig;
    }
    // Uses one string for both name and tag, since rigs are given no reference to a vehicle and
    // have to find it themselves.
    GameObject* Vehicle(const char* tag, const Vector3& at = Vector3::zero(), float yaw = 0.0f) {
        GameObject* go = GameObject::Create(tag);
        go->tag(tag);
        go->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
        return go;
    }
};

TEST_F(ChaseCamera, SwitchesToANamedPresetAndKeepsTheViewForAnUnknownName) {
    SmoothFollow* rig = Rig();
    rig->ChangeCameraByName("Camera2");
    EXPECT_EQ(rig->cameraName, "Camera2");
    EXPECT_FLOAT_EQ(rig->distance, 6);
    EXPECT_FLOAT_EQ(rig->height, 3);
    EXPECT_FLOAT_EQ(rig->rotationDamping, 1.5f);
    EXPECT_FLOAT_EQ(rig->heightDamping, 2.5f);
    EXPECT_FLOAT_EQ(rig->distanceScale, 1.2f);
    EXPECT_FLOAT_EQ(rig->angleOffset, 15);
    EXPECT_EQ(rig->positionOffset, Vector3(0, 1, -2));
    EXPECT_EQ(rig->rotationOffset, Vector3(10, 0, 0));
    EXPECT_TRUE(rig->isDetectWall);

    // An unknown name only leaves a line in the log. The name and the distance stay those of
    // "Camera2", so a wrong call cannot leave a half-changed view.
    rig->ChangeCameraByName("Camera9");
    EXPECT_TRUE(t.log().Contains("没有这个名字的摄像头."));
    EXPECT_EQ(rig->cameraName, "Camera2");
    EXPECT_FLOAT_EQ(rig->distance, 6);

    EXPECT_EQ(rig->ReturnCamera("Camera9"), nullptr);
    // Replaces the stored entry under that name: its distance was 14 and reads 20 afterwards.
    rig->FreashCameraData("Camera3", Preset("Camera3", 20, 9));
    ASSERT_NE(rig->ReturnCamera("Camera3"), nullptr);
    EXPECT_FLOAT_EQ(rig->ReturnCamera("Camera3")->distance, 20);
}

// The followed vehicle is listed apart from the active flag because a rig that hides itself is
// still expected to hold its target.
struct SlotCase {
    const char* name;
    const char* rig;
    int level;
    bool active;
    const char* follows;
};

class RigSlot : public ChaseCamera, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(RigSlot, ShowsOnTheLevelsItsVehicleDrives) {
    const SlotCase& c = GetParam();
    // Both vehicles exist in every case, so a rig that picked the wrong one would be caught.
    GameObject* first = Vehicle("Car");
    GameObject* second = Vehicle("Car02");
    MyGameManager::GetInstance()->curLevel = c.level;
    SmoothFollow* rig = Rig(c.rig);
    t.Step();
    EXPECT_EQ(rig->gameObject()->activeSelf(), c.active);
    EXPECT_EQ(rig->target.get(), (std::string(c.follows) == "Car" ? first : second)->transform());
}

// "Camera1" shows on level 1 and hides on 2, while "Camera2" shows on 3 and hides on 4. A name
// that is neither of these, such as "Camera3", behaves like "Camera1".
INSTANTIATE_TEST_SUITE_P(Levels, RigSlot,
                         ::testing::Values(SlotCase{"FirstTruckOnItsLevel", "Camera1", 1, true, "Car"},
                                           SlotCase{"FirstTruckOnTheOthersLevel", "Camera1", 2, false, "Car"},
                                           SlotCase{"SecondTruckOnItsLevel", "Camera2", 3, true, "Car02"},
                                           SlotCase{"SecondTruckOnTheOthersLevel", "Camera2", 4, false, "Car02"},
                                           SlotCase{"AnyOtherNameIsTheFirstSlot", "Camera3", 1, true, "Car"}),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST_F(ChaseCamera, ALevelOfNeitherSlotLeavesTheRigsAsTheSceneHasThem) {
    // With this entry the current level belongs to neither slot. One rig starts shown and the
    // other hidden, and both must stay that way.
    MyGameManager::GetInstance()->vedioIndex[0] = 3;
    SmoothFollow* first = Rig("Camera1");
    SmoothFollow* second = Rig("Camera2");
    second->gameObject()->SetActive(false);
    t.Step();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

struct YawCase {
    const char* name;
    float rigYaw, targetYaw, expected;
};

class FollowYaw : public ChaseCamera, public ::testing::WithParamInterface<YawCase> {};

// Half-way in one step (damping 5 over a 0.1 s frame), always the short way round.
TEST_P(FollowYaw, TurnsAfterItsTargetTheShortWay) {
    const YawCase& c = GetParam();
    GameObject* car = Vehicle("Car", Vector3::zero(), c.targetYaw);
    SmoothFollow* rig = Rig();
    // The preset goes on first because it would overwrite the fields set below. Zero height
    // damping then holds the rig at height 5, and a scale of 1 leaves the distance at a plain 10.
    rig->ChangeCameraByName("Camera1");
    rig->rotationDamping = 5;
    rig->heightDamping = 0;
    rig->angleOffset = 0;
    rig->distanceScale = 1;
    rig->transform()->SetPositionAndRotation(Vector3(0, 5, 0), Quaternion::Euler(0, c.rigYaw, 0));
    // The step covers 5 * 0.1 = 0.5 of the gap. From 350 to 10 the short way is +20 degrees, so
    // the rig ends at 360, which is 0. Blending the raw numbers would give 180, facing backwards.
    t.Step(0.1f);
    ASSERT_EQ(rig->target.get(), car->transform());
    // The angle may be read as 359.9 or 0.1 for nearly the same heading, so the wrapped difference
    // is compared and not the raw one.
    EXPECT_NEAR(Mathf::DeltaAngle(c.expected, rig->transform()->eulerAngles().y), 0.0f, 0.1f);
    // The rig stands ten units behind along its own new yaw, not the vehicle's. For the quarter
    // turn that yaw is 45, which puts it near (-7.07, 5, -7.07).
    const Vector3 behind = car->transform()->position() - Quaternion::Euler(0, c.expected, 0) * Vector3::forward() * 10.0f;
    EXPECT_TRUE(testsupport::Near(rig->transform()->position(), Vector3(behind.x, 5, behind.z), 0.02f));
}

INSTANTIATE_TEST_SUITE_P(Angles, FollowYaw,
                         ::testing::Values(YawCase{"AcrossNorthFromTheLeft", 350, 10, 0}, YawCase{"AcrossNorthFromTheRight", 10, 350, 0},
                                           YawCase{"AcrossSouth", 170, 190, 180}, YawCase{"QuarterTurn", 0, 90, 45}),
                         [](const ::testing::TestParamInfo<YawCase>& info) { return std::string(info.param.name); });

TEST_F(ChaseCamera, WithoutDampingItKeepsItsYawAndHeightAndMovesWithTheTarget) {
    GameObject* car = Vehicle("Car");
    SmoothFollow* rig = Rig();
    rig->transform()->SetPositionAndRotation(Vector3(0, 7, -10), Quaternion::identity());
    t.Step();
    // Read after the first step, which has already placed the rig at its distance from the
    // vehicle, so the comparison covers the later move alone.
    const Vector3 before = rig->transform()->position();
    car->transform()->SetPositionAndRotation(Vector3(4, 1, 3), Quaternion::Euler(0, 90, 0));
    t.StepFrames(10);
    // The vehicle moved by (4, 1, 3) and turned by 90 degrees. Without damping only the x and z
    // parts reach the rig, and the climb and the turn are ignored.
    EXPECT_TRUE(testsupport::Near(rig->transform()->position(), before + Vector3(4, 0, 3), 1e-3f));
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, rig->transform()->eulerAngles().y), 0.0f, 0.1f);
}

struct TypeCase {
    const char* name;
    SmoothFollowUpdateType type;
    bool movesWithoutAPhysicsStep;
};

class UpdateTypes : public ChaseCamera, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(UpdateTypes, FollowInTheirOwnStep) {
    GameObject* car = Vehicle("Car");
    SmoothFollow* rig = Rig("Camera1", GetParam().type);
    t.Step(0.02f);
    car->transform()->position(Vector3(0, 0, 5));
    t.Step(0.005f);  // too short a frame for a physics step
    // A rig that has followed is already at z = -5, ten units behind the vehicle, and one that
    // waits for physics is still near -10. The limit of -6 separates the two.
    EXPECT_EQ(rig->transform()->position().z > -6.0f, GetParam().movesWithoutAPhysicsStep);
    t.Step(0.02f);
    // This frame is long enough for a physics step, so the rig that waited arrives as well.
    EXPECT_NEAR(rig->transform()->position().z, -5.0f, 1e-3f) << "every kind catches up";
}

INSTANTIATE_TEST_SUITE_P(Kinds, UpdateTypes,
                         ::testing::Values(TypeCase{"PerFrame", SmoothFollowUpdateType::PerFrame, true},
                                           TypeCase{"AfterFrame", SmoothFollowUpdateType::AfterFrame, true},
                                           TypeCase{"PhysicsStep", SmoothFollowUpdateType::PhysicsStep, false}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

TEST_F(ChaseCamera, TheAnchorEasesToThePresetsOffsetsOrTakesThemAtOnce) {
    Vehicle("Car");
    SmoothFollow* rig = Rig();
    GameObject* anchor = GameObject::Create("AnchorPoint", rig->transform());
    rig->ChangeCameraByName("Camera1");
    // This step must not ease the anchor yet, or the next one would carry it past the half-way
    // point checked below.
    t.Step();  // finds the anchor
    t.Step(0.05f);
    const Vector3 half = anchor->transform()->localPosition();
    // Half of the preset's (0, 1, -2) is (0, 0.5, -1).
    EXPECT_TRUE(testsupport::Near(half, Vector3(0, 0.5f, -1), 1e-3f)) << "half-way in a 0.05 s step";
    // Passing true skips the easing, so the remaining half is covered in one call without a frame
    // passing.
    rig->UpdateCamera(true);
    EXPECT_TRUE(testsupport::Near(anchor->transform()->localPosition(), Vector3(0, 1, -2), 1e-4f));
    // Compared by angle because a quaternion and its negative stand for the same rotation.
    EXPECT_LT(Quaternion::Angle(anchor->transform()->localRotation(), Quaternion::Euler(10, 0, 0)), 0.01f);
}

}  // namespace
