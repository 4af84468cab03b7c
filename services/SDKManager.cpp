#include "services/SDKManager.h"

#include "outreach/OutreachManagers.h"
#include "platform/base/Log.h"

namespace {
const char* TrueFalse(bool v) { return v ? "True" : "False"; }
}  // namespace

SDKManager* SDKManager::Instance() {
    if (!s_instance) {
        s_instance = std::make_unique<SDKManager>();
        platform::Log::Info("SDKManager: made (no ad network yet)");
        Outreach::OutreachManagers::Instance();
    }
    return s_instance.get();
}

void SDKManager::ResetStatics() { s_instance.reset(); }

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    platform::Log::Info(std::string("SDKManager.ShowInterstitialAdByCheckAllAdTypes -> ignoreMoreGameList ") +
                        TrueFalse(ignoreMoreGameList) + " -> menu \"" + menuAnalyticsName + "\" -> reward in place " +
                        TrueFalse(allowUseRewardAdForInterstitial) + " (no advert is ready)");
}
