#pragma once
// Made-up games for a promotion service on this machine: icons we draw, a short video we
// encode, and the service's answers to every path (promotion on, three promoted games, two
// pages of other games).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "tools/promoserver/PromotionServer.h"

namespace promoserver {

// A 128 x 128 game icon as PNG bytes: a vertical gradient of `top` to `bottom`, a white disc
// and a dark road with a dashed line.
std::vector<std::uint8_t> GameIcon(const platform::Color& top, const platform::Color& bottom);

// Every answer of the service; `video` (the bytes of a short clip, or empty) is offered as the
// first promoted game's video.
void ServeCatalog(PromotionServer& server, const std::vector<std::uint8_t>& video);

}  // namespace promoserver
