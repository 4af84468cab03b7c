#pragma once
// The numbers the promotion service sends and receives for resource kinds, store platforms and
// statistics kinds, with their names as they print in logs.

#include <string>
#include <string_view>

namespace Outreach {

enum class PromotResourceType { Icon = 0, InterstitialHouseAd = 1, RectangleHouseAd = 2, FullScreenHouseAd = 3, ShortVideo = 4 };
enum class PromotPlatformType { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };
enum class PromotEventType { Impression = 0, Click = 1, StartUp = 2 };

std::string NameOf(PromotResourceType type);
std::string NameOf(PromotPlatformType type);
std::string NameOf(PromotEventType type);

// The decimal number the wire carries.
inline std::string NumberText(PromotResourceType type) { return std::to_string(static_cast<int>(type)); }
inline std::string NumberText(PromotPlatformType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace Outreach
