// The hazards that end a level (static and moving obstacles, the river), the vehicle's hit
// sensor with its cooldown, and the scenery that moves on game time: the barrier arm, the
// blinking light and the rubbish pieces.

#include <gtest/gtest.h>

#include <string>

#include "core/TimeManager.h"
#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/DongtaiBody.h"
#include "game/level/HitOther02.h"
#include "game/level/JingtaiBody.h"
#include "game/level/Rubbish.h"
#include "game/level/Shan.h"
#include "game/level/StopPole.h"
#include "game/screens/UI_Lose.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Find.h"
#include "platform/testing/RecordingAudioBackend.h"
#include "support/MathAssertions.h"

using namespace platform;
using testsupport::Near;

namespace game_testing {
namespace {

// Drops small bodies onto static blocks, or lets game time run over scenery, and reads the outcome
// from the game manager's flags, the lose screen, the log and the recorded sounds. An obstacle
// case puts the component under test on the block, drops a body over it and steps until it has
// landed. The sensor cases put the component on the falling vehicle instead, and can lift it for
// another landing. Flags on the shared game manager must be set before the step in which a hazard
// reads them. The scenery cases need no falling body and check poses or colours close to each
// expected change.
class HazardTest : public GameTest {
protected:
    HazardTest() : audio(platform::testing::RecordingAudioBackend::Install()) {}

    // A static block whose top is at y = 0, centred at (x, z).
    GameObject* Block(const std::string& name, float x, const std::string& tag = "Untagged") {
        GameObject* go = GameObject::Create(name);
        go->tag(tag);
        go->transform()->position(Vector3(x, -0.5f, 0));
        go->AddComponent<BoxCollider>()->size(Vector3(2, 1, 2));
        return go;
    }
    // A body dropped onto the block at x; its collider is a child part (as a vehicle's cab is).
    GameObject* Drop(const std::string& name, const std::string& tag, float x) {
        GameObject* go = GameObject::Create(name);
        go->tag(tag);
        // The part is a cube of side 1 around this point, so its underside starts at y = 0.1 and
        // falls a tenth of a unit before it meets a block. The gap makes the landing a new contact
        // during the steps rather than an overlap at the start.
        go->transform()->position(Vector3(x, 0.6f, 0));
        go->AddComponent<Rigidbody>();
        // The part is created without the tag, which sits on the object with the Rigidbody. A
        // hazard that looked only at the collider's own object would miss both the tag and the
        // name.
        GameObject* part = GameObject::Create("Part", go->transform());
        part->AddComponent<BoxCollider>()->size(Vector3(1, 1, 1));
        return go;
    }
    static bool LoseShown() { return FindObjectOfType<UI_Lose>() != nullptr; }
    static MyGameManager* Game() { return MyGameManager::GetInstance(); }

