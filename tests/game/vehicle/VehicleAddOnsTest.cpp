// The physics add-ons on vehicles that float free of the ground (no gravity, no wheels), so the
// add-on is the only thing that changes their motion.

#include <string>

#include "game/GameFixture.h"
#include "game/flow/GameData.h"
#include "game/vehicle/AddDownForce.h"
#include "game/vehicle/AdditionVehicleBrake.h"
#include "game/vehicle/AdditionVehicleSteerAngle.h"
#include "game/vehicle/SetCenterOfMass.h"
#include "game/vehicle/SimpleVelocityLimiter.h"
#include "game/vehicle/physicStop.h"
#include "platform/base/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "support/MathAssertions.h"

using namespace platform;
using game_testing::GameTest;

namespace {

// A body of 1000 kg drifting with `velocity`, with a controller whose inputs stay as written.
struct Drifter {
    // These are plain pointers, so copying a Drifter copies no object, and all three go stale once
    // the vehicle is destroyed.
    GameObject* go = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* controller = nullptr;
};

Drifter Drifting(const Vector3& velocity, const std::string& tag = "Untagged", float drag = 0.0f) {
    Drifter d;
    d.go = GameObject::Create("Vehicle");
    // The tag is set before any limiter can be added, because the limiter takes its cap from the
    // tag.
    d.go->tag(tag);
    d.go->AddComponent<BoxCollider>()->size(Vector3(2, 1, 4));
    d.body = d.go->AddComponent<Rigidbody>();
    d.body->useGravity(false);
    d.body->mass(1000);
    // With no drag, angular drag or gravity by default, any change in speed that a test sees comes
    // from the add-on under test.
    d.body->drag(drag);
    d.body->angularDrag(0);
    d.controller = d.go->AddComponent<VehicleController>();
    d.controller->vehicleMass = 0;
    d.controller->canControl = false;
    d.body->velocity(velocity);
    return d;
}

class AddOns : public GameTest {
protected:
    void Frame() { Steps(1); }
};

// The first fields are what the driver does, while the two flags and `after` are what must be seen
// one frame later.
struct BrakeCase {
    const char* name;
    Vector3 velocity;
    float gas, brake, handbrake;
    bool allowed;
    bool handFlag, reverseFlag;
    Vector3 after;
};

class ExtraBrake : public AddOns, public ::testing::WithParamInterface<BrakeCase> {};

// Every frame of 0.02 s takes 0.2 m/s off the speed (10 m/s per second), keeping the direction.
TEST_P(ExtraBrake, SlowsTheVehicleWhileTheDriverBrakesOrPushesAgainstIt) {
    const BrakeCase& c = GetParam();
    Drifter d = Drifting(c.velocity);
    d.controller->gasInput = c.gas;
    d.controller->brakeInput = c.brake;
    // The handbrake input and its target are given the same value, so the two agree when the frame
    // runs.
    d.controller->handbrakeInput = d.controller->targetHandbrakeInput = c.handbrake;
    auto* brake = d.go->AddComponent<AdditionVehicleBrake>();
    brake->Reset();  // takes the controller, as when added in the editor
    brake->allowAdditionBrake = c.allowed;
    // Exactly one frame runs, because the expected velocities hold the loss of a single step.
    Frame();
    EXPECT_EQ(brake->inAdditionHandBraking, c.handFlag);
    EXPECT_EQ(brake->inAdditionReverseBrake, c.reverseFlag);
    EXPECT_TRUE(testsupport::Near(d.body->velocity(), c.after, 1e-3f));
}

// A speed of 5 falls to 4.8, a factor of 0.96, so (3, 0, 4) becomes (2.88, 0, 3.84). The loss is
// not clamped at zero: 0.15 - 0.2 leaves -0.05. At 0.08 the brake stays off altogether, which
// keeps a nearly stopped vehicle from being pushed back and forth.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ExtraBrake,
    ::testing::Values(BrakeCase{"HandbrakeAtSpeed", {0, 0, 5}, 0, 0, 1, true, true, false, {0, 0, 4.8f}},
                      BrakeCase{"KeepsTheDirectionOfTravel", {3, 0, 4}, 0, 0, 1, true, true, false, {2.88f, 0, 3.84f}},
                      BrakeCase{"HandbrakeNearlyStopped", {0, 0, 0.08f}, 0, 0, 1, true, false, false, {0, 0, 0.08f}},
                      BrakeCase{"OvershootsForOneFrame", {0, 0, 0.15f}, 0, 0, 1, true, true, false, {0, 0, -0.05f}},
                      BrakeCase{"ReversePedalAgainstTravel", {0, 0, 5}, 0, 1, 0, true, false, true, {0, 0, 4.8f}},
                      BrakeCase{"GasAgainstBackwardTravel", {0, 0, -5}, 1, 0, 0, true, false, true, {0, 0, -4.8f}},
                      BrakeCase{"GasWithTheTravel", {0, 0, 5}, 1, 0, 0, true, false, false, {0, 0, 5}},
                      BrakeCase{"SwitchedOff", {0, 0, 5}, 0, 0, 1, false, false, false, {0, 0, 5}}),
    [](const ::testing::TestParamInfo<BrakeCase>& info) { return std::string(info.param.name); });

