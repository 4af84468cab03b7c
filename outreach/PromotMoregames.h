#pragma once
// The more-games window the manager opens from its stored template.

#include "platform/runtime/Behaviour.h"

namespace Outreach {

class PromotMoregames : public platform::Behaviour {
    PLATFORM_OBJECT(PromotMoregames, platform::Behaviour)
public:
    static constexpr const char* TemplateName = "PromotMoregames";
    bool destroyToClose = true;
    // Destroys the window, or only hides it.
    void Close();
};

}  // namespace Outreach
