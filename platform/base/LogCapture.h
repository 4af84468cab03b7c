#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace platform {

// Keeps every line it receives, for tests to read back.
class CaptureLogSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override;

    std::vector<LogEntry> entries() const;
    // The texts, in order.
    std::vector<std::string> Lines() const;
    // True when some line's text contains the given text (at the given level, when one is given).
    bool Contains(std::string_view text, std::optional<LogLevel> level = std::nullopt) const;
    std::size_t Count(LogLevel level) const;
    std::size_t size() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LogEntry> m_entries;
};

// Attaches a capture sink for the length of a scope. By default it also silences the other sinks,
// so expected errors do not clutter the test output; they are all put back on destruction.
class ScopedLogCapture {
public:
    explicit ScopedLogCapture(bool silenceOthers = true);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CaptureLogSink& sink() { return *m_sink; }
    const CaptureLogSink& sink() const { return *m_sink; }
    CaptureLogSink* operator->() { return m_sink.get(); }
    const CaptureLogSink* operator->() const { return m_sink.get(); }

private:
    std::shared_ptr<CaptureLogSink> m_sink;
    std::optional<std::vector<std::shared_ptr<LogSink>>> m_previous;
};

}  // namespace platform
