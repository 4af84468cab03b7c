// Parking goals: the gates' times, the settled test, the grading of the heading error for both
// kinds of space with their precision bars, and the win the main space starts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/level/ParkingFixture.h"
#include "game/level/ParkingGrade.h"
#include "game/machines/Grab_Test01.h"
#include "game/machines/UnloadControl.h"
#include "game/screens/UI_Win.h"
#include "platform/runtime/Find.h"

using namespace platform;

namespace game_testing {
namespace {

// ---------------------------------------------------------------------------------------------
// Grading by heading error

struct GradeCase {
    const char* name;
    float c;
    // Stars come from the main space only; the secondary space is checked for zero stars in each
    // row.
    int mainStars;  // 0: the run's stars stay as they were
    // Expected fill the main space's precision bar heads for, from the same heading error as
    // secondBar.
    float mainBar;
    float secondBar;
    // One flag serves both kinds of space: their star and bar bands differ, but the limits for
    // winning are the same.
    bool wins;
};

// The rows sit on the edges of the bands. Below 180 an edge belongs to the worse band: 4.99 fills
// the secondary bar to 1.0, 5.0 only to 0.9. Above 180 it does too: 330 fails and 330.5 wins.
// Outside the tolerance the bar follows |180 - c| / 160 - 0.3, so 90 gives 90 / 160 - 0.3 =
// 0.2625, and 180 gives -0.3, below an empty bar.
const GradeCase kGrades[] = {
    {"Straight", 0.0f, 3, 1.0f, 1.0f, true},
    {"JustUnderFour", 4.99f, 3, 1.0f, 1.0f, true},
    {"Five", 5.0f, 3, 1.0f, 0.9f, true},
    {"JustUnderTen", 9.99f, 3, 1.0f, 0.9f, true},
    {"Ten", 10.0f, 2, 0.9f, 0.9f, true},
    {"Twelve", 12.0f, 2, 0.9f, 0.8f, true},
    {"JustUnderTwenty", 19.99f, 2, 0.9f, 0.8f, true},
    {"Twenty", 20.0f, 1, 0.8f, 0.7f, true},
    {"TwentyFive", 25.0f, 1, 0.8f, 0.7f, true},
    {"TwentyNinePointNine", 29.9f, 1, 0.8f, 0.7f, true},
    {"Thirty", 30.0f, 0, 150.0f / 160.0f - 0.3f, 150.0f / 160.0f - 0.3f, false},
    {"Ninety", 90.0f, 0, 90.0f / 160.0f - 0.3f, 90.0f / 160.0f - 0.3f, false},
    {"Backwards", 180.0f, 0, -0.3f, -0.3f, false},
    {"TwoHundredFifty", 250.0f, 0, 70.0f / 160.0f - 0.3f, 70.0f / 160.0f - 0.3f, false},
    {"ThreeThirty", 330.0f, 0, 150.0f / 160.0f - 0.3f, 150.0f / 160.0f - 0.3f, false},
    {"JustOverThreeThirty", 330.5f, 1, 0.8f, 0.8f, true},
    {"ThreeForty", 340.0f, 1, 0.8f, 0.8f, true},
    {"JustOverThreeForty", 340.5f, 2, 0.9f, 0.9f, true},
    {"ThreeFifty", 350.0f, 2, 0.9f, 0.9f, true},
    {"ThreeFiftyFiveWrapsAround", 355.0f, 3, 1.0f, 1.0f, true},
};

class Grading : public ::testing::TestWithParam<GradeCase> {};

// Calls the two grading functions directly, with no scene or physics, so a failure here points at
// the bands and not at the gates or the bar's movement.
TEST_P(Grading, StarsBarAndWinForBothKindsOfSpace) {
    const GradeCase& g = GetParam();
    const ParkingGrade main = GradeMainSpace(g.c);
    EXPECT_EQ(main.stars, g.mainStars);
    EXPECT_NEAR(main.barTarget, g.mainBar, 1e-5f);
    EXPECT_EQ(main.canWin, g.wins);
    const ParkingGrade second = GradeSecondarySpace(g.c);
    EXPECT_EQ(second.stars, 0);
    EXPECT_NEAR(second.barTarget, g.secondBar, 1e-5f);
    EXPECT_EQ(second.canWin, g.wins);
}

INSTANTIATE_TEST_SUITE_P(HeadingErrors, Grading, ::testing::ValuesIn(kGrades), [](const auto& info) { return std::string(info.param.name); });

// The error is the plain distance between the two yaws once each is wrapped, not the shorter way
// round. A yaw of -5 is read as 355, so against 0 it gives 355 and not 5; 360 is read as 0, so 5
// against it gives 5. That is why the grading needs bands near 360 as well as near 0.
TEST(HeadingErrorTest, BothYawsAreReadInZeroTo360) {
    EXPECT_FLOAT_EQ(HeadingError(270.0f, 275.0f), 5.0f);
    EXPECT_FLOAT_EQ(HeadingError(0.0f, -5.0f), 355.0f);
    EXPECT_FLOAT_EQ(HeadingError(5.0f, 360.0f), 5.0f);
}

// ---------------------------------------------------------------------------------------------
// Gates and the settled test

class Gates : public ParkingTest {};

TEST_F(Gates, TimeAddsTheFixedStepExactlyAndTheSpaceSettlesJustPastHalfASecond) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(1);
    EXPECT_EQ(spaceObject->transform()->localScale(), Vector3::one());
    EXPECT_EQ(gates[0]->transform()->localScale(), Vector3(0.01f, 2.0f, 0.2f));
    // Build placed the gates at 2.5 and -2.5, so by now each has moved in to half its distance
    // from the centre.
    EXPECT_EQ(gates[0]->transform()->localPosition().z, 1.25f);
    EXPECT_EQ(gates[1]->transform()->localPosition().z, -1.25f);
    Park(0.0f);
    // The truck is moved by setting its position, so the gates learn of the bed only through
    // physics steps.
    Frames(2);
    ASSERT_GT(gates[1]->time, 0.0f) << "the bed sensor is in the gates";
    EXPECT_EQ(gates[1]->hitObject.get(), truck);
    // The time already gathered is read, not assumed, and the remaining steps are worked out from
    // it. With a start of 1/64, (0.5 - 1/64) * 64 gives 31 more frames.
    const float start = gates[1]->time;
    // Until both gates have held the bed for more than half a second, the bar does not move.
    Frames(static_cast<int>((0.5f - start) / kStep));
    // Exact comparison holds because 1/64 and its sums are exact in binary; a step of 0.02 would
    // not allow it. At exactly 0.5 the space is still unsettled, since the limit must be passed,
    // not just reached.
    EXPECT_EQ(gates[1]->time, 0.5f);
    EXPECT_EQ(space->fill(), 0.0f);
    Frames(1);
    EXPECT_EQ(gates[1]->time, 0.5f + kStep);
    EXPECT_GT(space->fill(), 0.0f);
    EXPECT_TRUE(Shown(bar2));
}

TEST_F(Gates, LeavingResetsTheTimeAndTheBarDrainsAndHides) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(1);
    Park(35.0f);  // outside the tolerance: the bar fills but never wins
    FrameSeconds(2.5f);
    const float full = space->fill();
    ASSERT_GT(full, 0.5f);
    Leave();
    // The gates' times go back to zero at once on leaving, whereas the bar only begins to sink.
    Frames(2);
    EXPECT_EQ(gates[0]->time, 0.0f);
    EXPECT_EQ(gates[1]->time, 0.0f);
    EXPECT_LT(space->fill(), full);
    // The fill is used here as a number of seconds: the bar must lose at least one whole unit a
    // second. Parked 35 degrees off its target is 145 / 160 - 0.3, about 0.61, so it must be empty
    // after about 0.61 seconds.
    FrameSeconds(full);
    EXPECT_EQ(space->fill(), 0.0f);
    EXPECT_FALSE(Shown(bar2));
    EXPECT_FALSE(Shown(bg2)) << "far from the space";
}

