// Every way between the game's scenes, and the loading scene that stands on the way into a level.

#include <functional>
#include <string>

#include "core/TimeManager.h"
#include "game/flow/FlowFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/flow/UI_Load.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Time.h"

using namespace platform;
using game_testing::FlowTest;

namespace {

// One row of the road table: the method to call, whether the "Loading" scene comes first, and the
// scene that must be active at the end. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct RoadCase {
    const char* name;
    void (MyGameManager::*go)();
    bool throughLoading;
    const char* arrives;
};

// Some scenes appear twice because they can be reached both ways: LevelAll through
// GotoLoadingScene and directly through GotoGameScene.
const RoadCase kRoad[] = {
    {"GotoLoadingScene", &MyGameManager::GotoLoadingScene, true, "LevelAll"},
    {"GotoLoadingLevelSelect", &MyGameManager::GotoLoadingLevelSelect, true, "LevelSelect"},
    {"GotoLoadingConver", &MyGameManager::GotoLoadingConver, true, "Conver"},
    {"GotoLevelSelectScene", &MyGameManager::GotoLevelSelectScene, false, "LevelSelect"},
    {"GotoHelpScene", &MyGameManager::GotoHelpScene, false, "Help"},
    {"GotoConverScene", &MyGameManager::GotoConverScene, false, "Conver"},
    {"GotoGameScene", &MyGameManager::GotoGameScene, false, "LevelAll"},
};

class SceneRoad : public FlowTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(SceneRoad, OpensItsSceneThroughLoadingOrAtOnce) {
    const RoadCase& c = GetParam();
    MyGameManager* gm = MyGameManager::GetInstance();
    (gm->*c.go)();
    // One frame carries out the switch. For a direct road this is already the destination, and the
    // check at the end follows at once.
    t.Step();
    if (c.throughLoading) {
        EXPECT_EQ(Active(), "Loading");
        EXPECT_EQ(gm->loadingSceneName, c.arrives);
        // 0.9 s is still within the second the loading scene stays up; with the next wait 1.4 s
        // have passed, which leaves room for the switch itself.
        Wait(0.9f);
        EXPECT_EQ(Active(), "Loading") << "the loading scene stays up for a second";
        Wait(0.5f);
    }
    EXPECT_EQ(Active(), c.arrives);
}

INSTANTIATE_TEST_SUITE_P(Road, SceneRoad, ::testing::ValuesIn(kRoad),
                         [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

class LoadingScene : public FlowTest {};

TEST_F(LoadingScene, ResetsTheRunRestartsTimeAndKeepsLevelTotalsAndTimes) {
    MyGameManager* gm = MyGameManager::GetInstance();
    // The fields that must be reset are first moved off their expected values, so one the reset
    // misses fails below. The level and the time totals get recognisable numbers, to show they are
    // left alone.
    gm->isWin = gm->isLose = gm->isPause = gm->touchMove = true;
    gm->SliderTouchIsActive = gm->IsComputeTime = gm->isCanControll = false;
    gm->curLevelGainStarNum = 2;
    gm->targetIndex = 3;
    gm->targetCount = 4;
    gm->collectRubbishes.push_back(GameObject::Create("Rubbish"));
    gm->curLevel = 7;
    gm->curLevelTotalNum = 5;
    gm->residueGameTime = 120;
    gm->allGameTime = 450;
    TimeManager::scale(0.0f);
    // A scale set on the TimeManager is seen in Time after a frame. The assertion makes sure time
    // has really stopped before the loading scene has to restart it.
    t.Step();
    ASSERT_EQ(Time::timeScale(), 0.0f);

    gm->GotoLoadingScene();
    t.Step();  // the scene switch at the end of the frame
    ASSERT_EQ(Active(), "Loading");
    t.Step();  // the loading component's start
    EXPECT_FALSE(gm->isWin || gm->isLose || gm->isPause || gm->touchMove);
    EXPECT_TRUE(gm->SliderTouchIsActive && gm->IsComputeTime && gm->isCanControll);
    EXPECT_EQ(gm->curLevelGainStarNum, 0);
    EXPECT_EQ(gm->targetIndex, 1);
    EXPECT_EQ(gm->targetCount, 0);
    EXPECT_TRUE(gm->collectRubbishes.empty());
    EXPECT_EQ(gm->curLevel, 7);
    EXPECT_EQ(gm->curLevelTotalNum, 5) << "a level without a rubbish box keeps the last requirement";
    EXPECT_EQ(gm->residueGameTime, 120);
    EXPECT_EQ(gm->allGameTime, 450);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    // The same one-frame delay applies on the way back from 0 to 1.
    t.Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(LoadingScene, SpinsItsSpinnerHalfATurnASecondOnRealTime) {
    MyGameManager::GetInstance()->GotoLoadingScene();
    t.Step();
    auto* load = FindObjectOfType<UI_Load>();
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(load->obj);
    // With game time stopped, whatever turn is measured below must come from real time.
    Time::timeScale(0.0f);
    t.StepSeconds(0.25f, 0.05f);
    EXPECT_NEAR(load->obj->transform()->localEulerAngles().z, 270.0f, 3.0f) << "a quarter second turns it by -45 of -180";
}

// The level asked for and the level that is really played.
struct CapCase {
    int level;
    int plays;
};

class LevelCap : public FlowTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(LevelCap, ALevelAboveTheLastPlaysTheLast) {
    MyGameManager* gm = MyGameManager::GetInstance();
    gm->curLevel = GetParam().level;
    gm->GotoLoadingScene();
    // The first frame switches to the loading scene and the second runs its component's start,
    // after which curLevel holds the capped number.
    t.StepFrames(2);
    EXPECT_EQ(gm->curLevel, GetParam().plays);
}

// The cases sit around the limit: 24 stays 24, 25 is brought down to 24, and 1 and 23 pass
// unchanged.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCap, ::testing::Values(CapCase{1, 1}, CapCase{23, 23}, CapCase{24, 24}, CapCase{25, 24}),
                         [](const ::testing::TestParamInfo<CapCase>& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(LoadingScene, DotsCycleEveryHalfSecondOnceStarted) {
    // Kept from starting, so it loads nothing: only the dots' own cycle runs.
    GameObject* go = GameObject::Create("Dots");
    // The object is inactive while the component is added and disabled, so the component is at no
    // point both active and enabled. Making the object active afterwards then does not start it.
    go->SetActive(false);
    auto* load = go->AddComponent<UI_Load>();
    load->enabled(false);
    for (int i = 0; i < 3; ++i) load->dots.emplace_back(GameObject::Create("Dot", go->transform()));
    go->SetActive(true);
    // A dot counts as shown when its scale is exactly one.
    auto shown = [&] {
        int n = 0;
        for (auto& d : load->dots) n += d->transform()->localScale() == Vector3::one();
        return n;
    };
    load->ShowZeroDot();
    EXPECT_EQ(shown(), 0);
    // Three dots give four states, so the count runs 1, 2, 3, then 0, and begins again at 1. Ten
    // steps of 0.05 s make up the half second between two states.
    for (int want : {1, 2, 3, 0, 1}) {
        t.StepSeconds(0.5f, 0.05f);
        EXPECT_EQ(shown(), want);
    }
}

}  // namespace