// The rate is signed: positive turns right for positive steer when driving forwards, and the sign
// flips in reverse.
struct YawCase {
    const char* name;
    float kmh;  // along the vehicle's heading; negative backwards
    float steer;
    float rate;  // degrees per second
};

class YawAid : public AddOns, public ::testing::WithParamInterface<YawCase> {};

TEST_P(YawAid, TurnsTheVehicleAndItsMotionMoreAtSpeed) {
    const YawCase& c = GetParam();
    // Dividing by 3.6 turns km/h into m/s, so 80 km/h is about 22.2 m/s.
    Drifter d = Drifting(Vector3(0, 0, c.kmh / 3.6f));
    d.controller->steerInput = c.steer;
    auto* aid = d.go->AddComponent<AdditionVehicleSteerAngle>();
    aid->Reset();
    Frame();
    EXPECT_NEAR(aid->inAdditionSteerAngleValue, c.rate, 1e-3f);
    // A turn to the left comes back from eulerAngles as, for example, 359.1, which DeltaAngle
    // reads as -0.9.
    const float yaw = Mathf::DeltaAngle(0.0f, d.go->transform()->eulerAngles().y);
    // A single 0.02 s frame at 22.5 degrees a second turns the body by 0.45 degrees.
    EXPECT_NEAR(yaw, c.rate * 0.02f, 1e-3f);
    // Seen in the vehicle's own axes the motion must still point straight ahead. If only the body
    // turned, 150 km/h and 0.45 degrees would leave about 0.33 m/s sideways.
    const Vector3 local = d.go->transform()->InverseTransformDirection(d.body->velocity());
    EXPECT_NEAR(local.z, c.kmh / 3.6f, 1e-3f) << "the motion turned with the body";
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
}

// Half steer at 150 km/h gives 22.5 and full steer in reverse gives -45, so the full rate is 45
// degrees a second. At 80 km/h full steer reaches half of that, and at 30 none.
INSTANTIATE_TEST_SUITE_P(Speeds, YawAid,
                         ::testing::Values(YawCase{"BelowTheRange", 30, 1, 0}, YawCase{"MidRange", 80, 1, 22.5f},
                                           YawCase{"PastTheRange", 150, 0.5f, 22.5f}, YawCase{"ReversingFlipsIt", -150, 1, -45},
                                           YawCase{"NoSteer", 150, 0, 0}),
                         [](const ::testing::TestParamInfo<YawCase>& info) { return std::string(info.param.name); });

TEST_F(AddOns, CentreOfMassFollowsItsMarker) {
    Drifter d = Drifting(Vector3::zero());
    // The marker is in place before the component is added, so it is there when the component
    // first runs.
    GameObject* marker = GameObject::Create("COM", d.go->transform());
    marker->transform()->localPosition(Vector3(0, -0.4f, 0.5f));
    d.go->AddComponent<SetCenterOfMass>();
    Frame();
    EXPECT_TRUE(testsupport::Near(d.body->centerOfMass(), Vector3(0, -0.4f, 0.5f), 1e-4f));
    // Moving the marker a second time shows that its position is read again while playing and not
    // just once at the start.
    marker->transform()->localPosition(Vector3(0, -0.2f, 0));
    Frame();
    EXPECT_TRUE(testsupport::Near(d.body->centerOfMass(), Vector3(0, -0.2f, 0), 1e-4f));
}

TEST_F(AddOns, DownForcePressesAlongTheVehiclesOwnDown) {
    // The tilted case tells the vehicle's down from the world's: rolled by 30 degrees, the
    // expected velocity is (1.25, -2.17, 0) and not (0, -2.5, 0).
    for (const Quaternion& facing : {Quaternion::identity(), Quaternion::Euler(0, 0, 30)}) {
        Drifter d = Drifting(Vector3::zero());
        // The lighter body makes the effect easy to measure: 250 N gives 2.5 m/s per second here
        // but only 0.25 on the usual 1000 kg.
        d.body->mass(100);
        d.go->transform()->rotation(facing);
        d.go->AddComponent<AddDownForce>();
        // One of the 50 frames passes without the force, which costs 2.5 * 0.02 = 0.05 m/s and is
        // why the tolerance below is 0.06.
        Seconds(1);
        // 250 N on 100 kg for a second (less the first frame's step, which comes before its force).
        EXPECT_TRUE(testsupport::Near(d.body->velocity(), -(facing * Vector3::up()) * 2.5f, 0.06f));
        // Both vehicles are created in the same place, so the first is removed before the next one
        // appears.
        Object::DestroyImmediate(d.go);
    }
}

