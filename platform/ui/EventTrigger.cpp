#include "platform/ui/EventTrigger.h"

namespace platform {

EventTrigger::Entry& EventTrigger::GetOrAddEntry(EventTriggerType id) {
    for (auto& e : triggers)
        if (e.eventID == id) return e;
    triggers.push_back(Entry{id, {}});
    return triggers.back();
}

void EventTrigger::Run(EventTriggerType id, BaseEventData& d) {
    // Entries may be added by a listener, and a listener may destroy this trigger: index, do not
    // iterate, and stop once it is gone.
    Ref<EventTrigger> self(this);
    for (std::size_t i = 0; self && i < triggers.size(); ++i)
        if (triggers[i].eventID == id) triggers[i].callback.Invoke(d);
}

}  // namespace platform
