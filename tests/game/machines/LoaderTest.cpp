// The wheel loader on its spline path: the forward run to the load, the two pauses that hand
// the load to the driven vehicle and give control back, and the runs after it.

#include <gtest/gtest.h>

#include "game/level/Arrow.h"
#include "game/machines/MachineFixture.h"
#include "game/machines/Shovels.h"
#include "game/machines/XuanZuan.h"
#include "game/vehicle/Car.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SplineControlPoint.h"
#include "platform/physics/SplineFollower.h"
#include "platform/physics/SplinePath.h"
#include "platform/tween/ClassicTween.h"
#include "support/MathAssertions.h"

using namespace platform;
using testsupport::Near;

namespace game_testing {
namespace {

// Drives a wheel loader along a straight path and checks what it does to the follower, its wheels,
// its shovel, the load and the game state. Loader() builds the machine and Driven() the vehicle
// that receives the load; both leave pointers in the fixture for the tests to read after stepping.
// OpenDisplay comes first, since Driven() needs the display it returns, and one frame is run
// before a run is started. The follower's position is a fraction of the path, so 0.95 means 19 of
// the 20 units.
class LoaderTest : public MachineTest {
protected:
    // A loader at the start of a straight path 20 units long, moving 10 units a second.
    XuanZuan* Loader() {
        GameObject* path = GameObject::Create("Path");
        auto* spline = path->AddComponent<SplinePath>();
        for (float x : {0.0f, 10.0f, 20.0f}) Child(path->transform(), "Point", Vector3(x, 0, 0))->gameObject()->AddComponent<SplineControlPoint>();
        GameObject* machine = GameObject::Create("Loader");
        follower = machine->AddComponent<SplineFollower>();
        follower->path = spline;
        // The follower starts at rest. The moving speed lives in oldSpeed, and the loader copies
        // it to the follower when a run begins.
        follower->speed = 0.0f;
        loader = machine->AddComponent<XuanZuan>();
        loader->aa = follower;
        loader->oldSpeed = 10.0f;
        // The resting z of 90 is not zero on purpose: after the run the wheels must return to
        // exactly this angle, so a plain reset to zero would be noticed.
        for (float z : {-1.0f, 1.0f}) loader->wheels.emplace_back(Child(machine->transform(), "Wheel", Vector3(0, 0, z), Vector3(0, 0, 90))->gameObject());
        GameObject* shovel = Child(machine->transform(), "Shovel", Vector3(2, 1, 0), Vector3(0, 90, 0))->gameObject();
        loader->shovel = shovel->AddComponent<Shovels>();
        // Active from the start, so a change of dir is all the loader needs to move it.
        loader->shovel->isActive = true;
        load = Child(shovel->transform(), "Load", Vector3::zero())->gameObject();
        load->AddComponent<BoxCollider>();
        // A second collider on a child lets the test tell a friction change on the whole load from
        // one on the load's own box only.
        loadPart = Child(load->transform(), "Part", Vector3(0, 0.5f, 0))->gameObject()->AddComponent<BoxCollider>();
        loader->rubbish = load;
        loader->trueParkingSpace01 = GameObject::Create("NextSpace");
        loader->trueParkingSpace02 = GameObject::Create("UsedSpace");
        // The loader gets no reference to this object, so its name is the only link to it;
        // renaming it would leave the arrow without its target.
        site = GameObject::Create("ConstructionPos02");
        return loader;
    }

    // The driven vehicle, with its guide arrow.
    Car* Driven(UI_Game* ui) {
        GameObject* car = GameObject::Create("Car");
        car->tag("Car");
        car->transform()->position(Vector3(21, 0, 3));
        ui->carTarget = car->AddComponent<Car>();
        arrow = Child(car->transform(), "Arrow", Vector3(0, 3, 0))->gameObject()->AddComponent<Arrow>();
        return ui->carTarget.get();
    }

    float WheelX(int i) const { return loader->wheels[i]->transform()->localEulerAngles().x; }

