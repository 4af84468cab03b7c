/*
 * Tests the buttons that pay out for a watched video: the reward button with its cooldown, the
 * button with two states and the skip-level button. The fixture supplies the local time, so a
 * cooldown is crossed by changing now and stepping a frame, while stepped seconds drive the videos
 * and the pulse. Stored values are named after a button's keyWord, which lets a test prepare a
 * state before the button exists. SkipLevel adds game hooks that record levels and scene changes
 * in the fixture.
 */
#include <gtest/gtest.h>

#include "platform/base/LocalTime.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "services/SDKManager.h"
#include "services/ServicesFixture.h"
#include "services/WatchADsToSkipLevel.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "services/WatchAdGetReward.h"

using namespace platform;
using services_testing::ServicesTest;

namespace {

class RewardButtons : public ServicesTest {
protected:
    RewardButtons() {
        // Reads now afresh on each call, so a test moves time just by assigning to it.
        LocalTime::SetClock([this] { return now; });
        SDKManager::Instance();
        t.StepFrames(2);
    }
    // The clock function holds a pointer to this fixture, so it has to be removed before the
    // fixture is gone.
    ~RewardButtons() override { LocalTime::SetClock({}); }

    Button* Face(const std::string& name) { return GameObject::Create(name)->AddComponent<Button>(); }
    // Keyword, faces and text are all in place before the step, so the button's first frame
    // already works with them. Preferences that a test wants resumed must be written before this
    // call.
    WatchAdGetReward* RewardButton(const std::string& keyWord, int watchTimes = 3) {
        auto* reward = GameObject::Create("Reward")->AddComponent<WatchAdGetReward>();
        reward->keyWord = keyWord;
        reward->watchTimes = watchTimes;
        reward->watchAdButton = Face("Watch");
        reward->waitAdButton = Face("Wait");
        reward->noAdButton = Face("NoAd");
        reward->text = GameObject::Create("Countdown")->AddComponent<Text>();
        t.Step();
        return reward;
    }
    static bool Shown(const Ref<Button>& face) { return face->gameObject()->activeSelf(); }
    void Rewarded(WatchAdGetReward* reward) {
        reward->OnRewardAdCompleted();
        // A completion that follows closely on another counts as the same reward, so the wait
        // makes the next call a new one.
        t.StepSeconds(0.6f, 0.1f);
    }
    // Minutes and seconds are added without a carry: 599 gives 9 minutes 59 seconds, and one more
    // second makes the second field 60, still ten minutes in total.
    void Later(int seconds) {
        now.minute += seconds / 60;
        now.second += seconds % 60;
        t.Step();
    }

    LocalDateTime now{2026, 3, 10, 12, 0, 0};
};

TEST_F(RewardButtons, ThreeRewardsStartATenMinuteCooldownAfterWhichTheWatchFaceReturns) {
    WatchAdGetReward* reward = RewardButton("K");
    ASSERT_TRUE(Shown(reward->watchAdButton));
    for (int i = 0; i < 3; ++i) Rewarded(reward);
    // The stored count rises with each reward and returns to 0 when the third starts the cooldown.
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("KCanWatchTimes", -1), 0);
    // 0 marks a running cooldown and 1 a button free to watch, as the last check shows.
    EXPECT_EQ(PlayerPrefs::GetInt("KCanWatch", -1), 0);
    EXPECT_TRUE(Shown(reward->waitAdButton));
    EXPECT_FALSE(Shown(reward->watchAdButton));
    EXPECT_EQ(reward->text->text(), "10:00");
    Later(599);
    EXPECT_EQ(reward->text->text(), "00:01");
    Later(1);
    EXPECT_TRUE(Shown(reward->watchAdButton));
    EXPECT_EQ(PlayerPrefs::GetInt("KCanWatch", -1), 1);
}