// A gate adds a step for each sensor inside it, not once per step, so two vehicles in one gate
// reach the half second in half the time.
TEST_F(Gates, TwoBedSensorsInOneGateCountTwicePerStep) {
    Build<TrueParkingSpace>(1);
    Park(0.0f);
    Frames(2);
    // A second vehicle's bed sensor in the same gate.
    GameObject* other = GameObject::Create("OtherBed");
    // Kinematic, so that it stays in the gate instead of falling out between the frames.
    other->AddComponent<Rigidbody>()->isKinematic(true);
    GameObject* bed = GameObject::Create("CarBox");
    bed->tag("CarBox");
    bed->transform()->SetParent(other->transform(), false);
    bed->AddComponent<BoxCollider>()->isTrigger(true);
    other->transform()->position(gates[0]->transform()->position());
    // Lets the new contact begin before the measurement, so that the next frame counts both
    // sensors in full.
    Frames(2);
    const float before = gates[0]->time;
    Frames(1);
    // The truck's own bed is still in the gate, so one frame adds 2/64 = 0.03125 exactly.
    EXPECT_EQ(gates[0]->time - before, 2 * kStep);
}

struct SidewaysCase {
    const char* name;
    // Units along the space's right; negative is to its left.
    float offset;
    bool settles;
};

