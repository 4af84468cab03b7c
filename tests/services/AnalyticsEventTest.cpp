/*
 * Follows the words given to AnalyticsEvent until they arrive at the test service as event names.
 * Words are joined with spaces, trimmed, given underscores and, where needed, a prefix; the event
 * then goes out at once or waits if the run has only just begun. Sent() is compared as a whole
 * list, so an extra, missing or misplaced event fails the test. Unless timing or the bootstrap is
 * the subject, a test calls PastHoldBack first so that events are sent at once.
 */
#include "services/AnalyticsEvent.h"

#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "services/AnalyticsSington.h"
#include "services/ServicesFixture.h"

using namespace platform;
using services_testing::ServicesTest;

namespace {

using Strings = std::vector<std::string>;

struct Naming {
    const char* name;
    Strings words;  // joined with InfoBuilder
    Strings sent;
};

// ServicesTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AnalyticsNaming : public ServicesTest, public ::testing::WithParamInterface<Naming> {};

TEST_P(AnalyticsNaming, SendsTheNormalisedName) {
    PastHoldBack();
    AnalyticsEvent::LogEventName(GetParam().words);
    EXPECT_EQ(Sent(), GetParam().sent);
}

// Trimming comes before spaces turn into underscores, or "  Show Menu  " would get underscores at
// its ends. The prefix is put in front without removing anything, so "_x" becomes "Event_" + "_x"
// with two underscores. Only the space is replaced; a tab stays as it is.
INSTANTIATE_TEST_SUITE_P(Names, AnalyticsNaming,
                         ::testing::Values(Naming{"EmptyWordsAddNoSpace", {"Unlock", "", "Map", "Clicked"}, {"Unlock_Map_Clicked"}},
                                           Naming{"SurroundingSpacesAreTrimmed", {"  Show Menu  "}, {"Show_Menu"}},
                                           Naming{"ATrailingEmptyWordLeavesNoUnderscore", {"Win", "Show", ""}, {"Win_Show"}},
                                           Naming{"ADigitFirstGetsThePrefix", {"3D View"}, {"Event_3D_View"}},
                                           Naming{"AnUnderscoreFirstGetsThePrefix", {"_x"}, {"Event__x"}},
                                           Naming{"OnlyTheSpaceCharacterBecomesAnUnderscore", {"a\tb c"}, {"a\tb_c"}},
                                           Naming{"AllWordsEmptySendNothing", {"", "", ""}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesTest, AnEmptyNameIsLoggedAndARepairedOneToo) {
    PastHoldBack();
    AnalyticsEvent::LogEventName("   ");
    AnalyticsEvent::LogEventName("3D View");
    EXPECT_TRUE(t.log().Contains("Error Empty Event Name. "));
    EXPECT_TRUE(t.log().Contains("Event Name Start with letter, change from 3D_View to Event_3D_View --> "));
}

TEST_F(ServicesTest, EarlyEventsLeaveElevenSecondsInOnUnscaledTimeAlsoWhilePlayIsStopped) {
    // At 4 s the event is held for 11 - 4 = 7 s. At 10.5 s it is still waiting and at 11.5 s it
    // has gone, though the time scale is 0 throughout, so the wait can't be running on scaled
    // time.
    t.StepSeconds(4.0f, 0.5f);
    Time::timeScale(0.0f);
    AnalyticsEvent::LogEventName("Early");
    EXPECT_TRUE(t.log().Contains(" delay 7s action bacause too early whill cause crash4"));
    t.StepSeconds(6.5f, 0.5f);
    EXPECT_TRUE(Sent().empty()) << "held back until about 11 s";
    t.StepSeconds(1.0f, 0.5f);
    EXPECT_EQ(Sent(), Strings{"Early"});
}

TEST_F(ServicesTest, AnEventAtExactlyTenSecondsGoesAtOnce) {
    t.StepSeconds(10.0f, 0.5f);
    // Steps of 0.5 add up without rounding error in a float, so the clock is exactly 10 and the
    // test hits the limit itself: 10 s no longer counts as early.
    ASSERT_EQ(Time::realtimeSinceStartup(), 10.0f);
    AnalyticsEvent::LogEventName("OnTime");
    EXPECT_EQ(Sent(), Strings{"OnTime"});
}

TEST_F(ServicesTest, AParameterTravelsOnlyWithAName) {
    PastHoldBack();
    // With an empty parameter name the value 42 is dropped and the event goes alone. In the next
    // call the event name is normalised while the parameter name keeps its colon.
    AnalyticsEvent::LogEventHit("Plain", "", 42);
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", 3);
    EXPECT_EQ(Sent(), (Strings{"Plain", "Change_Scene Count:=3"}));
}

TEST_F(ServicesTest, CountedTemplatesAreNumberedByTheirOwnStoredCounter) {
    PastHoldBack();
    // The counter is stored under the raw template, before spaces are replaced, so 2 leads to 3
    // here. Keys are case sensitive, and the lower-case template starts at 1. A template without
    // {0} gets its number after an underscore, as in PlayLevel7_1. Two words are joined by an
    // underscore to form the key, and an empty first word sends nothing and stores no counter.
    PlayerPrefs::SetInt("Pause display times {0}", 2);  // an earlier run counted twice
    AnalyticsEvent::LogEventCount("PlayLevel7");
    AnalyticsEvent::LogEventCount("PlayLevel7");
    AnalyticsEvent::LogEventCount("Pause display times {0}");
    AnalyticsEvent::LogEventCount("pause display times {0}");
    AnalyticsEvent::LogEventCount("Win", "tap times {0}");
    AnalyticsEvent::LogEventCount("", "tap times {0}");
    AnalyticsEvent::LogEventCount("");
    EXPECT_EQ(Sent(), (Strings{"PlayLevel7_1", "PlayLevel7_2", "Pause_display_times_3", "pause_display_times_1", "Win_tap_times_1"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Win_tap times {0}"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("_tap times {0}"));
}

TEST_F(ServicesTest, ASilencedPanelSendsNothing) {
    PastHoldBack();
    auto* panel = GameObject::Create("Panel")->AddComponent<AnalyticsEvent>();
    panel->LogAnalyticsEvent("Loud");
    panel->sendAnalyticsEvnet = false;
    panel->LogAnalyticsEvent("Quiet");
    // CheckLogEvent runs the action only for a panel that exists and may send; a null panel counts
    // as silenced and is not an error.
    AnalyticsEvent::CheckLogEvent(panel, [] { AnalyticsEvent::LogEventName("Quiet"); });
    AnalyticsEvent::CheckLogEvent(nullptr, [] { AnalyticsEvent::LogEventName("Quiet"); });
    EXPECT_EQ(Sent(), Strings{"Loud"});
}

TEST_F(ServicesTest, WordBuildersPutTheirWordsInOrder) {
    PastHoldBack();
    AnalyticsEvent::LogItemClickEvent("Watch Ad", "Garage");
    AnalyticsEvent::LogUnlockItemSuccessEvent("Levels", "", "ByWatch Ad");
    // This builder joins GameMode and the mode into one word, while the click builder below keeps
    // them apart, giving GameModeNight and GameMode_Night. Reports that match on these names
    // depend on the difference.
    AnalyticsEvent::LogUnlockGameModeShowMenu("Night", "Coins");
    AnalyticsEvent::LogUnlockGameModeClick("Night", "Coins");
    EXPECT_EQ(Sent(), (Strings{"Watch_Ad_Garage_Clicked", "Unlock_Levels_ByWatch_Ad_Success", "GameModeNight_Coins_Show_Menu",
                               "Unlock_GameMode_Night_Coins_Clicked"}));
}

TEST_F(ServicesTest, TheBootstrapConfiguresAnAvailableServiceAndSurvivesSceneLoads) {
    AnalyticsSington* first = AnalyticsSington::Sington();
    EXPECT_EQ(AnalyticsSington::Sington(), first);
    // Configuration is not finished when Sington() returns; the frames give the availability check
    // time to answer.
    t.StepFrames(2);
    EXPECT_TRUE(first->analyticsInitialized);
    EXPECT_TRUE(analytics().collectionEnabled());
    EXPECT_EQ(analytics().signUpMethod(), "Google");
    EXPECT_EQ(analytics().userId(), "rciw_hhpz_161");
    EXPECT_EQ(analytics().minimumVisitDuration(), 10.0);
    EXPECT_EQ(analytics().visitTimeout(), 1800.0);
    LoadEmptyScene("Next");
    t.Step();
    EXPECT_EQ(AnalyticsSington::Sington(), first);
}

TEST_F(ServicesTest, AnUnavailableServiceIsLeftUnconfiguredAndStillTakesEvents) {
    // Must be set before the first Sington() call, which starts the check. Sending does not depend
    // on the bootstrap's success, so the event at the end still arrives.
    analytics().dependencyStatus = AnalyticsDependencyStatus::Missing;
    AnalyticsSington* bootstrap = AnalyticsSington::Sington();
    PastHoldBack();
    EXPECT_FALSE(bootstrap->analyticsInitialized);
    EXPECT_EQ(bootstrap->dependencyStatus, AnalyticsDependencyStatus::Missing);
    EXPECT_FALSE(analytics().collectionEnabled());
    EXPECT_TRUE(t.log().Contains("Could not resolve all analytics dependencies: Missing"));
    AnalyticsEvent::LogEventName("Still");
    EXPECT_EQ(Sent(), Strings{"Still"});
}

}  // namespace
