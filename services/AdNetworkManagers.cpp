/*
 * Turns requests for adverts into calls on the ads network and turns the network's events back
 * into state, reloads and one reward callback. Instance finds or makes the wrapper, whose Awake
 * starts the network, registers the handlers and requests the first interstitial and banner.
 * Banner logic rests on three statics that outlive the wrapper: whether a banner is wanted,
 * whether one is loaded, and the options it was last requested with. Locks live on the wrapper and
 * hide the banner without changing what is wanted. MyAppStart is a separate way to start the
 * network and uses none of this state.
 */
#include "services/AdNetworkManagers.h"

#include <algorithm>

#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/services/AdsNetwork.h"

using namespace platform;

namespace {
const char* TrueFalse(bool v) { return v ? "True" : "False"; }
AdsNetwork& Network() { return AdsNetwork::Current(); }
}  // namespace

// Puts the statics back to their starting values; with firstInit true again, Instance may try the
// template once more.
void AdNetworkManagers::ResetStatics() {
    _instance.Reset();
    firstInit = true;
    isBannerWantShowNow = false;
    bannerLoaded = false;
    preBannerShowOptions = BannerShowOptions();
}

// Returns the wrapper, or null when there is none and the template has already been tried or lacks
// the component. A wrapper found in the scene also clears firstInit, so if it is destroyed later
// the template is not used to replace it.
AdNetworkManagers* AdNetworkManagers::Instance() {
    if (!_instance) {
        for (AdNetworkManagers* found : FindObjectsOfType<AdNetworkManagers>()) {
            // A duplicate that InitAdNetwork has just condemned can still turn up in the search;
            // adopting it would leave _instance pointing at an object about to vanish.
            if (found->gameObject()->IsDestroyPending()) continue;
            _instance = found;
            firstInit = false;
            break;
        }
        if (AdNetworkManagers* live = _instance.get()) live->gameObject()->name("AdNetworkManagers");
    }
    if (!_instance && firstInit) {
        // Cleared before the template is instantiated, so a nested call to Instance during
        // creation cannot make a second wrapper.
        firstInit = false;
        // The template is tried once per process; without it there is no wrapper.
        if (auto* source = Resources::Load<GameObject>("AdNetworkManagers")) {
            GameObject* made = Instantiate(source);
            if (auto* wrapper = made->GetComponent<AdNetworkManagers>()) {
                _instance = wrapper;
                made->name("AdNetworkManagers");
            }
        } else {
            Log::Error("No stored template AdNetworkManagers: adverts of the ad network stay off");
        }
    }
    return _instance.get();
}

bool AdNetworkManagers::IsInterstitialAdReady() {
    // Called for its side effect: the wrapper is made, and the network started, before the network
    // is asked.
    Instance();
    return Network().IsInterstitialReady();
}

bool AdNetworkManagers::IsRewardAdReady() {
    Instance();
    return Network().IsRewardedVideoAvailable();
}

bool AdNetworkManagers::IsBannerAdReady() { return IsBannerAdReady(preBannerShowOptions); }

// A loaded banner counts as ready only for the options it was requested with: one loaded for the
// bottom is not ready for a request at the top.
bool AdNetworkManagers::IsBannerAdReady(const BannerShowOptions& targetShowOptions) {
    Instance();
    return CompareShowOptions(targetShowOptions, preBannerShowOptions) && bannerLoaded;
}

void AdNetworkManagers::CleanLocks() {
    std::erase_if(lockBannerItems, [](const Ref<GameObject>& item) { return !item; });
}

// Reads _instance directly, so asking about locks never creates the wrapper; without a wrapper
// there are no locks. Destroyed holders are dropped first and so do not count.
bool AdNetworkManagers::HasLockByItems() {
    AdNetworkManagers* wrapper = _instance.get();
    if (wrapper == nullptr) return false;
    wrapper->CleanLocks();
    return !wrapper->lockBannerItems.empty();
}

// This and IsInShowingBanner differ only in whether the banner is loaded, so they are never both
// true, and both are false while a lock is held or no banner is wanted.
bool AdNetworkManagers::IsWaitingLoadingBanner() { return isBannerWantShowNow && !IsBannerAdReady() && !HasLockByItems(); }

bool AdNetworkManagers::IsInShowingBanner() { return isBannerWantShowNow && IsBannerAdReady() && !HasLockByItems(); }