class Sideways : public ParkingTest, public ::testing::WithParamInterface<SidewaysCase> {};

// The limit of one unit is inclusive and the same on both sides. The heading stays at zero, so the
// offset alone decides.
TEST_P(Sideways, OneUnitPassesAndAHundredthMoreDoesNot) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(1);
    Park(0.0f, GetParam().offset);
    // Twice the gates' half second, so an empty bar can only come from the offset and not from too
    // short a wait.
    FrameSeconds(1.0f);
    EXPECT_EQ(space->fill() > 0.0f, GetParam().settles);
}

INSTANTIATE_TEST_SUITE_P(Offsets, Sideways,
                         ::testing::Values(SidewaysCase{"Centred", 0.0f, true}, SidewaysCase{"OneToTheRight", 1.0f, true},
                                           SidewaysCase{"OneToTheLeft", -1.0f, true}, SidewaysCase{"JustOverOne", 1.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gates, NoGradingWhileTheVehicleThatEnteredIsGone) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(1);
    Park(0.0f);
    FrameSeconds(0.8f);
    ASSERT_GT(space->fill(), 0.0f);
    // Straight parking grades at three stars, so clearing the count makes even one more grading
    // visible.
    Game()->curLevelGainStarNum = 0;
    gates[1]->hitObject = {};  // the vehicle whose bed entered last has been destroyed
    // Holds the gate's time above half a second, so the lost vehicle is the only thing that can
    // unsettle the space.
    gates[1]->time = 1.0f;
    const float fill = space->fill();
    Frames(1);
    EXPECT_EQ(Game()->curLevelGainStarNum, 0);
    EXPECT_LT(space->fill(), fill) << "not settled: the bar drains";
}

// ---------------------------------------------------------------------------------------------
// The main space's win

class MainSpace : public ParkingTest {};

// Exactly thirty is already outside the tolerance. The bar still has a target, 0.6375, so four
// seconds parked must show that a filling bar alone starts nothing.
TEST_F(MainSpace, ThirtyDegreesOffGetsNoStarsAndCannotWin) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(1);
    Park(30.0f);
    FrameSeconds(4.0f);
    EXPECT_EQ(Game()->curLevelGainStarNum, 0);
    EXPECT_FALSE(space->winItemsStarted());
    EXPECT_TRUE(Game()->isCanControll);
}

TEST_F(MainSpace, TwentyNinePointNineWinsOneStarOnceTheBarReachesItsMark) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(1);
    Park(29.9f);
    // Just past the half second of settling: the stars are given with the first grading, while the
    // win items wait for the bar.
    FrameSeconds(0.6f);
    EXPECT_EQ(Game()->curLevelGainStarNum, 1);
    EXPECT_FALSE(space->winItemsStarted()) << "the bar has not caught up yet";
    FrameSeconds(1.4f);
    // The tolerance of 0.011 lets the bar stop about a hundredth away from its target of 0.8.
    EXPECT_NEAR(space->fill(), 0.8f, 0.011f);
    EXPECT_TRUE(space->winItemsStarted());
    EXPECT_FALSE(Game()->isCanControll);
    EXPECT_TRUE(truck->GetComponent<Car>()->handBrakeInput());
    // Covers level 1's half-second delay between the win and its screen.
    FrameSeconds(1.0f);
    EXPECT_TRUE(Game()->isWin);
    ASSERT_NE(FindObjectOfType<UI_Win>(), nullptr);
    EXPECT_EQ(Game()->curLevelGainStarNum, 1);
}

