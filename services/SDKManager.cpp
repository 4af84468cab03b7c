#include "services/SDKManager.h"

#include "platform/base/Log.h"

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    platform::Log::Info("SDKManager.ShowInterstitialAdByCheckAllAdTypes -> menu \"" + menuAnalyticsName +
                        "\" (no advert is ready)");
}
