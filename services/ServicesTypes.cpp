/*
 * Describes the services' components to the type registry: for each class, the fields and methods
 * to be known by name, along with several enums. RegisterServicesTypes is the single entry; its
 * first run registers the core, UI and interface types, then passes the shared registry through
 * one function per area, and hands World the functions that clear static state. The strings are
 * the registry's names and are independent of the C++ identifiers, so a member renamed in C++
 * should keep its string, odd spelling included, or whoever looks it up by the old name loses it.
 * Nothing here creates a component or runs a registered method.
 */
#include "services/ServicesTypes.h"

#include "core/CoreTypes.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"
#include "platform/device/LinkOpener.h"
#include "platform/ui/UiTypes.h"
#include "services/AdNetworkManagers.h"
#include "services/AdsTestDemo.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSington.h"
#include "services/AppInfos.h"
#include "services/FaceBookButton.h"
#include "services/InterstitalHouseAdPanel.h"
#include "services/MoreGameButton.h"
#include "ui/animation/UiAnimation.h"
#include "services/TwitterButton.h"
#include "services/SDKBannarTest.h"
#include "services/SDKBannerAdComponent.h"
#include "services/SDKDemoScene.h"
#include "services/RatemeLevelHandler.h"
#include "services/RewardResponses.h"
#include "services/SDKManager.h"
#include "services/UnlockTypePanel.h"
#include "services/WatchADsToSkipLevel.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "services/WatchAdGetReward.h"
#include "ui/InterfaceTypes.h"

using namespace platform;

// An explicit specialization has to be declared before anything makes the compiler instantiate
// JsonCodec<BannerShowOptions>, so it stands above the registration functions. Moved below a use,
// it would make the program ill-formed.
template <>
struct platform::JsonCodec<BannerShowOptions> : platform::RecordCodec<BannerShowOptions> {
    // The record codec learns the members from this tuple. A member added to BannerShowOptions is
    // unknown to the codec until it is listed here too.
    static auto Members() { return std::make_tuple(Member("Position", &BannerShowOptions::Position), Member("Size", &BannerShowOptions::Size)); }
};

namespace {

// AnalyticsEvent exposes its keyword, its send flag and a sample log call. The logging functions
// that take arguments, such as LogUnlockItemClickEvent, are called from C++ and have no entry.
void RegisterAnalytics(TypeRegistry& r) {
    r.Type<AnalyticsEvent>()
        .Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet)
        .Method("LogSampleAnalytics", &AnalyticsEvent::LogSampleAnalytics);
    // Registered by type alone, with no field or method to reach by name.
    r.Type<AnalyticsSington>();
    // Statics belong to no object, so destroying the components does not clear them; World is
    // given the function that does. The other areas with such state follow the same pattern.
    World::AddStaticReset(&AnalyticsSington::ResetStatics);
}

// Covers the ad-network wrapper and its start-up companion. The reset at the end concerns the
// wrapper's statics only.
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