// True only when the item is the sole entry in the lock list, meaning its release alone would
// bring the banner back. The list is not cleaned here, so a destroyed holder still counts towards
// its size.
bool AdNetworkManagers::IsWaitingBySpecialItem(GameObject* item) {
    AdNetworkManagers* wrapper = _instance.get();
    if (!isBannerWantShowNow || wrapper == nullptr || wrapper->lockBannerItems.size() != 1) return false;
    return wrapper->lockBannerItems.front() == Ref<GameObject>(item);
}

// Each object holds at most one lock however often it asks, so a single UnLockBanner releases it.
// If A and B both lock, releasing A keeps the banner hidden and releasing B shows it again.
void AdNetworkManagers::LockBanner(GameObject* item) {
    AdNetworkManagers* wrapper = Instance();
    if (wrapper == nullptr || item == nullptr) return;
    const Ref<GameObject> ref(item);
    if (std::find(wrapper->lockBannerItems.begin(), wrapper->lockBannerItems.end(), ref) != wrapper->lockBannerItems.end()) return;
    // Hides through the network and not through HideBannerAd, which would clear
    // isBannerWantShowNow and leave UnLockBanner nothing to restore.
    Network().HideBanner();
    wrapper->lockBannerItems.push_back(ref);
}

void AdNetworkManagers::UnLockBanner(GameObject* item) {
    AdNetworkManagers* wrapper = _instance.get();
    if (wrapper == nullptr) return;
    const Ref<GameObject> ref(item);
    auto it = std::find(wrapper->lockBannerItems.begin(), wrapper->lockBannerItems.end(), ref);
    if (it != wrapper->lockBannerItems.end()) wrapper->lockBannerItems.erase(it);
    // Destroyed holders still count here, as the list is not cleaned first.
    if (isBannerWantShowNow && wrapper->lockBannerItems.empty()) wrapper->ShowBannerAd();
}

std::string AdNetworkManagers::GetOptionsInfo(const BannerShowOptions& options) {
    return Format::Composite("{0},{1}", AdBannerPositionName(options.Position), PromotBannerTypeName(options.Size));
}

void AdNetworkManagers::Awake() {
    InitAdNetwork();
    // Also on a duplicate that is on its way out, as the network keeps one of each anyway.
    FetchIntrstitialAd();
    FetchBannerAd();
}

// Must run once per wrapper, as Awake does: a further call finds inited set and destroys the
// object, just as a duplicate does.
void AdNetworkManagers::InitAdNetwork() {
    AdNetworkManagers* stored = _instance.get();
    if (inited || (stored != nullptr && stored != this)) {
        Object::Destroy(gameObject());
        return;
    }
    inited = true;
    // Set before the fetches in Awake, whose readiness check goes through Instance and must find
    // this wrapper.
    _instance = this;
    Object::DontDestroyOnLoad(gameObject());
    // The handlers are registered under the events object when there is a template, otherwise
    // under the wrapper itself. The events object is a child of the wrapper, so it persists across
    // scenes and is destroyed with it.
    const Object* receiver = this;
    if (GameObject* source = adEventsTemplate.get()) {
        GameObject* events = Instantiate(source, Vector3::zero(), Quaternion::identity(), transform());
        events->transform()->localPosition(Vector3::zero());
        events->transform()->localRotation(Quaternion::identity());
        receiver = events;
    }
    AdsNetwork& network = Network();
    network.SetClientSideCallbacks(true);
    Append("Engine version : " + Application::version());
    Append("Init Ad Network");
    network.Init(appKey, {"rewardedvideo", "interstitial", "banner"});
    RegisterHandlers(receiver);
    if (showDebugLog) network.SetAdaptersDebug(true);
}

