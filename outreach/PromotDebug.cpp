/*
 * Builds the timed text in AppendTime and passes it with the caller's context object to the
 * platform log, at information level for Log and PrintMessage and error level for LogError; with
 * the switch off, Log skips even building the text.
 */
#include "outreach/PromotDebug.h"

#include "platform/base/Format.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"

namespace Outreach {

std::string PromotDebug::AppendTime(std::string_view message) {
    return std::string(message) + " -> Time:" + platform::Format::ToString(platform::Time::realtimeSinceStartup());
}

void PromotDebug::Log(std::string_view message, const platform::Object* context) {
    if (s_showDebugLog) platform::Log::Info(AppendTime(message), context);
}

void PromotDebug::PrintMessage(std::string_view message, const platform::Object* context) {
    platform::Log::Info(AppendTime(message), context);
}

void PromotDebug::LogError(std::string_view message, const platform::Object* context) {
    platform::Log::Error(AppendTime(message), context);
}

}  // namespace Outreach
