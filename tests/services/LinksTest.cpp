/*
 * Tests the ways out of the game: the rating page, the publisher's page, more games, the social
 * page and fixed links. The fixture installs its build settings before it creates the facade, then
 * lets two frames and the hold-back pass. Tests set the state of the promotion side and read back
 * the calls it received, the links opened and the events sent. The last two tests follow the
 * more-games button and its animation from frame to frame.
 */
#include <gtest/gtest.h>

#include "platform/base/Application.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/device/LinkOpener.h"
#include "services/AppInfos.h"
#include "services/MoreGameButton.h"
#include "services/SDKManager.h"
#include "services/ServicesFixture.h"
#include "services/TwitterButton.h"

using namespace platform;
using services_testing::ServicesTest;

namespace {

class Links : public ServicesTest {
protected:
    Links() {
        BuildSettings settings;
        settings.androidStoreHost = "store.example";
        settings.twitterWebsiteLink = "https://social.example/pallix";
        // Must come before the facade is created, so that whatever it reads at start-up comes from
        // these settings.
        BuildSettings::UseForTests(settings);
        facade = SDKManager::Instance();
        t.StepFrames(2);
        PastHoldBack();
    }
    // The settings outlive the fixture, so the defaults are put back for the tests that follow.
    ~Links() override { BuildSettings::UseForTests(BuildSettings()); }
    static std::vector<std::string> Opened() { return LinkOpener::opened(); }
    SDKManager* facade = nullptr;
};

TEST_F(Links, TheRatingPageIsBuiltFromTheApplicationIdAndStopsThePrompt) {
    facade->ShowGameRatePage();
    EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=" + Application::identifier()});
    // Opening the page stores this flag at once, whether or not the player rates; IsRatemeDisabled
    // reports it until ResetRateme clears it.
    EXPECT_EQ(PlayerPrefs::GetInt("ratemeDisabled"), 1);
    EXPECT_TRUE(facade->IsRatemeDisabled());
    facade->ResetRateme();
    EXPECT_FALSE(facade->IsRatemeDisabled());
}

TEST_F(Links, TheServicesGameLinkGoesFirstAndStopsThePromptToo) {
    // A link from the promotion side replaces the one built from the application id, both for
    // opening and in GetGameMarketUrl.
    promotion->game_url = "market://details?id=from.service";
    facade->ShowGameRatePage();
    EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=from.service"});
    EXPECT_EQ(PlayerPrefs::GetInt("ratemeDisabled"), 1);
    EXPECT_EQ(facade->GetGameMarketUrl(), "market://details?id=from.service");
}

TEST_F(Links, MoreGamesAreCountedAndOpenThePageWhileAGameListIsLoaded) {
    promotion->gameList = true;
    promotion->page = true;
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "Menu");
    EXPECT_EQ(promotion->Count("ShowMoreGamesPage"), 1);
    // The number at the end is a running tap count, 1 on the first tap.
    EXPECT_EQ(Sent(), std::vector<std::string>{"Menu_tap_times_1"});
    // The dialog type picks the route: this one goes through OpenPromotMoreGames, the splash type
    // above through ShowMoreGamesPage. Both stay with the promotion side, so no link opens.
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::TapSperatorMoreGame, "");
    EXPECT_EQ(promotion->Count("OpenPromotMoreGames False"), 1);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(Links, WithoutAGameListOrAPageThePublishersPageOpens) {
    // Two different gaps lead to the same search link: first no game list, then a list whose page
    // is not ready.
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "");
    promotion->gameList = true;
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "");  // the page cannot show
    EXPECT_EQ(Opened(), (std::vector<std::string>{"market://search?q=pub:Pallix Games", "market://search?q=pub:Pallix Games"}));
}

TEST_F(Links, ThePublishersPageIsTheAccountLinkTheDeveloperPageOrTheNameSearch) {
    promotion->account_url = "https://promo.example/account";
    facade->GoToPublisherPage();
    EXPECT_EQ(promotion->Count("OpenPromotMoreGames True"), 1);
    // With promotion off the account link is passed over although it is still set, and the
    // publisher id builds a page on the store host from the fixture. The first call opened no link
    // itself, so only this one is listed.
    promotion->promot = false;
    facade->publisherInfos->AndroidPublisherID = "8123";
    facade->GoToPublisherPage();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://store.example/store/apps/dev?id=8123"});
}

TEST_F(Links, TheSocialPagesAreCountedAndOpened) {
    TwitterButton::OpenTwitter();
    EXPECT_EQ(Sent(), std::vector<std::string>{"OpenTwitterWebsite"});
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://social.example/pallix"});
}

TEST_F(Links, AFixedLinkOpensInTheStoreAppsForm) {
    EXPECT_EQ(OpenApp::StoreAppLink("market://details?id=x"), "market://details?id=x");
    EXPECT_EQ(OpenApp::StoreAppLink("https://store.example/store/apps/details?id=x"), "market://details?id=x");
    EXPECT_EQ(OpenApp::StoreAppLink("https://other.example/page"), "https://other.example/page");
}

TEST_F(Links, TheMoreGamesButtonShowsWhetherItsPresentationHasSomethingToShow) {
    auto* button = GameObject::Create("MoreGames")->AddComponent<MoreGameButton>();
    button->promotStateObject = GameObject::Create("Has");
    button->unPromotStateObject = GameObject::Create("HasNot");
    t.Step();
    EXPECT_FALSE(button->promotStateObject->activeSelf());
    EXPECT_TRUE(button->unPromotStateObject->activeSelf());
    // Nothing tells the button about the change; it finds it by asking again on its next frame.
    promotion->page = true;
    t.Step();
    EXPECT_TRUE(button->currentPromotFlag);
    EXPECT_TRUE(button->promotStateObject->activeSelf());
    EXPECT_FALSE(button->unPromotStateObject->activeSelf());
}

TEST_F(Links, TheAttentionAnimationPausesBetweenPlaysOnUnscaledTime) {
    promotion->page = true;
    auto* animation = GameObject::Create("Attention")->AddComponent<MoreGameAnimation>();
    animation->hasObject = GameObject::Create("Has");
    animation->timeDuration = 2.0f;
    // With scaled time stopped, the timer can only advance if it runs on unscaled time.
    Time::timeScale(0.0f);
    t.Step();
    EXPECT_EQ(animation->timer, 0.0f) << "the first play starts as soon as it shows";
    // 1.9 seconds stay short of the 2.0 second pause, so the timer is still counting from the
    // first play.
    t.StepSeconds(1.9f, 0.1f);
    EXPECT_NEAR(animation->timer, 1.9f, 0.01f);
    // This takes the total to 2.1, past the pause, so the timer has started over and holds only
    // the little time since the second play.
    t.StepSeconds(0.2f, 0.1f);
    EXPECT_LT(animation->timer, 0.2f) << "played again after the pause, with play stopped";
}

}  // namespace
