/*
 * Keeps one manager object alive across scenes and routes requests for ads, banners and outgoing
 * links to the ad networks or to the house promotion. Instance() finds or makes that object, and
 * its Awake restores the two ad switches from the store and brings up the services. Interstitials
 * are chosen by what is ready at the moment of the call, and a rewarded video reports to the one
 * component remembered as its target. The house banner is instead settled anew in Update, from the
 * network banner's state, the locks and the screen that forces it.
 */
#include "services/SDKManager.h"

#include "core/AppVersionAction.h"
#include "core/ActiveSwitch.h"
#include "platform/base/Format.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "services/AdNetworkManagers.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSington.h"
#include "services/AppInfos.h"
#include "services/PromotionLink.h"
#include "services/SDKBannerAdComponent.h"

using namespace platform;

namespace {
std::string GameTime() { return Format::ToString(Time::time()); }
}  // namespace

void SDKManager::ResetStatics() {
    instance.Reset();
    // Without this, Instance() could not make a manager again after the pointer is cleared.
    firstInit = true;
}

const char* SDKManager::InterstitialAdsTypeName(InterstitialAdsType type) {
    switch (type) {
        case InterstitialAdsType::InterstitialHouseAd: return "InterstitialHouseAd";
        case InterstitialAdsType::InterstitialAd: return "InterstitialAd";
        case InterstitialAdsType::FullScreenInterstitialHouseAd: return "FullScreenInterstitialHouseAd";
    }
    return "InterstitialAd";
}

// Tries the stored reference, then a manager already in the scene, then a new object from the
// template or from nothing. Creation happens at most once until ResetStatics: when a manager has
// been found or made here and is later lost, the result is null unless another one is in the
// scene. Callers therefore check the result.
SDKManager* SDKManager::Instance() {
    if (!instance) {
        for (SDKManager* found : FindObjectsOfType<SDKManager>()) {
            // A duplicate turned away in Awake can still be found until the end of its frame and
            // must not become the instance.
            if (found->gameObject()->IsDestroyPending()) continue;
            instance = found;
            firstInit = false;
            break;
        }
    }
    if (!instance && firstInit) {
        // Cleared before the object is made, so a nested call during creation cannot start a
        // second one.
        firstInit = false;
        GameObject* made = nullptr;
        if (auto* source = Resources::Load<GameObject>("SDKManager"))
            made = Instantiate(source);
        else
            made = GameObject::Create("SDKManager");
        // The template may already carry the component; a bare object does not.
        if (made->GetComponent<SDKManager>() == nullptr) made->AddComponent<SDKManager>();
        if (SDKManager* facade = made->GetComponent<SDKManager>(); facade != nullptr && !facade->IsDestroyed()) instance = facade;
        made->name("SDKManager");
    }
    return instance.get();
}

void SDKManager::Reset() { gameObject()->name("SDKManager"); }

void SDKManager::Awake() {
    if (SDKManager* stored = instance.get(); stored != nullptr && stored != this) {
        // Not destroyed at once: the engine is still adding this component. It does nothing from
        // here on and goes at the end of the frame.
        duplicate = true;
        Object::Destroy(gameObject());
        return;
    }
    // Set before the services below are started, so one that asks for the manager gets this
    // object.
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
    // The field's own value serves as the default, so a device with no stored choice keeps the
    // setting the object came with.
    isAdmobBannerOpen = PlayerPrefs::GetInt(bannerOpenPrefsKey, isAdmobBannerOpen ? 1 : 0) == 1;
    isAdmobInterstitialOpen = PlayerPrefs::GetInt(interstitialOpenPrefsKey, isAdmobInterstitialOpen ? 1 : 0) == 1;
    // Without store data on the template the links still open: built from the application id
    // and the publisher's settings.
    if (!appInfos) appInfos = GetComponent<AppInfos>() != nullptr ? GetComponent<AppInfos>() : gameObject()->AddComponent<AppInfos>();
    if (!publisherInfos)
        publisherInfos = GetComponent<PublisherInfos>() != nullptr ? GetComponent<PublisherInfos>() : gameObject()->AddComponent<PublisherInfos>();
    Log::Info("SDKManager: made");
    AnalyticsSington::Sington();
    AdNetworkManagers::Instance();
    PromotionLink::Current().BringUp();
    GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
}

