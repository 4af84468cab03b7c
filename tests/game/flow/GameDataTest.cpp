// The first-generation front end's class-wide state.

#include "game/flow/FlowFixture.h"
#include "game/flow/GameData.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Time.h"
#include "platform/sprite2d/ClickSounds.h"

using namespace platform;
using game_testing::FlowTest;

namespace {

// Each limit belongs to the higher grade: 20 gives 3 but 19.5 gives 2, 10 gives 2 but 9 gives 1,
// and 5 gives 1 but 4.9 gives 0. Time below zero also gives 0.
struct GradeCase {
    float timeLeft;
    int grade;
};

class FirstGenerationGrade : public FlowTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(FirstGenerationGrade, FollowsTheTimeLeft) {
    GameData::gameTime = GetParam().timeLeft;
    EXPECT_EQ(GameData::Grade(), GetParam().grade);
}

// Cases are named by index because a value such as 4.9 or -1 holds characters that a test name may
// not have.
INSTANTIATE_TEST_SUITE_P(TimeLeft, FirstGenerationGrade,
                         ::testing::Values(GradeCase{30, 3}, GradeCase{20, 3}, GradeCase{19.5f, 2}, GradeCase{10, 2}, GradeCase{9, 1},
                                           GradeCase{5, 1}, GradeCase{4.9f, 0}, GradeCase{-1, 0}),
                         [](const ::testing::TestParamInfo<GradeCase>& info) { return "Case" + std::to_string(info.index); });

class FirstGeneration : public FlowTest {};

TEST_F(FirstGeneration, ResetClearsTheEndOfLevelFlagsOnly) {
    GameData::isGameOver = GameData::isStop = GameData::isWin = true;
    GameData::currentLevel = 4;
    GameData::Reset();
    EXPECT_FALSE(GameData::isGameOver || GameData::isStop || GameData::isWin);
    EXPECT_EQ(GameData::currentLevel, 4);
}

TEST_F(FirstGeneration, TheSoundSwitchAlsoSilencesButtonClicks) {
    GameData::SetSound(false);
    EXPECT_FALSE(GameData::isOnSound);
    EXPECT_FALSE(ClickSounds::enabled());
    // Ending with the switch on also leaves the shared click setting enabled for later tests.
    GameData::SetSound(true);
    EXPECT_TRUE(ClickSounds::enabled());
}

// A coroutine needs a behaviour to run on, and this empty one serves as its host.
class Starter : public Behaviour {
    PLATFORM_OBJECT(Starter, Behaviour)
};

TEST_F(FirstGeneration, WaitAndLoadLevelWaitsOnGameTime) {
    TypeRegistry::Instance().Type<Starter>();
    auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
    // The coroutine's host has to outlive the scene change that the coroutine itself brings about.
    Object::DontDestroyOnLoad(starter->gameObject());
    starter->StartCoroutine(GameData::WaitAndLoadLevel(1.0f));
    Time::timeScale(0.0f);
    // Two seconds of frames are twice the wait, yet at time scale 0 none of it counts.
    t.StepSeconds(2.0f);
    EXPECT_NE(Active(), "LoadLevelScene") << "stopped play holds the wait";
    Time::timeScale(1.0f);
    t.StepSeconds(1.1f);
    EXPECT_EQ(Active(), "LoadLevelScene");
}

}  // namespace
