#pragma once
// The package's orientation test: every screen orientation folds into portrait or landscape.

#include "platform/device/Screen.h"
#include "platform/runtime/Behaviour.h"

namespace Outreach {

class PromotCanvasOrientation : public platform::Behaviour {
    PLATFORM_OBJECT(PromotCanvasOrientation, platform::Behaviour)
public:
    // LandscapeLeft for any landscape screen, Portrait otherwise (in the editor: by the screen's
    // shape).
    static platform::ScreenOrientation screenOrientation();
};

}  // namespace Outreach
