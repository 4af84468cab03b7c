#include "outreach/PromotCanvasOrientation.h"

#include "platform/base/Application.h"

using namespace platform;

namespace Outreach {

ScreenOrientation PromotCanvasOrientation::screenOrientation() {
    if (Application::isEditor()) return Screen::width() > Screen::height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    const ScreenOrientation now = Screen::orientation();
    return now == ScreenOrientation::LandscapeLeft || now == ScreenOrientation::LandscapeRight ? ScreenOrientation::LandscapeLeft
                                                                                                : ScreenOrientation::Portrait;
}

}  // namespace Outreach
