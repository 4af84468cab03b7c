/*
 * Records log entries in memory and attaches that recorder to the log for a scope. Every access to
 * the entries takes the sink's mutex, and readers get copies or computed results, so lines may
 * arrive from other threads while a test reads.
 */
#include "platform/base/LogCapture.h"

#include <algorithm>

namespace platform {

void CaptureLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back(entry);
}

std::vector<LogEntry> CaptureLogSink::entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

std::vector<std::string> CaptureLogSink::Lines() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    lines.reserve(m_entries.size());
    for (const auto& entry : m_entries) lines.push_back(entry.text);
    return lines;
}

bool CaptureLogSink::Contains(std::string_view text, std::optional<LogLevel> level) const {
    std::lock_guard lock(m_mutex);
    // An empty text is found in every entry, so the result then depends on the level alone.
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const LogEntry& entry) {
        return (!level || entry.level == *level) && entry.text.find(text) != std::string::npos;
    });
}

std::size_t CaptureLogSink::Count(LogLevel level) const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [&](const LogEntry& entry) { return entry.level == level; }));
}

std::size_t CaptureLogSink::size() const {
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

ScopedLogCapture::ScopedLogCapture(bool silenceOthers) : m_sink(std::make_shared<CaptureLogSink>()) {
    if (silenceOthers) {
        m_previous = Log::Sinks();
        Log::SetSink(m_sink);
    } else {
        Log::AddSink(m_sink);
    }
}

ScopedLogCapture::~ScopedLogCapture() {
    // A saved list may be empty and still counts as saved. Putting it back drops sinks added
    // during the scope, so nested silencing captures must end in reverse order.
    if (m_previous) {
        Log::SetSinks(std::move(*m_previous));
    } else {
        Log::RemoveSink(m_sink.get());
    }
}

}  // namespace platform