TEST_F(RewardButtons, ARestartDuringACooldownResumesItFromTheStoredEnd) {
    PlayerPrefs::SetInt("KCanWatch", 0);
    // The end is kept as text on the DayClock scale in seconds; 300 seconds ahead reads as 05:00.
    // A 0 under KCanWatch makes the new button resume it.
    PlayerPrefs::SetString("KLastReTime", std::to_string(WatchAdGetReward::DayClock() + 300.0));
    WatchAdGetReward* reward = RewardButton("K");
    EXPECT_TRUE(Shown(reward->waitAdButton));
    EXPECT_EQ(reward->text->text(), "05:00");
}

TEST_F(RewardButtons, WithOneViewEveryRewardStartsACooldown) {
    WatchAdGetReward* reward = RewardButton("One", 1);
    Rewarded(reward);
    EXPECT_TRUE(reward->wait);
}

TEST_F(RewardButtons, ACompletionRightAfterARewardIsTheSameReward) {
    WatchAdGetReward* reward = RewardButton("K");
    int rewards = 0;
    reward->OnReward.AddListener(reward, [&] { ++rewards; });
    reward->OnRewardAdCompleted();
    // Comes in the same frame as the first, so it neither runs OnReward again nor raises the
    // stored count to 2.
    reward->OnRewardAdCompleted();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("KCanWatchTimes"), 1);
}

TEST_F(RewardButtons, AnEndSetBeforeTheTurnOfTheYearDoesNotHoldTheButtonForAYear) {
    // A ten-minute cooldown begun at 23:59 ends at 00:09 in the new year. At 00:20 it is over,
    // although the day count has started again from the first of January.
    now = LocalDateTime{2026, 12, 31, 23, 59, 0};
    WatchAdGetReward* reward = RewardButton("K", 1);
    Rewarded(reward);
    ASSERT_TRUE(reward->wait);
    now = LocalDateTime{2027, 1, 1, 0, 20, 0};
    t.Step();
    EXPECT_FALSE(reward->wait);
    EXPECT_TRUE(Shown(reward->watchAdButton));
}

TEST_F(RewardButtons, AWatchPressPlaysAVideoWhoseRewardReachesTheScene) {
    PastHoldBack();
    WatchAdGetReward* reward = RewardButton("Garage");
    reward->analyticsKeyWord = "Garage";
    int rewards = 0;
    reward->OnReward.AddListener(reward, [&] { ++rewards; });
    // Goes through the real click handler, so the whole path is covered: tap event, video, reward
    // relayed to the component, success event.
    reward->watchAdButton->onClick.Invoke();
    t.StepSeconds(1.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Watch_Ad_Garage_Clicked", "Watch_Ad_Garage_Success"}));
}

TEST_F(RewardButtons, WithoutAVideoTheNoAdvertFaceShows) {
    // Turned off before the ready video is used, so that no new one is loaded in its place.
    network().fill.rewardedVideo = false;
    network().ShowRewardedVideo();  // uses up the one that was ready
    network().CloseAdvert();
    WatchAdGetReward* reward = RewardButton("K");
    t.StepFrames(2);
    EXPECT_TRUE(Shown(reward->noAdButton));
    EXPECT_FALSE(Shown(reward->watchAdButton));
}

TEST_F(RewardButtons, ThePulseStopsWhilePlayIsStopped) {
    WatchAdGetReward* reward = RewardButton("K");
    auto* effect = reward->watchAdButton->GetComponent<WatchAdGetRewardButtonEffect>();
    ASSERT_NE(effect, nullptr);
    // Each face may carry the effect, but only the watch face is animated.
    EXPECT_FALSE(reward->waitAdButton->GetComponent<WatchAdGetRewardButtonEffect>()->IsAnimate);
    t.StepSeconds(0.2f);
    const float pulse = effect->nowValue;
    EXPECT_GT(pulse, 1.0f);
    // The pulse follows scaled time, so half a second at scale zero leaves its value exactly as it
    // was.
    Time::timeScale(0.0f);
    t.StepSeconds(0.5f);
    EXPECT_EQ(effect->nowValue, pulse);
}

TEST_F(RewardButtons, TheTwoStateButtonCountsItsTapsAndRunsTheNoAdvertEventWithoutAVideo) {
    PastHoldBack();
    auto* button = GameObject::Create("TwoStates")->AddComponent<WatchAdButtonWithTwoStates>();
    button->analyticsKeyWord = "Shop";
    button->availableObject = GameObject::Create("Yes");
    button->noAvailableObject = GameObject::Create("No");
    t.Step();
    EXPECT_TRUE(button->availableObject->activeSelf());
    EXPECT_FALSE(button->noAvailableObject->activeSelf());
    int rewards = 0, none = 0;
    button->OnReward.AddListener(button, [&] { ++rewards; });
    button->onNoAvailable.AddListener(button, [&] { ++none; });
    button->OnClickWatchVideo();
    t.StepSeconds(1.5f);
    EXPECT_EQ(rewards, 1);
    network().CloseAdvert();
    // Switched off before the next frame, so the video just used is not replaced and the button
    // finds none.
    network().fill.rewardedVideo = false;
    t.Step();
    button->OnClickWatchVideo();
    // The event runs inside the click itself, with no frame stepped. The tap is still counted,
    // which is why the events end with a second tap and no second success.
    EXPECT_EQ(none, 1);
    EXPECT_FALSE(button->availableObject->activeSelf());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Shop_tap_times_1", "Shop_success_times_1", "Shop_tap_times_2"}));
}

// One case: the level being played, the value stored under the level key, and whether the skip
// button should remain active. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct Skip {
    const char* name;
    int level;
    int stored;
    bool shown;
};