bool SDKManager::IsInterstitialAdReady() const { return AdNetworkManagers::IsInterstitialAdReady(); }
bool SDKManager::IsRewardAdReady() const { return AdNetworkManagers::IsRewardAdReady(); }
bool SDKManager::IsInterstitialHouseAdReady() const { return PromotionLink::Current().IsInterstitialHouseAdReady(); }
bool SDKManager::IsFullScreenInterstitialHouseAdReady() const { return PromotionLink::Current().IsFullScreenInterstitialHouseAdReady(); }

// Shows the first source that is ready, in a fixed order: the network interstitial, the more-games
// page, a house interstitial, and last a rewarded video. The caller can rule out the page and must
// allow the video. For example, with no network ad, the page ruled out and a house ad ready, the
// third step runs and the video is not considered. If nothing is ready, the call ends without
// showing an ad.
void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    Log::Info(Format::Composite("SDKManager.ShowInterstitialAdByCheckAllAdTypes -> ignoreMoreGameList {0} -> menu \"{1}\" -> reward in place {2}",
                                ignoreMoreGameList, menuAnalyticsName, allowUseRewardAdForInterstitial));
    SDKManager* facade = Instance();
    if (facade == nullptr) return;
    PromotionLink& promotion = PromotionLink::Current();
    if (facade->IsInterstitialAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "interstitial popup times {0}");
        facade->ShowInterstitialAds(InterstitialAdsType::InterstitialAd, false);
        return;
    }
    if (!ignoreMoreGameList && promotion.MoreGamesPageReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "house-ad page popup times {0}");
        promotion.ShowMoreGamesPageRightNow();
        return;
    }
    if (facade->IsInterstitialHouseAdReady() || facade->IsFullScreenInterstitialHouseAdReady()) {
        // The plain house interstitial wins when both house kinds are ready.
        const InterstitialAdsType source = facade->IsInterstitialHouseAdReady() ? InterstitialAdsType::InterstitialHouseAd
                                                                                 : InterstitialAdsType::FullScreenInterstitialHouseAd;
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "house interstitial popup times {0}");
        // Detection is off because the type was just found ready; with it on, the random swap in
        // DetectTargetAdType could replace the kind chosen above.
        facade->ShowInterstitialAds(source, false);
        return;
    }
    // The switch is tested here because WatchRewardAd does not look at it, while the interstitial
    // branches meet that test in ShowInterstitialAds.
    if (facade->isAdmobInterstitialOpen && allowUseRewardAdForInterstitial && facade->IsRewardAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "reward interstitial popup times {0}");
        // With a null target no component is told about the end of the video, so this showing
        // grants no reward.
        facade->WatchRewardAd(nullptr);
    }
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType) { ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds); }

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
    Log::Info(Format::Composite(
        "ShowInterstitialAds : {0} --> ad type :{1}, interstital Ad State: {2}, autoDetectAdStateAndChangeType:{3}, --> Time : {4}",
        isAdmobInterstitialOpen, InterstitialAdsTypeName(adType), IsInterstitialAdReady(), autoDetectAdStateAndChangeType, Time::time()));
    if (!isAdmobInterstitialOpen) return;
    // With detection off, the asked type is passed on even if it is not ready.
    if (autoDetectAdStateAndChangeType) adType = DetectTargetAdType(adType);
    PromotionLink& promotion = PromotionLink::Current();
    switch (adType) {
        case InterstitialAdsType::InterstitialHouseAd:
            // Both house kinds also depend on enablePromot. With it off the request ends here and
            // does not fall back to the network.
            if (promotion.enablePromot()) promotion.ShowInterstitialAds();
            break;
        case InterstitialAdsType::FullScreenInterstitialHouseAd:
            if (promotion.enablePromot()) promotion.ShowFullScreenInterstitialAds();
            break;
        case InterstitialAdsType::InterstitialAd:
            if (AdNetworkManagers* wrapper = AdNetworkManagers::Instance()) wrapper->ShowInterstitialAds();
            break;
    }
}

