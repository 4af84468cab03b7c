// What the add-ons show: wheel meshes on their colliders, spinning wheels, exhaust smoke, and the
// scripted vehicle that drives a path once.

#include <string>

#include "game/GameFixture.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/CarTempMove.h"
#include "game/vehicle/ExhaustControl.h"
#include "game/vehicle/RotateWheel.h"
#include "game/vehicle/wheelbang.h"
#include "platform/base/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SplineControlPoint.h"
#include "platform/physics/SplineFollower.h"
#include "platform/physics/SplinePath.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "support/MathAssertions.h"

using namespace platform;
using game_testing::GameTest;

namespace {

class Visuals : public GameTest {};

TEST_F(Visuals, WheelMeshesSitOnTheGroundUnderTheirColliders) {
    game_testing::Ground();
    // The truck is turned by 30 so that its axle doesn't line up with a world axis; a mesh that
    // ignored its truck's facing would fail the axle check.
    GameObject* truck = game_testing::Truck("Car", Vector3(0, 1.5f, 0), 30.0f);
    Seconds(2);
    auto meshes = truck->GetComponentsInChildren<wheelbang>();
    ASSERT_EQ(meshes.size(), 4u);
    for (wheelbang* mesh : meshes) {
        WheelCollider* wheel = mesh->CorrespondingCollider.get();
        ASSERT_NE(wheel, nullptr);
        const Vector3 p = mesh->transform()->position();
        // The ground is at height 0, so a wheel that just touches it has its centre one radius up.
        EXPECT_NEAR(p.y, wheel->radius(), 0.01f) << mesh->name() << " touches the ground";
        // Suspension travel only moves the mesh up and down on a level truck, so its x and z must
        // match the collider's centre.
        const Vector3 hub = wheel->transform()->TransformPoint(wheel->center());
        EXPECT_NEAR(p.x, hub.x, 1e-3f);
        EXPECT_NEAR(p.z, hub.z, 1e-3f);
        // The cylinder's axis lies along the truck's axle.
        EXPECT_GT(std::fabs(Vector3::Dot(mesh->transform()->up(), truck->transform()->right())), 0.999f) << mesh->name();
    }
}

TEST_F(Visuals, WheelMeshesRollWithTheirWheelsAndHangInTheAir) {
    game_testing::Ground();
    GameObject* truck = game_testing::Truck("Car", Vector3(0, 1.5f, 0));
    auto* car = truck->GetComponent<Car>();
    Seconds(2);
    auto* front = truck->transform()->Find("WheelMesh_FL")->gameObject()->GetComponent<wheelbang>();
    car->UpdateMotoInput(1);
    Seconds(3);
    const float before = front->rolled();
    // The speed of rotation is read before the step, next to the roll it is used to predict.
    const float rpm = front->CorrespondingCollider->rpm();
    Steps(1);
    // One turn a minute is 6 degrees a second, so 200 rpm would give 200 * 6 * 0.02 = 24 degrees
    // in a frame. DeltaAngle copes with the roll wrapping past a full turn as long as a frame
    // turns less than 180 degrees, which holds up to 1500 rpm.
    EXPECT_NEAR(Mathf::DeltaAngle(before, front->rolled()), rpm * 6.0f * 0.02f, 0.5f);
    EXPECT_GT(rpm, 100.0f) << "rolling at about 7 m/s";

    // Lifted clear of the ground, each wheel hangs at the bottom of its travel.
    auto* body = truck->GetComponent<Rigidbody>();
    // A kinematic body stays where it is put; otherwise the truck would drop from the new height
    // and carry on at its old speed.
    body->isKinematic(true);
    truck->transform()->position(Vector3(0, 20, 0));
    Steps(2);
    WheelCollider* wheel = front->CorrespondingCollider.get();
    const Vector3 hub = wheel->transform()->TransformPoint(wheel->center());
    // With nothing underneath, the suspension extends fully, so the mesh sits the whole
    // suspensionDistance below the hub along the wheel's own down.
    EXPECT_TRUE(testsupport::Near(front->transform()->position(), hub - wheel->transform()->up() * wheel->suspensionDistance(), 1e-3f));
}

TEST_F(Visuals, ADecorativeWheelTurnsHalfARoundASecondOfGameTime) {
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->AddComponent<RotateWheel>();
    // Half a second at 180 degrees a second is a quarter turn, run in frames of 0.05 s.
    t.StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().x, 90.0f, 1.0f);
    // With the time scale at 0 the same half second must add nothing, unlike the steering wheel in
    // PanCtrlTest.cpp, which springs back on real time.
    Time::timeScale(0.0f);
    t.StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().x, 90.0f, 1.0f) << "stopped play stops it";
}

class Exhaust : public GameTest {
protected:
    // The smoke is tested on a bare object with a Car and no wheels. No frame runs in here, so the
    // links to the car and the smoke are set before the first update.
    Exhaust() {
        GameObject* go = GameObject::Create("Truck");
        car = go->AddComponent<Car>();
        smoke = GameObject::Create("Smoke", go->transform())->AddComponent<ParticleSystem>();
        exhaust = go->AddComponent<ExhaustControl>();
        exhaust->carTarget = car;
        exhaust->exhausts = {smoke};
    }
    Car* car = nullptr;
    ParticleSystem* smoke = nullptr;
    ExhaustControl* exhaust = nullptr;
};

