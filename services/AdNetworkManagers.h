#pragma once
// The only code that talks to the ads network for the game's own adverts. It starts the
// network with the build's application key and three ad units, keeps one interstitial loaded,
// shows rewarded videos and hands their completion to exactly one waiting callback, and drives
// the network's single banner: it remembers the banner's last options, reloads it only when the
// options change, and keeps it hidden while any scene object holds a banner lock.
//
// One per process, made from its stored template "AdNetworkManagers" on first use and kept
// across scene loads; a second one destroys its own object.

#include <functional>
#include <string>
#include <vector>

#include "core/BuildSettings.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "services/BannerShowOptions.h"

class AdNetworkManagers : public platform::Behaviour {
    PLATFORM_OBJECT(AdNetworkManagers, platform::Behaviour)
public:
    // Instantiated under the wrapper at start; the network's answers are heard through it.
    platform::Ref<platform::GameObject> adEventsTemplate;
    // The network's application key: a setting of the build, never written to the log.
    std::string appKey = BuildSettings::Current().adsAppKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;
    std::vector<platform::Ref<platform::GameObject>> lockBannerItems;
    bool inited = false;
    std::function<void()> rewardVideoCompleteCallBack;
    std::function<void(const std::string&)> additionLogInfo;

    inline static platform::Ref<AdNetworkManagers> _instance;
    inline static bool firstInit = true;
    inline static bool isBannerWantShowNow = false;
    inline static bool bannerLoaded = false;
    inline static BannerShowOptions preBannerShowOptions;

    static AdNetworkManagers* Instance();
    static bool IsInterstitialAdReady();
    static bool IsRewardAdReady();
    static bool IsBannerAdReady();
    static bool IsBannerAdReady(const BannerShowOptions& targetShowOptions);
    static bool IsWantShowShowBanner() { return isBannerWantShowNow; }
    static bool HasLockByItems();
    static bool IsWaitingLoadingBanner();
    static bool IsInShowingBanner();
    static bool IsWaitingBySpecialItem(platform::GameObject* item);
    static AdBannerPosition preBannerPosition() { return preBannerShowOptions.Position; }
    static PromotBannerType preBannerSize() { return preBannerShowOptions.Size; }
    static void LockBanner(platform::GameObject* item);
    static void UnLockBanner(platform::GameObject* item);
    static bool CompareShowOptions(const BannerShowOptions& option1, const BannerShowOptions& option2) { return option1 == option2; }
    static void CopyShowOptions(BannerShowOptions& oldOption, const BannerShowOptions& value) { oldOption = value; }
    static std::string GetOptionsInfo(const BannerShowOptions& options);

    void InitAdNetwork();
    void FetchAds();
    void FetchIntrstitialAd();
    void FetchBannerAd();
    void LoadBanner(const BannerShowOptions* options, bool hide);
    // Null options: the last ones.
    void ShowBannerAd(const BannerShowOptions* options);
    void ShowBannerAd() { ShowBannerAd(nullptr); }
    void HideBannerAd();
    void DestroyBannerAd();
    void ShowInterstitialAds();
    void ShowRewardAd(std::function<void()> rewardCallback);
    void CompleteRewardVideo();
    void validateIntegration();
    void ShowInterstitialHouseAd();
    void Append(const std::string& str);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    static void ResetStatics();

private:
    void RegisterHandlers(const platform::Object* owner);
    // Drops destroyed lock holders, in place.
    void CleanLocks();
};

// Starts the same network by itself when a scene carries it (with the key alone and a user id).
class MyAppStart : public platform::Behaviour {
    PLATFORM_OBJECT(MyAppStart, platform::Behaviour)
public:
    std::string uniqueUserId = BuildSettings::Current().adsUserId;
    std::string appKey = BuildSettings::Current().adsAppKey;
    bool setAdaptersDebug = false;

    void Start() override;
    void OnApplicationPause(bool paused) override;
};
