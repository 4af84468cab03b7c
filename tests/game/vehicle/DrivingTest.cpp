// The authored trucks driven on flat and tilted ground, the way a player drives them: the ranges
// below are what "drives believably" means for a parking game's trucks.

#include <algorithm>
#include <string>

#include "game/GameFixture.h"
#include "game/vehicle/AdditionVehicleBrake.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/wheelbang.h"
#include "platform/base/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"

using namespace platform;
using game_testing::GameTest;
using game_testing::Ground;
using game_testing::Truck;

namespace {

// Both ends are inclusive: most checks below use EXPECT_GE on min and EXPECT_LE on max, so a
// figure that lands exactly on a bound still passes.
struct Range {
    float min, max;
};

// One row describes one truck. The name picks the truck to spawn and also becomes the test's
// suffix, so it must be unique and hold only characters that are valid in a test name.
struct TruckFigures {
    const char* name;
    float cap;              // m/s, the speed limiter's cap for its tag
    Range timeTo5;          // s from rest to 5 m/s at full gas
    Range circle;           // m, diameter of the full-lock circle at full gas
    Range handbrakeStop;    // m from the cap with the handbrake
    Range pedalStop;        // m from the cap with the reverse pedal held
    Range reverseSpeed;     // m/s backwards with the reverse pedal held
};

// The caps of 7 and 9 also stand in VehicleAddOnsTest.cpp as the limiter's caps for these tags, so
// a change to a cap has to be made in both places.
const TruckFigures kTrucks[] = {
    {"Car", 7.0f, {1.5f, 3.5f}, {10.0f, 14.0f}, {3.0f, 5.5f}, {1.5f, 4.0f}, {2.5f, 4.0f}},
    {"Car02", 9.0f, {1.5f, 3.5f}, {13.0f, 18.5f}, {5.0f, 8.5f}, {2.5f, 6.0f}, {3.0f, 4.5f}},
};

std::string TruckName(const ::testing::TestParamInfo<TruckFigures>& info) { return info.param.name; }

class Driving : public GameTest, public ::testing::WithParamInterface<TruckFigures> {
protected:
    // This work is in SetUp because ASSERT_NE can only return from a void function. A fatal
    // failure here also makes GoogleTest skip the test body, so no test runs with a null truck.
    void SetUp() override {
        // The ground must exist before the two seconds run, or the truck would have nothing to
        // land on.
        Ground();
        truck = Truck(GetParam().name, Vector3(0, 1.5f, 0));
        ASSERT_NE(truck, nullptr);
        car = truck->GetComponent<Car>();
        body = truck->GetComponent<Rigidbody>();
        controller = truck->GetComponent<VehicleController>();
        Seconds(2);  // settles on its wheels
    }
    // A magnitude has no sign and includes vertical motion, so tests that care about direction ask
    // the controller's forwardSpeed() as well.
    float Speed() const { return body->velocity().magnitude(); }
    Vector3 Position() const { return truck->transform()->position(); }
    // The gas is still at full when this returns, so a caller must set the next motor input
    // itself. Eight seconds is more than twice the longest time allowed to reach 5 m/s.
    void RunToCap() {
        car->UpdateMotoInput(1);
        Seconds(8);
    }
    // Frames until the truck stands still (or `limit` seconds); answers the distance covered.
    float DistanceToStop(float limit = 10.0f) {
        const Vector3 from = Position();
        // The loop ends either because the truck has stopped or because about 500 frames have
        // passed, and the result doesn't say which. A truck that is already slower than 0.05 m/s
        // gives a distance of 0.
        for (int i = 0; i < static_cast<int>(limit / 0.02f) && Speed() > 0.05f; ++i) Steps(1);
        // This is the straight line between the two ends, not the length of the path driven.
        return (Position() - from).magnitude();
    }

