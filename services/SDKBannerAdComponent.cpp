/*
 * Turns a screen's start, refresh and disabling into banner calls on the ad facade, and enters the
 * screen there as a possible forcer of the house banner. Loading and closing form a pair: the
 * first makes that entry, the second takes it back. The toggler names its own object as the holder
 * of a banner lock.
 */
#include "services/SDKBannerAdComponent.h"

#include "services/SDKManager.h"

using namespace platform;

const char* SDKBannerAdComponent::PromotBannerOptionName(PromotBannerOption option) {
    return option == PromotBannerOption::ForcePromotBanner ? "ForcePromotBanner" : "None";
}

void SDKBannerAdComponent::Start() { LoadBannerAd(); }

void SDKBannerAdComponent::OnDisable() { CloseBanner(); }

void SDKBannerAdComponent::LoadBannerAd() {
    SDKManager* facade = SDKManager::Instance();
    if (facade == nullptr) return;
    // The flag is shared by the whole process, so the first request loads even if a banner is
    // reported ready. Later requests show a ready banner and load otherwise.
    if (hasInitAdmob && facade->IsBannerAdReady(ShowOption)) {
        facade->ShowBannerAd(&ShowOption);
    } else {
        hasInitAdmob = true;
        facade->LoadBannerAd(&ShowOption, false);
    }
    facade->AddSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::CloseBanner() {
    // Reads the stored pointer because Instance() can create a manager, and closing a banner must
    // not do that.
    SDKManager* facade = SDKManager::instance.get();
    if (facade == nullptr) return;
    if (destroyToClose) {
        // Preloaded hidden, so the next screen finds it ready.
        facade->DestroyBannerAd();
        facade->LoadBannerAd(&ShowOption, true);
    } else {
        facade->HideBannerAd();
    }
    facade->RemoveSpecialPromotBannerOptionComponent(this);
}

bool SDKBannerAdComponent::isBannerAdReadyFlag() const {
    SDKManager* facade = SDKManager::Instance();
    return facade != nullptr && facade->IsBannerAdReady(ShowOption);
}

void SDKBannerAdComponent::FreashData() {
    SDKManager* facade = SDKManager::Instance();
    if (facade != nullptr && facade->isAdmobBannerOpen)
        LoadBannerAd();
    else
        CloseBanner();
}

void BannerToggler::LockBanner() { LockBanner(gameObject()); }
void BannerToggler::UnLockBanner() { UnLockBanner(gameObject()); }
void BannerToggler::LockBanner(GameObject* item) { SDKManager::LockBanner(item); }
void BannerToggler::UnLockBanner(GameObject* item) { SDKManager::UnLockBanner(item); }

void BannerToggler::OnEnable() {
    if (autoLockBanner) LockBanner();
}

void BannerToggler::OnDisable() {
    if (autoUnLockBanner) UnLockBanner();
}
