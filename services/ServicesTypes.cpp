#include "services/ServicesTypes.h"

#include "core/CoreTypes.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"
#include "platform/services/LinkOpener.h"
#include "platform/ui/UiTypes.h"
#include "services/AdNetworkManagers.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSington.h"
#include "services/SDKBannerAdComponent.h"
#include "services/RewardResponses.h"
#include "services/SDKManager.h"
#include "services/UnlockTypePanel.h"
#include "services/WatchADsToSkipLevel.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "services/WatchAdGetReward.h"
#include "ui/InterfaceTypes.h"

using namespace platform;

template <>
struct platform::JsonCodec<BannerShowOptions> : platform::RecordCodec<BannerShowOptions> {
    static auto Members() { return std::make_tuple(Member("Position", &BannerShowOptions::Position), Member("Size", &BannerShowOptions::Size)); }
};

namespace {

void RegisterAnalytics(TypeRegistry& r) {
    r.Type<AnalyticsEvent>()
        .Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet)
        .Method("LogSampleAnalytics", &AnalyticsEvent::LogSampleAnalytics);
    r.Type<AnalyticsSington>();
    World::AddStaticReset(&AnalyticsSington::ResetStatics);
}

void RegisterAdNetwork(TypeRegistry& r) {
    r.Type<AdNetworkManagers>()
        .Field("adEventsTemplate", &AdNetworkManagers::adEventsTemplate)
        .Field("autoRefetchWhileFetchFail", &AdNetworkManagers::autoRefetchWhileFetchFail)
        .Field("showDebugLog", &AdNetworkManagers::showDebugLog)
        .Field("lockBannerItems", &AdNetworkManagers::lockBannerItems)
        .Method("FetchAds", &AdNetworkManagers::FetchAds)
        .Method("FetchIntrstitialAd", &AdNetworkManagers::FetchIntrstitialAd)
        .Method("FetchBannerAd", &AdNetworkManagers::FetchBannerAd)
        .Method("HideBannerAd", &AdNetworkManagers::HideBannerAd)
        .Method("DestroyBannerAd", &AdNetworkManagers::DestroyBannerAd)
        .Method("ShowInterstitialAds", &AdNetworkManagers::ShowInterstitialAds)
        .Method("validateIntegration", &AdNetworkManagers::validateIntegration)
        .Method("ShowInterstitialHouseAd", &AdNetworkManagers::ShowInterstitialHouseAd);
    r.Type<MyAppStart>()
        .Field("uniqueUserId", &MyAppStart::uniqueUserId)
        .Field("setAdaptersDebug", &MyAppStart::setAdaptersDebug);
    World::AddStaticReset(&AdNetworkManagers::ResetStatics);
}

void RegisterFacade(TypeRegistry& r) {
    r.Type<SDKComponent>()
        .Method("FreashData", &SDKComponent::FreashData)
        .Method("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
    r.Type<SDKManager>()
        .Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds)
        .Field("isAdmobBannerOpen", &SDKManager::isAdmobBannerOpen)
        .Field("isAdmobInterstitialOpen", &SDKManager::isAdmobInterstitialOpen)
        .Method("OpenAdMobeBannerAllTheTime", &SDKManager::OpenAdMobeBannerAllTheTime)
        .Method("CloseAdMobeBannerAllTheTime", &SDKManager::CloseAdMobeBannerAllTheTime)
        .Method("OpenAdMobeInterstitialAllTheTime", &SDKManager::OpenAdMobeInterstitialAllTheTime)
        .Method("CloseAdMobeInterstitialAllTheTime", &SDKManager::CloseAdMobeInterstitialAllTheTime)
        .Method("FreashSDKComponents", &SDKManager::FreashSDKComponents)
        .Method("WatchRewardAdComplete", &SDKManager::WatchRewardAdComplete);
    r.Enum<SDKManager::InterstitialAdsType>("InterstitialAdsType",
                                            {{"InterstitialHouseAd", 0}, {"InterstitialAd", 1}, {"FullScreenInterstitialHouseAd", 2}});
    r.Type<InterstitialAdStateButton>()
        .Field("adType", &InterstitialAdStateButton::adType)
        .Field("autoDetectAdStateAndChangeType", &InterstitialAdStateButton::autoDetectAdStateAndChangeType)
        .Field("availableStateItems", &InterstitialAdStateButton::availableStateItems)
        .Field("noAvailableStateItems", &InterstitialAdStateButton::noAvailableStateItems)
        .Method("ShowInterstitialAds", &InterstitialAdStateButton::ShowInterstitialAds)
        .Method("CheckAdState", &InterstitialAdStateButton::CheckAdState);
}

