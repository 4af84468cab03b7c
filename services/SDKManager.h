#pragma once
// The ad facade. Screens ask it for an interstitial at the game's breakpoints. Until the ad
// network and the house adverts are in, nothing is ever ready: a request writes one information
// line and shows nothing, and play goes on at once.

#include <string>

class SDKManager {
public:
    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);
};
