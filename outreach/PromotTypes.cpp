/*
 * Maps enum values to their log names with one switch per enum, falling back to the decimal
 * number.
 */
#include "outreach/PromotTypes.h"

namespace Outreach {

std::string NameOf(PromotResourceType type) {
    switch (type) {
        case PromotResourceType::Icon: return "Icon";
        case PromotResourceType::InterstitialHouseAd: return "InterstitialHouseAd";
        case PromotResourceType::RectangleHouseAd: return "RectangleHouseAd";
        case PromotResourceType::FullScreenHouseAd: return "FullScreenHouseAd";
        case PromotResourceType::ShortVideo: return "ShortVideo";
    }
    // Reached by a number cast to the enum without a matching enumerator: 7 prints as "7". Leaving
    // out a default case lets compilers warn when a new enumerator is not handled.
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(PromotPlatformType type) {
    switch (type) {
        case PromotPlatformType::Unknown: return "Unknown";
        case PromotPlatformType::Android: return "Android";
        case PromotPlatformType::IOS: return "IOS";
        case PromotPlatformType::Android_TapTap: return "Android_TapTap";
    }
    // Here -1 has a name of its own, so a value such as 3 ends up as a number.
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(PromotEventType type) {
    switch (type) {
        case PromotEventType::Impression: return "Impression";
        case PromotEventType::Click: return "Click";
        case PromotEventType::StartUp: return "StartUp";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Outreach