// Most handlers only log. The ones that act keep bannerLoaded current, request the next
// interstitial, or complete a rewarded video.
void AdNetworkManagers::RegisterHandlers(const Object* owner) {
    AdsNetwork& n = Network();
    auto errorText = [](const char* what, const AdError& e, const char* sep) {
        return std::string(what) + sep + std::to_string(e.code) + ", description : " + e.description;
    };
    n.bannerLoadedEvent.Add(owner, [this] {
        Append("BannerAdLoadedEvent:" + GetOptionsInfo(preBannerShowOptions));
        bannerLoaded = true;
        // A lock may have been taken while the banner was loading, so the new banner is hidden as
        // soon as it arrives.
        if (HasLockByItems()) Network().HideBanner();
    });
    n.bannerLoadFailedEvent.Add(owner, [this, errorText](AdError e) {
        Append(errorText("BannerAdLoadFailedEvent, code: ", e, ""));
        // Must come before the refetch: FetchBannerAd returns at once while the banner reads as
        // ready.
        bannerLoaded = false;
        if (autoRefetchWhileFetchFail) FetchBannerAd();
    });
    n.bannerClickedEvent.Add(owner, [this] { Append("BannerAdClickedEvent"); });
    n.bannerScreenPresentedEvent.Add(owner, [this] { Append("BannerAdScreenPresentedEvent"); });
    n.bannerScreenDismissedEvent.Add(owner, [this] { Append("BannerAdScreenDismissedEvent"); });
    n.bannerLeftApplicationEvent.Add(owner, [this] { Append("BannerAdLeftApplicationEvent"); });
    n.interstitialReadyEvent.Add(owner, [this] { Append("InterstitialAdReadyEvent"); });
    n.interstitialLoadFailedEvent.Add(owner, [this, errorText](AdError e) {
        Append(errorText("InterstitialAdLoadFailedEvent, code: ", e, ""));
        if (autoRefetchWhileFetchFail) FetchIntrstitialAd();
    });
    n.interstitialShowSucceededEvent.Add(owner, [this] { Append("InterstitialAdShowSucceededEvent"); });
    n.interstitialShowFailedEvent.Add(owner, [this, errorText](AdError e) {
        Append(errorText("InterstitialAdShowFailEvent, code :  ", e, ""));
        // Requests a replacement whatever autoRefetchWhileFetchFail says, as the closed event
        // does; that switch governs failed loads only.
        FetchIntrstitialAd();
    });
    n.interstitialClickedEvent.Add(owner, [this] { Append("InterstitialAdClickedEvent"); });
    n.interstitialOpenedEvent.Add(owner, [this] { Append("InterstitialAdOpenedEvent"); });
    n.interstitialClosedEvent.Add(owner, [this] {
        Append("InterstitialAdClosedEvent");
        FetchIntrstitialAd();
    });
    n.interstitialRewardedEvent.Add(owner, [this] { Append("InterstitialAdRewardedEvent"); });
    n.rewardedVideoRewardedEvent.Add(owner, [this](AdReward r) {
        Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(r.rewardAmount) + " name = " + r.rewardName);
        // The reward event alone completes the video; closing or ending it does not run the
        // callback.
        CompleteRewardVideo();
    });
    n.rewardedVideoShowFailedEvent.Add(owner, [this, errorText](AdError e) {
        Append(errorText("RewardedVideoAdShowFailedEvent, code :  ", e, ""));
    });
    n.rewardedVideoClickedEvent.Add(owner, [this](AdReward r) { Append("RewardedVideoAdClickedEvent, name = " + r.rewardName); });
    n.rewardedVideoAvailabilityChangedEvent.Add(owner, [this](bool available) {
        Append(std::string("RewardedVideoAvailabilityChangedEvent, value = ") + TrueFalse(available));
    });
    n.rewardedVideoOpenedEvent.Add(owner, [this] { Append("RewardedVideoAdOpenedEvent"); });
    n.rewardedVideoClosedEvent.Add(owner, [this] { Append("RewardedVideoAdClosedEvent"); });
    n.rewardedVideoStartedEvent.Add(owner, [this] { Append("RewardedVideoAdStartedEvent"); });
    n.rewardedVideoEndedEvent.Add(owner, [this] { Append("RewardedVideoAdEndedEvent"); });
}

void AdNetworkManagers::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

void AdNetworkManagers::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    Network().LoadInterstitial();
}

// Loads a banner without changing whether one is wanted. Loading goes through ShowBannerAd, which
// sets isBannerWantShowNow, so the earlier value is saved and HideBannerAd clears the flag again
// if it was false.
void AdNetworkManagers::FetchBannerAd() {
    Append("Fetch FetchBannerAd");
    if (IsBannerAdReady()) return;
    const bool wanted = isBannerWantShowNow;
    ShowBannerAd(&preBannerShowOptions);
    if (!wanted) HideBannerAd();
}