// A limiter made the way data makes it: fields first, then the object wakes.
SimpleVelocityLimiter* Limiter(Drifter& d, float start, float max, float maxDrag) {
    // If the object were active here, the limiter would wake as soon as it is added, with its
    // default fields instead of the ones written below.
    d.go->SetActive(false);
    auto* l = d.go->AddComponent<SimpleVelocityLimiter>();
    l->dragStartVelocity = start;
    l->dragMaxVelocity = max;
    l->maxDrag = maxDrag;
    d.go->SetActive(true);
    return l;
}

struct CapCase {
    const char* tag;
    float cap;
};

class SpeedCap : public AddOns, public ::testing::WithParamInterface<CapCase> {};

TEST_P(SpeedCap, HoldsTheSpeedAtTheCapOfItsTag) {
    Drifter d = Drifting(Vector3(0, 0, 20), GetParam().tag);
    // The body has no drag and the maximum is 0 as well, so drag takes nothing off and only the
    // cap can slow the vehicle.
    SimpleVelocityLimiter* l = Limiter(d, 1, 30, 0);
    // No frame has run yet, so the cap must already be settled when the limiter wakes.
    EXPECT_FLOAT_EQ(l->maxVelocity(), GetParam().cap);
    Frame();
    EXPECT_NEAR(d.body->velocity().magnitude(), GetParam().cap, 1e-3f);
}

// The Untagged case has a cap of 0, so a limiter on a vehicle without a truck's tag brings it to a
// halt.
INSTANTIATE_TEST_SUITE_P(Tags, SpeedCap, ::testing::Values(CapCase{"Car", 7}, CapCase{"Car02", 9}, CapCase{"Untagged", 0}),
                         [](const ::testing::TestParamInfo<CapCase>& info) { return std::string(info.param.tag); });

struct DragCase {
    const char* name;
    float start, max, speed;
    float drag;
};

class RisingDrag : public AddOns, public ::testing::WithParamInterface<DragCase> {};

TEST_P(RisingDrag, ClimbsFromTheBodysOwnDragToItsMaximumWithTheSquaredSpeed) {
    const DragCase& c = GetParam();
    // The Car02 tag allows 9 m/s, so even the fastest case at 8.9 stays under the cap and its drag
    // is worked out from the speed given.
    Drifter d = Drifting(Vector3(0, 0, c.speed), "Car02", 0.1f);
    Limiter(d, c.start, c.max, 1.0f);
    Frame();
    EXPECT_NEAR(d.body->drag(), c.drag, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RisingDrag,
                         ::testing::Values(DragCase{"BelowTheStart", 5, 10, 4, 0.1f}, DragCase{"PartWay", 5, 10, 7.5f, 0.475f},
                                           DragCase{"PastTheMaximum", 5, 8, 8.9f, 1.0f},
                                           DragCase{"NoRangeJumpsToTheMaximum", 5, 5, 5.5f, 1.0f}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(AddOns, StoppedPlayPausesTheCapAndFreezesTheBody) {
    // The vehicle starts at about 20 m/s, far over the cap of 7, so the end of the test can show
    // that the limiter works again.
    Drifter d = Drifting(Vector3(1, 0, 20), "Car");
    // The spin is there to be recovered: a kinematic body stands still, so the same value after
    // resuming has to have been kept and put back.
    d.body->angularVelocity(Vector3(0, 0.5f, 0));
    Limiter(d, 1, 30, 0);
    d.go->AddComponent<physicStop>();
    GameData::isStop = true;
    Frame();
    Frame();
    EXPECT_TRUE(d.body->isKinematic());
    const Vector3 frozenAt = d.go->transform()->position();
    // Half a second at the original speed would cover about 10 m, so any motion left in the body
    // would show clearly.
    Seconds(0.5f);
    EXPECT_TRUE(testsupport::Near(d.go->transform()->position(), frozenAt, 1e-4f));
    GameData::isStop = false;
    Frame();
    EXPECT_FALSE(d.body->isKinematic());
    EXPECT_TRUE(testsupport::Near(d.body->angularVelocity(), Vector3(0, 0.5f, 0), 1e-3f));
    // The speed is checked one frame later than the spin, once the body is no longer kinematic and
    // the cap has had a frame to act.
    Frame();
    EXPECT_NEAR(d.body->velocity().magnitude(), 7.0f, 1e-3f) << "the cap is back once play resumes";
}

}  // namespace