// Registers the facade's switches and reward relay, the base component and the readiness button.
// The facade's link members are added in RegisterLinks, and its static reset is handed over at the
// end of RegisterServicesTypes, so a change to SDKManager may touch three places.
void RegisterFacade(TypeRegistry& r) {
    // The base of components that can receive a rewarded video's completion:
    // SDKManager::WatchRewardAd takes an SDKComponent pointer, and UnlockTypePanel passes itself
    // there. The completion method is registered once here and not again under UnlockTypePanel.
    r.Type<SDKComponent>()
        .Method("FreashData", &SDKComponent::FreashData)
        .Method("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
    // Only methods without arguments are listed, here and in RegisterLinks; calls such as
    // ShowInterstitialAds, which need an ad type, are made from C++. The run-time members
    // rewardResultMessTarget, specialPromotBannerOptionBanenr and duplicate are in neither list.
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
    // The numbers repeat those of the enum in SDKManager.h by hand. A new or renumbered enumerator
    // must be changed in both places, or a name would map to the wrong source: "InterstitialAd"
    // has to stay 1 as long as the C++ value is 1.
    r.Enum<SDKManager::InterstitialAdsType>("InterstitialAdsType",
                                            {{"InterstitialHouseAd", 0}, {"InterstitialAd", 1}, {"FullScreenInterstitialHouseAd", 2}});
    // Only the set-up members are registered. The readiness flags are left out because they are
    // working state: adStateFlag starts false and preAdStateFalg true, so the two differ at the
    // start. SetAdState has two overloads and no entry; taking its address would need a cast, as
    // for BannerToggler below.
    r.Type<InterstitialAdStateButton>()
        .Field("adType", &InterstitialAdStateButton::adType)
        .Field("autoDetectAdStateAndChangeType", &InterstitialAdStateButton::autoDetectAdStateAndChangeType)
        .Field("availableStateItems", &InterstitialAdStateButton::availableStateItems)
        .Field("noAvailableStateItems", &InterstitialAdStateButton::noAvailableStateItems)
        .Method("ShowInterstitialAds", &InterstitialAdStateButton::ShowInterstitialAds)
        .Method("CheckAdState", &InterstitialAdStateButton::CheckAdState);
}

// Registers the banner enums ahead of the components that show, close, lock and unlock the banner.
void RegisterBanner(TypeRegistry& r) {
    // Numbering starts at 1, so 0 has no name here: a position left at zero matches neither TOP
    // nor BOTTOM.
    r.Enum<AdBannerPosition>("AdBannerPosition", {{"TOP", 1}, {"BOTTOM", 2}});
    // The core, UI and interface registrations run before this one and may already have entered
    // the enum. In that case the earlier entry stands and this one is skipped, so a change to the
    // list here has an effect only when none was found.
    if (r.FindEnum<PromotBannerType>() == nullptr) r.Enum<PromotBannerType>("PromotBannerType", {{"SmartBanner", 0}, {"Banner", 1}});
    // This enum is nested in SDKBannerAdComponent, but its registry name carries no class prefix.
    // Another enum registered under the same plain name would be hard to tell apart.
    r.Enum<SDKBannerAdComponent::PromotBannerOption>("PromotBannerOption", {{"None", 0}, {"ForcePromotBanner", 1}});
    r.Type<SDKBannerAdComponent>()
        .Field("ShowOption", &SDKBannerAdComponent::ShowOption)
        .Field("destroyToClose", &SDKBannerAdComponent::destroyToClose)
        .Field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption)
        .Method("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd)
        .Method("CloseBanner", &SDKBannerAdComponent::CloseBanner);
    // LockBanner and UnLockBanner are overloaded, so their bare addresses would be ambiguous. Each
    // cast picks the form without arguments.
    r.Type<BannerToggler>()
        .Field("autoLockBanner", &BannerToggler::autoLockBanner)
        .Field("autoUnLockBanner", &BannerToggler::autoUnLockBanner)
        .Method("LockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::LockBanner))
        .Method("UnLockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::UnLockBanner));
    // Clears statics of SDKBannerAdComponent; BannerToggler hands over no reset of its own.
    World::AddStaticReset(&SDKBannerAdComponent::ResetStatics);
}

// Registers the components that offer a reward for watching a video, with their button effects and
// responses. No static reset is handed over for this area.
void RegisterRewards(TypeRegistry& r) {
    // OnReward is a data member despite its handler-like name, hence Field and not Method; the
    // callable entries are OnWatchVideo and FreshButtonState. The same holds for OnReward and
    // onNoAvailable in WatchAdButtonWithTwoStates.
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
    // The analytics keyword and send flag are listed again for this class, with pointers of its
    // own. It does not rely on the entries made for WatchAdGetReward or AnalyticsEvent.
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
    // Only methods are listed under this class. SetNextLevelUnlock, SuccessSkipLevel and
    // OnAdNoAvailable are separate entries, so each outcome can be reached by name on its own.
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

// Registers the panel that unlocks an item by coins or by a watched advert.
void RegisterUnlockPanel(TypeRegistry& r) {
    // successAdditionAction is the one success hook with a name here. successCallback and the four
    // analytics actions are not registered, so they have to be set from C++; filling in
    // analyticsKeyWord builds no actions by itself, which is the work of SetUnlockAnalyticsAction.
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

// Registers what leads out of the game: the rating page, the publisher's pages, the more-games
// buttons and the link openers. It also completes the facade's entry begun in RegisterFacade.
void RegisterLinks(TypeRegistry& r) {
    // Guarded like PromotBannerType: an entry made by an earlier registration wins, and a second
    // one is not added.
    if (r.FindEnum<MoreGameDialogType>() == nullptr)
        r.Enum<MoreGameDialogType>("MoreGameDialogType", {{"TapSperatorMoreGame", 0}, {"SplashMoreGameList", 1}});
    r.Type<AppInfos>()
        .Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl)
        .Field("AndroidBundleID", &AppInfos::AndroidBundleID)
        .Field("iOSAppID", &AppInfos::iOSAppID)
        .Field("ratemePrefsKey", &AppInfos::ratemePrefsKey)
        .Method("ResetRateme", &AppInfos::ResetRateme)
        .Method("ShowGameRatePage", &AppInfos::ShowGameRatePage);
    r.Type<PublisherInfos>()
        .Field("publisherSupportEmail", &PublisherInfos::publisherSupportEmail)
        .Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl)
        .Field("iOSPubliserID", &PublisherInfos::iOSPubliserID)
        .Method("GoToPublisherPage", &PublisherInfos::GoToPublisherPage)
        .Method("OpenFacebookWebsite", &PublisherInfos::OpenFacebookWebsite)
        .Method("OpenTwitterWebsite", &PublisherInfos::OpenTwitterWebsite);
    r.Type<MoreGameButton>()
        .Field("promotStateObject", &MoreGameButton::promotStateObject)
        .Field("unPromotStateObject", &MoreGameButton::unPromotStateObject)
        .Field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord)
        .Field("showPublisherPage", &MoreGameButton::showPublisherPage)
        .Field("dialogType", &MoreGameButton::dialogType);
    r.Type<MoreGameAnimation>()
        .Field("hasObject", &MoreGameAnimation::hasObject)
        .Field("noObject", &MoreGameAnimation::noObject)
        .Field("timeDuration", &MoreGameAnimation::timeDuration)
        .Field("fenkAnimation", &MoreGameAnimation::fenkAnimation)
        .Field("uitweenname", &MoreGameAnimation::uitweenname)
        .Method("EndPlayAnimation", &MoreGameAnimation::EndPlayAnimation);
    r.Type<OpenApp>().Field("url", &OpenApp::url).Method("OpenApplication", &OpenApp::OpenApplication);
    // The registry name and the C++ name differ on purpose of lookup: callers ask for
    // "OpenFacebook" and reach OpenFacebookPage. Making the string match the function would break
    // them.
    r.Type<FaceBookButton>().Method("OpenFacebook", &FaceBookButton::OpenFacebookPage);
    // TwitterButton::OpenTwitter is static, so its address is an ordinary function pointer and not
    // a member pointer. The member wrapper OpenTwitterPage is registered in its place, under the
    // name "OpenTwitter".
    r.Type<TwitterButton>().Method("OpenTwitter", &TwitterButton::OpenTwitterPage);
    // The second Type call for SDKManager, after the one in RegisterFacade. It relies on the
    // registry adding to a known type's entry, so that the switches listed there and the link
    // members listed here end up together.
    r.Type<SDKManager>()
        .Field("publisherInfos", &SDKManager::publisherInfos)
        .Field("appInfos", &SDKManager::appInfos)
        .Method("ShowGameRatePage", &SDKManager::ShowGameRatePage)
        .Method("ResetRateme", &SDKManager::ResetRateme)
        .Method("GoToPublisherPage", &SDKManager::GoToPublisherPage)
        .Method("OpenTwitter", &SDKManager::OpenTwitter)
        .Method("OpenFacebook", &SDKManager::OpenFacebook);
}

// Registers the level-based rating prompt and the star dialog's parts. The reset at the end is for
// RatemeLevelHandler, the one class here that hands one over.
void RegisterRateme(TypeRegistry& r) {
    r.Type<RatemeLevelHandler>()
        .Field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval)
        .Field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay)
        .Field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit)
        .Field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay)
        .Field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel)
        .Field("onlyShowDiaglogAfterGameCompleteMenu", &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu)
        .Method("CheckLevelTrigger", &RatemeLevelHandler::CheckLevelTrigger)
        .Method("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog)
        .Method("OnRatemeDialogClose", &RatemeLevelHandler::OnRatemeDialogClose)
        .Method("DeleteRatemeKeys", &RatemeLevelHandler::DeleteRatemeKeys);
    r.Type<StarHandler>()
        .Field("menuAnalyticsName", &StarHandler::menuAnalyticsName)
        .Field("StarRoot", &StarHandler::StarRoot)
        .Field("SelectedSprite", &StarHandler::SelectedSprite)
        .Field("UnselectedSprite", &StarHandler::UnselectedSprite)
        .Method("StarClicked", &StarHandler::StarClicked)
        .Method("NeverClicked", &StarHandler::NeverClicked)
        .Method("MaybeClicked", &StarHandler::MaybeClicked);
    r.Type<StarButton>().Field("ID", &StarButton::ID).Field("Handler", &StarButton::Handler);
    // Has no named members here; the registry knows just the type.
    r.Type<RatemeButton>();
    World::AddStaticReset(&RatemeLevelHandler::ResetStatics);
}

