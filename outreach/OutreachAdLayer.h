#pragma once
// What the promotion package's test panel asks of the ad layer: a house interstitial through
// the ad facade, and the shared banner's request component (its size and position, load and
// close). The ad layer installs its own answer; until it does, a stand-in drives the promotion
// manager's house banner directly and logs the interstitial request.

#include <memory>
#include <string>
#include <vector>

#include "outreach/OutreachManagers.h"

namespace Outreach {

class OutreachAdLayer {
public:
    virtual ~OutreachAdLayer() = default;

    // The ad facade's house interstitial.
    virtual void ShowHouseInterstitial() = 0;
    // The banner request component's options, and its load and close.
    virtual PromotBannerShowOptions bannerOptions() const = 0;
    virtual void bannerOptions(const PromotBannerShowOptions& options) = 0;
    virtual void LoadBannerAd() = 0;
    virtual void CloseBanner() = 0;
    // Names of the ad network's banner positions, in the order of PromotBannerPosition.
    virtual std::vector<std::string> BannerPositionNames() const = 0;

    static OutreachAdLayer& Current();
    static void Install(std::shared_ptr<OutreachAdLayer> layer);
    static void ResetStatics();
};

}  // namespace Outreach
