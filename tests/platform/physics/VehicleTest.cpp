/*
 * Drives whole vehicles and single wheels in the physics world and compares speeds, wheel
 * rotation, suspension and pose with simple mechanics. Most tests start from Parked, feed pedal
 * and steering input through Hold, which repeats it before each step, and then read the
 * controller, the wheels and the root's transform. The wheels listed first are the steered front
 * pair, and those from index 2 on are the driven rear pair. Other tests call the controller's
 * input easing directly, build a truck by hand to study anti-roll bars, or load one from scene
 * data. The determinism and anti-roll tests build a separate world for each run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneFileReader.h"

using namespace platform;
using platform::testing::PhysicsTest;
using platform::testing::TestWorld;

namespace {

class VehicleTest : public PhysicsTest {
protected:
    // A vehicle standing at rest on a wide flat ground.
    Vehicle Parked() {
        Ground();
        Vehicle v = MakeVehicle(Vector3(0.0f, 1.0f, 0.0f));
        // The vehicle starts a little above its resting height, and this lets the springs stop
        // moving before a test takes its first reading.
        Seconds(2.0f);
        return v;
    }
    // Turns seconds into whole steps of 0.02 s. Adding 0.5 rounds to the nearest count, so a
    // quotient that comes out just under 15 still gives 15 steps.
    void Hold(const Vehicle& v, float seconds, float motor, float steer = 0.0f, bool handbrake = false) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            Drive(v.controller, motor, steer, handbrake);
            Steps(1);
        }
    }
    // Euler angles may be read as 350 degrees where -10 is meant. DeltaAngle brings them to a
    // signed turn from straight ahead, so left is negative.
    static float Yaw(const Vehicle& v) { return Mathf::DeltaAngle(0.0f, v.root->transform()->eulerAngles().y); }
};

// The four springs together must carry the whole weight, so the contact forces add up to mass
// times gravity and the sprung masses to the body's mass.
TEST_F(VehicleTest, SettlesOnItsSuspensionCarryingItsWeight) {
    Vehicle v = Parked();
    const float mass = v.body->mass();
    EXPECT_NEAR(v.body->velocity().magnitude(), 0.0f, 0.01f);
    float load = 0.0f, sprung = 0.0f;
    for (WheelCollider* w : v.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit)) << w->name();
        EXPECT_EQ(hit.collider()->name(), "Ground");
        load += hit.force;
        sprung += w->sprungMass();
        Vector3 hub;
        Quaternion rotation;
        w->GetWorldPose(hub, rotation);
        EXPECT_NEAR(hub.y, w->radius(), 0.01f) << "the wheel stands on the ground";
        // The collider's transform marks the mount, while the hub from GetWorldPose moves with the
        // spring. The distance between them must lie inside the travel with 1 cm to spare at both
        // ends, or the load would be carried by a stop instead of the spring.
        const float drop = w->transform()->position().y - hub.y;
        EXPECT_GT(drop, 0.01f) << "not bottomed out";
        EXPECT_LT(drop, w->suspensionDistance() - 0.01f) << "not hanging at full travel";
    }
    EXPECT_NEAR(load, mass * 9.81f, mass * 9.81f * 0.02f);
    EXPECT_NEAR(sprung, mass, 1.0f);
}

TEST_F(VehicleTest, FullGasDrivesStraightAheadAndTheWheelsRollWithTheGround) {
    Vehicle v = Parked();
    Hold(v, 6.0f, 1.0f);
    const Vector3 p = v.root->transform()->position();
    const float speed = v.controller->forwardSpeed();
    EXPECT_GT(speed, 8.0f);
    EXPECT_LT(speed, v.controller->topSpeed);
    EXPECT_GT(p.z, 25.0f);
    EXPECT_NEAR(p.x, 0.0f, 0.2f);
    EXPECT_NEAR(Yaw(v), 0.0f, 1.0f);
    // Speed over circumference gives turns a second, and 60 makes that rpm. At 10 m/s a wheel of
    // 0.4 m radius would turn at about 239 rpm. The 5% leaves room for the slip that a driving
    // wheel needs.
    const float rolling = speed / (2.0f * Mathf::PI * v.wheels[2]->radius()) * 60.0f;
    EXPECT_NEAR(v.wheels[2]->rpm(), rolling, rolling * 0.05f);
    EXPECT_NEAR(v.wheels[0]->rpm(), rolling, rolling * 0.05f) << "undriven front wheels roll too";
}

// Fifteen seconds of full gas leave ample time to pass 5 m/s if nothing held the motor back. The
// lower bound makes sure the limit does not choke the vehicle well short of it.
TEST_F(VehicleTest, TopSpeedCapsTheMotor) {
    Vehicle v = Parked();
    v.controller->topSpeed = 5.0f;
    Hold(v, 15.0f, 1.0f);
    EXPECT_GT(v.controller->forwardSpeed(), 3.5f);
    EXPECT_LT(v.controller->forwardSpeed(), 5.0f);
}

struct SteerCase {
    float steer;
    float yawSign;  // +1: clockwise seen from above (turning right)
};

// The expected sign multiplies the measured yaw and x, so one pair of lower bounds serves both
// turning directions.
class VehicleSteering : public VehicleTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(VehicleSteering, PositiveSteerTurnsRightNegativeLeft) {
    Vehicle v = Parked();
    Hold(v, 2.0f, 1.0f);
    // Two seconds straight ahead give the vehicle speed first, because steered wheels turn it only
    // while it moves. The gas is then eased to 0.6 for the turn.
    Hold(v, 3.0f, 0.6f, GetParam().steer);
    const float yaw = Yaw(v);
    EXPECT_GT(yaw * GetParam().yawSign, 20.0f);
    EXPECT_GT(v.root->transform()->position().x * GetParam().yawSign, 2.0f);
    const Vector3 e = v.root->transform()->eulerAngles();
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(0.0f, e.z)), 5.0f) << "no rolling over";
    EXPECT_NEAR(v.wheels[0]->steerAngle(), GetParam().steer * v.controller->maxSteerAngle, 1e-4f);
    EXPECT_EQ(v.wheels[2]->steerAngle(), 0.0f) << "rear wheels do not steer";
}

INSTANTIATE_TEST_SUITE_P(BothWays, VehicleSteering, ::testing::Values(SteerCase{1.0f, 1.0f}, SteerCase{-1.0f, -1.0f}));

// The same negative input has two meanings: brake while rolling forward, and drive backwards once
// nearly stopped. The first half times the braking and the second half checks the drive in
// reverse.
TEST_F(VehicleTest, ReverseInputBrakesToAStopThenDrivesBackwards) {
    Vehicle v = Parked();
    Hold(v, 4.0f, 1.0f);
    const float cruising = v.controller->forwardSpeed();
    ASSERT_GT(cruising, 6.0f);

    // Negative means not stopped yet, which also keeps the loop running. It gives up after 250
    // steps, or 5 s, and the assertion after it then reports the failure.
    float stoppedAfter = -1.0f;
    for (int i = 0; i < 250 && stoppedAfter < 0.0f; ++i) {
        Drive(v.controller, -1.0f);
        Steps(1);
        EXPECT_GT(v.controller->forwardSpeed(), -0.6f) << "still braking, not yet reversing";
        if (v.controller->forwardSpeed() < 0.5f) stoppedAfter = (i + 1) * 0.02f;
    }
    ASSERT_GT(stoppedAfter, 0.0f) << "the brakes stop the vehicle";
    EXPECT_LT(stoppedAfter, 3.0f);
    // This is the average deceleration from cruising speed. From 6 m/s, for example, the stop has
    // to take less than 2 s.
    EXPECT_GT(cruising / stoppedAfter, 3.0f) << "decelerates at more than 3 m/s2";

    const float z = v.root->transform()->position().z;
    Hold(v, 3.0f, -1.0f);
    EXPECT_LT(v.controller->forwardSpeed(), -1.0f);
    // Reverse speed is negative, so staying within the reverse limit means staying above its
    // negative.
    EXPECT_GT(v.controller->forwardSpeed(), -v.controller->reverseTopSpeed);
    EXPECT_LT(v.root->transform()->position().z, z - 1.0f);
    EXPECT_LT(v.wheels[2]->rpm(), 0.0f);
}

TEST_F(VehicleTest, ReleasedPedalsLetTheEngineBrakeBringItToRest) {
    Vehicle v = Parked();
    Hold(v, 3.0f, 1.0f);
    Hold(v, 10.0f, 0.0f);
    EXPECT_NEAR(v.controller->forwardSpeed(), 0.0f, 0.05f);
}

// The ramp is turned about its own centre and the vehicle is placed along the ramp's tilted up
// axis with the same rotation, so its wheels meet the surface together.
TEST_F(VehicleTest, HandbrakeHoldsOnASlopeWhichItRollsDownWithout) {
    const Quaternion tilt = Quaternion::Euler(-10.0f, 0.0f, 0.0f);  // uphill towards +Z
    Box("Ramp", Vector3(0.0f, -0.5f, 0.0f), Vector3(80.0f, 1.0f, 80.0f), tilt);
    Vehicle v = MakeVehicle(tilt * Vector3(0.0f, 1.0f, 0.0f), tilt);
    // The first two seconds let the suspension settle with the handbrake on. The drift is measured
    // from there, so the settling is not taken for creeping.
    Hold(v, 2.0f, 0.0f, 0.0f, true);
    const Vector3 parked = v.root->transform()->position();
    Hold(v, 5.0f, 0.0f, 0.0f, true);
    EXPECT_LT(Vector3::Distance(v.root->transform()->position(), parked), 0.02f);
    EXPECT_EQ(v.controller->handbrakeInput, 1.0f);

    // Gravity along a 10 degree slope is about 1.7 m/s2, which could move a freely rolling vehicle
    // more than 7 m in 3 s. One metre is therefore a modest demand.
    Hold(v, 3.0f, 0.0f, 0.0f, false);
    EXPECT_LT(v.root->transform()->position().z, parked.z - 1.0f) << "rolls back down";
}

// A slab 20 m across ends at z = 10. The loop drives one step at a time so that it can stop as
// soon as the root is below the surface, and the z check makes sure this happened at the edge and
// not through the slab.
TEST_F(VehicleTest, DrivingOffTheEdgeDropsBelowTheGround) {
    Ground(0.0f, 20.0f);
    Vehicle v = MakeVehicle(Vector3(0.0f, 1.0f, 0.0f));
    Seconds(1.0f);
    bool fell = false;
    for (int i = 0; i < 500 && !fell; ++i) {
        Drive(v.controller, 1.0f);
        Steps(1);
        fell = v.root->transform()->position().y <= -0.1f;
    }
    EXPECT_TRUE(fell);
    EXPECT_GT(v.root->transform()->position().z, 9.0f);
}

// Leaves a wheel with nothing to touch, so its rotation depends on motor, brake and its own
// inertia alone. Gravity is off to keep the body in place.
TEST_F(VehicleTest, AirborneWheelSpinsUpFromItsMotorAndStopsUnderItsBrake) {
    GameObject* body = Box("Cart", Vector3(0.0f, 50.0f, 0.0f), Vector3(1.0f, 1.0f, 1.0f));  // no ground at all
    body->AddComponent<Rigidbody>()->useGravity(false);
    GameObject* hub = GameObject::Create("Wheel", body->transform());
    auto* wheel = hub->AddComponent<WheelCollider>();
    wheel->motorTorque(100.0f);
    Seconds(1.0f);
    EXPECT_FALSE(wheel->isGrounded());
    // Free spin: torque over the wheel's own inertia, less a little bearing damping.
    const float inertia = 0.5f * wheel->mass() * wheel->radius() * wheel->radius();
    // One second of constant torque gives torque over inertia in radians a second, turned into rpm
    // here. A wheel of 20 kg and 0.5 m has an inertia of 2.5, so 100 units of torque would reach
    // 40 rad/s, or about 382 rpm.
    const float free = 100.0f / inertia * 60.0f / (2.0f * Mathf::PI);
    EXPECT_GT(wheel->rpm(), free * 0.9f);
    EXPECT_LT(wheel->rpm(), free);

    wheel->motorTorque(0.0f);
    wheel->brakeTorque(1000.0f);
    Seconds(1.0f);
    // Exactly zero is expected: a brake torque applied without a limit would carry the wheel past
    // rest and spin it the other way.
    EXPECT_EQ(wheel->rpm(), 0.0f) << "a brake stops the wheel without turning it back";
}

// Two fresh worlds given the same inputs must agree exactly, so the comparisons have no tolerance.
// The run mixes gas, a turn on steps 101 to 199 and reverse input from step 250, with a loose
// crate in the scene, so that several parts of the simulation take part.
TEST_F(VehicleTest, SameInputsGiveTheSamePose) {
    auto run = [] {
        TestWorld world(RegisterPhysicsTypes);
        Ground();
        Crate("Crate", Vector3(3.0f, 2.0f, 12.0f), 1.0f, 50.0f);
        Vehicle v = MakeVehicle(Vector3(0.0f, 1.0f, 0.0f));
        for (int i = 0; i < 400; ++i) {
            Drive(v.controller, i < 250 ? 1.0f : -1.0f, i > 100 && i < 200 ? 0.7f : 0.0f);
            world.StepFrames(1, 0.02f);
        }
        // Hands back the pose by value, because the world and its objects go away when the lambda
        // returns.
        return std::pair(v.root->transform()->position(), v.root->transform()->rotation());
    };
    const auto a = run();
    const auto b = run();
    EXPECT_EQ(a.first.x, b.first.x);
    EXPECT_EQ(a.first.y, b.first.y);
    EXPECT_EQ(a.first.z, b.first.z);
    EXPECT_EQ(a.second.x, b.second.x);
    EXPECT_EQ(a.second.y, b.second.y);
    EXPECT_EQ(a.second.z, b.second.z);
    EXPECT_EQ(a.second.w, b.second.w);
}

// The controller's own input step, one frame of 1/60 s from the state given.
struct EaseCase {
    const char* name;
    float targetVertical, gas, brake, targetSteer, steer;
    bool changingGear;
    float wantGas, wantBrake, wantSteer;
};

class VehicleInputEasing : public PhysicsTest, public ::testing::WithParamInterface<EaseCase> {};

// Calls EaseInputs itself instead of stepping the world, so exactly one easing is applied to the
// state set here. The handbrake target is the same in all cases because it is taken over without
// easing.
TEST_P(VehicleInputEasing, EasesTowardTheTargets) {
    const EaseCase& c = GetParam();
    GameObject* go = GameObject::Create("Car");
    auto* vc = go->AddComponent<VehicleController>();
    vc->targetVerticalInput = c.targetVertical;
    vc->gasInput = c.gas;
    vc->brakeInput = c.brake;
    vc->targetSteerInput = c.targetSteer;
    vc->steerInput = c.steer;
    vc->changingGear = c.changingGear;
    vc->targetHandbrakeInput = 1.0f;
    const float dt = 1.0f / 60.0f;
    vc->EaseInputs(dt);
    EXPECT_NEAR(vc->gasInput, c.wantGas, 1e-5f);
    EXPECT_NEAR(vc->brakeInput, c.wantBrake, 1e-5f);
    EXPECT_NEAR(vc->steerInput, c.wantSteer, 1e-5f);
    EXPECT_EQ(vc->handbrakeInput, 1.0f) << "the handbrake follows its target at once";
}

// The factor is rate times frame time, and the new value is current + (target - current) * factor.
// In one frame of 1/60 s the pedals cover five sixths of the gap and the steering one third.
constexpr float kGas = 50.0f / 60.0f;    // interpolation factor of the pedals in one frame
constexpr float kSteer = 20.0f / 60.0f;  // of the steering

// A negative vertical target eases the gas to 0 and the brake to 1, so gas 0.5 falls to 0.083. A
// gear change also takes the gas target to 0. A steering target of 0.005 counts as 0, so 0.3 eases
// to 0.2. With the steering at 0.5 and a target of -1 it first snaps to the centre and then eases
// to -0.333, where plain easing would give 0. From 0.05 there is no snap, and the result is -0.3.
INSTANTIATE_TEST_SUITE_P(
    Contract, VehicleInputEasing,
    ::testing::Values(
        EaseCase{"GasRises", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, false, kGas, 0.0f, 0.0f},
        EaseCase{"ReverseBecomesBrake", -1.0f, 0.5f, 0.0f, 0.0f, 0.0f, false, 0.5f * (1.0f - kGas), kGas, 0.0f},
        EaseCase{"GearChangeLiftsTheGas", 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, true, 1.0f - kGas, 0.0f, 0.0f},
        EaseCase{"SteerEases", 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, false, 0.0f, 0.0f, kSteer},
        EaseCase{"TinyTargetCountsAsCentre", 0.0f, 0.0f, 0.0f, 0.005f, 0.3f, false, 0.0f, 0.0f, 0.3f * (1.0f - kSteer)},
        EaseCase{"OppositeTargetRecentresFirst", 0.0f, 0.0f, 0.0f, -1.0f, 0.5f, false, 0.0f, 0.0f, -kSteer},
        EaseCase{"OppositeTargetNearCentreEases", 0.0f, 0.0f, 0.0f, -1.0f, 0.05f, false, 0.0f, 0.0f,
                 0.05f + (-1.0f - 0.05f) * kSteer}),
    [](const auto& info) { return std::string(info.param.name); });

// A normal frame lifts the gas to about 0.83. With aiControlled set the frame must leave the
// inputs alone, so the gas stays at the 0 written here although its target is still 1.
TEST_F(VehicleTest, FrameInputStepOnlyWhileTheDriverHasControl) {
    GameObject* go = GameObject::Create("Car");
    auto* vc = go->AddComponent<VehicleController>();
    vc->targetVerticalInput = 1.0f;
    t.Step(1.0f / 60.0f);
    EXPECT_GT(vc->gasInput, 0.5f);
    vc->gasInput = 0.0f;
    vc->aiControlled = true;
    t.Step(1.0f / 60.0f);
    EXPECT_EQ(vc->gasInput, 0.0f);
}

// A truck parked anywhere on a level's ground slab, up to 4 km across: every wheel feels the
// ground every step, and the truck stands still.
class VehicleOnSlabs : public VehicleTest, public ::testing::WithParamInterface<float> {};

// Places the truck off centre in proportion to the slab, so at 4000 m it stands at x = 1240 and z
// = -1080, where floats are about 0.0001 m apart. Contacts that lose accuracy on very large boxes
// would show up as lifted wheels or a hopping body.
TEST_P(VehicleOnSlabs, ParkedTruckKeepsEveryWheelOnTheGround) {
    const float extent = GetParam();
    Ground(0.0f, extent);
    const Vector3 at(extent * 0.31f, 1.0f, -extent * 0.27f);
    Vehicle v = MakeVehicle(at);
    Seconds(2.0f);
    int airborne = 0;
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 500; ++i) {
        // A hold of 0.02 s is exactly one step, so the wheels and the height are sampled after
        // each of the 500 steps and a single missed contact is counted.
        Hold(v, 0.02f, 0.0f, 0.0f, true);
        for (WheelCollider* w : v.wheels) airborne += w->isGrounded() ? 0 : 1;
        low = std::min(low, v.root->transform()->position().y);
        high = std::max(high, v.root->transform()->position().y);
    }
    EXPECT_EQ(airborne, 0) << "wheel-steps off the ground";
    EXPECT_LT(high - low, 0.005f) << "the body hops";
    // The reference point takes the truck's current height, so this measures sideways creep alone.
    // The height has its own check above.
    EXPECT_LT(Vector3::Distance(v.root->transform()->position(), Vector3(at.x, v.root->transform()->position().y, at.z)), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Slabs, VehicleOnSlabs, ::testing::Values(100.0f, 1000.0f, 2000.0f, 4000.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "m"; });

// A locked wheel slides, so the grip must come from the curve's sliding value and not its peak.
// The expected deceleration is then 0.3 * 9.81, about 2.9 m/s2, whatever the brake torque.
TEST_F(VehicleTest, BrakeStrongerThanTheGripLocksTheWheelsWhichSlideOnTheCurvesSlidingGrip) {
    Vehicle v = Parked();
    v.controller->maxBrakeTorque = 100000.0f;
    for (WheelCollider* w : v.wheels) {
        // This is a local copy, so the changed curve has to be handed back to the wheel to take
        // effect.
        WheelFrictionCurve f = w->forwardFriction();
        f.asymptoteValue = 0.3f;  // sliding grip, well below the holding grip of 1
        w->forwardFriction(f);
    }
    Hold(v, 6.0f, 1.0f);
    const float cruising = v.controller->forwardSpeed();
    ASSERT_GT(cruising, 8.0f);
    // Gives the brake input and the wheels 0.2 s to go from rolling to locked, so that the
    // measured half second is pure sliding.
    Hold(v, 0.2f, -1.0f);
    const float before = v.controller->forwardSpeed();
    Hold(v, 0.5f, -1.0f);
    const float after = v.controller->forwardSpeed();
    ASSERT_GT(after, 2.0f) << "still sliding";
    for (WheelCollider* w : v.wheels) {
        EXPECT_EQ(w->rpm(), 0.0f) << w->name() << ": a locked wheel does not turn";
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        // A wheel that stands still while the vehicle moves forward has its contact patch sliding
        // at full road speed, which reads as a slip of -1.
        EXPECT_NEAR(hit.forwardSlip, -1.0f, 1e-3f) << w->name();
    }
    EXPECT_NEAR((before - after) / 0.5f, 0.3f * 9.81f, 0.5f) << "decelerates at the sliding grip";
}

// The handbrake must act on the rear axle alone. The raised torque makes sure it beats the tyres'
// grip, and the front wheels must keep the speed that matches the ground.
TEST_F(VehicleTest, HandbrakeLocksTheRearWheelsWhileTheFrontOnesRoll) {
    Vehicle v = Parked();
    v.controller->handbrakeTorque = 40000.0f;
    Hold(v, 6.0f, 1.0f);
    Hold(v, 0.3f, 0.0f, 0.0f, true);
    const float speed = v.controller->forwardSpeed();
    ASSERT_GT(speed, 5.0f);
    const float rolling = speed / (2.0f * Mathf::PI * v.wheels[0]->radius()) * 60.0f;
    EXPECT_NEAR(v.wheels[0]->rpm(), rolling, rolling * 0.05f);
    EXPECT_NEAR(v.wheels[1]->rpm(), rolling, rolling * 0.05f);
    EXPECT_EQ(v.wheels[2]->rpm(), 0.0f);
    EXPECT_EQ(v.wheels[3]->rpm(), 0.0f);
}

// The motor torque is raised far enough to overcome the tyres, so the driven wheels run past the
// slip at which the curve reaches its sliding part, while the front wheels simply follow the
// ground.
TEST_F(VehicleTest, MotorStrongerThanTheGripSpinsTheDrivenWheels) {
    Vehicle v = Parked();
    v.controller->maxMotorTorque = 30000.0f;
    Hold(v, 0.5f, 1.0f);
    const float speed = v.controller->forwardSpeed();
    const float rolling = speed / (2.0f * Mathf::PI * v.wheels[2]->radius()) * 60.0f;
    EXPECT_GT(v.wheels[2]->rpm(), rolling * 1.5f) << "spins faster than it rolls";
    WheelHit hit;
    ASSERT_TRUE(v.wheels[2]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, v.wheels[2]->forwardFriction().asymptoteSlip);
    // The vehicle has been moving for just half a second, so 5% of a low rpm is a very narrow
    // band. The added 1 rpm keeps the tolerance usable near standstill.
    EXPECT_NEAR(v.wheels[0]->rpm(), rolling, rolling * 0.05f + 1.0f) << "the undriven front wheels roll";
}

// Six wheels, the rear four listed left, left, right, right. On level ground the bars have
// nothing to even out; standing across a side slope, every axle's bar evens out its left and
// right springs.
TEST_F(VehicleTest, AntiRollBarsJoinTheLeftAndRightWheelOfEveryAxle) {
    struct Stance {
        std::array<float, 6> drops;  // how far each wheel hangs below its mount
        std::array<float, 3> sides;  // left drop minus right drop, front axle to back
    };
    // Builds a truck in a world of its own, lets it stand for 200 frames, or 4 s, and returns how
    // far its wheels hang. Separate worlds keep one stance from affecting the next.
    auto stand = [](float stiffness, float slope) {
        TestWorld world(RegisterPhysicsTypes);
        const Quaternion tilt = Quaternion::Euler(0.0f, 0.0f, slope);
        Box("Ramp", Vector3(0.0f, -0.5f, 0.0f), Vector3(80.0f, 1.0f, 80.0f), tilt);
        GameObject* root = GameObject::Create("Truck");
        root->transform()->SetPositionAndRotation(tilt * Vector3(0.0f, 1.0f, 0.0f), tilt);
        root->AddComponent<BoxCollider>()->size(Vector3(2.0f, 1.0f, 4.5f));
        root->AddComponent<Rigidbody>();
        // The list order differs from the axle order on purpose. The pairs are 0 and 1, 2 and 4, 3
        // and 5, so joining neighbours in the list would tie wheels 2 and 3, which are both on the
        // left.
        const Vector3 at[6] = {{-1, -0.3f, 1.5f}, {1, -0.3f, 1.5f}, {-1, -0.3f, -0.6f}, {-1, -0.3f, -1.8f}, {1, -0.3f, -0.6f}, {1, -0.3f, -1.8f}};
        WheelCollider* wheels[6];
        for (int i = 0; i < 6; ++i) {
            GameObject* w = GameObject::Create("Wheel", root->transform());
            w->transform()->localPosition(at[i]);
            wheels[i] = w->AddComponent<WheelCollider>();
        }
        auto* controller = root->AddComponent<VehicleController>();
        controller->antiRollStiffness = stiffness;
        // Keeps the truck from rolling away while it settles.
        controller->targetHandbrakeInput = 1.0f;
        world.StepFrames(200, 0.02f);
        auto drop = [](const WheelCollider* w) {
            Vector3 hub;
            Quaternion unused;
            w->GetWorldPose(hub, unused);
            // Measured as a distance from the wheel's mount to its hub, not as a height
            // difference, because on the slope the suspension does not move straight down.
            return Vector3::Distance(w->transform()->TransformPoint(w->center()), hub);
        };
        Stance out;
        for (int i = 0; i < 6; ++i) out.drops[static_cast<std::size_t>(i)] = drop(wheels[i]);
        out.sides = {out.drops[0] - out.drops[1], out.drops[2] - out.drops[4], out.drops[3] - out.drops[5]};
        return out;
    };
    // The axles do not lie evenly about the middle of the truck, so wheels on one side may hang
    // differently even on level ground. A bar joining two of them would even that out and change
    // the drops, while a bar across an axle has nothing to do here.
    const Stance level = stand(0.0f, 0.0f);
    const Stance levelBarred = stand(40000.0f, 0.0f);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(level.drops[i], levelBarred.drops[i], 1e-4f) << "wheel " << i << ": no bar joins wheels along the vehicle";

    // The 12 degree slope shifts weight to the lower side. The first check makes sure this
    // difference is large enough to measure, and the second that the bars at least halve it on
    // each of the three axles.
    const Stance free = stand(0.0f, 12.0f);
    const Stance barred = stand(40000.0f, 12.0f);
    for (int axle = 0; axle < 3; ++axle) {
        EXPECT_GT(std::fabs(free.sides[axle]), 0.002f) << "axle " << axle << ": the slope loads the low side";
        EXPECT_LT(std::fabs(barred.sides[axle]), 0.5f * std::fabs(free.sides[axle])) << "axle " << axle;
    }
}

// One wheel has some values in its data and the other has none. Values given in the data must
// survive, and the gaps must be filled from the controller, down to single fields inside a spring
// or friction curve.
TEST_F(VehicleTest, ValuesAWheelsDataSetsWinOverTheControllersDefaults) {
    Scene holding("holding", -1);
    std::vector<GameObject*> roots;
    ASSERT_TRUE(SceneFileReader::Build("truck.json", R"({ "objects": [
        { "id": 1, "name": "Truck", "components": [
            { "type": "BoxCollider", "fields": { "size": [2, 1, 4] } },
            { "type": "Rigidbody" },
            { "type": "VehicleController", "fields": { "wheelRadius": 0.45 } } ] },
        { "id": 2, "name": "Set", "parent": 1, "components": [ { "type": "WheelCollider", "fields": {
            "radius": 0.4, "mass": 35, "suspensionSpring": { "spring": 50000 }, "forwardFriction": { "stiffness": 1.5 } } } ] },
        { "id": 3, "name": "Unset", "parent": 1, "components": [ { "type": "WheelCollider" } ] } ] })",
                                       &holding, &roots));
    // The assertions read the instantiated copy and not the objects that were loaded, so the
    // difference between values given in the data and values left alone has to survive the
    // copying. The truck is the first root because the two wheels name it as their parent.
    GameObject* truck = Instantiate(roots.at(0));
    ASSERT_NE(truck, nullptr);
    const auto* set = truck->transform()->Find("Set")->gameObject()->GetComponent<WheelCollider>();
    const auto* unset = truck->transform()->Find("Unset")->gameObject()->GetComponent<WheelCollider>();
    const VehicleController* c = truck->GetComponent<VehicleController>();
    EXPECT_EQ(set->radius(), 0.4f);
    EXPECT_EQ(set->mass(), 35.0f);
    EXPECT_EQ(set->suspensionSpring().spring, 50000.0f);
    EXPECT_EQ(set->suspensionSpring().damper, c->suspensionDamper) << "what the data left alone comes from the controller";
    EXPECT_EQ(set->forwardFriction().stiffness, 1.5f);
    // The data gave this wheel a forward curve alone, so its sideways grip must still be the
    // controller's.
    EXPECT_EQ(set->sidewaysFriction().stiffness, c->sidewaysGrip);
    EXPECT_EQ(unset->radius(), 0.45f);
    EXPECT_EQ(unset->mass(), c->wheelMass);
    EXPECT_EQ(unset->suspensionSpring().spring, c->suspensionSpring);
    EXPECT_EQ(unset->forwardFriction().stiffness, c->forwardGrip);
}

}  // namespace