    platform::testing::RecordingAudioBackend& audio;
};

// ---------------------------------------------------------------------------------------------
// Obstacles

struct ObstacleCase {
    const char* name;
    // Either the tag or the object's name can make a hitter count: the Carrier loses while
    // Untagged, and the object named Truck loses with the tag Car but not with Car02.
    const char* tag;
    const char* objectName;
    // For a moving obstacle the flag also decides whether the hit is heard; a static one sounds in
    // each of the four cases.
    bool loses;
};

const ObstacleCase kHitters[] = {
    {"TheFirstVehicle", "Car", "Truck", true},   {"TheCarrier", "Untagged", "Carrier", true},
    {"TheSecondVehicle", "Car02", "Truck", false}, {"Rubbish", "Rubbish", "Piece", false},
};

class StaticObstacle : public HazardTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(StaticObstacle, SoundsOnEveryHitAndLosesOnlyForTheFirstVehicleOrTheCarrier) {
    const ObstacleCase& c = GetParam();
    Block("Wall", 0)->AddComponent<JingtaiBody>();
    Drop(c.objectName, c.tag, 0);
    Seconds(0.5f);
    EXPECT_GE(audio.StartCount("carHit"), 1);
    EXPECT_EQ(Game()->isLose, c.loses);
    EXPECT_EQ(LoseShown(), c.loses);
    EXPECT_EQ(audio.StartCount("lose"), c.loses ? 1 : 0);
    EXPECT_EQ(t.log().Contains("lose"), c.loses);
}

INSTANTIATE_TEST_SUITE_P(Hitters, StaticObstacle, ::testing::ValuesIn(kHitters),
                         [](const auto& info) { return std::string(info.param.name); });

class MovingObstacle : public HazardTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(MovingObstacle, OnlyTheFirstVehicleOrTheCarrierCount) {
    const ObstacleCase& c = GetParam();
    Block("Van", 0)->AddComponent<DongtaiBody>();
    Drop(c.objectName, c.tag, 0);
    Seconds(0.5f);
    EXPECT_EQ(audio.StartCount("carHit_move") >= 1, c.loses);
    EXPECT_EQ(Game()->isLose, c.loses);
    EXPECT_EQ(LoseShown(), c.loses);
}

INSTANTIATE_TEST_SUITE_P(Hitters, MovingObstacle, ::testing::ValuesIn(kHitters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardTest, TheGroundIsAnObstacleToo) {
    // The Ground tag silences the vehicle's own sensor but not a static obstacle: the hit sounds,
    // and the crate, neither tagged Car nor named Carrier, does not lose the level.
    Block("Ground", 0, "Ground")->AddComponent<JingtaiBody>();
    Drop("Crate", "Untagged", 0);
    Seconds(0.5f);
    EXPECT_GE(audio.StartCount("carHit"), 1);
    EXPECT_FALSE(Game()->isLose);
}

TEST_F(HazardTest, OnlyTheFirstLoseCounts) {
    Block("Wall", 0)->AddComponent<JingtaiBody>();
    Block("Wall2", 5)->AddComponent<JingtaiBody>();
    Drop("Truck", "Car", 0);
    Drop("Truck2", "Car", 5);
    Seconds(0.5f);
    EXPECT_EQ(audio.StartCount("lose"), 1);
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<UI_Lose>().size()), 1);
}

TEST_F(HazardTest, AWonLevelIsNotLostByAnObstacle) {
    Block("Wall", 0)->AddComponent<JingtaiBody>();
    Game()->isWin = true;
    Drop("Truck", "Car", 0);
    Seconds(0.5f);
    EXPECT_FALSE(Game()->isLose);
    EXPECT_FALSE(LoseShown());
}

// ---------------------------------------------------------------------------------------------
// The vehicle's hit sensor

class Sensor : public HazardTest {
protected:
    // The vehicle with its sensor, above the block at x.
    HitOther02* Vehicle(float x) {
        vehicle = Drop("Truck", "Car", x);
        return vehicle->AddComponent<HitOther02>();
    }
    // Lifts the vehicle over the block at x, to land on it.
    void Onto(float x) {
        vehicle->transform()->position(Vector3(x, 0.6f, 0));
        vehicle->GetComponent<Rigidbody>()->velocity(Vector3::zero());
    }
    GameObject* vehicle = nullptr;
};

// The checks fall at 0.3, 0.6, 1.2 and 1.5 s. A landing in the first 0.2 s has its second of
// cooldown over by 1.2 s; the landing on the wall at 5 falls inside it and stays silent, and the
// one on the wall at 10 comes after it and brings the count to 2.
TEST_F(Sensor, AHitSoundsOnceASecondAndDoesNotLose) {
    for (float x : {0.0f, 5.0f, 10.0f}) Block("Wall", x);
    HitOther02* sensor = Vehicle(0);
    Seconds(0.3f);
    EXPECT_EQ(audio.StartCount("carHit"), 1);
    EXPECT_TRUE(sensor->coolingDown());
    EXPECT_TRUE(t.log().Contains("Untagged")) << "the other side's tag";
    Onto(5);
    Seconds(0.3f);
    EXPECT_EQ(audio.StartCount("carHit"), 1) << "within a second of the last: silent";
    Seconds(0.6f);
    EXPECT_FALSE(sensor->coolingDown());
    Onto(10);
    Seconds(0.3f);
    EXPECT_EQ(audio.StartCount("carHit"), 2);
    EXPECT_FALSE(Game()->isLose);
}

struct QuietCase {
    const char* name;
    const char* tag;
    bool won;
};

class QuietSensor : public Sensor, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietSensor, GroundRubbishAndAWonLevelMakeNoSound) {
    Block("Thing", 0, GetParam().tag);
    Game()->isWin = GetParam().won;
    HitOther02* sensor = Vehicle(0);
    Seconds(0.5f);
    EXPECT_EQ(audio.StartCount("carHit"), 0);
    EXPECT_FALSE(sensor->coolingDown());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietSensor,
                         ::testing::Values(QuietCase{"Ground", "Ground", false}, QuietCase{"Rubbish", "Rubbish", false},
                                           QuietCase{"WonLevel", "Untagged", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sensor, RubbishThatStopsTouchingTheVehicleLeavesTheCollectedList) {
    GameObject* piece = Block("Piece", 0, "Rubbish");
    GameObject* other = Block("Other", 20, "Rubbish");
    Game()->collectRubbishes = {piece, other};
    Vehicle(0);
    // The contact has to begin before it can end, so the vehicle lands on the piece first. The
    // other piece, 20 units away, is never touched and must stay in the list.
    Seconds(0.3f);
    Onto(40);  // off the piece and into the air
    Seconds(0.3f);
    ASSERT_EQ(Game()->collectRubbishes.size(), 1u);
    EXPECT_EQ(Game()->collectRubbishes[0].get(), other);
}

struct RiverCase {
    const char* name;
    bool wonMeanwhile;
};

class River : public Sensor, public ::testing::WithParamInterface<RiverCase> {};

TEST_P(River, DrivingIntoItLosesAfterSixTenthsOfASecond) {
    GameObject* river = GameObject::Create("River");
    river->tag("river");
    auto* water = river->AddComponent<BoxCollider>();
    water->isTrigger(true);
    // The trigger reaches from y = -0.5 to 0.5 and the vehicle's underside starts at 0.1, so the
    // two overlap from the start and the delay runs from about time 0: not lost at 0.5 s, lost at
    // 0.7 s.
    water->size(Vector3(4, 1, 4));
    river->transform()->position(Vector3(0, 0, 0));
    Block("Bed", 0, "Ground");
    Vehicle(0);
    Seconds(0.5f);
    EXPECT_FALSE(Game()->isLose);
    // Won after the delay has begun and before it ends, so the win has to be respected when the
    // delay runs out, not just on entering the water.
    if (GetParam().wonMeanwhile) Game()->isWin = true;
    Seconds(0.2f);
    EXPECT_EQ(Game()->isLose, !GetParam().wonMeanwhile);
    EXPECT_EQ(LoseShown(), !GetParam().wonMeanwhile);
}

INSTANTIATE_TEST_SUITE_P(Cases, River,
                         ::testing::Values(RiverCase{"Lost", false}, RiverCase{"WonInBetween", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Scenery on game time

struct PoleCase {
    const char* name;
    bool isRotated;
    // Local Euler angles in degrees. The arm swings by 90 about y, in the opposite sense when it
    // is mounted upside down.
    Vector3 up, down;
};

class BarrierArm : public HazardTest, public ::testing::WithParamInterface<PoleCase> {};

TEST_P(BarrierArm, WaitsFiveSecondsAndSwingsForTwoEachWay) {
    const PoleCase& c = GetParam();
    GameObject* arm = GameObject::Create("Arm");
    // Inactive while it is posed and configured, so that StopPole does not start before the angles
    // and isRotated are set.
    arm->SetActive(false);
    arm->transform()->localEulerAngles(c.down);
    arm->AddComponent<StopPole>()->isRotated = c.isRotated;
    arm->SetActive(true);
    auto rotation = [arm] { return arm->transform()->localRotation(); };
    // Compares rotations, not Euler angles, because one rotation has several sets of angles: a yaw
    // of -90 equals one of 270.
    auto at = [&rotation](const Vector3& e) { return Quaternion::Angle(rotation(), Quaternion::Euler(e)) < 0.05f; };
    Seconds(4.9f);
    EXPECT_TRUE(at(c.down)) << "down for the first 5 s";
    Seconds(1.2f);
    EXPECT_FALSE(at(c.down));
    EXPECT_FALSE(at(c.up)) << "swinging";
    Seconds(1.0f);  // 7.1 s
    EXPECT_TRUE(at(c.up));
    Seconds(4.8f);  // 11.9 s
    EXPECT_TRUE(at(c.up)) << "up for 5 s";
    TimeManager::scale(0.0f);
    Seconds(10.0f);
    EXPECT_TRUE(at(c.up)) << "the arm stops with the game";
    TimeManager::scale(1.0f);
    // A full cycle takes 5 + 2 + 5 + 2 = 14 s, so the arm is down at 14.2 s. The pause shows here
    // too: had its 10 s counted, the clock would stand at 24.2 s, inside the second time up (21 to
    // 26 s).
    Seconds(2.3f);  // 14.2 s of game time
    EXPECT_TRUE(at(c.down));
    Seconds(7.0f);  // 21.2 s
    EXPECT_TRUE(at(c.up)) << "and so on";
}

INSTANTIATE_TEST_SUITE_P(Mountings, BarrierArm,
                         ::testing::Values(PoleCase{"Upright", false, Vector3(0, -90, 0), Vector3(0, 0, 0)},
                                           PoleCase{"TurnedOver", true, Vector3(0, 90, 180), Vector3(0, 0, 180)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardTest, TheLightBlinksRedAndDarkEverySixTenthsOnGameTime) {
    GameObject* lamp = GameObject::Create("Lamp");
    auto* renderer = lamp->AddComponent<MeshRenderer>();
    lamp->AddComponent<Shan>();
    Steps(1);
    const Color red(1, 0, 0, 1), dark(0.3f, 0.3f, 0.3f, 1);
    EXPECT_TRUE(Near(renderer->material()->color, red));
    // The colour changes at 0.6, 1.2 and 1.8 s of game time; the extra 0.02 s puts each check just
    // past a change.
    Seconds(0.62f);
    EXPECT_TRUE(Near(renderer->material()->color, dark));
    Seconds(0.6f);
    EXPECT_TRUE(Near(renderer->material()->color, red));
    TimeManager::scale(0.0f);
    Seconds(2.0f);
    EXPECT_TRUE(Near(renderer->material()->color, red)) << "paused with the game";
    TimeManager::scale(1.0f);
    Seconds(0.6f);
    EXPECT_TRUE(Near(renderer->material()->color, dark));
}

TEST_F(HazardTest, ARubbishPieceIsPressedDownAndBlinksOnlyWhenStarted) {
    GameObject* piece = GameObject::Create("Piece");
    auto* renderer = piece->AddComponent<MeshRenderer>();
    renderer->material()->color = Color(0.2f, 0.4f, 0.6f, 1);
    auto* push = piece->AddComponent<ConstantForce>();
    auto* rubbish = piece->AddComponent<Rubbish>();
    Steps(1);
    EXPECT_EQ(push->force(), Vector3(0, -100, 0));
    EXPECT_TRUE(Near(renderer->material()->color, Color::white()));
    Seconds(2.0f);
    EXPECT_TRUE(Near(renderer->material()->color, Color::white())) << "nothing starts the blink by itself";
    // The grey shows at once, without a step; the change to white follows after 0.6 s and the next
    // grey at 1.2 s.
    rubbish->ShowColor01();
    EXPECT_TRUE(Near(renderer->material()->color, Color(0.7f, 0.7f, 0.7f, 1)));
    Seconds(0.62f);
    EXPECT_TRUE(Near(renderer->material()->color, Color::white()));
    Seconds(0.6f);
    EXPECT_TRUE(Near(renderer->material()->color, Color(0.7f, 0.7f, 0.7f, 1)));
}

}  // namespace
}  // namespace game_testing