// Grading goes on after the win items have taken the controls. Five degrees earns three stars;
// turning to fifteen before the screen opens brings the count down to two, and that is what
// remains.
TEST_F(MainSpace, StarsFollowTheVehicleUntilTheWinScreenReadsThem) {
    Build<TrueParkingSpace>(1);
    Park(5.0f);
    FrameSeconds(2.3f);
    ASSERT_FALSE(Game()->isCanControll) << "the win items have started";
    EXPECT_EQ(Game()->curLevelGainStarNum, 3);
    Park(15.0f);  // turned while still standing in the gates
    FrameSeconds(1.0f);
    ASSERT_NE(FindObjectOfType<UI_Win>(), nullptr);
    EXPECT_EQ(Game()->curLevelGainStarNum, 2);
}

TEST_F(MainSpace, TheBackgroundShowsWithinTenUnits) {
    Build<TrueParkingSpace>(1);
    // The truck's height hardly matters at these distances: 9.9 along and 0.7 up is about 9.92
    // from the centre, and 10.2 is about 10.22, so the pair lies on either side of ten.
    truck->transform()->position(Vector3(0, 0.7f, 9.9f));
    Frames(1);
    EXPECT_TRUE(Shown(bg2));
    EXPECT_TRUE(Shown(img2));
    EXPECT_FALSE(Shown(bar2)) << "the bar itself shows once the truck settles";
    truck->transform()->position(Vector3(0, 0.7f, 10.2f));
    Frames(1);
    EXPECT_FALSE(Shown(bg2));
}

struct WinDelayCase {
    int level;
    // Seconds from ShowWin to the win screen.
    float delay;
};

class WinDelay : public ParkingTest, public ::testing::WithParamInterface<WinDelayCase> {};

// The second ShowWin must add nothing: one screen and one "win" in the log. The run is marked as
// won at once, and only the screen waits.
TEST_P(WinDelay, TheWinScreenOpensOnceAfterTheLevelsDelay) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(GetParam().level);
    space->ShowWin();
    space->ShowWin();
    EXPECT_TRUE(Game()->isWin);
    EXPECT_FALSE(Game()->SliderTouchIsActive);
    // The two waits straddle the delay. For 0.5 seconds they round to 26 frames (about 0.41 s) and
    // then 13 more (about 0.61 s in all).
    FrameSeconds(GetParam().delay - 0.1f);
    EXPECT_EQ(FindObjectOfType<UI_Win>(), nullptr);
    FrameSeconds(0.2f);
    EXPECT_EQ(FindObjectsOfType<UI_Win>().size(), 1u);
    int wins = 0;
    for (const auto& e : t.log().entries()) wins += e.text == "win";
    EXPECT_EQ(wins, 1);
}