// Walks an order that begins with the asked type and takes the first one ready. If the network ad
// is asked for but only the full-screen house ad is ready, a and b are false and c is true, so the
// third entry is chosen. When nothing is ready the asked type comes back unchanged.
SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType sourceAdType) const {
    using T = InterstitialAdsType;
    const bool a = IsInterstitialAdReady(), b = IsInterstitialHouseAdReady(), c = IsFullScreenInterstitialHouseAdReady();
    auto ready = [&](T type) { return type == T::InterstitialAd ? a : type == T::InterstitialHouseAd ? b : c; };
    T order[3];
    switch (sourceAdType) {
        case T::InterstitialAd: order[0] = T::InterstitialAd, order[1] = T::InterstitialHouseAd, order[2] = T::FullScreenInterstitialHouseAd; break;
        case T::InterstitialHouseAd: order[0] = T::InterstitialHouseAd, order[1] = T::FullScreenInterstitialHouseAd, order[2] = T::InterstitialAd; break;
        default: order[0] = T::FullScreenInterstitialHouseAd, order[1] = T::InterstitialHouseAd, order[2] = T::InterstitialAd; break;
    }
    T target = sourceAdType;
    for (T type : order)
        if (ready(type)) {
            target = type;
            break;
        }
    // Spreads the showings over the two house kinds: about half the time the other kind is taken,
    // provided it is ready too. A network target is not swapped.
    if (target != T::InterstitialAd && Random::Range(0, 100) <= 50) {
        const T other = target == T::InterstitialHouseAd ? T::FullScreenInterstitialHouseAd : T::InterstitialHouseAd;
        if (ready(other)) target = other;
    }
    Log::Info(Format::Composite("DetectTargetAdType: Ad State {0}, {1}, {2}, SourceType{3}, TargetType {4} -- -> Time : {5}", a, b, c,
                                InterstitialAdsTypeName(sourceAdType), InterstitialAdsTypeName(target), Time::time()));
    return target;
}

void SDKManager::WatchRewardAd(SDKComponent* target) {
    // There is room for one target. A new request replaces the earlier one, and a video that ends
    // afterwards reports to the newer component.
    rewardResultMessTarget = target;
    AdNetworkManagers* wrapper = AdNetworkManagers::Instance();
    if (wrapper == nullptr) return;
    // The video may end after this object is gone, so the callback holds a Ref and not the bare
    // pointer.
    Ref<SDKManager> self(this);
    wrapper->ShowRewardAd([self] {
        if (SDKManager* facade = self.get()) facade->WatchRewardAdComplete();
    });
}

void SDKManager::WatchRewardAdComplete() {
    // The target is looked up when the video ends, so a component destroyed in the meantime is not
    // called and an error is logged in its place.
    if (SDKComponent* target = rewardResultMessTarget.get())
        target->OnRewardAdCompleted();
    else
        Log::Error("Null Error rewardResultMessTarget" + GameTime());
}

// Changes the running value and the stored one together, so the choice works at once and Awake
// reads it back in the next run. Banner components are not told here; they follow the switch when
// FreashSDKComponents is called.
void SDKManager::SetSwitch(bool& field, const std::string& key, bool value, const char* fired) {
    field = value;
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    Log::Info(std::string("SDKManager") + fired);
}

void SDKManager::OpenAdMobeBannerAllTheTime() {
    SetSwitch(isAdmobBannerOpen, bannerOpenPrefsKey, true, " - OpenAdMobeBannerAllTheTime() Fired");
}
void SDKManager::CloseAdMobeBannerAllTheTime() {
    SetSwitch(isAdmobBannerOpen, bannerOpenPrefsKey, false, " - CloseAdMobeBannerAllTheTime() Fired");
}
void SDKManager::OpenAdMobeInterstitialAllTheTime() {
    SetSwitch(isAdmobInterstitialOpen, interstitialOpenPrefsKey, true, " - OpenAdMobeInterstitialAllTheTime() Fired");
}
void SDKManager::CloseAdMobeInterstitialAllTheTime() {
    SetSwitch(isAdmobInterstitialOpen, interstitialOpenPrefsKey, false, " - CloseAdMobeInterstitialAllTheTime() Fired");
}

void SDKManager::FreashSDKComponents() {
    // One component's refresh may destroy another that is still in the list, so each is tested
    // just before its call.
    for (SDKComponent* c : FindObjectsOfType<SDKComponent>())
        if (Ref<SDKComponent> live(c); live) live->FreashData();
}

// ---- InterstitialAdStateButton

