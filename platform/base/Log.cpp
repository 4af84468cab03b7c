/*
 * Passes each log line to a shared list of sinks held in one process-wide registry. The level
 * functions all go through Write, which takes a snapshot of the list under the mutex, builds one
 * LogEntry and calls the sinks in list order on the caller's thread. Functions that change the
 * sinks put a new list in place and leave the old one untouched, so a change affects only lines
 * whose snapshot comes later.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace platform {

namespace {

using SinkList = std::vector<std::shared_ptr<LogSink>>;

// The sink list is copied on change and shared by readers, so a line is written without holding the
// lock: a sink may log, or change the sinks, from inside Write without deadlocking.
struct SinkRegistry {
    std::mutex mutex;
    std::shared_ptr<const SinkList> sinks = DefaultSinks();

    static std::shared_ptr<const SinkList> DefaultSinks() {
        return std::make_shared<const SinkList>(SinkList{std::make_shared<StandardErrorLogSink>()});
    }

    std::shared_ptr<const SinkList> Snapshot() {
        std::lock_guard lock(mutex);
        return sinks;
    }

    // The mutex stays locked while change runs, so change must not log or call back into the
    // registry: std::mutex is not recursive. It edits a copy that nobody else can see until the
    // last assignment.
    template <class Change>
    void Modify(Change&& change) {
        std::lock_guard lock(mutex);
        auto next = std::make_shared<SinkList>(*sinks);
        change(*next);
        sinks = std::move(next);
    }
};

SinkRegistry& Registry() {
    static SinkRegistry registry;
    return registry;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Info";
}

const std::string& LogEntry::contextName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    return context ? context->name : empty;
}

std::string StandardErrorLogSink::FormatLine(const LogEntry& entry) {
    std::string line;
    // The 16 spare bytes cover the brackets and level, at most 10 for "[Warning] "; a context name
    // may still make the string grow.
    line.reserve(entry.text.size() + 16);
    line += '[';
    line += LogLevelName(entry.level);
    line += "] ";
    line += entry.text;
    if (entry.context) {
        line += " (";
        line += entry.context->name;
        line += ')';
    }
    return line;
}

void StandardErrorLogSink::Write(const LogEntry& entry) {
    std::string line = FormatLine(entry);
    line += '\n';
    // One fwrite per line keeps lines from two threads whole.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

namespace Log {

void Write(LogLevel level, std::string_view text, const LogContext* context) {
    auto sinks = Registry().Snapshot();
    if (sinks->empty()) return;
    LogEntry entry;
    entry.level = level;
    entry.text.assign(text);
    if (context) entry.context = *context;
    // The snapshot keeps its sinks alive through the loop, so one removed meanwhile may still
    // receive this line.
    for (const auto& sink : *sinks) sink->Write(entry);
}

void Info(std::string_view text) { Write(LogLevel::Info, text, nullptr); }
void Info(std::string_view text, const LogContext& context) { Write(LogLevel::Info, text, &context); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text, nullptr); }
void Warning(std::string_view text, const LogContext& context) { Write(LogLevel::Warning, text, &context); }
void Error(std::string_view text) { Write(LogLevel::Error, text, nullptr); }
void Error(std::string_view text, const LogContext& context) { Write(LogLevel::Error, text, &context); }

void SetSink(std::shared_ptr<LogSink> sink) {
    Registry().Modify([&](SinkList& list) {
        list.clear();
        if (sink) list.push_back(std::move(sink));
    });
}

void AddSink(std::shared_ptr<LogSink> sink) {
    if (!sink) return;
    Registry().Modify([&](SinkList& list) { list.push_back(std::move(sink)); });
}

bool RemoveSink(const LogSink* sink) {
    bool removed = false;
    Registry().Modify([&](SinkList& list) {
        // Matches by address and erases the first hit, so a sink added twice must be removed
        // twice.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == sink; });
        if (it != list.end()) {
            list.erase(it);
            removed = true;
        }
    });
    return removed;
}

std::vector<std::shared_ptr<LogSink>> Sinks() { return *Registry().Snapshot(); }

void SetSinks(std::vector<std::shared_ptr<LogSink>> sinks) {
    // Write calls each sink without a null check, so nulls are dropped here.
    std::erase(sinks, nullptr);
    auto next = std::make_shared<const SinkList>(std::move(sinks));
    std::lock_guard lock(Registry().mutex);
    Registry().sinks = std::move(next);
}

void ResetSinks() {
    auto defaults = SinkRegistry::DefaultSinks();
    std::lock_guard lock(Registry().mutex);
    Registry().sinks = std::move(defaults);
}

}  // namespace Log

}  // namespace platform