// Registers the house-advert panel, the button for it and the item display control. Only the panel
// hands over a static reset.
void RegisterHouseAds(TypeRegistry& r) {
    r.Type<InterstitalHouseAdPanel>()
        .Field("itemRoot", &InterstitalHouseAdPanel::itemRoot)
        .Field("newGamePanelImage", &InterstitalHouseAdPanel::newGamePanelImage)
        .Field("setNativeSize", &InterstitalHouseAdPanel::setNativeSize)
        .Field("newGamePanelImageSprite", &InterstitalHouseAdPanel::newGamePanelImageSprite)
        .Field("newGamePanelGameLink", &InterstitalHouseAdPanel::newGamePanelGameLink)
        .Field("newGameReadyItems", &InterstitalHouseAdPanel::newGameReadyItems)
        .Field("newGameNoReadyItems", &InterstitalHouseAdPanel::newGameNoReadyItems)
        .Field("initHide", &InterstitalHouseAdPanel::initHide)
        .Method("OnClickNewGame", &InterstitalHouseAdPanel::OnClickNewGame)
        .Method("CloseNewGamesPanel", &InterstitalHouseAdPanel::CloseNewGamesPanel)
        .Method("TogglePanel", &InterstitalHouseAdPanel::TogglePanel);
    r.Type<InterstitalHouseAdPanelButton>()
        .Field("analyticsKeyWord", &InterstitalHouseAdPanelButton::analyticsKeyWord)
        .Field("showMoreGamesWhileNoReady", &InterstitalHouseAdPanelButton::showMoreGamesWhileNoReady)
        .Field("showPublisherPage", &InterstitalHouseAdPanelButton::showPublisherPage);
    r.Type<VelmoraItemShowCtrl>()
        .Field("showChangce", &VelmoraItemShowCtrl::showChangce)
        .Field("showCount", &VelmoraItemShowCtrl::showCount)
        .Field("saveKey", &VelmoraItemShowCtrl::saveKey);
    r.Type<houseadnew>();
    World::AddStaticReset(&InterstitalHouseAdPanel::ResetStatics);
}