bool InterstitialAdStateButton::DetectAdState() {
    // Reads all three states, then reduces them to one flag: with automatic detection one ready ad
    // of whichever kind is enough, otherwise only the button's own type counts. Without a manager
    // the result is false, but adStateFlag keeps its last value.
    SDKManager* facade = SDKManager::Instance();
    if (facade == nullptr) return false;
    isInterstitialAdReadyFlag = facade->IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = facade->IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = facade->IsFullScreenInterstitialHouseAdReady();
    if (autoDetectAdStateAndChangeType) {
        adStateFlag = isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag || isFullScreenInterstitialHouseAdReadyFlag;
    } else {
        switch (adType) {
            case SDKManager::InterstitialAdsType::InterstitialHouseAd: adStateFlag = isInterstitialHouseAdReadyFlag; break;
            case SDKManager::InterstitialAdsType::InterstitialAd: adStateFlag = isInterstitialAdReadyFlag; break;
            case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd: adStateFlag = isFullScreenInterstitialHouseAdReadyFlag; break;
        }
    }
    return adStateFlag;
}

void InterstitialAdStateButton::ToggleActive(const std::vector<Ref<GameObject>>& list, bool flag) { ActiveSwitch::Set(list, flag); }

// Sets both flags alike, so the next CheckAdState sees no difference. The two lists get opposite
// states: with flag true the available items are on and the others off.
void InterstitialAdStateButton::SetAdState(bool flag) {
    adStateFlag = flag;
    preAdStateFalg = flag;
    ToggleActive(availableStateItems, flag);
    ToggleActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::CheckAdState() {
    DetectAdState();
    // This runs each frame, so the item lists are touched only when the state has changed.
    if (adStateFlag != preAdStateFalg) SetAdState(adStateFlag);
}

void InterstitialAdStateButton::ShowInterstitialAds() {
    if (SDKManager* facade = SDKManager::Instance()) facade->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}

void InterstitialAdStateButton::Start() {
    DetectAdState();
    // Start does not go through CheckAdState, which would leave the items untouched if the two
    // flags already agreed.
    SetAdState();
}

void InterstitialAdStateButton::Update() { CheckAdState(); }

// ---- the shared banner

bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) const { return AdNetworkManagers::IsBannerAdReady(options); }
bool SDKManager::IsBannerAdReady() const { return AdNetworkManagers::IsBannerAdReady(); }

void SDKManager::LoadBannerAd(const BannerShowOptions* options, bool hide) {
    Log::Info(Format::Composite("LoadBannerAd : {0} --> Hide : {1} --> Time :{2}", isAdmobBannerOpen, hide, Time::time()));
    // The switch stops loading and showing. Hiding and destroying do not look at it, so a banner
    // can still be taken down after the switch is turned off.
    if (!isAdmobBannerOpen) return;
    if (AdNetworkManagers* wrapper = AdNetworkManagers::Instance()) wrapper->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(const BannerShowOptions* options) {
    Log::Info("ShowBanner : " + Format::ToString(isAdmobBannerOpen) + "--> Time :" + GameTime());
    if (!isAdmobBannerOpen) return;
    if (AdNetworkManagers* wrapper = AdNetworkManagers::Instance()) wrapper->ShowBannerAd(options);
}

void SDKManager::HideBannerAd() {
    Log::Info("HideBannerAd : --> Time :" + GameTime());
    // With no network manager there is nothing to hide, so the stored pointer is enough.
    if (AdNetworkManagers* wrapper = AdNetworkManagers::_instance.get()) wrapper->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    Log::Info("DestroyBannerAd : --> Time :" + GameTime());
    if (AdNetworkManagers* wrapper = AdNetworkManagers::Instance()) wrapper->DestroyBannerAd();
}

// Locks the network banner in the name of the item and hides the house banner at once. A forcing
// screen must therefore take its lock before the house banner is shown, as CheckPromotBannerState
// does; in the reverse order the lock would hide it again.
void SDKManager::LockBanner(GameObject* item) {
    AdNetworkManagers::LockBanner(item);
    PromotionLink::Current().HideBannerAd();
}

void SDKManager::UnLockBanner(GameObject* item) { AdNetworkManagers::UnLockBanner(item); }

namespace {
// A forcing object that is gone is logged as null, as its name can no longer be read.
std::string ForcingName(const Ref<GameObject>& forcing) { return forcing ? forcing->name() : std::string(" null"); }
}  // namespace

void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (target == nullptr) return;
    Log::Info(std::string("AddSpecialPromotBannerOption ") + SDKBannerAdComponent::PromotBannerOptionName(target->promotBannerOption) +
              " --> Pre Special" + ForcingName(specialPromotBannerOptionBanenr) + " --> Time " + GameTime());
    // One forcing object is kept, and the latest screen with the option takes the place. A screen
    // with None leaves an earlier entry as it is. The object is stored and not the component,
    // because locks are held by object.
    if (target->promotBannerOption != SDKBannerAdComponent::PromotBannerOption::None) specialPromotBannerOptionBanenr = target->gameObject();
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (target == nullptr) return;
    Log::Info(std::string("RemoveSpecialPromotBannerOption ") + SDKBannerAdComponent::PromotBannerOptionName(target->promotBannerOption) +
              " --> Pre Special" + ForcingName(specialPromotBannerOptionBanenr) + " --> Time " + GameTime());
    // Only the screen that holds the entry can clear it, so one that closes late does not cancel a
    // newer screen's forcing. The lock taken for it goes first; otherwise the network banner would
    // stay locked by a screen that no longer wants it.
    if (specialPromotBannerOptionBanenr && specialPromotBannerOptionBanenr.get() == target->gameObject()) {
        UnLockBanner(target->gameObject());
        specialPromotBannerOptionBanenr.Reset();
    }
}

