/*
 * Checks which of two banners, the ad network's or the promotion side's house banner, holds the
 * one banner slot. A test creates banner screens, steps the world some frames and then reads the
 * network's state, the scripted promotion's flags and the shared lock in AdNetworkManagers. Frames
 * are stepped before the banners are looked at, because even the quickest load answers on a later
 * frame. Tests that need the time in between raise loadSeconds to a whole second first.
 */
#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "services/AdNetworkManagers.h"
#include "services/SDKBannerAdComponent.h"
#include "services/SDKManager.h"
#include "services/ServicesFixture.h"

using namespace platform;
using services_testing::ServicesTest;
using Option = SDKBannerAdComponent::PromotBannerOption;

namespace {

class SharedBanner : public ServicesTest {
protected:
    SharedBanner() {
        facade = SDKManager::Instance();
        // Two frames let the manager start up before a test adds its first screen.
        t.StepFrames(2);
    }
    // The options are assigned after AddComponent has returned, so nothing that runs inside that
    // call sees them. Callers step frames before they check the result.
    SDKBannerAdComponent* Screen(const std::string& name, BannerShowOptions options = {}, Option option = Option::None) {
        auto* screen = GameObject::Create(name)->AddComponent<SDKBannerAdComponent>();
        screen->ShowOption = options;
        screen->promotBannerOption = option;
        return screen;
    }
    int Calls(const std::string& name) { return network().CallCount(name); }
    bool Locked() { return AdNetworkManagers::HasLockByItems(); }

