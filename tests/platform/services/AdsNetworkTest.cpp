/*
 * Drives the advert network on the stepped clock of a TestWorld: a test sets the fill, asks for a
 * load or a show, steps time, and then checks the flags and events. Answers come out of the
 * stepping and not out of the request, so nothing may be expected before the first step.
 */
#include "platform/services/AdsNetwork.h"

#include <gtest/gtest.h>

#include "platform/render/RenderTypes.h"
#include "platform/services/HouseAdverts.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiTypes.h"

using namespace platform;

namespace {

void RegisterTypes() {
    RegisterRenderTypes();
    RegisterUiTypes();
}

class Network : public ::testing::Test {
protected:
    Network() : t(RegisterTypes) {
        n.fill.loadSeconds = 0.0f;
        n.Init("key", {"rewardedvideo", "interstitial", "banner"});
    }
    // Must stay declared before n, so that the world is up when AdsNetwork::Current() is first
    // asked for.
    platform::testing::TestWorld t;
    AdsNetwork& n = AdsNetwork::Current();
};

TEST_F(Network, AnswersArriveOnALaterFrameNeverInsideTheCall) {
    int ready = 0;
    n.interstitialReadyEvent.Add([&] { ++ready; });
    n.fill.loadSeconds = 0.0f;
    n.LoadInterstitial();
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(n.IsInterstitialReady());
    t.Step();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(n.IsInterstitialReady());
}

TEST_F(Network, LoadsAreAnsweredAfterTheirTimeOfRealTime) {
    n.fill.loadSeconds = 0.5f;
    n.LoadBanner(AdBannerSize::Standard, AdBannerDock::Bottom);
    // 0.4 s is short of the 0.5 s load; the next 0.2 s passes it.
    t.StepSeconds(0.4f, 0.1f);
    EXPECT_FALSE(n.bannerLoaded());
    t.StepSeconds(0.2f, 0.1f);
    EXPECT_TRUE(n.bannerOnScreen());
}

TEST_F(Network, ABannerDestroyedBeforeItsAnswerStaysGone) {
    n.fill.loadSeconds = 0.2f;
    n.LoadBanner(AdBannerSize::Smart, AdBannerDock::Top);
    n.DestroyBanner();
    int loaded = 0;
    n.bannerLoadedEvent.Add([&] { ++loaded; });
    t.StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(n.bannerOnScreen());
}

TEST_F(Network, ARewardedVideoPaysOnceAtItsEndAndIsReplacedAfterItCloses) {
    n.fill.loadSeconds = 0.0f;
    n.fill.videoSeconds = 2.0f;
    int paid = 0, closed = 0;
    n.rewardedVideoRewardedEvent.Add([&](AdReward) { ++paid; });
    n.rewardedVideoClosedEvent.Add([&] { ++closed; });
    // No test code asks for the rewarded video: Init has it loaded, and one step brings the
    // answer.
    t.Step();
    ASSERT_TRUE(n.IsRewardedVideoAvailable());
    n.ShowRewardedVideo();
    EXPECT_FALSE(n.IsRewardedVideoAvailable());
    t.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(paid, 0);
    // 1 s of a 2 s video is 0.5; the tolerance allows for two steps of 0.1 s.
    EXPECT_NEAR(n.videoProgress(), 0.5f, 0.1f);
    t.StepSeconds(1.5f, 0.1f);
    EXPECT_EQ(paid, 1);
    n.CloseAdvert();
    // These frames let the replacement load, and show that closing does not pay a second time.
    t.StepFrames(3);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(n.IsRewardedVideoAvailable());
}

TEST_F(Network, WithoutFillLoadsFailWithACode) {
    n.fill.loadSeconds = 0.0f;
    n.fill.interstitial = false;
    AdError failure;
    n.interstitialLoadFailedEvent.Add([&](AdError e) { failure = e; });
    n.LoadInterstitial();
    t.Step();
    EXPECT_EQ(failure.code, AdsNetwork::kNoFillCode);
    // With nothing loaded the request to show is ignored.
    n.ShowInterstitial();
    EXPECT_EQ(n.showing(), AdsNetwork::Showing::None);
}

}  // namespace
