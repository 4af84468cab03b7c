#pragma once
// Every analytics event of the game goes through here. Until the analytics service is in, an
// event is written to the log as one information line and goes no further, so callers need not
// care whether anything listens.

#include <string>

class AnalyticsEvent {
public:
    // The numbered send of a counted template ("PlayLevel7").
    static void LogEventCount(const std::string& eventName);
    // Counts the template itemKey + "_" + eventType; nothing for an empty item key.
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);
};
