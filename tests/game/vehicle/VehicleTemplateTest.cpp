// The authored trucks carry what the levels and the other parts of the game look for.

#include <string>

#include "game/GameFixture.h"
#include "game/vehicle/AddDownForce.h"
#include "game/vehicle/AdditionVehicleBrake.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/ExhaustControl.h"
#include "game/vehicle/SetCenterOfMass.h"
#include "game/vehicle/SimpleVelocityLimiter.h"
#include "game/vehicle/physicStop.h"
#include "game/vehicle/wheelbang.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;
using game_testing::GameTest;

namespace {

// The test runs no frames, so it lays no ground and looks at each truck exactly as it was built.
class VehicleTemplate : public GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VehicleTemplate, CarriesWhatTheLevelsLookFor) {
    const std::string name = GetParam();
    GameObject* truck = game_testing::Truck(name);
    ASSERT_NE(truck, nullptr);
    // The log is read straight after the truck is built, so a problem that only logs a message
    // while loading still fails the test.
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 0u);
    EXPECT_EQ(truck->tag(), name) << "the level table finds its truck by tag";

    auto* car = truck->GetComponent<Car>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->car(), nullptr);
    ASSERT_NE(truck->GetComponent<Rigidbody>(), nullptr);
    // The car must drive the same body that sits on the truck's root, not a second one elsewhere.
    EXPECT_EQ(car->car()->rigid(), truck->GetComponent<Rigidbody>());
    for (WheelCollider* w : {car->wfl.get(), car->wfr.get(), car->wbl.get(), car->wbr.get()}) {
        // A fatal check ends the test here, because the next line uses the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->gameObject()->tag(), "Wheel");
    }
    // The loop above proves that four links are set; this count also rules out a fifth wheel that
    // the car doesn't know about.
    EXPECT_EQ(truck->GetComponentsInChildren<WheelCollider>().size(), 4u);
    EXPECT_EQ(truck->GetComponentsInChildren<wheelbang>().size(), 4u) << "a mesh for every wheel";
    ASSERT_TRUE(car->leftLight && car->rightLight);
    EXPECT_FALSE(car->leftLight->enabled()) << "the indicators start off";

    // These children are looked up by name, so renaming one in the truck's data breaks whatever
    // searches for it.
    EXPECT_NE(truck->transform()->Find("Arrow"), nullptr) << "the guide arrow's slot";
    Transform* bed = truck->transform()->Find("CarBox");
    ASSERT_NE(bed, nullptr);
    // The bed carries its name both as object name and as tag, and the two are checked separately
    // because either can be changed without the other.
    EXPECT_EQ(bed->gameObject()->tag(), "CarBox");
    ASSERT_NE(bed->gameObject()->GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(bed->gameObject()->GetComponent<BoxCollider>()->isTrigger()) << "the bed sensor the parking gates feel";
    EXPECT_NE(truck->transform()->Find("COM"), nullptr);

    // Only the presence of the add-ons is checked here; what they do is tested on bare vehicles in
    // VehicleAddOnsTest.cpp.
    EXPECT_NE(truck->GetComponent<SimpleVelocityLimiter>(), nullptr);
    EXPECT_NE(truck->GetComponent<AddDownForce>(), nullptr);
    EXPECT_NE(truck->GetComponent<AdditionVehicleBrake>(), nullptr);
    EXPECT_NE(truck->GetComponent<SetCenterOfMass>(), nullptr);
    EXPECT_NE(truck->GetComponent<physicStop>(), nullptr);
    auto* exhaust = truck->GetComponent<ExhaustControl>();
    ASSERT_NE(exhaust, nullptr);
    // The link must lead to this truck's own Car, since the smoke follows that car's motor.
    EXPECT_EQ(exhaust->carTarget.get(), car);
    // A lower bound leaves room to add parts to a truck without touching this test.
    EXPECT_GE(truck->GetComponentsInChildren<MeshRenderer>().size(), 20u) << "cab, bed, frame, wheels and lamps";
}

INSTANTIATE_TEST_SUITE_P(Trucks, VehicleTemplate, ::testing::Values("Car", "Car02"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
