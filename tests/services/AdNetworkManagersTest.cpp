/*
 * Drives the AdNetworkManagers wrapper against a test network that counts calls by name and can be
 * told to have no adverts to give. Requests go out through the wrapper, the network's answers
 * arrive as frames are stepped, and the tests then look at what is on screen, at the log and at
 * the counts. Part of the wrapper's banner state is static, so it is read through the class and
 * not the instance. Start-up already makes loads of its own, so several tests take a count first
 * and compare against it.
 */
#include "services/AdNetworkManagers.h"

#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Transform.h"
#include "services/ServicesFixture.h"

using namespace platform;
using services_testing::ServicesTest;

namespace {

// Starts each test with the wrapper made and one frame run, so its start-up work has been done
// before the test body begins.
class Wrapper : public ServicesTest {
protected:
    Wrapper() {
        BuildSettings settings;
        settings.adsAppKey = "0a1b2c3d";
        // The settings must be in place before Instance() makes the wrapper, because the network
        // is started with the key found at that moment.
        BuildSettings::UseForTests(settings);
        wrapper = AdNetworkManagers::Instance();
        t.Step();
    }
    // The settings are shared by the whole process, so the defaults are put back or the key would
    // reach later tests.
    ~Wrapper() override { BuildSettings::UseForTests(BuildSettings()); }
    int Calls(const std::string& name) { return network().CallCount(name); }
    // The banner has answered its load.
    void Loaded() { t.StepFrames(2); }

    AdNetworkManagers* wrapper = nullptr;
};

TEST_F(Wrapper, IsMadeOnceFromItsTemplateAndStartsTheNetworkWithTheBuildsKey) {
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->gameObject()->name(), "AdNetworkManagers");
    EXPECT_NE(wrapper->transform()->Find("AdNetworkEvents(Clone)"), nullptr) << "the event receiver hangs under it";
    EXPECT_EQ(network().appKey(), "0a1b2c3d");
    EXPECT_EQ(network().adUnits(), (std::vector<std::string>{"rewardedvideo", "interstitial", "banner"}));
    EXPECT_TRUE(network().adaptersDebug());
    EXPECT_FALSE(t.log().Contains("0a1b2c3d")) << "the key never reaches the log";
    EXPECT_GE(Calls("LoadInterstitial"), 1);
    EXPECT_TRUE(network().IsInterstitialReady());
    EXPECT_FALSE(AdNetworkManagers::IsWantShowShowBanner()) << "the banner is preloaded hidden";
    // The wrapper has to outlive a scene change: the same pointer must come back, not a new
    // wrapper with empty state.
    LoadEmptyScene("Next");
    EXPECT_EQ(AdNetworkManagers::Instance(), wrapper);
}

TEST_F(Wrapper, ASecondWrapperDestroysItselfAndTheFirstKeepsItsState) {
    // This entry marks the first wrapper's state; if the second one reset the list on waking, the
    // size checked below would no longer be 1.
    wrapper->lockBannerItems.emplace_back(GameObject::Create("Holder"));
    GameObject* second = Instantiate(Resources::Load<GameObject>("AdNetworkManagers"));
    // The Ref turns false once its object is destroyed, which the raw pointer could not show.
    Ref<GameObject> secondRef(second);
    t.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AdNetworkManagers::Instance(), wrapper);
    EXPECT_EQ(wrapper->lockBannerItems.size(), 1u);
}

TEST_F(Wrapper, EqualOptionsDisplayTheLoadedBannerAndOtherOptionsReloadIt) {
    wrapper->ShowBannerAd(nullptr);
    Loaded();
    ASSERT_TRUE(AdNetworkManagers::IsInShowingBanner());
    // Taken after the first load, so the check below proves that asking again with equal options
    // adds none.
    const int loads = Calls("LoadBanner Smart Top");
    wrapper->ShowBannerAd(nullptr);
    EXPECT_EQ(Calls("LoadBanner Smart Top"), loads);
    EXPECT_TRUE(network().bannerOnScreen());

    // Both position and type differ from the smart banner at the top, so the loaded one must be
    // destroyed and a new one asked for. The new banner is on screen only after its own load has
    // answered.
    const BannerShowOptions small(AdBannerPosition::BOTTOM, PromotBannerType::Banner);
    wrapper->ShowBannerAd(&small);
    EXPECT_EQ(Calls("LoadBanner Standard Bottom"), 1);
    EXPECT_GE(Calls("DestroyBanner"), 1);
    EXPECT_EQ(AdNetworkManagers::preBannerShowOptions, small);
    EXPECT_TRUE(t.log().Contains("DestroyBannerAd To Reload:Banner Loaded True --> PreOption :TOP,SmartBanner --> now Option BOTTOM,Banner"));
    Loaded();
    EXPECT_TRUE(network().bannerOnScreen());
    EXPECT_EQ(network().bannerDock(), AdBannerDock::Bottom);
}

TEST_F(Wrapper, LocksHideTheBannerUntilTheLastHolderLetsGo) {
    wrapper->ShowBannerAd(nullptr);
    Loaded();
    GameObject* panel = GameObject::Create("Panel");
    GameObject* other = GameObject::Create("Other");
    AdNetworkManagers::LockBanner(panel);
    EXPECT_FALSE(network().bannerOnScreen());
    EXPECT_TRUE(AdNetworkManagers::IsWantShowShowBanner()) << "a lock keeps the wish";
    // Holders are kept as a set in effect: locking twice with panel neither hides again nor needs
    // a second unlock, as the single UnLockBanner(panel) below shows.
    const int hides = Calls("HideBanner");
    AdNetworkManagers::LockBanner(panel);
    EXPECT_EQ(Calls("HideBanner"), hides) << "the same holder twice changes nothing";
    AdNetworkManagers::LockBanner(other);
    EXPECT_TRUE(AdNetworkManagers::IsWaitingBySpecialItem(panel) == false);
    AdNetworkManagers::UnLockBanner(panel);
    EXPECT_FALSE(network().bannerOnScreen()) << "another holder remains";
    AdNetworkManagers::UnLockBanner(other);
    EXPECT_TRUE(network().bannerOnScreen());
}

