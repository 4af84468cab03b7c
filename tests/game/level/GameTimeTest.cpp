// The level's countdown: 450 s on every level, a tick per second of game time, the texts with
// the sign first below zero, the loss when it runs out, and the file self-test's folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "core/TimeManager.h"
#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/GameTime.h"
#include "game/screens/UI_Lose.h"
#include "platform/base/Application.h"
#include "platform/runtime/Find.h"
#include "platform/sprite2d/TextMesh.h"

using namespace platform;

namespace game_testing {
namespace {

class Countdown : public GameTest {
protected:
    Countdown() {
        GameObject* timer = GameObject::Create("Timer");
        minutes = GameObject::Create("Minutes")->AddComponent<TextMesh>();
        seconds = GameObject::Create("Seconds")->AddComponent<TextMesh>();
        time = timer->AddComponent<GameTime>();
        time->timeText_min = minutes;
        time->timeText_sec = seconds;
    }
    std::string Shown() const { return minutes->text() + ":" + seconds->text(); }
    // Whole seconds of game time in frames of a fifth of a second.
    void GameSeconds(int s) { t.StepFrames(s * 5, 0.2f); }

    TextMesh* minutes;
    TextMesh* seconds;
    GameTime* time;
};

TEST_F(Countdown, EveryLevelHas450SecondsAndTicksOncePerSecond) {
    for (int level : {1, 24}) {
        MyGameManager::GetInstance()->curLevel = level;
        GameObject* timer = GameObject::Create("Timer");
        auto* other = timer->AddComponent<GameTime>();
        t.Step(0.01f);
        EXPECT_EQ(other->secondsLeft(), 450) << "level " << level;
        EXPECT_EQ(MyGameManager::GetInstance()->allGameTime, 450);
    }
    EXPECT_EQ(Shown(), "07:30");
    GameSeconds(61);
    EXPECT_EQ(Shown(), "06:29");
    EXPECT_EQ(MyGameManager::GetInstance()->residueGameTime, 389);
}

TEST_F(Countdown, StandsStillWhilePlayIsStoppedOrNotCounting) {
    t.Step(0.01f);
    TimeManager::scale(0.0f);
    GameSeconds(5);
    EXPECT_EQ(time->secondsLeft(), 450);
    TimeManager::scale(1.0f);
    MyGameManager::GetInstance()->IsComputeTime = false;
    GameSeconds(5);
    EXPECT_EQ(time->secondsLeft(), 450);
}

TEST_F(Countdown, RunningOutLosesTheLevelOnce) {
    t.Step(0.01f);
    GameSeconds(450);
    MyGameManager* gm = MyGameManager::GetInstance();
    EXPECT_TRUE(gm->isLose);
    EXPECT_FALSE(gm->SliderTouchIsActive);
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_EQ(FindObjectsOfType<UI_Lose>().size(), 1u);
    // The count goes on below zero; the level is lost once.
    GameSeconds(2);
    EXPECT_EQ(FindObjectsOfType<UI_Lose>().size(), 1u);
}

// While a win is being shown the count may go below zero: the texts keep their sign first.
TEST_F(Countdown, BelowZeroTheTextsShowTheSignFirst) {
    t.Step(0.01f);
    MyGameManager::GetInstance()->isWin = true;
    GameSeconds(451);
    EXPECT_EQ(Shown(), "00:-01");
    GameSeconds(60);
    EXPECT_EQ(Shown(), "-01:-01");
    EXPECT_TRUE(FindObjectsOfType<UI_Lose>().empty());
}

TEST_F(Countdown, FileSelfTestStaysInsideTheTemporaryCacheFolder) {
    const auto cache = std::filesystem::temp_directory_path() / ("gametime-cache-" + std::to_string(::getpid()));
    ApplicationSettings s = Application::settings();
    s.temporaryCachePath = cache.string();
    Application::Configure(s);
    time->Test007();
    EXPECT_TRUE(t.log().Contains("Test007"));
    EXPECT_TRUE(std::filesystem::is_empty(cache)) << "the file is deleted again";
    std::filesystem::remove_all(cache);
}

}  // namespace
}  // namespace game_testing
