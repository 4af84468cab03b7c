// The rubbish box: its count of pieces inside, the level's requirement, and the win half a
// second after the requirement is met.

#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/RubbishBox.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/RecordingAudioBackend.h"

using namespace platform;

namespace game_testing {
namespace {

class RubbishBoxTest : public GameTest {
protected:
    RubbishBoxTest() : audio(platform::testing::RecordingAudioBackend::Install()) {}

    // The level is set before the box is created and gets its first frame, because the box takes
    // its requirement from the current level. The trigger reaches 1.5 units to each side of the
    // origin, so a piece at the origin is inside and one at x = 10 is well clear.
    RubbishBox* Box(int level) {
        Game()->curLevel = level;
        GameObject* box = GameObject::Create("RubbishBox");
        auto* trigger = box->AddComponent<BoxCollider>();
        trigger->isTrigger(true);
        trigger->size(Vector3(3, 2, 3));
        rubbishBox = box->AddComponent<RubbishBox>();
        // A plain object serves as the win screen's template; what the box shows is a copy of it.
        winScreen = GameObject::Create("Win");
        rubbishBox->winObj = winScreen;
        Steps(1);
        return rubbishBox;
    }

    // A piece held by a kinematic body, away from the box; `colliders` boxes tagged `tag`.
    GameObject* Piece(int colliders = 1, const std::string& tag = "Rubbish") {
        GameObject* piece = GameObject::Create("Piece");
        piece->transform()->position(Vector3(10, 0, 0));
        // Without this the piece would fall between the steps, and the count would change without
        // the test moving anything.
        piece->AddComponent<Rigidbody>()->isKinematic(true);
        for (int i = 0; i < colliders; ++i) {
            GameObject* part = GameObject::Create("Part" + std::to_string(i), piece->transform());
            part->tag(tag);
            // Boxes 0.2 wide set 0.3 apart leave a gap of 0.1, so they stay separate colliders and
            // all fit in the box together.
            part->transform()->localPosition(Vector3(0.3f * i, 0, 0));
            part->AddComponent<BoxCollider>()->size(Vector3(0.2f, 0.2f, 0.2f));
        }
        return piece;
    }

    // Only moves the piece. The box notices at a later physics step, so tests run some frames
    // before they read the count.
    void PutIn(GameObject* piece) { piece->transform()->position(Vector3::zero()); }
    void TakeOut(GameObject* piece) { piece->transform()->position(Vector3(10, 0, 0)); }
    // The template named "Win" exists from the start, so only the name of the copy proves that the
    // screen was opened.
    static bool WinShown() { return GameObject::Find("Win(Clone)") != nullptr; }
    static MyGameManager* Game() { return MyGameManager::GetInstance(); }

    platform::testing::RecordingAudioBackend& audio;
    RubbishBox* rubbishBox = nullptr;
    GameObject* winScreen = nullptr;
};

struct RequirementCase {
    int level;
    // Rubbish colliders needed inside at once; a piece with two of them counts as two.
    int pieces;
};

class RubbishRequirement : public RubbishBoxTest, public ::testing::WithParamInterface<RequirementCase> {};

// The requirement must be known after the box's first frame, before any piece arrives. Level 30
// asks for the same seven as level 23.
TEST_P(RubbishRequirement, TheBoxTellsTheLevelsRequirement) {
    Box(GetParam().level);
    EXPECT_EQ(Game()->curLevelTotalNum, GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(Levels, RubbishRequirement,
                         ::testing::Values(RequirementCase{1, 1}, RequirementCase{3, 2}, RequirementCase{12, 5},
                                           RequirementCase{23, 7}, RequirementCase{30, 7}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(RubbishBoxTest, EnoughPiecesInsideWinHalfASecondLater) {
    Box(3);  // two pieces
    GameObject* first = Piece();
    GameObject* second = Piece();
    Steps(1);
    PutIn(first);
    // Twice the win's delay, so a win wrongly scheduled for one piece out of two would already
    // have happened.
    Seconds(1.0f);
    EXPECT_EQ(rubbishBox->count(), 1);
    EXPECT_FALSE(rubbishBox->winScheduled());
    PutIn(second);
    Steps(2);
    EXPECT_EQ(rubbishBox->count(), 2);
    EXPECT_TRUE(rubbishBox->winScheduled());
    // The log names the object that holds the collider, not the piece above it.
    EXPECT_TRUE(t.log().Contains("Part0"));
    // The waits of 0.4 and then 0.15 seconds put one check before the half second and one after
    // it.
    Seconds(0.4f);
    EXPECT_FALSE(Game()->isWin);
    Seconds(0.15f);
    EXPECT_TRUE(Game()->isWin);
    EXPECT_FALSE(Game()->IsComputeTime) << "the countdown stops";
    EXPECT_FALSE(Game()->SliderTouchIsActive);
    // A win by rubbish leaves the star count alone in the box itself.
    EXPECT_EQ(Game()->curLevelGainStarNum, 0);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(audio.StartCount("win"), 1);
}

// One piece with two tagged parts meets level 3's requirement of two by itself, because the count
// goes by colliders and not by bodies.
TEST_F(RubbishBoxTest, APieceWithTwoRubbishCollidersCountsTwice) {
    Box(3);
    GameObject* piece = Piece(2);
    Steps(1);
    PutIn(piece);
    Steps(2);
    EXPECT_EQ(rubbishBox->count(), 2);
    Seconds(0.6f);
    EXPECT_TRUE(Game()->isWin);
}

// Before the requirement is met the count may rise and fall freely. Once two pieces are in, the
// win is fixed: taking one out lowers the count to 1, and the level is still won.
TEST_F(RubbishBoxTest, PiecesLeavingCountDownButCannotTakeAScheduledWinBack) {
    Box(3);
    GameObject* a = Piece();
    GameObject* b = Piece();
    GameObject* other = Piece(1, "Untagged");
    Steps(1);
    PutIn(a);
    PutIn(other);
    Steps(2);
    EXPECT_EQ(rubbishBox->count(), 1) << "only rubbish counts";
    TakeOut(a);
    Steps(2);
    EXPECT_EQ(rubbishBox->count(), 0);
    PutIn(a);
    PutIn(b);
    Steps(2);
    ASSERT_TRUE(rubbishBox->winScheduled());
    TakeOut(a);
    Steps(2);
    EXPECT_EQ(rubbishBox->count(), 1);
    Seconds(0.6f);
    EXPECT_TRUE(Game()->isWin);
}

TEST_F(RubbishBoxTest, ALevelAlreadyLostIsNotWon) {
    Box(1);
    GameObject* piece = Piece();
    Steps(1);
    // Set before the piece goes in. Level 1 needs a single piece, so the loss is the only thing
    // that stands against the win.
    Game()->isLose = true;
    PutIn(piece);
    Seconds(1.0f);
    EXPECT_FALSE(Game()->isWin);
    EXPECT_FALSE(WinShown());
    EXPECT_EQ(audio.StartCount("win"), 0);
}

}  // namespace
}  // namespace game_testing
