// The digger's scoop-and-load cycle, stage by stage, on a digger built in code: the stage
// rules, the level rules (level 2 stops after the lift; levels 9, 14 and 19 fill two trucks),
// the angle tests as the machine reads them, stopped time, and the linkages.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/machines/Grab_Test01.h"
#include "game/machines/Stone02.h"
#include "game/machines/Stone03.h"
#include "game/machines/MachineFixture.h"
#include "core/TimeManager.h"
#include "platform/device/InputTesting.h"
#include "platform/render/MeshRenderer.h"
#include "support/MathAssertions.h"

using namespace platform;
using testsupport::Near;

namespace game_testing {
namespace {

// Runs the digger through its scoop-and-load cycle and checks it from outside, through its public
// stage flags and joint angles. Digger builds the arm and its loads, Bed builds a truck with
// stones, and a test runs one frame before it raises isScoop01, from where the machine hands
// itself from flag to flag until all are down. Advances then tells how often the level was moved
// on. Some tests enter a stage directly by setting its flags or joints by hand. Angles are read as
// 0 to 360, and the shovel's is folded so that 250 reads as -110.
float Signed(float a) { return a > 180.0f ? a - 360.0f : a; }

class DiggerTest : public MachineTest {
protected:
    // A digger at rest: boom 9.6, stick 20, shovel 10 degrees, body straight; three loads.
    Grab_Test01* Digger() {
        // The joints hang on one another, from body to boom to stick to shovel, so each local
        // angle belongs to one joint alone and the tests can read it without the joints above it.
        GameObject* root = GameObject::Create("Digger");
        grab = root->AddComponent<Grab_Test01>();
        loads = root->AddComponent<Stone02>();
        // At 0.02 s a frame this is 0.6 degrees per frame, the step that the rod test counts on.
        grab->shovelsSpeed = 30.0f;
        grab->body = Child(root->transform(), "Body", Vector3(0, 1, 0));
        grab->craneJib_1 = Child(grab->body.get(), "Boom", Vector3(0, 1, 1), Vector3(0, 0, 9.6f));
        grab->craneJib_2 = Child(grab->craneJib_1.get(), "Stick", Vector3(4, 0, 0), Vector3(0, 0, 20));
        grab->shovels = Child(grab->craneJib_2.get(), "Shovel", Vector3(2.5f, 0, 0), Vector3(0, 0, 10));
        grab->connectingShaft_2 = Child(grab->craneJib_2.get(), "Rod", Vector3(2.2f, 0, 0));
        loads->obj = Child(grab->shovels.get(), "InShovel", Vector3::zero())->gameObject();
        // The loads start out as children of the shovel; each cycle moves one of them below the
        // truck, which the tests check through its parent.
        for (int i = 0; i < 3; ++i) loads->objs02.emplace_back(Child(grab->shovels.get(), "Load", Vector3::zero())->gameObject());
        return grab;
    }

    // A truck bed of the given name with two stones, below a truck (the first one tagged "Car02").
    Stone03* Bed(const std::string& name) {
        GameObject* truck = GameObject::Create(name);
        // Only the first truck gets the tag, so with two trucks in the scene the lookup by tag
        // still has a single answer, and every load ends up on that truck.
        if (GameObject::FindWithTag("Car02") == nullptr) truck->tag("Car02");
        GameObject* bed = Child(truck->transform(), "BedStones", Vector3::zero())->gameObject();
        auto* stones = bed->AddComponent<Stone03>();
        for (int i = 0; i < 2; ++i) {
            GameObject* s = Child(bed->transform(), "Stone", Vector3::zero())->gameObject();
            stones->stones.emplace_back(s->AddComponent<MeshRenderer>());
        }
        return stones;
    }

    // The first stone stands for the whole bed. Showing is read from the renderer's enabled state,
    // not from whether the object is active.
    static bool Shown(const Stone03* bed) { return bed->stones[0]->enabled(); }

    // Stick, boom and yaw are left unfolded, as the machine's own stop tests read them: a stick at
    // -5 shows here as 355.
    float StickZ() const { return grab->craneJib_2->localEulerAngles().z; }
    float BoomZ() const { return grab->craneJib_1->localEulerAngles().z; }
    float ShovelZ() const { return Signed(grab->shovels->localEulerAngles().z); }
    float Yaw() const { return grab->body->localEulerAngles().y; }

