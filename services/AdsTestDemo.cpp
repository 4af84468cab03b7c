/*
 * Mirrors the SDK's switches into toggles and forwards hand-made calls to one of two places: the
 * ad-network wrapper held in manager, or the SDKManager facade. Start finds the wrapper and
 * subscribes to its log lines; OnDisable ends that subscription. The toggle methods write single
 * flags back, while the ad methods pass the request on. Each call does nothing when its target is
 * null, so the console can run with part of the SDK absent.
 */
#include "services/AdsTestDemo.h"

#include "platform/services/AdsNetwork.h"
#include "services/SDKManager.h"

using namespace platform;

void AdsTestDemo::Start() {
    if (!manager) manager = AdNetworkManagers::Instance();
    AdNetworkManagers* wrapper = manager.get();
    SDKManager* facade = SDKManager::Instance();
    if (wrapper != nullptr) {
        // The toggles take their state from the wrapper, not the reverse, so opening the console
        // leaves the current settings as they are.
        if (Toggle* t = adNetworkDebugLog.get()) t->isOn(wrapper->showDebugLog);
        if (Toggle* t = autoRefetch.get()) t->isOn(wrapper->autoRefetchWhileFetchFail);
        const Ref<AdsTestDemo> self(this);
        // additionLogInfo is one slot, so this assignment replaces whatever it held. The callback
        // holds a Ref and looks the console up again for each line, because a line may arrive
        // after the console is gone.
        wrapper->additionLogInfo = [self](const std::string& line) {
            if (AdsTestDemo* me = self.get()) me->Append(line);
        };
        m_listening = true;
    }
    if (Toggle* t = showHouseadWhileNoAds.get(); t != nullptr && facade != nullptr) t->isOn(facade->showHouseAdWhileNoInterstitialAds);
}

void AdsTestDemo::OnDisable() {
    // Only the first frame adds the listener, so after a re-enable the console hears no more.
    if (!m_listening) return;
    // Cleared before the slot is emptied, so a second disable returns early and cannot wipe a
    // listener that someone else has set since.
    m_listening = false;
    if (AdNetworkManagers* wrapper = manager.get()) wrapper->additionLogInfo = nullptr;
}

void AdsTestDemo::ToggleAutoFetch(bool flag) {
    if (AdNetworkManagers* wrapper = manager.get()) wrapper->autoRefetchWhileFetchFail = flag;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool flag) {
    if (SDKManager* facade = SDKManager::Instance()) facade->showHouseAdWhileNoInterstitialAds = flag;
}

void AdsTestDemo::ToggleAdNetworkDebug(bool flag) {
    AdNetworkManagers* wrapper = manager.get();
    // An unchanged value stops here, so the adapters are told only about real changes; the
    // wrapper's flag and theirs are then changed together.
    if (wrapper == nullptr || wrapper->showDebugLog == flag) return;
    wrapper->showDebugLog = flag;
    AdsNetwork::Current().SetAdaptersDebug(flag);
}

void AdsTestDemo::ValidateIntegration() {
    if (AdNetworkManagers* wrapper = manager.get()) wrapper->validateIntegration();
}

void AdsTestDemo::ShowBannerAd() {
    if (SDKManager* facade = SDKManager::Instance()) facade->ShowBannerAd(nullptr);
}

void AdsTestDemo::LoadBannerAd(bool hide) {
    if (SDKManager* facade = SDKManager::Instance()) facade->LoadBannerAd(nullptr, hide);
}

void AdsTestDemo::HideBannerAd() {
    if (SDKManager* facade = SDKManager::Instance()) facade->HideBannerAd();
}

void AdsTestDemo::DestoryBanner() {
    if (SDKManager* facade = SDKManager::Instance()) facade->DestroyBannerAd();
}

void AdsTestDemo::FetchAds() {
    if (AdNetworkManagers* wrapper = manager.get()) wrapper->FetchAds();
}

void AdsTestDemo::ShowInterstitialAd() {
    if (SDKManager* facade = SDKManager::Instance()) facade->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

void AdsTestDemo::ShowInterstitialHouseAd() {
    if (SDKManager* facade = SDKManager::Instance()) facade->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void AdsTestDemo::ShowRewardVideo() {
    // Passes this object as the receiver; its OnRewardAdCompleted override writes a line to the
    // console.
    if (SDKManager* facade = SDKManager::Instance()) facade->WatchRewardAd(this);
}

void AdsTestDemo::Append(const std::string& str) {
    // The number is the message count before the line is added, so an empty console starts with
    // "0--> ".
    if (ScrollableText* c = console.get()) c->Append(std::to_string(c->messages.size()) + "--> " + str);
}