    GameObject* truck = nullptr;
    Car* car = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* controller = nullptr;
};

TEST_P(Driving, AcceleratesFromRestUpToItsSpeedCap) {
    const TruckFigures& figures = GetParam();
    car->UpdateMotoInput(1);
    // The -1 means 5 m/s has not been seen yet. If it never is, the -1 stays and fails the lower
    // bound below.
    float timeTo5 = -1.0f, fastest = 0.0f;
    // Counting from 1 makes i * 0.02 the time at the end of the step just run: 5 m/s first seen at
    // i = 100 is 2.0 s. The 500 steps last 10 s.
    for (int i = 1; i <= 500; ++i) {
        Steps(1);
        if (timeTo5 < 0.0f && Speed() >= 5.0f) timeTo5 = i * 0.02f;
        // The peak is kept because the speed check after the loop only sees the last frame and
        // would miss an earlier overshoot.
        fastest = std::max(fastest, Speed());
    }
    EXPECT_GE(timeTo5, figures.timeTo5.min);
    EXPECT_LE(timeTo5, figures.timeTo5.max);
    EXPECT_NEAR(Speed(), figures.cap, 0.15f) << "reaches its cap and stays there";
    EXPECT_LE(fastest, figures.cap + 0.15f) << "never runs away past the cap";
    EXPECT_GT(controller->forwardSpeed(), 0.0f);
}

TEST_P(Driving, FullLockDrivesATightCircleEitherWay) {
    const TruckFigures& figures = GetParam();
    // Both directions use the same truck without a reset, so the left circle starts at speed out
    // of the right one. The four seconds let the truck settle into its new turn before anything is
    // measured.
    for (float steer : {1.0f, -1.0f}) {
        car->UpdateMotoInput(1);
        car->UpdateSteerInput(steer);
        Seconds(4);
        Vector3 lo = Position(), hi = Position();
        const float yawBefore = truck->transform()->eulerAngles().y;
        // Five frames keep the turn far below 180 degrees, beyond which DeltaAngle would report
        // the opposite direction.
        Steps(5);
        const float turned = Mathf::DeltaAngle(yawBefore, truck->transform()->eulerAngles().y);
        // Multiplying by steer lets one check serve both ways: a left turn has negative yaw and
        // steer -1, which again gives a positive product.
        EXPECT_GT(turned * steer, 0.0f) << "steer " << steer << ": positive steer turns right";
        // The box only shows the diameter after a full lap. At 7 m/s a circle 14 m across is about
        // 44 m round and takes 6.3 s, well inside these 12 s.
        for (int i = 0; i < 600; ++i) {
            Steps(1);
            lo = Vector3::Min(lo, Position());
            hi = Vector3::Max(hi, Position());
        }
        const float diameter = std::max(hi.x - lo.x, hi.z - lo.z);
        EXPECT_GE(diameter, figures.circle.min) << "steer " << steer;
        EXPECT_LE(diameter, figures.circle.max) << "steer " << steer;
        // DeltaAngle turns an angle such as 359 into -1, so a slight lean to either side reads as
        // a small number.
        EXPECT_LT(std::fabs(Mathf::DeltaAngle(0.0f, truck->transform()->eulerAngles().z)), 5.0f) << "it does not lean over";
    }
}

TEST_P(Driving, HandbrakeStopsItFromItsCap) {
    const TruckFigures& figures = GetParam();
    RunToCap();
    car->UpdateMotoInput(0);
    car->UpdateHandBrakeFlag(true);
    const float distance = DistanceToStop();
    EXPECT_GE(distance, figures.handbrakeStop.min);
    EXPECT_LE(distance, figures.handbrakeStop.max);
    // DistanceToStop also returns when its time runs out, so the distance alone would not prove
    // that the truck stopped.
    EXPECT_LT(Speed(), 0.05f);
}

TEST_P(Driving, TheExtraBrakeShortensTheStop) {
    RunToCap();
    // The flag changes only after the run-up, so the truck brakes from the same state as in the
    // handbrake test and the longer stop comes from the flag alone.
    truck->GetComponent<AdditionVehicleBrake>()->allowAdditionBrake = false;
    car->UpdateMotoInput(0);
    car->UpdateHandBrakeFlag(true);
    const float without = DistanceToStop();
    EXPECT_GT(without, GetParam().handbrakeStop.max) << "the wheels' own brakes alone take longer";
}

TEST_P(Driving, ReversePedalBrakesFirstThenDrivesBackwards) {
    const TruckFigures& figures = GetParam();
    RunToCap();
    car->UpdateMotoInput(-1);
    const float distance = DistanceToStop();
    EXPECT_GE(distance, figures.pedalStop.min);
    EXPECT_LE(distance, figures.pedalStop.max);
    // The pedal is still held from before the stop, so these seconds are spent driving backwards.
    Seconds(5);
    EXPECT_LT(controller->forwardSpeed(), 0.0f) << "rolling backwards";
    EXPECT_GE(Speed(), figures.reverseSpeed.min);
    EXPECT_LE(Speed(), figures.reverseSpeed.max);
}

TEST_P(Driving, StandsStillAtRestWithoutJitter) {
    const Vector3 from = Position();
    const Quaternion facing = truck->transform()->rotation();
    auto* wheelMesh = truck->GetComponentInChildren<wheelbang>();
    ASSERT_NE(wheelMesh, nullptr);
    // The wheel's roll is compared with this reading rather than with zero, since it may already
    // have turned while the truck settled.
    const float rolled = wheelMesh->rolled();
    Seconds(3);
    EXPECT_LT((Position() - from).magnitude(), 0.001f);
    EXPECT_LT(Quaternion::Angle(facing, truck->transform()->rotation()), 0.05f);
    EXPECT_LT(Speed(), 0.01f);
    EXPECT_NEAR(wheelMesh->rolled(), rolled, 0.5f) << "the wheels do not creep round";
}

INSTANTIATE_TEST_SUITE_P(Trucks, Driving, ::testing::ValuesIn(kTrucks), TruckName);

// This does not build on Driving, whose SetUp would lay flat ground and settle a truck on it
// first.
class OnASlope : public GameTest, public ::testing::WithParamInterface<TruckFigures> {};

// A 10 degree ramp: the handbrake holds the truck; released, it rolls away.
TEST_P(OnASlope, HandbrakeHoldsItWhereItStands) {
    Ground(Vector3::zero(), 10.0f);
    GameObject* truck = Truck(GetParam().name, Vector3(0, 2.0f, 0));
    ASSERT_NE(truck, nullptr);
    auto* car = truck->GetComponent<Car>();
    // The handbrake goes on before the first frame, so the truck lands with it set and cannot
    // start rolling while it settles.
    car->UpdateHandBrakeFlag(true);
    Seconds(3);
    const Vector3 held = truck->transform()->position();
    Seconds(5);
    EXPECT_LT((truck->transform()->position() - held).magnitude(), 0.02f);
    car->UpdateHandBrakeFlag(false);
    Seconds(3);
    // This guards the check above: on a ramp too gentle to roll on, the truck would stay put even
    // with a handbrake that did nothing.
    EXPECT_GT((truck->transform()->position() - held).magnitude(), 0.5f) << "the ramp is steep enough to roll on";
}

INSTANTIATE_TEST_SUITE_P(Trucks, OnASlope, ::testing::ValuesIn(kTrucks), TruckName);

}  // namespace