// Registers the demo and test components. They are entered on the same path as the others, with no
// build switch around them, so their names are present in each run.
void RegisterTestScenes(TypeRegistry& r) {
    // TestAnalytics is overloaded, so the cast below selects the form without arguments; the other
    // methods need no cast.
    r.Type<SDKDemoScene>()
        .Field("dot", &SDKDemoScene::dot)
        .Field("speed", &SDKDemoScene::speed)
        .Field("coverSceneName", &SDKDemoScene::coverSceneName)
        .Field("gameScenName", &SDKDemoScene::gameScenName)
        .Field("levelInputField", &SDKDemoScene::levelInputField)
        .Field("levelIndexInputField", &SDKDemoScene::levelIndexInputField)
        .Field("timeScaleText", &SDKDemoScene::timeScaleText)
        .Method("ShowAd", &SDKDemoScene::ShowAd)
        .Method("LevelIndexChange", &SDKDemoScene::LevelIndexChange)
        .Method("LoadCoverScene", &SDKDemoScene::LoadCoverScene)
        .Method("LoadGameScene", &SDKDemoScene::LoadGameScene)
        .Method("Reload", &SDKDemoScene::Reload)
        .Method("TriggerComplete", &SDKDemoScene::TriggerComplete)
        .Method("ShowWinmenuButton", &SDKDemoScene::ShowWinmenuButton)
        .Method("ShowRateme", &SDKDemoScene::ShowRateme)
        .Method("ResetShowRateme", &SDKDemoScene::ResetShowRateme)
        .Method("SetTimeScaleFreeze", &SDKDemoScene::SetTimeScaleFreeze)
        .Method("SetTimeScaleNormal", &SDKDemoScene::SetTimeScaleNormal)
        .Method("QuitGame", &SDKDemoScene::QuitGame)
        .Method("TestAnalytics", static_cast<void (SDKDemoScene::*)()>(&SDKDemoScene::TestAnalytics))
        .Method("DeleteAllKeys", &SDKDemoScene::DeleteAllKeys);
    r.Type<SDKBannarTest>()
        .Field("admobBannerLoader", &SDKBannarTest::admobBannerLoader)
        .Field("bannerSizeTypeItemList", &SDKBannarTest::bannerSizeTypeItemList)
        .Field("positionTypeItemList", &SDKBannarTest::positionTypeItemList)
        .Field("bannerPromotOptionTypeItemList", &SDKBannarTest::bannerPromotOptionTypeItemList)
        .Method("CloseBannerAd", &SDKBannarTest::CloseBannerAd)
        .Method("ShowBannerAd", &SDKBannarTest::ShowBannerAd);
    r.Type<AdsTestDemo>()
        .Field("console", &AdsTestDemo::console)
        .Field("manager", &AdsTestDemo::manager)
        .Field("adNetworkDebugLog", &AdsTestDemo::adNetworkDebugLog)
        .Field("autoRefetch", &AdsTestDemo::autoRefetch)
        .Field("showHouseadWhileNoAds", &AdsTestDemo::showHouseadWhileNoAds)
        .Method("ToggleAutoFetch", &AdsTestDemo::ToggleAutoFetch)
        .Method("ToggleShowHouseAdsWhileNoInterstitialAd", &AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd)
        .Method("ToggleAdNetworkDebug", &AdsTestDemo::ToggleAdNetworkDebug)
        .Method("ValidateIntegration", &AdsTestDemo::ValidateIntegration)
        .Method("DisplayBanenrWithoutLoad", &AdsTestDemo::DisplayBanenrWithoutLoad)
        .Method("ShowBannerAd", &AdsTestDemo::ShowBannerAd)
        .Method("LoadBannerAd", &AdsTestDemo::LoadBannerAd)
        .Method("HideBannerAd", &AdsTestDemo::HideBannerAd)
        .Method("DestoryBanner", &AdsTestDemo::DestoryBanner)
        .Method("FetchAds", &AdsTestDemo::FetchAds)
        .Method("ShowInterstitialAd", &AdsTestDemo::ShowInterstitialAd)
        .Method("ShowInterstitialHouseAd", &AdsTestDemo::ShowInterstitialHouseAd)
        .Method("ShowRewardVideo", &AdsTestDemo::ShowRewardVideo);
    World::AddStaticReset(&SDKDemoScene::ResetStatics);
}

}  // namespace

