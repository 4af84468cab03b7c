#include "platform/runtime/AsyncOperation.h"

#include <algorithm>

namespace platform {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (m_done) {
        fn(*this);
        return;
    }
    completed.Add(std::move(fn));
}

void AsyncOperation::ReportProgress(float value) {
    if (m_done) return;
    m_progress = std::clamp(value, 0.0f, 1.0f);
}

void AsyncOperation::Finish(bool ok) {
    if (m_done) return;
    m_done = true;
    m_failed = !ok;
    if (ok) m_progress = 1.0f;
    // Keep this operation alive through its listeners, whoever else lets go of it.
    auto keep = weak_from_this().lock();
    completed.Raise(*this);
    completed.Clear();
}

}  // namespace platform