void RegisterBanner(TypeRegistry& r) {
    r.Enum<AdBannerPosition>("AdBannerPosition", {{"TOP", 1}, {"BOTTOM", 2}});
    if (r.FindEnum<PromotBannerType>() == nullptr) r.Enum<PromotBannerType>("PromotBannerType", {{"SmartBanner", 0}, {"Banner", 1}});
    r.Enum<SDKBannerAdComponent::PromotBannerOption>("PromotBannerOption", {{"None", 0}, {"ForcePromotBanner", 1}});
    r.Type<SDKBannerAdComponent>()
        .Field("ShowOption", &SDKBannerAdComponent::ShowOption)
        .Field("destroyToClose", &SDKBannerAdComponent::destroyToClose)
        .Field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption)
        .Method("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd)
        .Method("CloseBanner", &SDKBannerAdComponent::CloseBanner);
    r.Type<BannerToggler>()
        .Field("autoLockBanner", &BannerToggler::autoLockBanner)
        .Field("autoUnLockBanner", &BannerToggler::autoUnLockBanner)
        .Method("LockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::LockBanner))
        .Method("UnLockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::UnLockBanner));
    World::AddStaticReset(&SDKBannerAdComponent::ResetStatics);
}

void RegisterRewards(TypeRegistry& r) {
    r.Type<WatchAdGetReward>()
        .Field("analyticsKeyWord", &WatchAdGetReward::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &WatchAdGetReward::sendAnalyticsEvnet)
        .Field("keyWord", &WatchAdGetReward::keyWord)
        .Field("watchAdButton", &WatchAdGetReward::watchAdButton)
        .Field("waitAdButton", &WatchAdGetReward::waitAdButton)
        .Field("noAdButton", &WatchAdGetReward::noAdButton)
        .Field("text", &WatchAdGetReward::text)
        .Field("watchTimes", &WatchAdGetReward::watchTimes)
        .Field("waitTime", &WatchAdGetReward::waitTime)
        .Field("OnReward", &WatchAdGetReward::OnReward)
        .Field("autoAddWatchAdButtonEffect", &WatchAdGetReward::autoAddWatchAdButtonEffect)
        .Method("OnWatchVideo", &WatchAdGetReward::OnWatchVideo)
        .Method("FreshButtonState", &WatchAdGetReward::FreshButtonState);
    r.Type<WatchAdGetRewardButtonEffect>()
        .Field("clickEffect", &WatchAdGetRewardButtonEffect::clickEffect)
        .Field("IsAnimate", &WatchAdGetRewardButtonEffect::IsAnimate)
        .Field("animteValue", &WatchAdGetRewardButtonEffect::animteValue)
        .Field("clickvalue", &WatchAdGetRewardButtonEffect::clickvalue);
    r.Type<WatchAdButtonWithTwoStates>()
        .Field("analyticsKeyWord", &WatchAdButtonWithTwoStates::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &WatchAdButtonWithTwoStates::sendAnalyticsEvnet)
        .Field("availableObject", &WatchAdButtonWithTwoStates::availableObject)
        .Field("noAvailableObject", &WatchAdButtonWithTwoStates::noAvailableObject)
        .Field("onNoAvailable", &WatchAdButtonWithTwoStates::onNoAvailable)
        .Field("OnReward", &WatchAdButtonWithTwoStates::OnReward)
        .Method("OnClickWatchVideo", &WatchAdButtonWithTwoStates::OnClickWatchVideo)
        .Method("CheckVidwoAdPreloadState", &WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState)
        .Method("SetAdState", &WatchAdButtonWithTwoStates::SetAdState);
    r.Type<WatchADsToSkipLevel>()
        .Method("CheckButtonState", &WatchADsToSkipLevel::CheckButtonState)
        .Method("SetNextLevelUnlock", &WatchADsToSkipLevel::SetNextLevelUnlock)
        .Method("SuccessSkipLevel", &WatchADsToSkipLevel::SuccessSkipLevel)
        .Method("OnAdNoAvailable", &WatchADsToSkipLevel::OnAdNoAvailable);
    r.Type<NoADAvailable>().Method("ShowNoAdDialog", &NoADAvailable::ShowNoAdDialog);
    r.Type<RewardResponses>()
        .Field("cashAnim", &RewardResponses::cashAnim)
        .Field("cashAnimText", &RewardResponses::cashAnimText)
        .Field("TargetText", &RewardResponses::TargetText)
        .Field("TargetTotalText", &RewardResponses::TargetTotalText)
        .Field("TargetMultiText", &RewardResponses::TargetMultiText)
        .Method("ToggleWatchAdButton", &RewardResponses::ToggleWatchAdButton);
}

void RegisterUnlockPanel(TypeRegistry& r) {
    r.Type<UnlockTypePanel>()
        .Field("showDubugLog", &UnlockTypePanel::showDubugLog)
        .Field("analyticsKeyWord", &UnlockTypePanel::analyticsKeyWord)
        .Field("coin", &UnlockTypePanel::coin)
        .Field("successAdditionAction", &UnlockTypePanel::successAdditionAction)
        .Field("coinPriceText", &UnlockTypePanel::coinPriceText)
        .Field("unlockTypesRoot", &UnlockTypePanel::unlockTypesRoot)
        .Field("unlockTypeMaskRoot", &UnlockTypePanel::unlockTypeMaskRoot)
        .Field("coinUnlockRoot", &UnlockTypePanel::coinUnlockRoot)
        .Field("coinUnlockMaskRoot", &UnlockTypePanel::coinUnlockMaskRoot)
        .Field("watchUnlockRoot", &UnlockTypePanel::watchUnlockRoot)
        .Field("watchUnlockMaskRoot", &UnlockTypePanel::watchUnlockMaskRoot)
        .Field("giftUnlockRoot", &UnlockTypePanel::giftUnlockRoot)
        .Field("giftUnlockMaskRoot", &UnlockTypePanel::giftUnlockMaskRoot)
        .Method("UpdatePriceTexts", &UnlockTypePanel::UpdatePriceTexts)
        .Method("UnLockByWatchAd", &UnlockTypePanel::UnLockByWatchAd)
        .Method("UnlockSuccess", &UnlockTypePanel::UnlockSuccess)
        .Method("ShowNoAdDialog", &UnlockTypePanel::ShowNoAdDialog);
}

}  // namespace

void RegisterServicesTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterInterfaceTypes();
    auto& r = TypeRegistry::Instance();
    RegisterAnalytics(r);
    RegisterAdNetwork(r);
    RegisterFacade(r);
    RegisterBanner(r);
    RegisterRewards(r);
    RegisterUnlockPanel(r);
    World::AddStaticReset(&SDKManager::ResetStatics);
    World::AddStaticReset(&LinkOpener::ClearOpened);
}
