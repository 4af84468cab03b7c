// The dump truck's tipping carriage: the timings of opening and closing, the load's friction,
// the tail door's fixed step per frame, the first-generation stop flags and the Space key.

#include <gtest/gtest.h>

#include <vector>

#include "game/flow/GameData.h"
#include "game/machines/MachineFixture.h"
#include "game/machines/UnloadControl.h"
#include "platform/device/InputTesting.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/MathAssertions.h"

using namespace platform;
using testsupport::Near;

namespace game_testing {
namespace {

// Checks the tipping carriage against the clock: how it opens, closes by itself and moves the
// level on, and what happens to the load's friction and the tail door meanwhile. Truck builds the
// machine from plain objects and keeps it in the fixture; a test then runs one frame so the
// component can start, opens the carriage and steps time to just before and just after each
// expected moment. Angles are reported from 0 to 360, so those that pass through zero are folded
// first: 350 becomes -10, while 180 stays as it is.
float Signed(float a) { return a > 180.0f ? a - 360.0f : a; }

class CarriageTest : public MachineTest {
protected:
    // Builds a closed carriage and stores it in the fixture's fields. A second call points those
    // fields at the new machine and leaves the first one in the scene.
    UnloadControl* Truck() {
        GameObject* truck = GameObject::Create("Dump");
        unload = truck->AddComponent<UnloadControl>();
        // The carriage rests at a z of 270 and tips by 45 degrees to 315, while its y of 270 must
        // stay as it is.
        Transform* carriage = Child(truck->transform(), "Carriage", Vector3(0, 1, -3), Vector3(0, 270, 270));
        unload->carriage = carriage->gameObject();
        // No field is given the floor, so the component has to reach this collider by itself for
        // its friction to change.
        floor = Child(carriage, "diBan_ll", Vector3::zero())->gameObject();
        floor->AddComponent<BoxCollider>();
        unload->door = Child(carriage, "Door", Vector3(0, -2, 0))->gameObject();
        // x is the closed limit and y the open one, in degrees.
        unload->doorRotationLimit = Vector2(2.0f, 50.0f);
        for (auto* support : {&unload->support1, &unload->support2}) {
            // Each support lies at an x of 90 when closed and turns to 0 when open, while its two
            // stages stretch along z, from 0.1 to 0.2 and from 0.05 to 0.12. The list order is
            // pivot, first stage, second stage, and the tests index it that way.
            Transform* pivot = Child(truck->transform(), "Support", Vector3(0, 0.5f, -1), Vector3(90, 0, 0));
            Transform* stage1 = Child(pivot, "Stage1", Vector3::zero());
            stage1->localScale(Vector3(0.12f, 0.12f, 0.1f));
            Transform* stage2 = Child(pivot, "Stage2", Vector3::zero());
            stage2->localScale(Vector3(0.1032888f, 0.1032888f, 0.05f));
            *support = {pivot->gameObject(), stage1->gameObject(), stage2->gameObject()};
        }
        return unload;
    }

    // A piece of the load: tagged "Rubbish", with a box collider or only a sphere.
    Collider* Piece(bool box) {
        GameObject* go = GameObject::Create("Piece");
        go->tag("Rubbish");
        if (box) return go->AddComponent<BoxCollider>();
        return go->AddComponent<SphereCollider>();
    }

    float CarriageZ() const { return unload->carriage->transform()->localEulerAngles().z; }
    // Folded because a closed door can read a hair below zero, which would be reported as almost
    // 360.
    float DoorZ() const { return Signed(unload->door->transform()->localEulerAngles().z); }

