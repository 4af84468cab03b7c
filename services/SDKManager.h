#pragma once
// The ad facade, one per process. Screens ask it for an interstitial at the game's breakpoints.
// Until the ad network and the house adverts are in, nothing is ever ready: a request writes one
// information line naming its arguments and shows nothing, and play goes on at once.

#include <memory>
#include <string>

class SDKManager {
public:
    // The facade, made on first use; making it brings up the services it stands on (so far the
    // cross-promotion manager).
    static SDKManager* Instance();

    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);

    static void ResetStatics();

private:
    inline static std::unique_ptr<SDKManager> s_instance;
};