    // Null until the builders fill them. A test that skips Driven() must not touch arrow.
    SplineFollower* follower = nullptr;
    XuanZuan* loader = nullptr;
    GameObject* load = nullptr;
    BoxCollider* loadPart = nullptr;
    GameObject* site = nullptr;
    Arrow* arrow = nullptr;
};

TEST_F(LoaderTest, TheForwardRunHandsTheLoadOverAndGivesControlBack) {
    UI_Game* ui = OpenDisplay(11);
    Car* car = Driven(ui);
    Loader();
    Steps(1);
    EXPECT_EQ(loader->trueParkingSpace01->transform()->localScale(), Vector3::zero()) << "the next space hides at first";
    loader->ForwardCar();
    EXPECT_EQ(follow->cameraName, "Camera1");
    EXPECT_FALSE(Game()->isCanControll);
    // Half a second at 10 units a second covers about 5 of 20 units, or 0.25, well past the 0.1
    // asked for.
    Seconds(0.5f);
    EXPECT_GT(follower->position, 0.1f);
    EXPECT_TRUE(classic::Tweens::IsTweening(loader->wheels[0]->transform())) << "the wheels spin while it moves";

    // The 19 units to the stop take about 1.9 s, so a limit of 5 s is only met by a loader that
    // never arrives.
    ASSERT_TRUE(StepUntil([this] { return loader->isForward; }, 5.0f));
    EXPECT_GE(follower->position, 0.95f);
    EXPECT_FALSE(loader->isActive);
    EXPECT_EQ(loader->shovel->dir, 3);
    for (const auto& wheel : loader->wheels) {
        EXPECT_TRUE(Near(wheel->transform()->localEulerAngles(), Vector3(0, 0, 90), 1e-3f));
        EXPECT_FALSE(classic::Tweens::IsTweening(wheel->transform()));
    }
    EXPECT_EQ(load->transform()->parent(), car->transform()) << "the load is hooked onto the driven vehicle";
    EXPECT_FLOAT_EQ(load->GetComponent<BoxCollider>()->material()->dynamicFriction, 0.1f);
    EXPECT_FLOAT_EQ(loadPart->material()->dynamicFriction, 0.1f);
    // Two frames let the stop take effect before the position is sampled; after that it must not
    // change at all.
    Steps(2);
    const float stoppedAt = follower->position;
    Seconds(1.0f);
    EXPECT_EQ(follower->position, stoppedAt) << "held still";

    Seconds(2.45f);  // 3.5 s after the stop
    EXPECT_EQ(loader->shovel->dir, -3);
    EXPECT_FLOAT_EQ(load->GetComponent<BoxCollider>()->material()->dynamicFriction, 0.5f);
    EXPECT_FLOAT_EQ(loadPart->material()->dynamicFriction, 0.1f) << "only the load's own box takes hold again";
    EXPECT_FALSE(Game()->isCanControll);

    // The second pause: the first one only reverses the shovel and restores the friction, and
    // control comes back after this one.
    Seconds(3.5f);
    EXPECT_TRUE(Game()->isCanControll);
    EXPECT_EQ(arrow->target.get(), site->transform());
    EXPECT_EQ(site->transform()->localPosition(), Vector3(0, 2.4f, 0));
    EXPECT_EQ(follow->cameraName, "Camera2") << "back to the preset the player had";
    EXPECT_FALSE(loader->trueParkingSpace02);
    EXPECT_EQ(loader->trueParkingSpace01->transform()->localScale(), Vector3::one());
}

TEST_F(LoaderTest, AnIdleLoaderIsHeldStill) {
    OpenDisplay(11);
    Loader();
    Steps(1);
    // Something else sets the follower moving while no run is active. The loader has to put the
    // speed back to 0; one frame at 5 covers just 0.005 of the path, so the small bound on
    // position allows for a brief slip.
    follower->speed = 5.0f;
    Steps(3);
    EXPECT_EQ(follower->speed, 0.0f);
    EXPECT_LT(follower->position, 0.02f);
}

struct RunCase {
    const char* name;
    float from;       // where the run starts, after the forward run has ended
    bool stopsAtOnce; // at or below half the path already
};

class LoaderBackRun : public LoaderTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(LoaderBackRun, StopsAtHalfThePathOrLess) {
    const RunCase& c = GetParam();
    OpenDisplay(11);
    Loader();
    Steps(1);
    // Set by hand in place of a finished forward run, so each case can begin from its own
    // position.
    loader->isForward = true;
    follower->position = c.from;
    follower->direction = SplineDirection::Backward;
    loader->BackCar();
    EXPECT_EQ(follower->speed, 10.0f);
    EXPECT_TRUE(classic::Tweens::IsTweening(loader->wheels[0]->transform()));
    // One frame separates the cases: a start at 0.4 is already below half and stops here, while
    // from 0.95 there are 9 units, about 0.9 s, still to go.
    Steps(1);
    if (c.stopsAtOnce) {
        EXPECT_FALSE(loader->isActive);
    } else {
        EXPECT_TRUE(loader->isActive);
        const float before = WheelX(0);
        Steps(5);
        EXPECT_NE(WheelX(0), before) << "the wheels turn the other way round";
        ASSERT_TRUE(StepUntil([this] { return !loader->isActive; }, 5.0f));
        EXPECT_LE(follower->position, 0.5f);
        // A frame at full speed moves 0.2 units, or 0.01 of the path, so a prompt stop lands just
        // under 0.5 and never as low as 0.45.
        EXPECT_GT(follower->position, 0.45f);
    }
    Steps(5);
    const float stopped = follower->position;
    Seconds(1.0f);
    EXPECT_EQ(follower->position, stopped);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Starts, LoaderBackRun,
                         ::testing::Values(RunCase{"FromTheEnd", 0.95f, false}, RunCase{"FromBelowHalf", 0.4f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_testing
