/*
 * Keeps the game's events in memory and optionally appends them to a text file. Both LogEvent
 * forms end in Append, which stores the record and then writes its line if a path is set.
 * Dependency checks only queue a continuation, which a frame hook answers later. The path and its
 * lock are shared by the services of all worlds; everything else belongs to one service.
 */
#include "platform/services/AnalyticsService.h"

#include <fstream>
#include <mutex>

namespace platform {

namespace {
// A function-local static is built on first use and its initialisation is thread-safe, so the lock
// is ready however early it is needed.
std::mutex& FileLock() {
    static std::mutex m;
    return m;
}
std::string& LogFile() {
    static std::string path;
    return path;
}
}  // namespace

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available: return "Available";
        case AnalyticsDependencyStatus::Missing: return "Missing";
        case AnalyticsDependencyStatus::Outdated: return "Outdated";
        case AnalyticsDependencyStatus::Other: return "Other";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Other";
}

AnalyticsService::AnalyticsService(World& world) : m_world(world) {
    m_hook = world.AddHook(FramePhase::Input, [this] {
        if (m_waiting.empty()) return;
        std::vector<Continuation> ready;
        // Emptying the queue first lets a continuation ask for another check: that one lands in
        // m_waiting, not in the list being walked, and is answered on the next run of the hook.
        ready.swap(m_waiting);
        for (Continuation& c : ready)
            if (c) c(dependencyStatus);
    }, 101);
}

AnalyticsService::~AnalyticsService() = default;

AnalyticsService& AnalyticsService::Current() { return World::Current().System<AnalyticsService>(); }

void AnalyticsService::SetLogFile(const std::string& path) {
    std::lock_guard<std::mutex> guard(FileLock());
    LogFile() = path;
}

void AnalyticsService::CheckAndFixDependencies(Continuation continuation) { m_waiting.push_back(std::move(continuation)); }

// These setters only store values for the accessors. Append consults none of them, so events are
// recorded whatever is set here.
void AnalyticsService::SetCollectionEnabled(bool on) { m_collection = on; }
void AnalyticsService::SetSignUpMethod(const std::string& method) { m_signUpMethod = method; }
void AnalyticsService::SetUserId(const std::string& userId) { m_userId = userId; }
void AnalyticsService::SetMinimumVisitDuration(double seconds) { m_minimumVisit = seconds; }
void AnalyticsService::SetVisitTimeout(double seconds) { m_visitTimeout = seconds; }

void AnalyticsService::LogEvent(const std::string& name) { Append(Record{name, "", 0}); }

void AnalyticsService::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
    Append(Record{name, parameterName, value});
}

// An event "level" with parameter "id" and value 3 becomes "level id=3"; with an empty parameter
// name the value is left out.
std::vector<std::string> AnalyticsService::EventLines() const {
    std::vector<std::string> lines;
    for (const Record& r : m_events)
        lines.push_back(r.parameterName.empty() ? r.name : r.name + " " + r.parameterName + "=" + std::to_string(r.parameterValue));
    return lines;
}

void AnalyticsService::Append(const Record& record) {
    // Stored before the file is touched, so an unset path or a failed open loses nothing from
    // events().
    m_events.push_back(record);
    std::lock_guard<std::mutex> guard(FileLock());
    if (LogFile().empty()) return;
    // Opened and closed for each event, so a line is in the file once the call returns. The lock
    // is held throughout, which keeps lines from different services whole and the path unchanged.
    std::ofstream out(LogFile(), std::ios::app);
    if (!out) return;
    out << m_world.time().realtimeSinceStartup << '\t' << record.name;
    if (!record.parameterName.empty()) out << '\t' << record.parameterName << '=' << record.parameterValue;
    out << '\n';
}

}  // namespace platform