// Gives the house banner the network banner's place and size, and tells whether it had them
// already. TOP maps to Top and every other position to the bottom. If the house banner was at the
// bottom and TOP comes in, the result is false and the options now say Top.
bool SDKManager::CheckBannerOptions(AdBannerPosition position, PromotBannerType size, PromotBannerShowOptions& promotBannerOption) {
    const PromotBannerPosition housePosition = position == AdBannerPosition::TOP ? PromotBannerPosition::Top : PromotBannerPosition::Botton;
    // Must be compared before the writes below, after which the two would always match.
    const bool unchanged = promotBannerOption.Position == housePosition && promotBannerOption.BannerType == size;
    promotBannerOption.Position = housePosition;
    promotBannerOption.BannerType = size;
    return unchanged;
}

// Settles in each frame whether the house banner is on screen. Take a forcing screen with a ready
// house banner, no lock held and no network load under way: the screen takes the lock, the options
// are copied and the house banner is shown. In later frames, as long as the lock is accepted as
// its own and the options stay the same, the check ends early with the banner left alone.
void SDKManager::CheckPromotBannerState(GameObject* specialitem) {
    PromotionLink& house = PromotionLink::Current();
    auto hideHouse = [&house] {
        if (house.IsInShowingBanner()) house.HideBannerAd();
    };
    // Reads the stored pointer, since a check made every frame must not create a manager.
    SDKManager* facade = instance.get();
    if (facade == nullptr || !facade->isAdmobBannerOpen || !AdNetworkManagers::IsWantShowShowBanner()) {
        hideHouse();
        return;
    }
    // While the network banner loads, the house banner fills its place; otherwise only a live
    // forcing screen brings the house banner, under its own lock of the network banner.
    if (!AdNetworkManagers::IsWaitingLoadingBanner()) {
        if (!Object::IsAlive(specialitem)) {
            hideHouse();
            return;
        }
        if (!house.IsPromotBannerReady()) {
            // The forcing screen has nothing to show, so its lock is given up and no longer keeps
            // the network banner away.
            UnLockBanner(specialitem);
            hideHouse();
            return;
        }
        // The screen takes a lock only when none is held. If there are locks already,
        // IsWaitingBySpecialItem decides whether it may go on; when it says no, the house banner
        // is hidden and the locks stay as they are.
        if (!AdNetworkManagers::HasLockByItems()) {
            LockBanner(specialitem);
        } else if (!AdNetworkManagers::IsWaitingBySpecialItem(specialitem)) {
            hideHouse();
            return;
        }
    }
    const bool unchanged =
        CheckBannerOptions(AdNetworkManagers::preBannerPosition(), AdNetworkManagers::preBannerSize(), house.preBannerShowOptions());
    // Without this test the house banner would be asked to show again in every frame. A new place
    // or size passes through to the show call.
    if (unchanged && house.IsInShowingBanner()) return;
    if (house.IsPromotBannerReady()) house.ShowBannerAd();
}