    // Frames until the cycle is back at rest (or `seconds` run out).
    void RunCycle(float seconds = 60.0f) {
        // Raising this flag is all that starts a cycle.
        grab->isScoop01 = true;
        // At 0.02 s a frame, 60 seconds are about 3000 frames. Running out of time ends the loop
        // without a failure, so a caller has to check the outcome itself.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            Steps(1);
            // The test comes after the step because the first flag has just been raised. The cycle
            // counts as over only when all eight stage flags are down in the same frame.
            if (!grab->isScoop01 && !grab->isScoop02 && !grab->isScoop03 && !grab->isScoop04 && !grab->isZuan &&
                !grab->isUnScoop && !grab->isResetZuan && !grab->isReset01)
                return;
        }
    }

    Grab_Test01* grab = nullptr;
    Stone02* loads = nullptr;
};

// Each flag's first raise and first fall, in frames, with what the joints read at that moment.
struct Mark {
    // Stays at -1 until the event has been seen.
    int frame = -1;
    float stick = 0, boom = 0, shovel = 0, yaw = 0;
};

TEST_F(DiggerTest, ACycleRunsItsStagesInOrderAndMovesTheLevelOnOnce) {
    OpenDisplay(4);
    Digger();
    Stone03* bed = Bed("Truck");
    Steps(1);
    // Pointers to members let one loop watch every flag by name. The list follows the order of the
    // stages.
    const std::vector<std::pair<std::string, bool Grab_Test01::*>> flags = {
        {"lower", &Grab_Test01::isScoop01},  {"curl", &Grab_Test01::isScoop02},   {"liftStick", &Grab_Test01::isScoop03},
        {"liftBoom", &Grab_Test01::isScoop04}, {"turn", &Grab_Test01::isZuan},     {"tip", &Grab_Test01::isUnScoop},
        {"back", &Grab_Test01::isResetZuan},  {"rest", &Grab_Test01::isReset01}};
    std::map<std::string, Mark> raised, fell;
    std::map<std::string, bool> was;
    grab->isScoop01 = true;
    int advancedAt = -1;
    // Runs on for a fixed time, well past the end of the cycle, so that a second stage advance
    // would be noticed.
    for (int frame = 0; frame < 3000; ++frame) {
        Steps(1);
        for (const auto& [name, flag] : flags) {
            const bool now = grab->*flag;
            // Sampled after the whole step, so when one stage ends and starts the next within a
            // step, the fall and the raise carry the same frame number. The checks on handovers
            // below rely on that.
            Mark m{frame, StickZ(), BoomZ(), ShovelZ(), Yaw()};
            // Only the first raise is kept. An unseen name reads as false in the map, so a flag
            // already up at the first sample counts as raised there.
            if (now && !was[name] && !raised.count(name)) raised[name] = m;
            if (!now && was[name] && !fell.count(name)) fell[name] = m;
            was[name] = now;
        }
        if (advancedAt < 0 && Advances() > 0) advancedAt = frame;
    }
    // This must come before the comparisons: looking up a missing name would create a mark with
    // frame -1, and two such marks would compare equal.
    for (const auto& [name, flag] : flags) {
        ASSERT_TRUE(raised.count(name)) << name << " never ran";
        ASSERT_TRUE(fell.count(name)) << name << " never ended";
    }
    EXPECT_LE(fell["lower"].stick, 3.0f) << "the stick is lowered to 3 degrees";
    EXPECT_EQ(raised["curl"].frame, fell["lower"].frame);
    EXPECT_FLOAT_EQ(fell["curl"].shovel, -110.0f) << "curled to the shovel's limit";
    // The end of the curl starts three stages at once: stick and boom lift while the body already
    // swings.
    EXPECT_EQ(raised["liftStick"].frame, fell["curl"].frame);
    EXPECT_EQ(raised["liftBoom"].frame, fell["curl"].frame);
    EXPECT_EQ(raised["turn"].frame, fell["curl"].frame) << "the swing starts with the lift";
    // Stages that end on a threshold may overshoot by part of a step, so these are lower bounds.
    // Exact values are expected only where the joint is clamped or set on its final angle.
    EXPECT_GE(fell["liftStick"].stick, 20.0f);
    EXPECT_GE(fell["liftBoom"].boom, 40.0f);
    EXPECT_GE(fell["turn"].yaw, 90.0f);
    EXPECT_EQ(raised["tip"].frame, fell["turn"].frame);
    EXPECT_GE(fell["tip"].shovel, 0.0f);
    EXPECT_EQ(raised["back"].frame, fell["tip"].frame);
    EXPECT_EQ(raised["rest"].frame, fell["back"].frame);
    EXPECT_EQ(raised["rest"].yaw, 0.0f) << "the swing back ends exactly straight";
    EXPECT_GE(fell["rest"].shovel, 10.0f);
    EXPECT_FLOAT_EQ(fell["rest"].boom, 9.6f) << "the boom is set down on its rest angle";
    // The level moves on in the very frame in which the last stage ends, not some time later.
    EXPECT_EQ(advancedAt, fell["rest"].frame);
    EXPECT_EQ(Advances(), 1) << "one stage advance per cycle";
    // The index starts at 1 and goes up by one per cycle, which picks the next load.
    EXPECT_EQ(grab->stoneIndex, 2);

    EXPECT_FALSE(loads->obj->activeSelf()) << "the shovel's load went onto the truck";
    EXPECT_TRUE(loads->objs02[0]->activeSelf());
    EXPECT_EQ(loads->objs02[0]->transform()->parent(), GameObject::FindWithTag("Car02")->transform());
    EXPECT_FALSE(loads->objs02[1]->activeSelf()) << "the second load waits for the second cycle";
    EXPECT_TRUE(Shown(bed));
}

TEST_F(DiggerTest, TheBedStonesShowASecondAfterTheTipPassesMinus30) {
    OpenDisplay(4);
    Digger();
    Stone03* bed = Bed("Truck");
    Steps(1);
    grab->isScoop01 = true;
    // Stops at the first frame in which the tipping shovel has come up from -110 to -30, the
    // moment that starts the bed's delay.
    ASSERT_TRUE(StepUntil([this] { return grab->isUnScoop && ShovelZ() >= -30.0f; }));
    EXPECT_FALSE(Shown(bed));
    Seconds(0.9f);
    EXPECT_FALSE(Shown(bed));
    // 0.9 s and 0.2 s make 1.1 s, so the two checks enclose the one-second delay.
    Seconds(0.2f);
    EXPECT_TRUE(Shown(bed));
}

TEST_F(DiggerTest, OnLevelTwoTheCycleStopsAfterTheLift) {
    OpenDisplay(2);
    Digger();
    Steps(1);
    // Returns once the lift has ended, because on this level no later stage raises its flag.
    RunCycle();
    EXPECT_GE(StickZ(), 20.0f);
    EXPECT_GE(BoomZ(), 40.0f);
    EXPECT_FLOAT_EQ(ShovelZ(), -110.0f) << "the load stays in the shovel";
    EXPECT_EQ(Yaw(), 0.0f) << "no swing";
    // Waits long enough for a late swing or tip to show up, had one been started.
    Seconds(20.0f);
    EXPECT_EQ(Advances(), 0) << "the digger does not move the level on";
    EXPECT_EQ(grab->stoneIndex, 1);
    EXPECT_FALSE(loads->objs02[0]->activeSelf());
}

struct BedCase {
    const char* name;
    int level;
    // On level 9 the entries are "Truck", "Truck02" and none, so the third cycle must leave both
    // beds hidden. On level 4 the same bed is expected three times.
    const char* beds[3];  // the bed that shows after cycles 1, 2 and 3 (nullptr: none new)
};

class DiggerBeds : public DiggerTest, public ::testing::WithParamInterface<BedCase> {};

TEST_P(DiggerBeds, EachCycleFillsItsTrucksBed) {
    const BedCase& c = GetParam();
    OpenDisplay(c.level);
    Digger();
    std::map<std::string, Stone03*> beds{{"Truck", Bed("Truck")}, {"Truck02", Bed("Truck02")}};
    Steps(1);
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::map<std::string, bool> before;
        for (auto& [name, bed] : beds) {
            // Both beds are hidden before each cycle, otherwise a bed filled earlier would look as
            // if this cycle had filled it.
            bed->Hide();
            before[name] = Shown(bed);
        }
        RunCycle();
        // The stones appear a second after the shovel passes -30, so this wait makes sure the
        // delay is over however soon the cycle came to rest.
        Seconds(1.2f);
        for (auto& [name, bed] : beds)
            EXPECT_EQ(Shown(bed), c.beds[cycle] != nullptr && name == c.beds[cycle]) << "cycle " << cycle + 1 << ", " << name;
        // The load moves even in a cycle that shows no new bed, as the third one does on level 9.
        EXPECT_TRUE(loads->objs02[cycle]->activeSelf()) << "every cycle moves its own load, cycle " << cycle + 1;
        EXPECT_EQ(loads->objs02[cycle]->transform()->parent(), GameObject::FindWithTag("Car02")->transform());
    }
    EXPECT_EQ(Advances(), 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, DiggerBeds,
                         ::testing::Values(BedCase{"Level9", 9, {"Truck", "Truck02", nullptr}},
                                           BedCase{"Level14", 14, {"Truck", "Truck02", nullptr}},
                                           BedCase{"Level19", 19, {"Truck", "Truck02", nullptr}},
                                           BedCase{"Level4", 4, {"Truck", "Truck", "Truck"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stick's stop tests read the angle as reported, 0..360: resting a little below 0 reads
// near 360, which is not "lowered", so the stick goes down to its limit and the cycle waits.
TEST_F(DiggerTest, AStickRestingBelowZeroNeverCountsAsLowered) {
    OpenDisplay(4);
    Digger();
    // -5 is reported as 355, far above the 3 degrees that count as lowered.
    grab->craneJib_2->localEulerAngles(Vector3(0, 0, -5));
    Steps(1);
    grab->isScoop01 = true;
    Seconds(5.0f);
    EXPECT_TRUE(grab->isScoop01);
    EXPECT_FALSE(grab->isScoop02);
    // 340 is -20 degrees. The stick is held there and the first stage never hands over.
    EXPECT_NEAR(StickZ(), 340.0f, 1e-3f) << "clamped at the stick's lower limit";
}

TEST_F(DiggerTest, WithTimeStoppedNothingMovesAndNoStoneShows) {
    OpenDisplay(4);
    Digger();
    Stone03* bed = Bed("Truck");
    Steps(1);
    grab->isScoop01 = true;
    // Time is stopped at a moment when the shovel is still tipping and the bed's delay has just
    // begun, so both the joints and the delay have something left to do.
    ASSERT_TRUE(StepUntil([this] { return grab->isUnScoop && ShovelZ() >= -30.0f; }));
    const float shovel = ShovelZ(), yaw = Yaw(), boom = BoomZ();
    TimeManager::scale(0.0f);
    // Five seconds of frames would be ample for the one-second delay if it did not follow the
    // game's time scale.
    Seconds(5.0f);
    EXPECT_EQ(ShovelZ(), shovel);
    EXPECT_EQ(Yaw(), yaw);
    EXPECT_EQ(BoomZ(), boom);
    EXPECT_FALSE(Shown(bed)) << "the bed's delayed show waits with the game";
    TimeManager::scale(1.0f);
    // The delay has hardly begun when time stops, so it needs almost its full second after time
    // runs again.
    Seconds(1.1f);
    EXPECT_TRUE(Shown(bed));
}

TEST_F(DiggerTest, ShovelAndBoomArrivingTogetherMoveTheLevelOnOnceAFrameApart) {
    OpenDisplay(4);
    Digger();
    Steps(1);
    // Both joints are put where their own test succeeds at once: the shovel on 10, the boom at
    // 9.0, below its rest angle of 9.6.
    grab->shovels->localEulerAngles(Vector3(0, 0, 10));
    grab->craneJib_1->localEulerAngles(Vector3(0, 0, 9.0f));
    // Enters the final stage directly, with the shovel's part (isReset03) and the boom's part
    // (isReset04) both still open.
    grab->isReset01 = grab->isReset03 = grab->isReset04 = true;
    Steps(1);
    EXPECT_FALSE(grab->isReset03);
    EXPECT_TRUE(grab->isReset04) << "the step ends with the shovel's test";
    EXPECT_EQ(Advances(), 0);
    // The second step finishes the boom, sets it from 9.0 to exactly 9.6 and only then moves the
    // level on.
    Steps(1);
    EXPECT_FALSE(grab->isReset04);
    EXPECT_FALSE(grab->isReset01);
    EXPECT_FLOAT_EQ(BoomZ(), 9.6f);
    EXPECT_EQ(Advances(), 1);
    Steps(10);
    EXPECT_EQ(Advances(), 1);
}

TEST_F(DiggerTest, ATurnTheOtherWayFromZeroCountsTheStartAs360) {
    OpenDisplay(4);
    Digger();
    // Turns downwards from straight to 270 and later back upwards. All three fields belong
    // together: a direction that does not lead to the target angle would make the swing end at the
    // wrong moment.
    grab->xuanZuanDir = -1;
    grab->xuanZuanTargetAngle = 270.0f;
    grab->resetZuanDir = 1;
    Steps(1);
    grab->isZuan = true;
    Steps(1);
    EXPECT_TRUE(grab->isZuan) << "a yaw of 0 is 360, above the target";
    // The body turns 25 degrees a second, so one frame of 0.02 s takes it from 360 to 359.5. Read
    // as 0, the yaw would already lie below the target and the turn would end at once.
    EXPECT_NEAR(Yaw(), 360.0f - 25.0f * 0.02f, 1e-2f);
    // 90 degrees at 25 a second take 3.6 s. One step has been made already, so the yaw may end one
    // step of 0.5 past 270, which the tolerance of 0.6 allows.
    Seconds(3.6f);
    EXPECT_FALSE(grab->isZuan);
    EXPECT_TRUE(grab->isUnScoop);
    EXPECT_NEAR(Yaw(), 270.0f, 0.6f);
    RunCycle(30.0f);
    EXPECT_EQ(Yaw(), 0.0f) << "back to straight the other way";
}

TEST_F(DiggerTest, RamsAndRodsFollowTheJointsEveryFrame) {
    OpenDisplay(4);
    Digger();
    Transform* boom = grab->craneJib_1.get();
    Transform* stick = grab->craneJib_2.get();
    Transform* body = grab->body.get();
    // Ram 1 between the body and the boom, ram 2 between the boom and the stick, ram 3 on the
    // stick towards the rod; rod 1 from ram 1's anchor towards a point on the boom, in a frame
    // turned so that a yaw of 270 in it lies in the arm's plane (this arm reaches along +x).
    grab->oldTelescopicShaft_1Pos = Child(body, "Anchor1", Vector3(0.8f, 0.3f, 1.0f));
    // The ram starts at the body's origin, away from its anchor, so finding it at the anchor later
    // proves that the machine placed it.
    grab->telescopicShaft_1 = Child(body, "Ram1", Vector3::zero());
    grab->hydraulicArm_1 = Child(boom, "Rod1", Vector3(1.5f, -0.3f, 0));
    grab->oldTelescopicShaft_2Pos = Child(boom, "Anchor2", Vector3(1, 0.4f, 0));
    grab->telescopicShaft_2 = Child(body, "Ram2", Vector3::zero());
    grab->hydraulicArm_2 = Child(stick, "Rod2", Vector3(-0.5f, 0.2f, 0));
    grab->oldTelescopicShaft_3Pos = Child(stick, "Anchor3", Vector3(0.3f, 0.3f, 0));
    grab->telescopicShaft_3 = Child(stick, "Ram3", Vector3::zero());
    grab->hydraulicArm_3 = Child(grab->connectingShaft_2.get(), "Rod3", Vector3(0, 0.3f, 0));
    Transform* quarter = Child(body, "Quarter", Vector3::zero(), Vector3(0, 180, 0));
    grab->connectingShaft_1 = Child(quarter, "LinkRod", Vector3::zero());
    grab->connectingShaft_1Lookat = Child(boom, "LinkEnd", Vector3(1.0f, 0.2f, 0));
    Steps(1);
    grab->isScoop01 = true;
    Seconds(3.0f);  // mid-cycle, the joints have moved

    // Compares directions in world space, so it holds whatever parents the two parts have. The
    // target must not sit at the same position, as there would be no direction to compare.
    auto facing = [](Transform* self, Transform* target) {
        return Near(self->forward(), (target->position() - self->position()).normalized(), 1e-3f);
    };
    EXPECT_TRUE(Near(grab->telescopicShaft_1->position(), grab->oldTelescopicShaft_1Pos->position()));
    EXPECT_TRUE(facing(grab->hydraulicArm_1.get(), grab->telescopicShaft_1.get()));
    EXPECT_TRUE(Near(grab->telescopicShaft_2->position(), grab->oldTelescopicShaft_2Pos->position()));
    // Ram 2 and rod 2 have to face each other, which is why both directions are checked.
    EXPECT_TRUE(facing(grab->telescopicShaft_2.get(), grab->hydraulicArm_2.get()));
    EXPECT_TRUE(facing(grab->hydraulicArm_2.get(), grab->telescopicShaft_2.get()));
    EXPECT_TRUE(Near(grab->telescopicShaft_3->position(), grab->oldTelescopicShaft_3Pos->position()));
    EXPECT_NEAR(grab->telescopicShaft_3->localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(facing(grab->hydraulicArm_3.get(), grab->telescopicShaft_3.get()));
    EXPECT_TRUE(Near(grab->connectingShaft_1->position(), grab->oldTelescopicShaft_1Pos->position()));
    EXPECT_NEAR(grab->connectingShaft_1->localEulerAngles().y, 270.0f, 1e-3f);
    EXPECT_TRUE(facing(grab->connectingShaft_1.get(), grab->connectingShaft_1Lookat.get()))
        << "in that frame the rod's yaw of 270 keeps its aim";
}

TEST_F(DiggerTest, TheRodFollowsTheShovelOnlyInsideItsLimits) {
    OpenDisplay(4);
    Digger();
    grab->shovels->localEulerAngles(Vector3(0, 0, 39.0f));
    // The frame lets the component start before the joint is driven by hand.
    Steps(1);
    grab->controlShovelsDir = 1;
    // Called directly so that one call is one step: 30 degrees a second over 0.02 s is 0.6.
    grab->ControlShovels();  // 39 -> 39.6, inside
    const float rod = grab->connectingShaft_2->localEulerAngles().z;
    // The rod turns by 0.65 of the shovel's step, here 0.39 degrees.
    EXPECT_NEAR(rod, 0.65f * 30.0f * 0.02f, 1e-3f);
    grab->shovels->localEulerAngles(Vector3(0, 0, 40.0f));
    // A further step would read 40.6, past the limit of 40, so the shovel is held and the rod must
    // keep its 0.39 degrees.
    grab->ControlShovels();  // held at the limit
    EXPECT_NEAR(grab->connectingShaft_2->localEulerAngles().z, rod, 1e-4f);
}

struct KeyCase {
    KeyCode key;
    // Names the direction field the key writes to, so one loop can check all four joints.
    int Grab_Test01::*field;
    int value;
};

TEST_F(DiggerTest, KeysSetEachJointsDirectionUntilReleased) {
    OpenDisplay(4);
    Digger();
    grab->craneJib_1 = nullptr;  // keep the joints still: only the fields are looked at
    Steps(1);
    const KeyCase keys[] = {{KeyCode::Y, &Grab_Test01::controlShovelsDir, 1},   {KeyCode::H, &Grab_Test01::controlShovelsDir, -1},
                            {KeyCode::U, &Grab_Test01::controlcraneJib_1Dir, 1}, {KeyCode::J, &Grab_Test01::controlcraneJib_1Dir, -1},
                            {KeyCode::I, &Grab_Test01::controlcraneJib_2Dir, 1}, {KeyCode::K, &Grab_Test01::controlcraneJib_2Dir, -1},
                            {KeyCode::O, &Grab_Test01::controlBodyDir, 1},      {KeyCode::L, &Grab_Test01::controlBodyDir, -1}};
    for (const KeyCase& k : keys) {
        platform::testing::PressKey(k.key);
        // The key is read during a frame, so both the press and the release need a step before the
        // field is looked at.
        Steps(1);
        EXPECT_EQ(grab->*k.field, k.value) << static_cast<int>(k.key);
        platform::testing::ReleaseKey(k.key);
        Steps(1);
        EXPECT_EQ(grab->*k.field, 0) << static_cast<int>(k.key);
    }
}

TEST_F(DiggerTest, MissingJointsOrLoadsAreLoggedNotACrash) {
    OpenDisplay(4);
    Digger();
    // The Stone02 component stays but its list is empty, so the cycle finds no load at index 1 and
    // still has to come to rest.
    loads->objs02.clear();
    Steps(1);
    RunCycle();
    EXPECT_EQ(Advances(), 1) << "the cycle still ends";
    EXPECT_TRUE(t.log().Contains("no load 1 for this cycle", LogLevel::Error));

    GameObject* bare = GameObject::Create("Bare");
    auto* lost = bare->AddComponent<Grab_Test01>();
    // With no joints assigned the stage cannot run, so its flag must still be up after five
    // frames.
    lost->isScoop01 = true;
    Steps(5);
    EXPECT_TRUE(lost->isScoop01);
    int lines = 0;
    // Adds one for each log line with the message. Five frames offer five chances to log it, and a
    // single line is expected.
    for (const std::string& line : t.log().Lines()) lines += line.find("must all be set") != std::string::npos;
    EXPECT_EQ(lines, 1) << "logged once";
}

}  // namespace
}  // namespace game_testing
