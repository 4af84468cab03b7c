#pragma once
// The ad console: shows the ad-network wrapper's log lines and triggers every ad operation by
// hand. It hears the wrapper from its first frame until it is disabled.

#include <string>

#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "services/AdNetworkManagers.h"
#include "services/SDKComponent.h"
#include "ui/scroll/ScrollableText.h"

class AdsTestDemo : public SDKComponent {
    PLATFORM_OBJECT(AdsTestDemo, SDKComponent)
public:
    platform::Ref<ScrollableText> console;
    platform::Ref<AdNetworkManagers> manager;
    platform::Ref<platform::Toggle> adNetworkDebugLog;
    platform::Ref<platform::Toggle> autoRefetch;
    platform::Ref<platform::Toggle> showHouseadWhileNoAds;

    void ToggleAutoFetch(bool flag);
    void ToggleShowHouseAdsWhileNoInterstitialAd(bool flag);
    void ToggleAdNetworkDebug(bool flag);
    void ValidateIntegration();
    void DisplayBanenrWithoutLoad() { ShowBannerAd(); }
    void ShowBannerAd();
    void LoadBannerAd(bool hide);
    void HideBannerAd();
    void DestoryBanner();
    void FetchAds();
    void ShowInterstitialAd();
    void ShowInterstitialHouseAd();
    void ShowRewardVideo();
    void OnRewardAdCompleted() override { Append("OnRewardAdCompleted"); }
    void Append(const std::string& str);

    void Start() override;
    void OnDisable() override;

private:
    bool m_listening = false;
};