INSTANTIATE_TEST_SUITE_P(LevelGroups, WinDelay,
                         ::testing::Values(WinDelayCase{1, 0.5f}, WinDelayCase{2, 0.5f}, WinDelayCase{3, 21.0f}, WinDelayCase{19, 21.0f},
                                           WinDelayCase{5, 8.0f}, WinDelayCase{24, 8.0f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(MainSpace, ALostLevelCannotBeWon) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(1);
    Game()->isLose = true;
    space->ShowWin();
    // Longer than level 1's delay, so a screen that was merely late would have opened by now.
    FrameSeconds(1.0f);
    EXPECT_FALSE(Game()->isWin);
    EXPECT_EQ(FindObjectOfType<UI_Win>(), nullptr);
}

// What the win items start on each kind of level: a scoop of the excavator on the vehicle
// tagged "Car", one of the driven vehicle's, or the driven vehicle's carriage.
struct FinaleCase {
    int level;
    bool scoop;
    bool carriage;
};

class Finale : public ParkingTest, public ::testing::WithParamInterface<FinaleCase> {};

// The truck carries both machines on each level, so starting the wrong one shows up as well as
// starting none. ShowWinItem is called directly, which leaves parking and the bar out of it.
TEST_P(Finale, TheWinItemsStartTheLevelsMachine) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(GetParam().level);
    auto* grab = truck->AddComponent<Grab_Test01>();
    auto* carriage = truck->AddComponent<UnloadControl>();
    space->ShowWinItem();
    EXPECT_EQ(grab->isScoop01, GetParam().scoop);
    EXPECT_EQ(carriage->isUp, GetParam().carriage);
    EXPECT_FALSE(Game()->isCanControll);
}

INSTANTIATE_TEST_SUITE_P(LevelGroups, Finale,
                         ::testing::Values(FinaleCase{1, false, false}, FinaleCase{3, true, false}, FinaleCase{4, true, false},
                                           FinaleCase{5, false, true}, FinaleCase{10, false, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Level 4 wants an excavator and this truck has none. The error goes to the log and the win still
// follows, so a level with a missing machine does not leave the player stuck.
TEST_F(MainSpace, AMissingMachineIsLoggedNotACrash) {
    TrueParkingSpace* space = Build<TrueParkingSpace>(4);
    space->ShowWinItem();
    EXPECT_TRUE(t.log().Contains("there is no excavator on the driven vehicle", LogLevel::Error));
    FrameSeconds(0.5f);
    EXPECT_TRUE(Game()->isWin);
}

TEST_F(MainSpace, ALevelWithoutItsVehicleIsLoggedAndTheDisplayGoesOn) {
    Game()->curLevel = 1;
    // The display is made without Build, so no truck exists in the scene when it looks for one.
    UI_Game* display = GameObject::Create("Display")->AddComponent<UI_Game>();
    EXPECT_TRUE(t.log().Contains("the level has no vehicle tagged \"Car\"", LogLevel::Error));
    // The pedal and the change of target both reach for the driven vehicle, so they are tried
    // while there is none.
    display->OnGasBtnDown02(nullptr);
    display->ChangeTarget();
    Frames(10);
    EXPECT_TRUE(t.log().Contains("there is no driven vehicle", LogLevel::Error));
}

// ---------------------------------------------------------------------------------------------
// The secondary space

class SecondarySpace : public ParkingTest {};

// The truck stands straight in the space for three seconds, long enough to fill and finish an
// active one, so the inactive state is all that holds it back.
TEST_F(SecondarySpace, DoesNothingUntilItIsActive) {
    TrueParkingSpace02* space = Build<TrueParkingSpace02>(8);
    Park(0.0f);
    FrameSeconds(3.0f);
    EXPECT_FALSE(Shown(bg)) << "not even the proximity display";
    EXPECT_EQ(space->fill(), 0.0f);
    EXPECT_TRUE(Game()->isCanControll);
}

TEST_F(SecondarySpace, WhenActiveItFillsItsOwnBarAndHandsOver) {
    TrueParkingSpace02* space = Build<TrueParkingSpace02>(7);
    auto* grab = truck->AddComponent<Grab_Test01>();
    space->isActive = true;
    Park(25.0f);
    FrameSeconds(3.0f);
    // At 25 degrees the secondary bar stops at 0.7 where the main one would stop at 0.8, which
    // shows that this space uses its own grading.
    EXPECT_NEAR(space->fill(), 0.7f, 0.011f);
    EXPECT_TRUE(space->winItemsStarted());
    // It switches itself off on handing over, so its win items are not started again by a truck
    // that is still standing there.
    EXPECT_FALSE(space->isActive);
    EXPECT_FALSE(Shown(bar)) << "hidden when its win items start";
    EXPECT_EQ(Game()->curLevelGainStarNum, 0);
    EXPECT_TRUE(grab->isScoop01) << "level 7: the excavator on the vehicle tagged \"Car\"";
    // Finishing this space is only a stage: it takes no part in the stars and does not win the
    // level.
    EXPECT_FALSE(Game()->isWin);
}

}  // namespace
}  // namespace game_testing
