#pragma once
// The ad facade, one per process: every screen asks it for adverts. It brings the other
// services up at start, decides from which source an interstitial comes (the ad network, the
// more-games page, a house interstitial, a full-screen house interstitial, or a rewarded video
// in their place), counts each popup under the asking menu's name, shows rewarded videos for a
// component and relays their completion to it. Two master switches, kept on the device, stop
// network banners and interstitials.
//
// Made on first use from its stored template "SDKManager" (or, without one, as a bare object)
// and kept across scene loads; a second one destroys its own object at once.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/render/Sprite.h"
#include "services/BannerShowOptions.h"
#include "services/MoreGameDialogType.h"
#include "services/SDKComponent.h"

class AppInfos;
class PublisherInfos;
class SDKBannerAdComponent;

class SDKManager : public platform::Behaviour {
    PLATFORM_OBJECT(SDKManager, platform::Behaviour)
public:
    enum class InterstitialAdsType { InterstitialHouseAd = 0, InterstitialAd = 1, FullScreenInterstitialHouseAd = 2 };

    inline static const std::string bannerOpenPrefsKey = "IsVelmoraSDKBannerOpen";
    inline static const std::string interstitialOpenPrefsKey = "IsVelmoraSDKInterstitialOpen";

    bool showHouseAdWhileNoInterstitialAds = false;
    bool isAdmobBannerOpen = true;
    bool isAdmobInterstitialOpen = true;
    platform::Ref<PublisherInfos> publisherInfos;
    platform::Ref<AppInfos> appInfos;
    platform::Ref<SDKComponent> rewardResultMessTarget;
    platform::Ref<platform::GameObject> specialPromotBannerOptionBanenr;

    inline static platform::Ref<SDKManager> instance;
    inline static bool firstInit = true;
    // A second facade, on its way out.
    bool duplicate = false;

    static SDKManager* Instance();

    bool IsInterstitialAdReady() const;
    bool IsRewardAdReady() const;
    bool IsInterstitialHouseAdReady() const;
    bool IsFullScreenInterstitialHouseAdReady() const;

    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);
    void ShowInterstitialAds(InterstitialAdsType adType);
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType) const;
    // A preloaded house advert (picture and link): there never is one, so this answers false and
    // leaves both untouched.
    bool GetPreLoadInterstitialAdsInfo(platform::Ref<platform::Sprite>& sprite, std::string& link) const { return false; }

    void WatchRewardAd(SDKComponent* target);
    void WatchRewardAdComplete();

    void OpenAdMobeBannerAllTheTime();
    void CloseAdMobeBannerAllTheTime();
    void OpenAdMobeInterstitialAllTheTime();
    void CloseAdMobeInterstitialAllTheTime();
    void FreashSDKComponents();

    // The shared banner: requests go to the ad-network wrapper under the banner master switch;
    // every frame the facade decides whether the house banner fills the slot.
    bool IsBannerAdReady(const BannerShowOptions& options) const;
    bool IsBannerAdReady() const;
    // Null options: the last ones.
    void LoadBannerAd(const BannerShowOptions* options, bool hide);
    void ShowBannerAd(const BannerShowOptions* options);
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(platform::GameObject* item);
    static void UnLockBanner(platform::GameObject* item);
    void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    // Copies the network banner's dock and size into the house options; true when neither changed.
    static bool CheckBannerOptions(AdBannerPosition position, PromotBannerType size, PromotBannerShowOptions& promotBannerOption);
    static void CheckPromotBannerState(platform::GameObject* specialitem);

    // Outgoing links: this game's rating page, the publisher's page, its social pages and the
    // more-games presentations; the promotion service's own links go first when it sent them.
    void ShowGameRatePage();
    bool IsRatemeDisabled() const;
    void ResetRateme();
    std::string GetGameMarketUrl();
    static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
    void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
    void GoToPublisherPage();
    void OpenGameList(MoreGameDialogType moreGameDialogType);
    void OpenTwitter();
    void OpenFacebook();

    void Awake() override;
    void Update() override;
    void Reset() override;

    static const char* InterstitialAdsTypeName(InterstitialAdsType type);
    static void ResetStatics();

private:
    void SetSwitch(bool& field, const std::string& key, bool value, const char* fired);
};

// A button shown as available or unavailable by interstitial readiness; a press shows one.
class InterstitialAdStateButton : public platform::Behaviour {
    PLATFORM_OBJECT(InterstitialAdStateButton, platform::Behaviour)
public:
    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    bool autoDetectAdStateAndChangeType = true;
    std::vector<platform::Ref<platform::GameObject>> availableStateItems;
    std::vector<platform::Ref<platform::GameObject>> noAvailableStateItems;
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;

    bool DetectAdState();
    void SetAdState(bool flag);
    void SetAdState() { SetAdState(adStateFlag); }
    void CheckAdState();
    static void ToggleActive(const std::vector<platform::Ref<platform::GameObject>>& list, bool flag);
    void ShowInterstitialAds();

    void Start() override;
    void Update() override;
};
