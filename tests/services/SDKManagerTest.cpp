/*
 * Tests the facade that the game asks for adverts: which source it picks, what it counts, which
 * switches it stores and who gets the reward. Start() decides what the network can fill before it
 * creates the facade, since the first requests are answered a frame later. Tests set what the
 * promotion side has ready, ask for an advert, and then compare the events sent, the calls the
 * promotion side received and what the network is showing.
 */
#include "services/SDKManager.h"

#include <gtest/gtest.h>

#include "core/AppVersionAction.h"
#include "platform/base/Random.h"
#include "platform/runtime/GameObject.h"
#include "services/AdNetworkManagers.h"
#include "services/AnalyticsSington.h"
#include "services/ServicesFixture.h"

using namespace platform;
using services_testing::ServicesTest;
using Type = SDKManager::InterstitialAdsType;

namespace {

// Counts the rewards the facade relays to it.
class RewardCounter : public SDKComponent {
    PLATFORM_OBJECT_NAMED(RewardCounter, SDKComponent, "Test.RewardCounter")
public:
    int rewards = 0;
    void OnRewardAdCompleted() override { ++rewards; }
};

// Counts how often its object is switched on and off.
class Switches : public Behaviour {
    PLATFORM_OBJECT_NAMED(Switches, Behaviour, "Test.FacadeSwitches")
public:
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class Facade : public ServicesTest {
protected:
    // What is ready when the facade starts; the network answers on the next frame.
    void Start(bool interstitial = true, bool rewarded = true) {
        network().fill.interstitial = interstitial;
        network().fill.rewardedVideo = rewarded;
        facade = SDKManager::Instance();
        t.StepFrames(2);
        PastHoldBack();
    }
    SDKManager* facade = nullptr;
};

TEST_F(Facade, BringsUpTheOtherServicesAndReadsItsStoredSwitches) {
    // Stored before Start() because the facade reads its switches as it comes up. The banner
    // switch has no stored value and so reads as open.
    PlayerPrefs::SetInt("IsVelmoraSDKInterstitialOpen", 0);
    Start();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->gameObject()->name(), "SDKManager");
    EXPECT_TRUE(facade->isAdmobBannerOpen);
    EXPECT_FALSE(facade->isAdmobInterstitialOpen);
    EXPECT_NE(AnalyticsSington::_sington.get(), nullptr);
    EXPECT_NE(AdNetworkManagers::_instance.get(), nullptr);
    EXPECT_EQ(promotion->Count("BringUp"), 1);
    GameObject* action = GameObject::Find("AppVersionAction");
    ASSERT_NE(action, nullptr);
    EXPECT_NE(action->GetComponent<AppVersionAction>(), nullptr);
    // The facade outlives a scene change, so the next call returns the same object rather than
    // building another.
    LoadEmptyScene("Next");
    EXPECT_EQ(SDKManager::Instance(), facade);
}

TEST_F(Facade, ASecondFacadeGoesAtTheEndOfTheFrameAndTheFirstKeepsItsSwitches) {
    Start();
    // Moves a switch away from its default, so that a second facade resetting it would show.
    facade->CloseAdMobeBannerAllTheTime();
    // Held through a Ref because it turns false once the object is destroyed, where a plain
    // pointer would be left dangling.
    Ref<GameObject> later(GameObject::Create("Later"));
    auto* second = later->AddComponent<SDKManager>();
    // The flag is set while the component is being added, but the object itself lives on until the
    // frame ends.
    EXPECT_TRUE(second->duplicate);
    EXPECT_EQ(SDKManager::Instance(), facade);
    t.Step();
    EXPECT_FALSE(later) << "gone at the end of the frame";
    EXPECT_FALSE(facade->isAdmobBannerOpen);
    // The default here is 1, so a 0 proves that the closed state was stored.
    EXPECT_EQ(PlayerPrefs::GetInt("IsVelmoraSDKBannerOpen", 1), 0);
    EXPECT_TRUE(t.log().Contains("SDKManager - CloseAdMobeBannerAllTheTime() Fired"));
}

// One case. The first row of flags says what is ready: interstitial and rewarded on the network,
// the other three on the promotion side. The second row holds the two arguments of the call and
// the stored interstitial switch. The rest is what should come out.
struct Choice {
    const char* name;
    bool interstitial, page, house, fullScreen, rewarded;
    bool ignoreMoreGameList, allowReward, interstitialSwitch;
    std::vector<std::string> counted;
    std::vector<std::string> asked;  // of the promotion side, after BringUp
    AdsNetwork::Showing shown;
};

class FacadeChoice : public Facade, public ::testing::WithParamInterface<Choice> {};

TEST_P(FacadeChoice, ShowsTheFirstReadySourceAndCountsItUnderTheMenu) {
    const Choice& c = GetParam();
    // Written before Start(), and only when off, so the other cases also cover the default of
    // open.
    if (!c.interstitialSwitch) PlayerPrefs::SetInt("IsVelmoraSDKInterstitialOpen", 0);
    promotion->page = c.page;
    promotion->houseInterstitial = c.house;
    promotion->fullScreenHouseInterstitial = c.fullScreen;
    Start(c.interstitial, c.rewarded);
    // Drops the calls made during start-up, BringUp among them, so only those caused by the
    // request are compared.
    promotion->asked.clear();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(c.ignoreMoreGameList, "Win", c.allowReward);
    EXPECT_EQ(Sent(), c.counted);
    EXPECT_EQ(promotion->asked, c.asked);
    EXPECT_EQ(network().showing(), c.shown);
}

// The order is network interstitial, more-games page, house interstitial, full-screen house
// interstitial, rewarded video; cases leave out the earlier sources to see the next one win. The
// page also needs ignoreMoreGameList to be false, and the video needs allowReward. With the
// interstitial switch off, a ready network advert still takes its turn and is counted but not
// shown, the page opens as before, and no video steps in.
INSTANTIATE_TEST_SUITE_P(
    Sources, FacadeChoice,
    ::testing::Values(
        Choice{"TheNetworkFirst", true, true, true, true, true, false, true, true, {"Win_interstitial_popup_times_1"}, {},
               AdsNetwork::Showing::Interstitial},
        Choice{"ThenTheMoreGamesPage", false, true, true, false, true, false, true, true, {"Win_house-ad_page_popup_times_1"},
               {"ShowMoreGamesPageRightNow"}, AdsNetwork::Showing::None},
        Choice{"ThePageIgnoredWhenAsked", false, true, false, false, false, true, true, true, {}, {}, AdsNetwork::Showing::None},
        Choice{"ThenAHouseInterstitial", false, false, true, false, true, false, true, true, {"Win_house_interstitial_popup_times_1"},
               {"ShowInterstitialAds"}, AdsNetwork::Showing::None},
        Choice{"ThenAFullScreenOne", false, false, false, true, true, false, true, true, {"Win_house_interstitial_popup_times_1"},
               {"ShowFullScreenInterstitialAds"}, AdsNetwork::Showing::None},
        Choice{"ThenARewardedVideoWhenAllowed", false, false, false, false, true, false, true, true,
               {"Win_reward_interstitial_popup_times_1"}, {}, AdsNetwork::Showing::RewardedVideo},
        Choice{"NothingWhenTheVideoIsNotAllowed", false, false, false, false, true, false, false, true, {}, {}, AdsNetwork::Showing::None},
        Choice{"SwitchedOffTheNetworkIsCountedButNotShown", true, false, false, false, true, false, true, false,
               {"Win_interstitial_popup_times_1"}, {}, AdsNetwork::Showing::None},
        Choice{"SwitchedOffThePageStillOpens", false, true, false, false, true, false, true, false, {"Win_house-ad_page_popup_times_1"},
               {"ShowMoreGamesPageRightNow"}, AdsNetwork::Showing::None},
        Choice{"SwitchedOffNoVideoInPlace", false, false, false, false, true, false, true, false, {}, {}, AdsNetwork::Showing::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Facade, AnEmptyMenuNameCountsNothing) {
    Start();
    // The name is only the prefix of the event: leaving it empty drops the count but not the
    // advert.
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(network().showing(), AdsNetwork::Showing::Interstitial);
}

TEST_F(Facade, AVideoInPlaceOfAnInterstitialRewardsNobody) {
    Start(false);
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "Win", true);
    // Time enough for the video to complete. No component asked for it, so the facade finds no
    // target for the reward and logs that instead.
    t.StepSeconds(1.5f);
    EXPECT_TRUE(t.log().Contains("Null Error rewardResultMessTarget"));
}

TEST_F(Facade, AutoDetectFallsBackToTheReadySource) {
    promotion->fullScreenHouseInterstitial = true;
    Start(false);
    // Asks for a network interstitial that is not ready; with detection on, the facade turns to
    // the one source that is.
    facade->ShowInterstitialAds(Type::InterstitialAd, true);
    EXPECT_EQ(promotion->Count("ShowFullScreenInterstitialAds"), 1);
    promotion->promot = false;
    // Names the house source directly with detection off, so only the promotion switch can stop
    // it.
    facade->ShowInterstitialAds(Type::FullScreenInterstitialHouseAd, false);
    EXPECT_EQ(promotion->Count("ShowFullScreenInterstitialAds"), 1) << "house adverts only while promotion is on";
}

TEST_F(Facade, WithBothHouseSourcesReadyTheFullScreenOneIsTakenOnDrawsUpToFifty) {
    promotion->houseInterstitial = true;
    promotion->fullScreenHouseInterstitial = true;
    Start(false);
    int fullScreen = 0;
    // Seeding twice with the same number lets the test draw first and know what the facade will
    // draw. This holds only while DetectTargetAdType makes its choice from its first draw, over
    // the same range. A draw of 50 gives the full-screen advert and 51 the other one.
    for (int seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        const int draw = Random::Range(0, 100);
        Random::InitState(seed);
        const Type chosen = facade->DetectTargetAdType(Type::InterstitialHouseAd);
        EXPECT_EQ(chosen, draw <= 50 ? Type::FullScreenInterstitialHouseAd : Type::InterstitialHouseAd) << "draw " << draw;
        fullScreen += chosen == Type::FullScreenInterstitialHouseAd;
    }
    // Makes sure the 40 seeds reached both outcomes, since the check in the loop would also pass
    // if one never came up.
    EXPECT_GT(fullScreen, 0);
    EXPECT_LT(fullScreen, 40);
}

TEST_F(Facade, ARewardGoesToTheComponentThatAskedWhileItLives) {
    Start();
    auto* asker = GameObject::Create("Asker")->AddComponent<RewardCounter>();
    facade->WatchRewardAd(asker);
    t.StepSeconds(1.5f);
    EXPECT_EQ(asker->rewards, 1);
    // Ends the first advert and lets half a second pass, so the second request does not meet one
    // still on screen.
    network().CloseAdvert();
    t.StepSeconds(0.5f);

    facade->WatchRewardAd(asker);
    // The asker goes while its video is still running. The facade must notice this when the reward
    // arrives and log it rather than call a destroyed component.
    Object::DestroyImmediate(asker->gameObject());
    t.StepSeconds(1.5f);
    EXPECT_TRUE(t.log().Contains("Null Error rewardResultMessTarget"));
}

TEST_F(Facade, AStateButtonWhoseStateStaysTouchesItsObjectsOnlyOnItsFirstFrame) {
    Start(false, false);
    GameObject* yes = GameObject::Create("Available");
    GameObject* no = GameObject::Create("NotAvailable");
    auto* yesSwitches = yes->AddComponent<Switches>();
    auto* noSwitches = no->AddComponent<Switches>();
    auto* button = GameObject::Create("Button")->AddComponent<InterstitialAdStateButton>();
    button->availableStateItems = {yes};
    button->noAvailableStateItems = {no};
    t.StepFrames(5);
    EXPECT_FALSE(yes->activeSelf());
    EXPECT_TRUE(no->activeSelf());
    // Five frames in the same state give one switch-off for the available object and none for the
    // other, so the button does not toggle them each frame.
    EXPECT_EQ(yesSwitches->disables, 1);
    EXPECT_EQ(noSwitches->disables, 0);
    // The network still has nothing, so a ready house interstitial alone is enough to turn the
    // button on its next frame.
    promotion->houseInterstitial = true;
    t.Step();
    EXPECT_TRUE(yes->activeSelf());
    EXPECT_FALSE(no->activeSelf());
}

}  // namespace
