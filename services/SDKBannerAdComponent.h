#pragma once
// A screen's request for the shared banner while it is enabled: it asks for the banner on its
// first frame with its position and size and gives it back whenever it is disabled (also when
// it goes). A screen may ask for the house banner in the network banner's place.

#include "services/BannerShowOptions.h"
#include "services/SDKComponent.h"

class SDKBannerAdComponent : public SDKComponent {
    PLATFORM_OBJECT(SDKBannerAdComponent, SDKComponent)
public:
    enum class PromotBannerOption { None = 0, ForcePromotBanner = 1 };

    BannerShowOptions ShowOption;
    bool destroyToClose = false;
    PromotBannerOption promotBannerOption = PromotBannerOption::None;
    // Some banner component has already asked for a banner load in this process.
    inline static bool hasInitAdmob = false;

    void LoadBannerAd();
    void CloseBanner();
    bool isBannerAdReadyFlag() const;
    void FreashData() override;

    void Start() override;
    void OnDisable() override;

    static const char* PromotBannerOptionName(PromotBannerOption option);
    static void ResetStatics() { hasInitAdmob = false; }
};

// Forbids the banner (network and house) while its object is enabled, when set to.
class BannerToggler : public platform::Behaviour {
    PLATFORM_OBJECT(BannerToggler, platform::Behaviour)
public:
    bool autoLockBanner = false;
    bool autoUnLockBanner = false;

    void LockBanner();
    void UnLockBanner();
    static void LockBanner(platform::GameObject* item);
    static void UnLockBanner(platform::GameObject* item);

    void OnEnable() override;
    void OnDisable() override;
};
