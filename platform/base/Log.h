#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// "Info", "Warning", "Error".
std::string_view LogLevelName(LogLevel level);

// The object a line is about. The runtime turns its objects into one of these, so the log itself
// needs nothing from the object model.
struct LogContext {
    std::string name;
    int instanceId = 0;
};

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;  // exactly as the caller gave it, mark-up included
    std::optional<LogContext> context;

    // The context's name, or "" when the line has none.
    const std::string& contextName() const;
};

// Receives every line. Write may be called from any thread (one SDK callback logs from its own
// thread), so a sink that keeps state guards it itself.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The application's default sink: one line per entry on standard error.
class StandardErrorLogSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override;

    // "[Error] text" or "[Error] text (context name)"; what Write prints, without the newline.
    static std::string FormatLine(const LogEntry& entry);
};

// The engine's log. A namespace rather than a class, so that higher layers can add overloads
// (the runtime adds ones taking its objects as context).
namespace Log {

void Info(std::string_view text);
void Info(std::string_view text, const LogContext& context);
void Warning(std::string_view text);
void Warning(std::string_view text, const LogContext& context);
void Error(std::string_view text);
void Error(std::string_view text, const LogContext& context);

// What the functions above call; context may be null.
void Write(LogLevel level, std::string_view text, const LogContext* context);

// Replaces every sink by this one (null leaves the log with no sink at all).
void SetSink(std::shared_ptr<LogSink> sink);
void AddSink(std::shared_ptr<LogSink> sink);
// Removes one sink; false when it was not attached.
bool RemoveSink(const LogSink* sink);
// The attached sinks, and a way to put such a list back (scoped captures use the pair).
std::vector<std::shared_ptr<LogSink>> Sinks();
void SetSinks(std::vector<std::shared_ptr<LogSink>> sinks);
// Back to the start-up state: the standard-error sink alone.
void ResetSinks();

}  // namespace Log

}  // namespace platform
