#include "outreach/OutreachManagers.h"

#include "platform/base/Log.h"

namespace Outreach {

OutreachManagers* OutreachManagers::Instance() {
    if (!s_instance) {
        s_instance = std::make_unique<OutreachManagers>();
        platform::Log::Info("OutreachManagers: made (promotion off until the promotion service answers)");
    }
    return s_instance.get();
}

void OutreachManagers::ResetStatics() { s_instance.reset(); }

}  // namespace Outreach
