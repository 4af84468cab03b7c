#pragma once
// A request for the network banner: where it docks and its size type. Shared by the ad-network
// wrapper, the ad facade and the banner components.

#include <string>

#include "platform/services/AdsNetwork.h"
#include "services/PromotionLink.h"

// No value 0: the network numbers its docks from 1.
enum class AdBannerPosition { TOP = 1, BOTTOM = 2 };

struct BannerShowOptions {
    AdBannerPosition Position = AdBannerPosition::TOP;
    PromotBannerType Size = PromotBannerType::SmartBanner;

    BannerShowOptions() = default;
    BannerShowOptions(AdBannerPosition position, PromotBannerType size) : Position(position), Size(size) {}
    bool operator==(const BannerShowOptions&) const = default;
};

const char* AdBannerPositionName(AdBannerPosition position);
const char* PromotBannerTypeName(PromotBannerType type);
// SmartBanner is the network's full-width adaptive size; anything else its standard banner.
platform::AdBannerSize GetBannerSize(const BannerShowOptions& options);
platform::AdBannerDock GetBannerDock(const BannerShowOptions& options);