void AdNetworkManagers::LoadBanner(const BannerShowOptions* options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void AdNetworkManagers::ShowBannerAd(const BannerShowOptions* options) {
    isBannerWantShowNow = true;
    // Taken by value because options may point at preBannerShowOptions itself, as it does from
    // FetchBannerAd.
    const BannerShowOptions wanted = options != nullptr ? *options : preBannerShowOptions;
    Append("Show Banner Ad:" + GetOptionsInfo(wanted));
    // A loaded banner with unchanged options is simply displayed. Anything else destroys and
    // reloads, including a repeated call while a load is still under way.
    if (bannerLoaded && wanted == preBannerShowOptions) {
        Network().DisplayBanner();
    } else {
        Append(std::string("DestroyBannerAd To Reload:Banner Loaded ") + TrueFalse(bannerLoaded) + " --> PreOption :" +
               GetOptionsInfo(preBannerShowOptions) + " --> now Option " + GetOptionsInfo(wanted));
        Network().DestroyBanner();
        // The destroyed banner is no longer loaded: until the new one answers, the banner reads
        // as loading (and a house banner may fill its place), never as ready for the new options.
        bannerLoaded = false;
        CopyShowOptions(preBannerShowOptions, wanted);
        Network().LoadBanner(GetBannerSize(wanted), GetBannerDock(wanted));
    }
    // Locks are applied last, since the calls above may bring the banner up; the wish stays
    // recorded, so the last UnLockBanner can show it.
    CleanLocks();
    if (!lockBannerItems.empty()) Network().HideBanner();
}

// Leaves bannerLoaded alone, so showing the same options again needs no reload.
void AdNetworkManagers::HideBannerAd() {
    isBannerWantShowNow = false;
    Append("HideBannerAd:");
    Network().HideBanner();
}

// Keeps preBannerShowOptions, so a later ShowBannerAd without options loads the same banner
// afresh.
void AdNetworkManagers::DestroyBannerAd() {
    Append("DestroyBannerAd:");
    isBannerWantShowNow = false;
    bannerLoaded = false;
    Network().DestroyBanner();
}

// When nothing is ready, this call shows nothing and only requests an interstitial for a later
// one.
void AdNetworkManagers::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    if (Network().IsInterstitialReady())
        Network().ShowInterstitial();
    else
        FetchIntrstitialAd();
}

void AdNetworkManagers::ShowRewardAd(std::function<void()> rewardCallback) {
    // Stored before the video starts, so the reward event finds it. It replaces any callback still
    // waiting, and when no video is available it stays stored without being run.
    rewardVideoCompleteCallBack = std::move(rewardCallback);
    const bool available = Network().IsRewardedVideoAvailable();
    Append(std::string("ShowRewardVideo : ") + TrueFalse(available));
    if (available) Network().ShowRewardedVideo();
}

void AdNetworkManagers::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    if (!rewardVideoCompleteCallBack) return;
    // One-shot: cleared before it runs, so a callback that asks for the next video keeps it.
    std::function<void()> callback = std::move(rewardVideoCompleteCallBack);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    rewardVideoCompleteCallBack = nullptr;
    callback();
}

void AdNetworkManagers::validateIntegration() {
    Append("validateIntegration");
    Network().ValidateIntegration();
}

void AdNetworkManagers::ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

// showDebugLog silences both outputs: with it off, additionLogInfo receives nothing either.
void AdNetworkManagers::Append(const std::string& str) {
    if (!showDebugLog) return;
    const std::string line = Format::Composite("{0}.{1} --> Time:{2}", "AdNetworkManagers", str, Time::realtimeSinceStartup());
    Log::Info(line);
    if (additionLogInfo) additionLogInfo(line);
}

void AdNetworkManagers::OnApplicationPause(bool paused) {
    Append(std::string("OnApplicationPause : ") + TrueFalse(paused));
    Network().OnApplicationPause(paused);
}

void MyAppStart::Start() {
    AdsNetwork& network = Network();
    Log::Info("MyAppStart Start");
    network.SetClientSideCallbacks(true);
    Log::Info("Advertiser id : " + network.AdvertiserId());
    Log::Info("MyAppStart validateIntegration");
    network.ValidateIntegration();
    Log::Info("Plug-in version : " + AdsNetwork::PluginVersion() + " -> Init Ad Network");
    // The user id is handed over before Init, and an empty one is not passed at all.
    if (!uniqueUserId.empty()) network.SetUserId(uniqueUserId);
    network.Init(appKey);
    if (setAdaptersDebug) network.SetAdaptersDebug(true);
}

void MyAppStart::OnApplicationPause(bool paused) {
    Log::Info(std::string("MyAppStart OnApplicationPause : ") + TrueFalse(paused));
    Network().OnApplicationPause(paused);
}