// Serves both the parameterised test and plain TEST_F tests; the plain ones have no parameter and
// must not call GetParam().
class SkipLevel : public RewardButtons, public ::testing::WithParamInterface<Skip> {
protected:
    SkipLevel() {
        // The hooks keep the game inside the fixture: 24 is the last level, and a scene change
        // only adds its name to road.
        GameLink& game = GameLink::Current();
        game.curLevel = [this] { return level; };
        game.setCurLevel = [this](int l) { level = l; };
        game.levelCount = [] { return 24; };
        game.gotoLoadingScene = [this] { road.push_back("Loading"); };
        game.gotoLoadingLevelSelect = [this] { road.push_back("LevelSelect"); };
    }
    int level = 1;
    std::vector<std::string> road;
};

TEST_P(SkipLevel, ShowsOnlyWhereTheNextLevelIsStillLocked) {
    level = GetParam().level;
    PlayerPrefs::SetInt("level", GetParam().stored);
    GameObject* button = GameObject::Create("Skip");
    button->AddComponent<WatchADsToSkipLevel>();
    t.Step();
    EXPECT_EQ(button->activeSelf(), GetParam().shown);
}

// At level 24 there is nothing to skip to. At level 5 a stored 6 means the next level is open
// already, while a stored 5 means it is locked and the button is of use.
INSTANTIATE_TEST_SUITE_P(Levels, SkipLevel,
                         ::testing::Values(Skip{"HiddenAtTheLastLevel", 24, 24, false}, Skip{"HiddenWhenTheNextIsOpen", 5, 6, false},
                                           Skip{"ShownWhenTheNextIsLocked", 5, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkipLevel, ARewardOpensTheNextLevelAndStartsIt) {
    level = 5;
    PlayerPrefs::SetInt("level", 5);
    // Starts with play stopped, to show that the reward sets time running again by the next frame.
    Time::timeScale(0.0f);
    auto* skip = GameObject::Create("Skip")->AddComponent<WatchADsToSkipLevel>();
    skip->SuccessSkipLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 6);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(road, std::vector<std::string>{"Loading"});
    t.Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SkipLevel, ARewardAtTheLastLevelGoesToTheLevelSelectAndStoresNothing) {
    level = 24;
    // Differs from the current level on purpose, so that any write to the stored level would be
    // noticed.
    PlayerPrefs::SetInt("level", 20);
    auto* skip = GameObject::Create("Skip")->AddComponent<WatchADsToSkipLevel>();
    skip->SuccessSkipLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 20);
    EXPECT_EQ(level, 24);
    EXPECT_EQ(road, std::vector<std::string>{"LevelSelect"});
}

}  // namespace
