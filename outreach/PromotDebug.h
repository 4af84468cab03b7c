#pragma once
// The cross-promotion package's logger. Every line ends with " -> Time:" and the real time since
// start-up; debug lines (Log) show only while the package's debug switch is on, information
// (PrintMessage) and error lines always.

#include <string>
#include <string_view>

namespace platform {
class Object;
}

namespace Outreach {

class PromotDebug {
public:
    // Failure texts that callers look for.
    static constexpr std::string_view WaitForLastOneRequest = "Wait For Last One Request";
    static constexpr std::string_view HasDisablePromot = "Has Disable Promot";
    static constexpr std::string_view HasReachTheEnd = "Has Reach The End";

    static bool showDebugLog() { return s_showDebugLog; }
    static void SetDebug(bool flag) { s_showDebugLog = flag; }

    static std::string AppendTime(std::string_view message);
    static void Log(std::string_view message, const platform::Object* context = nullptr);
    static void PrintMessage(std::string_view message, const platform::Object* context = nullptr);
    static void LogError(std::string_view message, const platform::Object* context = nullptr);

    static void ResetStatics() { s_showDebugLog = false; }

private:
    inline static bool s_showDebugLog = false;
};

}  // namespace Outreach