// Order matters here: foundation types first, then the services' areas, then the remaining resets.
// A new component belongs in one of the area functions, and a new area function has to be called
// from this one or its types stay unknown.
void RegisterServicesTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a nested call made during registration returns at once
    // instead of recursing. Without the flag, a repeated call would register the types again and
    // add each static reset a second time.
    done = true;
    // These three come first because the enum guards in RegisterBanner and RegisterLinks look at
    // what is already in the registry. Run later, they could meet enums that this code had entered
    // before them.
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterInterfaceTypes();
    // Has to be a reference: a copy would collect the registrations and lose them when this
    // function ends.
    auto& r = TypeRegistry::Instance();
    RegisterAnalytics(r);
    RegisterAdNetwork(r);
    RegisterFacade(r);
    RegisterBanner(r);
    RegisterRewards(r);
    RegisterUnlockPanel(r);
    RegisterLinks(r);
    RegisterRateme(r);
    RegisterHouseAds(r);
    RegisterTestScenes(r);
    // The facade's instance and firstInit are static and so outlive the object and its scene. Its
    // reset is added here and not in RegisterFacade.
    World::AddStaticReset(&SDKManager::ResetStatics);
    // LinkOpener has no type entry in these functions; it takes part only through this reset of
    // its opened links.
    World::AddStaticReset(&LinkOpener::ClearOpened);
}