TEST_F(Wrapper, ADestroyedHolderStopsCountingWhereTheListIsCleaned) {
    wrapper->ShowBannerAd(nullptr);
    Loaded();
    GameObject* panel = GameObject::Create("Panel");
    AdNetworkManagers::LockBanner(panel);
    // The panel goes without unlocking, which leaves a dead reference in the list. HasLockByItems
    // must not count it, or the banner would stay hidden with nobody left to release it.
    Object::DestroyImmediate(panel);
    EXPECT_FALSE(AdNetworkManagers::HasLockByItems());
    EXPECT_TRUE(AdNetworkManagers::IsInShowingBanner());
}

TEST_F(Wrapper, FetchingTheBannerWhileNotWantedLoadsItAndLeavesItHidden) {
    // The preloaded banner is dropped first, so the fetch has to load a new one and the loaded
    // flag can't be left over from start-up.
    wrapper->DestroyBannerAd();
    wrapper->FetchBannerAd();
    Loaded();
    EXPECT_TRUE(AdNetworkManagers::bannerLoaded);
    EXPECT_FALSE(AdNetworkManagers::IsWantShowShowBanner());
    EXPECT_FALSE(network().bannerOnScreen());
}

TEST_F(Wrapper, OnlyTheLastRewardCallbackRunsAndOnlyOnce) {
    int first = 0, second = 0;
    ASSERT_TRUE(AdNetworkManagers::IsRewardAdReady());
    wrapper->ShowRewardAd([&] { ++first; });
    wrapper->ShowRewardAd([&] { ++second; });
    t.StepSeconds(1.5f);
    // The video has already paid by now, as the log line checked below shows. This second
    // completion must find no callback, or second would be 2.
    wrapper->CompleteRewardVideo();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(t.log().Contains("RewardedVideoAdRewardedEvent, amount = 1 name = Reward"));
}

TEST_F(Wrapper, AVideoClosedBeforeItsEndPaysNothing) {
    int paid = 0;
    wrapper->ShowRewardAd([&] { ++paid; });
    t.Step();
    // Closed after a single frame; the two seconds that follow are longer than the 1.5 in which
    // the test above gets its reward, so a late payment would show.
    network().CloseAdvert();
    t.StepSeconds(2.0f);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(wrapper->rewardVideoCompleteCallBack) << "it stays pending for the next video";
}

TEST_F(Wrapper, AClosedOrFailedInterstitialIsLoadedAgain) {
    ASSERT_TRUE(AdNetworkManagers::IsInterstitialAdReady());
    wrapper->ShowInterstitialAds();
    EXPECT_EQ(network().showing(), AdsNetwork::Showing::Interstitial);
    network().CloseAdvert();
    t.StepFrames(2);
    EXPECT_TRUE(t.log().Contains("InterstitialAdClosedEvent"));
    EXPECT_TRUE(AdNetworkManagers::IsInterstitialAdReady());

    // The advert loaded earlier can still be shown; it is the load after its closing that finds
    // nothing.
    network().fill.interstitial = false;
    wrapper->ShowInterstitialAds();
    network().CloseAdvert();
    const int before = Calls("LoadInterstitial");
    t.StepFrames(4);
    // Four frames with at least three new loads means a retry about once a frame, with no waiting
    // time between them.
    EXPECT_GE(Calls("LoadInterstitial"), before + 3) << "a failed load is asked for again at once";
    EXPECT_TRUE(t.log().Contains("InterstitialAdLoadFailedEvent, code: 509, description : No fill"));
    wrapper->autoRefetchWhileFetchFail = false;
    // Two frames let a load already under way finish, so the count taken next should stand still.
    t.StepFrames(2);
    const int stopped = Calls("LoadInterstitial");
    t.StepFrames(3);
    EXPECT_EQ(Calls("LoadInterstitial"), stopped);
}

TEST_F(Wrapper, ShowingWhatIsNotReadyShowsNothingAndAsksForALoad) {
    network().fill.interstitial = false;
    wrapper->ShowInterstitialAds();
    network().CloseAdvert();
    t.StepFrames(2);
    const int loads = Calls("LoadInterstitial");
    wrapper->ShowInterstitialAds();
    EXPECT_EQ(network().showing(), AdsNetwork::Showing::None);
    // No frame passes between the two counts, so the automatic retries can't add to them and the
    // one extra load comes from this call.
    EXPECT_EQ(Calls("LoadInterstitial"), loads + 1);
}

TEST_F(Wrapper, LogLinesGoToTheConsoleOnlyWhileDebugLogIsOn) {
    std::vector<std::string> console;
    wrapper->additionLogInfo = [&](const std::string& line) { console.push_back(line); };
    wrapper->validateIntegration();
    wrapper->showDebugLog = false;
    wrapper->ShowInterstitialHouseAd();
    // One line after both calls means the second call was silent. The rfind at position 0 tests
    // only the beginning, since the time that follows changes from run to run.
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].rfind("AdNetworkManagers.validateIntegration --> Time:", 0), 0u);
}

}  // namespace
