#pragma once
// The analytics service the game counts its events with. Nothing leaves the machine: every
// event is kept in memory for the run (events(), which tests read) and, when a log file is set
// (the desktop sets one in the persistent data folder), appended to it as one line, so a
// person can follow what the game counted.
//
// The service starts as a mobile analytics service does: the game asks it to check its
// dependencies and continues with the status; events logged before it is configured are still
// taken. The status arrives at the start of a later frame, on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/World.h"

namespace platform {

enum class AnalyticsDependencyStatus { Available = 0, Missing = 1, Outdated = 2, Other = 3 };
const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

class AnalyticsService : public WorldSystem {
public:
    struct Record {
        std::string name;
        std::string parameterName;  // empty: the event has no parameter
        std::int64_t parameterValue = 0;
    };

    explicit AnalyticsService(World& world);
    ~AnalyticsService() override;
    static AnalyticsService& Current();

    using Continuation = std::function<void(AnalyticsDependencyStatus)>;
    void CheckAndFixDependencies(Continuation continuation);
    // What the next dependency check answers (tests change it).
    AnalyticsDependencyStatus dependencyStatus = AnalyticsDependencyStatus::Available;

    void SetCollectionEnabled(bool on);
    void SetSignUpMethod(const std::string& method);
    void SetUserId(const std::string& userId);
    void SetMinimumVisitDuration(double seconds);
    void SetVisitTimeout(double seconds);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);

    const std::vector<Record>& events() const { return m_events; }
    // The names of the events logged so far, in order (a parameter shows as "name parameter=value").
    std::vector<std::string> EventLines() const;
    bool collectionEnabled() const { return m_collection; }
    const std::string& signUpMethod() const { return m_signUpMethod; }
    const std::string& userId() const { return m_userId; }
    double minimumVisitDuration() const { return m_minimumVisit; }
    double visitTimeout() const { return m_visitTimeout; }

    // The names the service defines itself (its user property), for a debugging dump.
    static std::vector<const char*> PredefinedNames() { return {"sign_up_method"}; }

    // The file every world's service appends its events to ("" for none, the default).
    static void SetLogFile(const std::string& path);

private:
    void Append(const Record& record);

    World& m_world;
    World::HookId m_hook = 0;
    std::vector<Continuation> m_waiting;
    std::vector<Record> m_events;
    bool m_collection = false;
    std::string m_signUpMethod;
    std::string m_userId;
    double m_minimumVisit = 0.0;
    double m_visitTimeout = 0.0;
};

}  // namespace platform