    UnloadControl* unload = nullptr;
    GameObject* floor = nullptr;
};

TEST_F(CarriageTest, OpensClosesAndMovesTheLevelOnOnTime) {
    OpenDisplay(5);
    Truck();
    Steps(1);
    unload->OnOpenCarriage();
    EXPECT_TRUE(unload->isUp);
    EXPECT_EQ(follow->cameraName, "Camera1");
    Seconds(1.1f);
    EXPECT_NEAR(CarriageZ(), 315.0f, 0.01f) << "tipped after animationTime";
    EXPECT_NEAR(unload->carriage->transform()->localEulerAngles().y, 270.0f, 0.01f);
    EXPECT_GT(Signed(unload->support1[0]->transform()->localEulerAngles().x), 0.5f) << "the supports take 1.2 x as long";
    // 1.1 s and 0.22 s make 1.32 s, which is 1.2 times 1.1, so the supports have just arrived.
    Seconds(0.22f);
    for (const auto* support : {&unload->support1, &unload->support2}) {
        EXPECT_NEAR(Signed((*support)[0]->transform()->localEulerAngles().x), 0.0f, 0.01f);
        EXPECT_TRUE(Near((*support)[1]->transform()->localScale(), Vector3(0.12f, 0.12f, 0.2f)));
        EXPECT_TRUE(Near((*support)[2]->transform()->localScale(), Vector3(0.1032888f, 0.1032888f, 0.12f)));
    }
    Seconds(0.98f);  // 2.30 s
    EXPECT_TRUE(unload->isUp);
    Seconds(0.04f);  // 2.34 s
    EXPECT_FALSE(unload->isUp) << "closing 2.32 s after opening";
    // The close began at 2.32 s and takes 1.1 s, so it ends at 3.42 s. The checks at 3.40 s and
    // 3.44 s stand on either side of that.
    Seconds(1.06f);  // 3.40 s
    EXPECT_EQ(Advances(), 0);
    EXPECT_NEAR(CarriageZ(), 270.0f, 0.5f);
    Seconds(0.04f);  // 3.44 s
    EXPECT_EQ(Advances(), 1) << "the next stage 1.1 s after the close began";
    EXPECT_NEAR(CarriageZ(), 270.0f, 0.01f);
    for (const auto* support : {&unload->support1, &unload->support2}) {
        EXPECT_NEAR((*support)[0]->transform()->localEulerAngles().x, 90.0f, 0.01f);
        EXPECT_TRUE(Near((*support)[1]->transform()->localScale(), Vector3(0.12f, 0.12f, 0.1f)));
        EXPECT_TRUE(Near((*support)[2]->transform()->localScale(), Vector3(0.1032888f, 0.1032888f, 0.05f)));
    }
    // Waits much longer than a whole cycle to show that the advance is not repeated.
    Seconds(5.0f);
    EXPECT_EQ(Advances(), 1);
}

TEST_F(CarriageTest, TheLoadSlidesFreelyWhileOpenAndHoldsAgainAfterwards) {
    OpenDisplay(5);
    Truck();
    Collider* box = Piece(true);
    Collider* ball = Piece(false);
    Steps(1);
    unload->OnOpenCarriage();
    EXPECT_EQ(box->material()->dynamicFriction, 0.0f);
    EXPECT_EQ(floor->GetComponent<BoxCollider>()->material()->dynamicFriction, 0.0f);
    EXPECT_FLOAT_EQ(ball->material()->dynamicFriction, 0.6f) << "only box colliders of the load";
    EXPECT_TRUE(t.log().Contains("0"));
    // At 3.3 s the carriage is still closing, so the load must still slide; 0.2 s later the close
    // is over.
    Seconds(3.3f);
    EXPECT_EQ(box->material()->dynamicFriction, 0.0f);
    Seconds(0.2f);
    // Holding again means a friction of 0.5, not the 0.6 read on the sphere that was left alone.
    EXPECT_FLOAT_EQ(box->material()->dynamicFriction, 0.5f);
    EXPECT_FLOAT_EQ(floor->GetComponent<BoxCollider>()->material()->dynamicFriction, 0.5f);
    EXPECT_TRUE(t.log().Contains("0.5"));
}

// The door moves 1.5 degrees a frame, whatever the frame's length.
struct DoorCase {
    const char* name;
    float dt;
};

class CarriageDoor : public CarriageTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(CarriageDoor, SwingsAFixedStepPerFrameToItsLimits) {
    const float dt = GetParam().dt;
    OpenDisplay(5);
    Truck();
    t.Step(dt);
    EXPECT_NEAR(DoorZ(), 0.0f, 1e-3f) << "closed: 0 + 1.5 is not beyond the closed limit of 2";
    unload->OnOpenCarriage();
    // Ten frames of 1.5 degrees give 15 at both frame lengths; a door driven by elapsed time would
    // differ between them.
    t.StepFrames(10, dt);
    EXPECT_NEAR(DoorZ(), 15.0f, 1e-2f);
    // From 15 degrees the door reaches 49.5, still short of 50, so it takes one more step to 51
    // and stops. At 0.05 s a frame the 40 frames last 2.0 s, within the 2.32 s before the carriage
    // closes itself.
    t.StepFrames(30, dt);  // well before the carriage closes by itself
    EXPECT_NEAR(DoorZ(), 51.0f, 1e-2f) << "stops on the first step at or past the open limit";
    unload->OnCloseCarriage();
    t.StepFrames(10, dt);
    EXPECT_NEAR(DoorZ(), 36.0f, 1e-2f);
    // From 36 degrees it takes 24 steps to reach 0, and the remaining frames show that it stays
    // there: 0 plus 1.5 does not pass the limit of 2.
    t.StepFrames(60, dt);
    EXPECT_NEAR(DoorZ(), 0.0f, 1e-2f) << "back until one more step would not pass the closed limit";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CarriageDoor,
                         ::testing::Values(DoorCase{"SixtyAsecond", 1.0f / 60.0f}, DoorCase{"TwentyAsecond", 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FlagCase {
    const char* name;
    // Points at a static flag that outlives the test, so the test clears it again itself.
    bool* flag;
};

class CarriageStopped : public CarriageTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CarriageStopped, TheDoorStandsStillWhileAFirstGenerationFlagIsSet) {
    OpenDisplay(5);
    Truck();
    Steps(1);
    *GetParam().flag = true;
    unload->OnOpenCarriage();
    Steps(10);
    EXPECT_NEAR(DoorZ(), 0.0f, 1e-3f);
    *GetParam().flag = false;
    // Ten free frames give exactly 15 degrees, so the steps missed while the flag was set are not
    // made up.
    Steps(10);
    EXPECT_NEAR(DoorZ(), 15.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Flags, CarriageStopped,
                         ::testing::Values(FlagCase{"isWin", &GameData::isWin}, FlagCase{"isGameOver", &GameData::isGameOver},
                                           FlagCase{"isStop", &GameData::isStop}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarriageTest, TheSpaceKeyOpensAndClosesIt) {
    OpenDisplay(5);
    Truck();
    Steps(1);
    platform::testing::PressKey(KeyCode::Space);
    Steps(1);
    EXPECT_TRUE(unload->isUp);
    platform::testing::ReleaseKey(KeyCode::Space);
    Steps(5);
    EXPECT_TRUE(unload->isUp) << "only the press counts";
    // Only a few frames have passed since opening, far less than 2.32 s, so the close that follows
    // comes from the key and not from the timer.
    platform::testing::PressKey(KeyCode::Space);
    Steps(1);
    EXPECT_FALSE(unload->isUp);
}

TEST_F(CarriageTest, TheLastCarriageStartedIsTheInstance) {
    UnloadControl* first = Truck();
    Steps(1);
    UnloadControl* second = Truck();
    // Each machine gets a frame of its own, which makes the order of starting the same as the
    // order of creation.
    Steps(1);
    EXPECT_EQ(UnloadControl::GetInstance(), second);
    EXPECT_NE(first, second);
}

TEST_F(CarriageTest, ASupportShortOfPartsIsLoggedAndTheRestStillMoves) {
    OpenDisplay(5);
    Truck();
    // Leaves the second support with its pivot alone, which must still turn although the stages
    // are gone.
    unload->support2.resize(1);
    unload->carriage = nullptr;
    Steps(1);
    unload->OnOpenCarriage();
    Seconds(1.4f);
    EXPECT_NEAR(Signed(unload->support2[0]->transform()->localEulerAngles().x), 0.0f, 0.01f);
    EXPECT_TRUE(t.log().Contains("a support needs three parts", LogLevel::Error));
    // 3.6 s in all is past the 3.42 s at which the level moves on, and a missing carriage must not
    // hold that up.
    Seconds(2.2f);
    EXPECT_EQ(Advances(), 1);
}

}  // namespace
}  // namespace game_testing
