/*
 * Translates banner options into log names and the network's own values. Each choice has two
 * outcomes, so anything other than TOP docks at the bottom, and anything other than SmartBanner is
 * named "Banner".
 */
#include "services/BannerShowOptions.h"

const char* AdBannerPositionName(AdBannerPosition position) { return position == AdBannerPosition::TOP ? "TOP" : "BOTTOM"; }

const char* PromotBannerTypeName(PromotBannerType type) { return type == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner"; }

platform::AdBannerSize GetBannerSize(const BannerShowOptions& options) {
    return options.Size == PromotBannerType::SmartBanner ? platform::AdBannerSize::Smart : platform::AdBannerSize::Standard;
}

platform::AdBannerDock GetBannerDock(const BannerShowOptions& options) {
    return options.Position == AdBannerPosition::TOP ? platform::AdBannerDock::Top : platform::AdBannerDock::Bottom;
}
