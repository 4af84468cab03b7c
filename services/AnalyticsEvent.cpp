#include "services/AnalyticsEvent.h"

#include "platform/base/Log.h"

void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    platform::Log::Info("AnalyticsEvent.LogEventCount -> " + eventName + " (no analytics service yet)");
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (itemKey.empty()) return;
    LogEventCount(itemKey + "_" + eventType);
}