    SDKManager* facade = nullptr;
};

TEST_F(SharedBanner, AForcingScreenPutsAReadyHouseBannerInTheNetworkBannersPlace) {
    auto* plain = Screen("Menu");
    t.StepFrames(3);
    ASSERT_TRUE(network().bannerOnScreen());
    // Ready only from here on, so the network banner was on screen first and has to give way to
    // the forcing screen.
    promotion->houseBanner = true;
    auto* forcing = Screen("Shop", {}, Option::ForcePromotBanner);
    t.StepFrames(2);
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(network().bannerOnScreen());
    EXPECT_TRUE(promotion->houseBannerShowing);
    EXPECT_EQ(promotion->preBannerShowOptions().Position, PromotBannerPosition::Top);
    EXPECT_EQ(facade->specialPromotBannerOptionBanenr.get(), forcing->gameObject());

    // Switching the component off must free the lock and the facade's reference within this call,
    // as no frame is stepped before those two checks. The house banner itself gets one frame to
    // go.
    forcing->enabled(false);
    EXPECT_FALSE(Locked()) << "its lock goes with it";
    EXPECT_FALSE(facade->specialPromotBannerOptionBanenr);
    t.Step();
    EXPECT_FALSE(promotion->houseBannerShowing);
    (void)plain;
}

TEST_F(SharedBanner, AForcingScreenWithoutAHouseBannerGivesItsLockBackAtOnce) {
    // houseBanner is still false, the fixture's default, so there is nothing to force and the slot
    // stays with the network banner.
    Screen("Shop", {}, Option::ForcePromotBanner);
    t.StepFrames(3);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(network().bannerOnScreen());
    EXPECT_EQ(promotion->Count("ShowBannerAd"), 0);
}

TEST_F(SharedBanner, ATogglerHidesBothBannersWhileItsPanelIsOn) {
    promotion->houseBanner = true;
    Screen("Shop", {}, Option::ForcePromotBanner);
    t.StepFrames(3);
    ASSERT_TRUE(promotion->houseBannerShowing);
    GameObject* panel = GameObject::Create("Panel");
    // Switched off before the toggler is added, so both of its flags are set by the time the panel
    // comes on.
    panel->SetActive(false);
    auto* toggler = panel->AddComponent<BannerToggler>();
    toggler->autoLockBanner = true;
    toggler->autoUnLockBanner = true;
    panel->SetActive(true);
    t.StepFrames(3);
    EXPECT_FALSE(promotion->houseBannerShowing) << "the forcing screen does not bring it back";
    EXPECT_FALSE(network().bannerOnScreen());
    panel->SetActive(false);
    // The forcing screen is still enabled, so once the toggler lets go its house banner returns.
    t.StepFrames(2);
    EXPECT_TRUE(promotion->houseBannerShowing);
}

TEST_F(SharedBanner, AHouseBannerFillsTheSlotOnlyWhileTheNetworkBannerLoads) {
    network().fill.loadSeconds = 1.0f;
    promotion->houseBanner = true;
    // Drops what set-up may have loaded, so the screen below has to wait for a load of a full
    // second.
    facade->DestroyBannerAd();
    Screen("Menu");
    t.StepFrames(2);
    EXPECT_TRUE(AdNetworkManagers::IsWaitingLoadingBanner());
    EXPECT_TRUE(promotion->houseBannerShowing);
    t.StepSeconds(1.5f);
    EXPECT_TRUE(network().bannerOnScreen());
    EXPECT_FALSE(promotion->houseBannerShowing);
}

TEST_F(SharedBanner, TheNextScreenWithEqualOptionsShowsTheLoadedBannerAndOtherSizesReloadIt) {
    auto* first = Screen("Menu");
    t.StepFrames(3);
    first->enabled(false);
    // A baseline rather than a fixed number: set-up and the first screen have already made their
    // loads.
    const int loads = Calls("LoadBanner Smart Top");
    Screen("Select");
    t.StepFrames(2);
    EXPECT_EQ(Calls("LoadBanner Smart Top"), loads);
    EXPECT_TRUE(network().bannerOnScreen());
    // Same dock but another size, which the network records as Standard instead of Smart, so
    // exactly one load of that kind is due.
    Screen("Shop", BannerShowOptions(AdBannerPosition::TOP, PromotBannerType::Banner));
    t.StepFrames(3);
    EXPECT_EQ(Calls("LoadBanner Standard Top"), 1);
    EXPECT_TRUE(network().bannerOnScreen());
}

TEST_F(SharedBanner, TheHouseOptionsFollowTheNetworkBannersDockAndSize) {
    // The one-second load outlasts the few frames stepped here, which leaves the slot to the house
    // banner throughout.
    network().fill.loadSeconds = 1.0f;
    promotion->houseBanner = true;
    const BannerShowOptions bottom(AdBannerPosition::BOTTOM, PromotBannerType::SmartBanner);
    facade->ShowBannerAd(&bottom);
    t.StepFrames(2);
    EXPECT_EQ(promotion->preBannerShowOptions().Position, PromotBannerPosition::Botton);
    const int shows = promotion->Count("ShowBannerAd");
    const BannerShowOptions smaller(AdBannerPosition::BOTTOM, PromotBannerType::Banner);
    facade->ShowBannerAd(&smaller);
    t.Step();
    EXPECT_EQ(promotion->preBannerShowOptions().BannerType, PromotBannerType::Banner);
    EXPECT_EQ(promotion->Count("ShowBannerAd"), shows + 1) << "shown again in the new size";
}

TEST_F(SharedBanner, WithTheMasterSwitchOffRequestsOnlyLogAndTheHouseBannerIsHidden) {
    facade->CloseAdMobeBannerAllTheTime();
    facade->DestroyBannerAd();
    // Set by hand, without a ShowBannerAd call, so the final check passes only if something hides
    // the banner.
    promotion->houseBannerShowing = true;
    const int loads = Calls("LoadBanner Smart Top");
    Screen("Menu");
    t.StepFrames(3);
    EXPECT_EQ(Calls("LoadBanner Smart Top"), loads);
    EXPECT_FALSE(network().bannerOnScreen());
    EXPECT_FALSE(promotion->houseBannerShowing);
    EXPECT_TRUE(t.log().Contains("LoadBannerAd : False --> Hide : False --> Time :"));
}

}  // namespace