TEST_F(Exhaust, ThickensWithinTwoSecondsWhileTheMotorPullsAndThinsOutAfter) {
    t.Step();
    EXPECT_FLOAT_EQ(smoke->emissionRate(), 0.0f) << "no smoke while motorDir is 0";
    // The motor direction is written directly, so the test needs neither a driver's input nor a
    // moving truck.
    car->motorDir = 1;
    t.StepSeconds(1.0f, 0.05f);
    // The rate climbs by 2.5 a second up to 5. The tolerance of 0.15 is a little more than the
    // 0.125 that one frame of 0.05 s adds.
    EXPECT_NEAR(smoke->emissionRate(), 2.5f, 0.15f);
    t.StepSeconds(2.0f, 0.05f);
    // Three seconds at that pace would give 7.5, so the exact 5 shows that the rate stops at its
    // maximum; the fall below must stop at 0 in the same way.
    EXPECT_FLOAT_EQ(smoke->emissionRate(), 5.0f);
    car->motorDir = 0;
    t.StepSeconds(1.0f, 0.05f);
    EXPECT_NEAR(smoke->emissionRate(), 2.5f, 0.15f);
    t.StepSeconds(2.0f, 0.05f);
    EXPECT_FLOAT_EQ(smoke->emissionRate(), 0.0f);
}

TEST_F(Exhaust, TheAuthoredTrucksIdleWithALightPlume) {
    // On the ground: a truck that falls loses the level, and the lose screen stops play.
    game_testing::Ground();
    for (const char* name : {"Car", "Car02"}) {
        GameObject* truck = game_testing::Truck(name);
        truck->GetComponent<Car>()->debugWheelCollider = true;  // no ground here: falling must not end the level and stop time
        auto* control = truck->GetComponent<ExhaustControl>();
        ASSERT_NE(control, nullptr) << name;
        // This has to be a fatal check, because exhausts[0] is read below.
        ASSERT_EQ(control->exhausts.size(), 1u) << name;
        // The climb from 0 to 5 takes two seconds, so after 2.5 the rate has settled and can be
        // compared exactly.
        t.StepSeconds(2.5f, 0.05f);
        EXPECT_FLOAT_EQ(control->exhausts[0]->emissionRate(), 5.0f) << name;
        Object::DestroyImmediate(truck);
    }
}

class ScriptedDrive : public GameTest {
protected:
    ScriptedDrive() {
        GameObject* path = GameObject::Create("Path");
        auto* spline = path->AddComponent<SplinePath>();
        // The three points make a straight path 20 m long, so distance along it is simply z.
        for (float z : {0.0f, 10.0f, 20.0f}) {
            GameObject* p = GameObject::Create("Point", path->transform());
            p->transform()->position(Vector3(0, 0, z));
            p->AddComponent<SplineControlPoint>();
        }
        vehicle = GameObject::Create("Loader");
        follower = vehicle->AddComponent<SplineFollower>();
        follower->path = spline;
        // The follower must start with speed 0 so that the vehicle stays put until Move() gives it
        // a speed.
        follower->speed = 0;
        move = vehicle->AddComponent<CarTempMove>();
        wheel = GameObject::Create("Wheel", vehicle->transform());
        move->wheels = {wheel};
    }
    GameObject* vehicle = nullptr;
    GameObject* wheel = nullptr;
    SplineFollower* follower = nullptr;
    CarTempMove* move = nullptr;
};

TEST_F(ScriptedDrive, WaitsForItsCueThenDrivesThePathOnceAndGoes) {
    // The Ref turns false once the vehicle is destroyed, whereas the plain pointer would be left
    // dangling and could not be asked.
    Ref<GameObject> alive(vehicle);
    t.StepSeconds(1.0f, 0.05f);
    EXPECT_FLOAT_EQ(follower->position, 0.0f) << "standing until told to go";
    move->Move();
    // This pins the exact text that Move() logs, so the two have to be changed together.
    EXPECT_TRUE(t.log().Contains("dfaafafa"));
    EXPECT_FLOAT_EQ(follower->speed, 10.0f);
    t.StepSeconds(0.5f, 0.05f);
    // The wheel turns about z at 180 degrees a second, which makes 90 in this half second.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, wheel->transform()->localEulerAngles().z), 90.0f, 2.0f) << "its wheels turn";
    t.StepSeconds(1.0f, 0.05f);
    EXPECT_TRUE(alive) << "still on its way after 15 of 20 metres";
    // By now 2.5 s at 10 m/s would be 25 m, past the end of the 20 m path.
    t.StepSeconds(1.0f, 0.05f);
    EXPECT_FALSE(alive) << "gone once near the end";
}

TEST_F(ScriptedDrive, GoesWhenPlacedAtTheEndWithoutEverDriving) {
    Ref<GameObject> alive(vehicle);
    // The position is a share of the path, so 0.995 is 19.9 of the 20 m. Move() is not called
    // here, which shows that being near the end is enough to remove the vehicle.
    follower->position = 0.995f;
    t.StepFrames(3);
    EXPECT_FALSE(alive);
}

}  // namespace
