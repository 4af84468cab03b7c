#pragma once
// A load under way in the background: its progress, whether it may finish (scene activation),
// whether it has, and a notification when it does. Callers keep the shared pointer the load
// returned; a routine can co_await it.
//
// Scene loads report progress from 0 to 0.9 while they prepare the scene; with activation held
// they stay at 0.9 until allowSceneActivation(true), then the scene is put in place, progress
// reads 1 and isDone() true.

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Event.h"

namespace platform {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::string description) : m_description(std::move(description)) {}
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    // True once done without a result (the data could not be read); the log says why.
    bool failed() const { return m_failed; }

    bool allowSceneActivation() const { return m_allowActivation; }
    void allowSceneActivation(bool value) { m_allowActivation = value; }

    // What is being loaded ("scene LevelAll"), for log lines.
    const std::string& description() const { return m_description; }

    // Raised once, when the operation is done. A listener added after that is called at once.
    Event<AsyncOperation&> completed;
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // For the loaders.
    void ReportProgress(float value);
    void Finish(bool ok);

private:
    std::string m_description;
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_failed = false;
    bool m_allowActivation = true;
};

}  // namespace platform
