// Moving a multi-stage level on from one target to the next, by level group, and the views of
// the two chase cameras.

#include <gtest/gtest.h>

#include <string>

#include "game/level/StageFixture.h"

using namespace platform;

namespace game_testing {
namespace {

// Checks how the display moves a multi-stage level on and how its view button steps the two chase
// cameras. A test opens a level through the fixture, which also runs the first frame, then calls
// ChangeTarget or PressChangeViewBtn on the display and reads the result from the driven vehicle,
// its guide arrow, the camera objects and the game manager. Whatever the first frame reads, such
// as the stage index or which arrows have targets, has to be set before Open. The last test builds
// its display by hand, because it needs a vehicle in place before the display wakes.
struct StageCase {
    int level;
    const char* drivenAfter;  // the tag of the vehicle driven after the stage advance
    bool secondCamera;        // the second vehicle's camera shows afterwards
    int target;               // the arrow's target afterwards (1 or 2), 0 when it is left alone
    bool secondSpaceActive;   // the target's space was switched on
};

// Levels 6 and 8 differ only in the last field: both end on "Car02" with target 2, but level 8
// also switches that space on. Target 0 in the rows for levels 1 and 5 means that the arrow keeps
// the target it started with.
const StageCase kStages[] = {
    {6, "Car02", true, 2, false},  {12, "Car02", true, 2, false}, {7, "Car02", true, 2, false},
    {8, "Car02", true, 2, true},   {9, "Car", false, 2, false},   {10, "Car02", true, 1, true},
    {1, "Car", false, 0, false},   {5, "Car02", true, 0, false},
};

class Stages : public StageTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(Stages, TheNextTargetByLevelGroup) {
    const StageCase& c = GetParam();
    // Level 10 expects target 1 after the advance, so there only the second arrow gets targets.
    // The fixture's destructor sets the flag back to true for the next test.
    firstSlotAims = c.level != 10;
    UI_Game* ui = Open(c.level);
    // Control is taken away first, so the last check proves that ChangeTarget gives it back.
    Game()->isCanControll = false;
    ui->ChangeTarget();
    Car* driven = ui->carTarget.get();
    ASSERT_NE(driven, nullptr);
    EXPECT_EQ(driven->gameObject()->tag(), c.drivenAfter);
    EXPECT_EQ(follow[1]->gameObject()->activeSelf(), c.secondCamera);
    // Together with the line above, this demands that exactly one of the two cameras shows.
    EXPECT_NE(follow[0]->gameObject()->activeSelf(), c.secondCamera);
    if (c.target != 0) {
        EXPECT_EQ(ArrowOf(driven)->target.get(), Target(c.target));
        EXPECT_EQ(Target(c.target)->parent()->localScale(), Vector3::one()) << "the space appears";
    } else {
        EXPECT_EQ(ArrowOf(driven)->target.get(), Target(1)) << "the target the arrow started with";
    }
    // A row with target 0 has no new space, so the check falls back to space 1, which must not
    // have been switched on.
    const int spaceIndex = c.target != 0 ? c.target : 1;
    EXPECT_EQ(Target(spaceIndex)->parent()->GetComponent<TrueParkingSpace02>()->isActive, c.secondSpaceActive);
    EXPECT_TRUE(Game()->isCanControll);
}

INSTANTIATE_TEST_SUITE_P(LevelGroups, Stages, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(StageTest, PastTheLastTargetNothingChangesNotEvenControl) {
    UI_Game* ui = Open(6);
    ASSERT_EQ(Game()->targetCount, 2);
    // With two targets the advance takes the index from 2 to 3, past the count, and stops there:
    // control stays off and the vehicle stays the same.
    Game()->targetIndex = 2;
    Game()->isCanControll = false;
    ui->ChangeTarget();
    EXPECT_EQ(Game()->targetIndex, 3);
    EXPECT_FALSE(Game()->isCanControll);
    EXPECT_EQ(ui->carTarget->gameObject()->tag(), "Car");
}

TEST_F(StageTest, AnArrowWithoutATargetForTheStageIsLoggedNotACrash) {
    UI_Game* ui = Open(7);
    // The list is cut after Open, so the arrow has already started normally and the advance itself
    // meets the gap.
    ArrowOf(ui->carTarget.get())->targets.resize(1);
    ui->ChangeTarget();
    EXPECT_TRUE(t.log().Contains("the guide arrow has no target 2", LogLevel::Error));
    EXPECT_TRUE(Game()->isCanControll);
}

TEST_F(StageTest, AVehicleWithoutAnArrowIsLoggedNotACrash) {
    UI_Game* ui = Open(9);
    // The arrow must be gone before ChangeTarget looks for it in this same frame, hence the
    // immediate destroy.
    Object::DestroyImmediate(ArrowOf(ui->carTarget.get()));
    ui->ChangeTarget();
    EXPECT_TRUE(t.log().Contains("the driven vehicle has no guide arrow", LogLevel::Error));
    EXPECT_TRUE(Game()->isCanControll);
}

TEST_F(StageTest, TheArrowStartsOnTheStagesTargetAndCountsThem) {
    Game()->targetIndex = 5;  // past the list: logged, no target
    // The first frame run by Open is where the arrow looks up its target, so the index of 5 must
    // already be in place.
    UI_Game* ui = Open(1);
    EXPECT_EQ(Game()->targetCount, 2);
    EXPECT_EQ(ArrowOf(ui->carTarget.get())->target.get(), nullptr);
    EXPECT_TRUE(t.log().Contains("Arrow: there is no target 5 of 2", LogLevel::Error));
}

// ---------------------------------------------------------------------------------------------
// Camera views

struct ViewStep {
    const char* preset;
    int position;
    int pose;  // index of the arrow's preset pose
};

TEST_F(StageTest, TheViewButtonCyclesThePresetsAndMovesTheArrow) {
    UI_Game* ui = Open(1);
    ASSERT_EQ(ui->oldCameraName, "Camera1");
    // Position 3 belongs to "Camera1", so the first press wraps to position 1 and shows "Camera2".
    EXPECT_EQ(ui->cameraCyclePosition(), 3);
    Arrow* arrow = ArrowOf(ui->carTarget.get());
    // The pose is the position modulo 3: positions 1, 2 and 3 give poses 1, 2 and 0. The fourth
    // step repeats the first to show that the cycle wraps.
    const ViewStep steps[] = {{"Camera2", 1, 1}, {"Camera3", 2, 2}, {"Camera1", 3, 0}, {"Camera2", 1, 1}};
    for (const ViewStep& s : steps) {
        ui->PressChangeViewBtn();
        EXPECT_EQ(follow[0]->cameraName, s.preset);
        EXPECT_EQ(ui->oldCameraName, s.preset);
        EXPECT_EQ(ui->cameraCyclePosition(), s.position);
        EXPECT_EQ(arrow->transform()->localPosition(), arrow->initPoses[static_cast<std::size_t>(s.pose)]);
        EXPECT_EQ(arrow->transform()->localScale(), arrow->initScales[static_cast<std::size_t>(s.pose)]);
    }
    EXPECT_TRUE(t.log().Contains("dddddd"));
}

TEST_F(StageTest, TheSecondCameraCyclesWithItsOwnLines) {
    UI_Game* ui = Open(2);  // the second vehicle's level
    // With the first camera off, the press has to reach the second one, which keeps its preset
    // name in a field of its own.
    ASSERT_FALSE(follow[0]->gameObject()->activeSelf());
    ui->PressChangeViewBtn();
    EXPECT_EQ(follow[1]->cameraName, "Camera2");
    EXPECT_EQ(ui->oldCameraName02, "Camera2");
    EXPECT_TRUE(t.log().Contains("eeeeee"));
    EXPECT_TRUE(t.log().Contains("ccccccc"));
}

TEST_F(StageTest, TheViewButtonDoesNothingWithoutControlOrACamera) {
    UI_Game* ui = Open(1);
    Game()->isCanControll = false;
    ui->PressChangeViewBtn();
    EXPECT_EQ(follow[0]->cameraName, "Camera1");
    // Control is back before the cameras go off, so each press is blocked by one cause alone.
    Game()->isCanControll = true;
    follow[0]->gameObject()->SetActive(false);
    follow[1]->gameObject()->SetActive(false);
    ui->PressChangeViewBtn();
    EXPECT_EQ(follow[0]->cameraName, "Camera1");
    EXPECT_EQ(follow[1]->cameraName, "Camera1");
}

// ---------------------------------------------------------------------------------------------
// The vehicle the level table names

TEST_F(StageTest, ALevelTableEntryOtherThanOneOrTwoKeepsTheScenesVehicle) {
    Game()->curLevel = 3;
    // The table is indexed by level minus one, so entry 2 belongs to level 3.
    Game()->vedioIndex[2] = 0;
    GameObject* display = GameObject::Create("Display");
    // The display stays inactive until carTarget is set, so that it wakes with the scene's vehicle
    // already assigned.
    display->SetActive(false);
    auto* ui = display->AddComponent<UI_Game>();
    GameObject* own = GameObject::Create("SceneTruck");
    Car* scenes = own->AddComponent<Car>();
    ui->carTarget = scenes;
    display->SetActive(true);
    EXPECT_EQ(ui->carTarget.get(), scenes);
}

}  // namespace
}  // namespace game_testing
