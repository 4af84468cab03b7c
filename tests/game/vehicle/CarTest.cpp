// The game's side of a vehicle: driver input into the controller, the fall line, the lights,
// the tracks and extra axles, and the heading and position holds.

#include <cmath>
#include <string>

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/BeltControl.h"
#include "game/vehicle/Car.h"
#include "platform/base/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/testing/RecordingAudioBackend.h"
#include "support/TempAssets.h"

using namespace platform;
using game_testing::GameTest;
using platform::testing::RecordingAudioBackend;

namespace {

// A vehicle held where it is put (a kinematic body), so its frame steps can be watched alone.
struct Rig {
    GameObject* root = nullptr;
    Car* car = nullptr;
    VehicleController* controller = nullptr;
};

// The body and the controller are added before Car, so both are already on the object when Car
// arrives. The default height of 1 keeps the vehicle clear of the fall line at -0.1, so tests of
// other behaviour do not lose the level by accident.
Rig HeldVehicle(const Vector3& at = Vector3(0, 1, 0)) {
    Rig r;
    r.root = GameObject::Create("Vehicle");
    r.root->transform()->position(at);
    r.root->AddComponent<Rigidbody>()->isKinematic(true);
    r.controller = r.root->AddComponent<VehicleController>();
    r.car = r.root->AddComponent<Car>();
    return r;
}

class CarInput : public GameTest {};

// The driver's input v, from -1 to 1, and the gas and brake it should split into.
struct MotorCase {
    float v, gas, brake;
};

class MotorInput : public GameTest, public ::testing::WithParamInterface<MotorCase> {};

// A positive input becomes gas and a negative one becomes brake with its sign dropped, the other
// pedal staying at 0: -0.3 gives gas 0 and brake 0.3. No frame runs in between, so the call itself
// must write both the controller and the car's kept copy.
TEST_P(MotorInput, SplitsIntoGasAndBrakeAndIsKept) {
    Rig r = HeldVehicle();
    const MotorCase& c = GetParam();
    r.car->UpdateMotoInput(c.v);
    EXPECT_FLOAT_EQ(r.controller->targetVerticalInput, c.v);
    EXPECT_FLOAT_EQ(r.controller->gasInput, c.gas);
    EXPECT_FLOAT_EQ(r.controller->brakeInput, c.brake);
    EXPECT_FLOAT_EQ(r.car->targetVerticalInput, c.v);
    EXPECT_FLOAT_EQ(r.car->motorInput(), c.v);
}

// Test names may hold only letters, digits and underscores, so values such as -0.3 cannot serve as
// names and the index is used.
INSTANTIATE_TEST_SUITE_P(Inputs, MotorInput,
                         ::testing::Values(MotorCase{1, 1, 0}, MotorCase{0.4f, 0.4f, 0}, MotorCase{0, 0, 0}, MotorCase{-0.3f, 0, 0.3f},
                                           MotorCase{-1, 0, 1}),
                         [](const ::testing::TestParamInfo<MotorCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(CarInput, TheMotorPropertyLastsAFrameTheKeptInputComesBack) {
    Rig r = HeldVehicle();
    r.car->UpdateMotoInput(0.5f);
    r.car->motorInput(-1.0f);
    EXPECT_FLOAT_EQ(r.controller->brakeInput, 1.0f);
    EXPECT_FLOAT_EQ(r.car->targetVerticalInput, 0.5f);
    t.Step();
    EXPECT_FLOAT_EQ(r.controller->targetVerticalInput, 0.5f) << "every frame re-applies the kept motor input";
}

// Steering sets both the current and the target value on the controller at once. The handbrake
// flag is checked as a target of 1 or 0, and the car's own getters must agree without a frame in
// between.
TEST_F(CarInput, SteerAndHandbrakeReachTheController) {
    Rig r = HeldVehicle();
    r.car->UpdateSteerInput(-0.6f);
    EXPECT_FLOAT_EQ(r.controller->steerInput, -0.6f);
    EXPECT_FLOAT_EQ(r.controller->targetSteerInput, -0.6f);
    EXPECT_FLOAT_EQ(r.car->steerInput(), -0.6f);
    r.car->UpdateHandBrakeFlag(true);
    EXPECT_FLOAT_EQ(r.controller->targetHandbrakeInput, 1.0f);
    EXPECT_TRUE(r.car->handBrakeInput());
    r.car->UpdateHandBrakeFlag(false);
    EXPECT_FLOAT_EQ(r.controller->targetHandbrakeInput, 0.0f);
    EXPECT_FALSE(r.car->handBrakeInput());
}

// Start height y, the two conditions that can hold off a loss (debug wheels and a level already
// won), and whether the level should be lost.
struct FallCase {
    const char* name;
    float y;
    bool debug;
    bool won;
    bool loses;
};

class FallLine : public GameTest, public ::testing::WithParamInterface<FallCase> {
protected:
    // Supplies a lose screen without an asset file. The template is registered outside the
    // fixture, so the destructor has to remove it; left behind, it could satisfy the lookup in the
    // missing lose screen test, which needs that lookup to fail.
    FallLine() : audio(RecordingAudioBackend::Install()) {
        Resources::RegisterTemplate("UI_Lose", [] { return GameObject::Create("UI_Lose"); });
    }
    ~FallLine() override { Resources::Unregister("UI_Lose"); }
    RecordingAudioBackend& audio;
};

// One frame is enough to lose, but five are run while the vehicle stays below the line. A loss
// handled again on each frame would start the sound more than once and fail the count.
TEST_P(FallLine, BelowTheGroundTheLevelIsLostOnce) {
    const FallCase& c = GetParam();
    MyGameManager* gm = MyGameManager::GetInstance();
    // Set before any frame runs, because a win only prevents the loss if it is there first.
    gm->isWin = c.won;
    Rig r = HeldVehicle(Vector3(0, c.y, 0));
    r.car->debugWheelCollider = c.debug;
    t.StepFrames(5);
    EXPECT_EQ(gm->isLose, c.loses);
    EXPECT_EQ(gm->SliderTouchIsActive, !c.loses);
    EXPECT_EQ(audio.StartCount("lose"), c.loses ? 1 : 0) << "the lose sound plays once";
    // The instantiated screen carries the suffix (Clone), so a search for the plain name would not
    // find it.
    EXPECT_EQ(GameObject::Find("UI_Lose(Clone)") != nullptr, c.loses) << "one lose screen";
    EXPECT_EQ(t.log().Contains("Car fell: tilt 0 y ", LogLevel::Info), c.loses);
}

// The line itself counts as fallen: -0.1 loses and -0.09 does not. Far below it, at -8, either the
// debug flag or an earlier win is enough to keep the level going.
INSTANTIATE_TEST_SUITE_P(Heights, FallLine,
                         ::testing::Values(FallCase{"AboveTheLine", -0.09f, false, false, false},
                                           FallCase{"OnTheLine", -0.1f, false, false, true},
                                           FallCase{"FarBelow", -8.0f, false, false, true},
                                           FallCase{"TryingLevelsOut", -8.0f, true, false, false},
                                           FallCase{"AfterAWin", -8.0f, false, true, false}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

// Only the height ends a level: the tilt value is a part of the rotation quaternion, below 1.
TEST_F(CarInput, AVehicleOnItsRoofAboveTheGroundStillPlays) {
    // Half a unit up is well above the fall line, so a loss here could only come from the tilt.
    Rig r = HeldVehicle(Vector3(0, 0.5f, 0));
    r.root->transform()->rotation(Quaternion::Euler(170, 0, 40));
    t.StepFrames(3);
    EXPECT_LT(std::fabs(r.car->tiltValue()), 1.0f);
    EXPECT_FALSE(MyGameManager::GetInstance()->isLose);
}

TEST_F(CarInput, ALoseScreenThatIsMissingIsLoggedAndTheLevelStillEnds) {
    // Stays in scope until the test ends, so the lookup made during the frames below finds no lose
    // screen. The loss must not depend on the screen: isLose is set even when loading it fails.
    testsupport::TempAssets empty;  // assets without the lose screen
    Rig r = HeldVehicle(Vector3(0, -1, 0));
    t.StepFrames(3);
    EXPECT_TRUE(MyGameManager::GetInstance()->isLose);
    EXPECT_TRUE(t.log().Contains("no lose screen at the resource path \"UI_Lose\"", LogLevel::Error));
}

// The inputs given to the car and which of its two lights should be on after one frame.
struct LightCase {
    const char* name;
    bool handbrake;
    float steer, motor;
    bool left, right;
};

class Lights : public GameTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(Lights, IndicateTheTurnUnderPowerAndBothWithTheHandbrake) {
    const LightCase& c = GetParam();
    Rig r = HeldVehicle();
    auto* left = GameObject::Create("L", r.root->transform())->AddComponent<Light>();
    auto* right = GameObject::Create("R", r.root->transform())->AddComponent<Light>();
    r.car->leftLight = left;
    r.car->rightLight = right;
    r.car->UpdateHandBrakeFlag(c.handbrake);
    r.car->UpdateSteerInput(c.steer);
    r.car->UpdateMotoInput(c.motor);
    r.controller->canControl = false;  // the inputs stay exactly as written
    t.Step();
    EXPECT_EQ(left->enabled(), c.left);
    EXPECT_EQ(right->enabled(), c.right);
}

// The handbrake lights both sides with no steer or power. A single side needs a clear steer
// together with forward power: 0.5 is enough and 0.1 is not, and with the motor at 0 or in reverse
// neither side lights.
INSTANTIATE_TEST_SUITE_P(Inputs, Lights,
                         ::testing::Values(LightCase{"Idle", false, 0, 0, false, false},
                                           LightCase{"Handbrake", true, 0, 0, true, true},
                                           LightCase{"LeftUnderPower", false, -0.5f, 1, true, false},
                                           LightCase{"RightUnderPower", false, 0.5f, 0.5f, false, true},
                                           LightCase{"LeftWithoutPower", false, -0.5f, 0, false, false},
                                           LightCase{"RightReversing", false, 0.5f, -1, false, false},
                                           LightCase{"SlightSteer", false, 0.1f, 1, false, false}),
                         [](const ::testing::TestParamInfo<LightCase>& info) { return std::string(info.param.name); });

// Tracks on the medium truck driving at its cap: the rear wheels stand in for the track wheels.
struct TrackCase {
    const char* name;
    float steer;
    float left, right;  // factors on each side's line speed; 0 keeps the speed the track had
};

class Tracks : public GameTest, public ::testing::WithParamInterface<TrackCase> {};

// The truck first gets six seconds to reach its steady speed of about 7. Then both belts are given
// a marker speed and the steer is applied for a single step, which shows whether the car rewrote
// each belt or left it alone.
TEST_P(Tracks, RunAtTheirWheelsLineSpeedAndCounterTurnInCorners) {
    const TrackCase& c = GetParam();
    game_testing::Ground();
    GameObject* truck = game_testing::Truck("Car", Vector3(0, 1.5f, 0));
    auto* car = truck->GetComponent<Car>();
    auto* leftBelt = GameObject::Create("LeftTrack", truck->transform())->AddComponent<BeltControl>();
    auto* rightBelt = GameObject::Create("RightTrack", truck->transform())->AddComponent<BeltControl>();
    car->leftBelt = leftBelt;
    car->rightBelt = rightBelt;
    car->leftMotorWheels = {car->wbl};
    car->rightMotorWheels = {car->wbr};
    car->UpdateMotoInput(1);
    Seconds(6);
    EXPECT_NEAR(car->GetLeftWheelLineSpeed(), 7.0f, 0.35f) << "the wheels' rpm on their radius is the truck's speed";
    // 42 is far from any speed the truck's wheels reach, so a belt still at 42 was not written
    // during the step.
    leftBelt->AdjustRotationSpeed(42);
    rightBelt->AdjustRotationSpeed(42);
    car->UpdateSteerInput(c.steer);
    // With control off, the controller does not reshape the steer, so the car sees exactly the
    // value in the row, which the quarter cases depend on.
    truck->GetComponent<VehicleController>()->canControl = false;
    Steps(1);
    // The expected values come from the wheels' own speed at this moment, so the test does not
    // rely on the truck reaching an exact figure.
    const float l = car->GetLeftWheelLineSpeed(), r = car->GetRightWheelLineSpeed();
    EXPECT_NEAR(leftBelt->currentLineSpeed, c.left == 0 ? 42.0f : c.left * l, 1e-3f);
    EXPECT_NEAR(rightBelt->currentLineSpeed, c.right == 0 ? 42.0f : c.right * r, 1e-3f);
}

// Below a quarter of steer both tracks follow their wheels. Beyond it the track on the inside of
// the corner runs backward at half speed: at 7 and steer 0.5, the left belt gets 7 and the right
// -3.5. At exactly 0.25 either way both belts keep the speed they had.
INSTANTIATE_TEST_SUITE_P(Steer, Tracks,
                         ::testing::Values(TrackCase{"Straight", 0, 1, 1}, TrackCase{"Gentle", 0.2f, 1, 1},
                                           TrackCase{"Right", 0.5f, 1, -0.5f}, TrackCase{"Left", -0.5f, -0.5f, 1},
                                           TrackCase{"ExactlyQuarterRight", 0.25f, 0, 0},
                                           TrackCase{"ExactlyQuarterLeft", -0.25f, 0, 0}),
                         [](const ::testing::TestParamInfo<TrackCase>& info) { return std::string(info.param.name); });

// The angle is steer x maxSteerAngle, 0.5 x 30 = 15 degrees, and the inverse wheels get the same
// angle with the opposite sign. Both lists are filled before the step, since the angles are
// written during the frame.
TEST_F(CarInput, ExtraAxlesSteerWithAndAgainstTheFrontWheels) {
    Rig r = HeldVehicle();
    auto* with = GameObject::Create("With", r.root->transform())->AddComponent<WheelCollider>();
    auto* against = GameObject::Create("Against", r.root->transform())->AddComponent<WheelCollider>();
    r.car->steerWheels = {with};
    r.car->inverseSteerWheels = {against};
    r.controller->maxSteerAngle = 30;
    r.controller->canControl = false;
    r.car->UpdateSteerInput(0.5f);
    t.Step();
    EXPECT_FLOAT_EQ(with->steerAngle(), 15.0f);
    EXPECT_FLOAT_EQ(against->steerAngle(), -15.0f);
}

struct HoldCase {
    const char* name;
    float steer;
    bool held;
};

class HeadingHold : public GameTest, public ::testing::WithParamInterface<HoldCase> {};

// The hold keeps the heading only while the steer is centred, so a vehicle with it turns either way.
TEST_P(HeadingHold, KeepsTheHeadingOnlyWhileTheSteerIsCentred) {
    const HoldCase& c = GetParam();
    Rig r = HeldVehicle();
    r.car->checkCarAngle = true;
    r.controller->canControl = false;
    r.car->UpdateSteerInput(c.steer);
    t.Step();
    r.root->transform()->Rotate(Vector3(5, 30, 0));  // what a frame of turning (and a bump) does
    t.Step();
    const Vector3 e = r.root->transform()->localEulerAngles();
    // Euler angles read from 0 to 360, so a heading a hair left of zero would read near 360;
    // DeltaAngle turns that into a small difference.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, e.y), c.held ? 0.0f : 30.0f, 0.5f);
    EXPECT_NEAR(r.car->recordedAngles().y, c.held ? 0.0f : e.y, 0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, e.x), 5.0f, 1.0f) << "pitch and roll are never held";
}

// A steer of 0.009 either way still counts as centred, so tiny leftovers of input do not release
// the hold.
INSTANTIATE_TEST_SUITE_P(Steer, HeadingHold,
                         ::testing::Values(HoldCase{"Centred", 0, true}, HoldCase{"WithinTheBand", 0.009f, true},
                                           HoldCase{"WithinTheBandLeft", -0.009f, true}, HoldCase{"Right", 0.5f, false},
                                           HoldCase{"Left", -0.5f, false}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

// Three stages: control is off but UI_Game is absent, so the body stays free; once UI_Game is
// there the body turns kinematic; giving control back frees it again. The hold thus needs both the
// missing control and the display.
TEST_F(CarInput, PositionHoldFreezesTheVehicleWhileAScriptedStageHasControl) {
    game_testing::Ground();
    GameObject* truck = game_testing::Truck("Car", Vector3(0, 1.5f, 0));
    auto* car = truck->GetComponent<Car>();
    auto* body = truck->GetComponent<Rigidbody>();
    car->checkCarPosition = true;
    MyGameManager* gm = MyGameManager::GetInstance();
    gm->isCanControll = false;
    Seconds(1);
    EXPECT_FALSE(body->isKinematic()) << "without the level display only the position is recorded";
    EXPECT_EQ(car->lastCarPosition, truck->transform()->position());

    // Made before UI_Game, so it is in place when the display starts, and kept until the test
    // ends.
    game_testing::StandInLevels levels;  // the display without a level around it
    GameObject::Create("UI_Game")->AddComponent<UI_Game>();
    Steps(1);
    EXPECT_TRUE(body->isKinematic());
    gm->isCanControll = true;
    Steps(1);
    EXPECT_FALSE(body->isKinematic());
    // A free body is not enough on its own: the truck must also gain speed from new input after
    // having been frozen.
    car->UpdateMotoInput(1);
    Seconds(1);
    EXPECT_GT(body->velocity().magnitude(), 1.0f) << "it drives again";
}

// HeldVehicle sets no corner wheels, so the warning about wfl is in the log before any frame runs.
// A belt without motor wheels is left at 0, with one warning over three frames.
TEST_F(CarInput, MissingPartsAreLoggedAndSkipped) {
    Rig r = HeldVehicle();
    EXPECT_TRUE(t.log().Contains("corner wheel wfl is not set", LogLevel::Warning));
    auto* belt = GameObject::Create("Track", r.root->transform())->AddComponent<BeltControl>();
    r.car->leftBelt = belt;
    t.StepFrames(3);
    EXPECT_FLOAT_EQ(belt->currentLineSpeed, 0.0f);
    std::size_t warnings = 0;
    // Each comparison adds 0 or 1, so this counts the log lines that hold the warning.
    for (const auto& line : t.log().Lines()) warnings += line.find("no left motor wheels") != std::string::npos;
    EXPECT_EQ(warnings, 1u) << "said once, not every frame";
    // A second argument of 0 leaves the belt untouched instead of dividing by it; with 2 the belt
    // gets 3 / 2 = 1.5.
    r.car->RotationWheel(3, 0);
    EXPECT_FLOAT_EQ(belt->currentLineSpeed, 0.0f);
    r.car->RotationWheel(3, 2);
    EXPECT_FLOAT_EQ(belt->currentLineSpeed, 1.5f);
}

}  // namespace