void SDKManager::Update() {
    // A duplicate may still get an update before it goes, and its own forcing reference would then
    // compete with that of the real manager.
    if (!duplicate) CheckPromotBannerState(specialPromotBannerOptionBanenr.get());
}

// ---- outgoing links

void SDKManager::ShowGameRatePage() {
    PromotionLink& promotion = PromotionLink::Current();
    const std::string gameUrl = promotion.gameUrl();
    // With no link from the promotion, the whole step is left to AppInfos.
    if (gameUrl.empty()) {
        if (AppInfos* app = appInfos.get()) app->ShowGameRatePage();
        return;
    }
    // On this path the page is opened by the promotion, so the rate request has to be switched off
    // here.
    if (AppInfos* app = appInfos.get()) app->IsRatemeDisabled(true);
    promotion.OpenGameMarketPage(gameUrl);
}

bool SDKManager::IsRatemeDisabled() const {
    // Without app data the answer is false, which means not disabled.
    const AppInfos* app = appInfos.get();
    return app != nullptr && app->IsRatemeDisabled();
}

void SDKManager::ResetRateme() {
    if (AppInfos* app = appInfos.get()) app->ResetRateme();
}

std::string SDKManager::GetGameMarketUrl() {
    const std::string gameUrl = PromotionLink::Current().gameUrl();
    // The promotion's link goes before the one from AppInfos; if neither source is there, the
    // result is an empty string.
    if (!gameUrl.empty()) return gameUrl;
    AppInfos* app = appInfos.get();
    return app != nullptr ? app->GetGameMarketUrl() : std::string();
}

bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
    PromotionLink& promotion = PromotionLink::Current();
    // The splash dialog needs the page itself to be ready, while the other types need only the
    // loaded game list.
    return dialogType == MoreGameDialogType::SplashMoreGameList ? promotion.MoreGamesPageReady() : promotion.hasLoadPromotGameList();
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) {
    // The {0} is left for LogEventCount: the keyword "menu" is passed on as "menu tap times {0}".
    if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(keyWrod + " tap times {0}");
    // Without a loaded list the tap goes to the publisher page, even if the caller asked for the
    // list.
    if (publisherPageFlag || !PromotionLink::Current().hasLoadPromotGameList())
        GoToPublisherPage();
    else
        OpenGameList(dialogType);
}

void SDKManager::GoToPublisherPage() {
    PromotionLink& promotion = PromotionLink::Current();
    // The promotion's account page needs both a link and enablePromot; if either is missing,
    // PublisherInfos opens its own page.
    if (!promotion.accountUrl().empty() && promotion.enablePromot()) {
        promotion.OpenPromotMoreGames(true);
        return;
    }
    if (PublisherInfos* publisher = publisherInfos.get()) publisher->GoToPublisherPage();
}

void SDKManager::OpenGameList(MoreGameDialogType moreGameDialogType) {
    Log::Info("OpenGameList");
    PromotionLink& promotion = PromotionLink::Current();
    // With the promotion off this returns without opening a page. OpenMoreGames tests only whether
    // a list is loaded, so that case can reach this line.
    if (!promotion.enablePromot()) return;
    if (moreGameDialogType == MoreGameDialogType::TapSperatorMoreGame) {
        promotion.OpenPromotMoreGames(false);
        return;
    }
    const Ref<SDKManager> self(this);
    // The page is given a way to the publisher page. It may outlive this manager, so the callback
    // checks its Ref first.
    promotion.ShowMoreGamesPage(nullptr, [self] {
        if (SDKManager* facade = self.get()) facade->GoToPublisherPage();
    }, false);
}

void SDKManager::OpenTwitter() {
    // Logged before the lookup, so the tap is counted even when there is no publisher data to open
    // a page with.
    AnalyticsEvent::LogEventName("OpenTwitterWebsite");
    if (PublisherInfos* publisher = publisherInfos.get()) publisher->OpenTwitterWebsite();
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName("OpenFacebookWebsite");
    if (PublisherInfos* publisher = publisherInfos.get()) publisher->OpenFacebookWebsite();
}
