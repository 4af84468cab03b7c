#include "platform/tween/TweenCore.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/runtime/World.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenSystem.h"

namespace platform::tween {

TweenCore::TweenCore() { m_ref = TweenTable::Instance().Add(this); }

TweenCore::~TweenCore() { TweenTable::Instance().Remove(m_ref); }

void TweenCore::SetUpdateType(UpdateType type) {
    if (type == m_updateType) return;
    const UpdateType old = m_updateType;
    m_updateType = type;
    if (m_system != nullptr && m_parent == nullptr && !m_killed) m_system->Move(this, old, type);
}

void TweenCore::target(const Object* obj) {
    m_hasTarget = obj != nullptr;
    m_target = obj != nullptr ? obj->handle() : ObjectHandle{};
}

const TweenCore* TweenCore::parentTween() const { return m_parent; }

const TweenId& TweenCore::id() const {
    static const TweenId none;
    return m_extras ? m_extras->id : none;
}

const std::string& TweenCore::name() const {
    static const std::string none;
    return m_extras ? m_extras->name : none;
}

bool TweenCore::TargetAlive() const {
    return !m_hasTarget || ObjectTable::Instance().Resolve(m_target) != nullptr;
}

double TweenCore::TotalDuration() const {
    if (m_loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(m_duration) * m_loops;
}

// ---------------------------------------------------------------------------------------------
// Control

void TweenCore::Kill(bool complete) {
    if (m_killed || m_parent != nullptr) return;
    if (complete && m_loops >= 0) Complete(false);
    if (m_killed) return;  // completing killed it already
    m_killed = true;
    m_playing = false;
    if (m_system != nullptr) m_system->MarkDirty();
    OnKilled();
    if (m_extras) Fire(m_extras->onKill);
}

void TweenCore::MarkKilledQuietly() {
    if (m_killed) return;
    m_killed = true;
    m_playing = false;
    if (m_system != nullptr) m_system->MarkDirty();
    OnKilled();
}

void TweenCore::Complete(bool withCallbacks) {
    if (m_killed || m_parent != nullptr || m_loops < 0 || m_complete) return;
    if (!TargetAlive()) {
        MarkKilledQuietly();
        return;
    }
    m_completingQuietly = !withCallbacks;
    m_delayElapsed = m_delay;
    m_delayDone = true;
    try {
        GotoElapsed(TotalDuration());
    } catch (...) {
        m_completingQuietly = false;
        ReportException("tween");
        MarkKilledQuietly();
        return;
    }
    m_completingQuietly = false;
}

void TweenCore::Pause() {
    if (m_killed || m_parent != nullptr) return;
    m_playing = false;
}

void TweenCore::Play() {
    if (m_killed || m_parent != nullptr || m_complete) return;
    m_playing = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (m_killed || m_parent != nullptr) return;
    m_local = 0.0;
    m_loopIndex = 0;
    m_completedLoops = 0;
    m_complete = false;
    m_playing = true;
    m_delayElapsed = includeDelay ? 0.0 : m_delay;
    m_delayDone = m_delayElapsed >= m_delay;
    if (m_started && TargetAlive()) {
        try {
            Render(0.0, 0);
        } catch (...) {
            ReportException("tween");
            MarkKilledQuietly();
            return;
        }
    }
    OnRestarted();
}

// ---------------------------------------------------------------------------------------------
// Timeline

void TweenCore::Advance(float dt) {
    if (m_killed || !m_playing || m_complete) return;
    if (m_hasTarget && !TargetAlive()) {
        MarkKilledQuietly();
        return;
    }
    double step = dt;
    if (!m_delayDone) {
        m_delayElapsed += step;
        if (m_delayElapsed < m_delay) return;
        step = m_delayElapsed - m_delay;
        m_delayElapsed = m_delay;
        m_delayDone = true;
    }
    // Within the current loop nothing but the value changes: skip the loop arithmetic.
    const double local = m_local + step;
    if (m_started && local < m_duration) {
        m_local = local;
        Render(local, m_loopIndex);
        if (m_extras && m_extras->onUpdate && !m_killed) RunUpdateCallback();
        return;
    }
    GotoElapsed(elapsed() + step);
}

void TweenCore::GotoTotal(double t) {
    if (m_killed) return;
    double e = t - m_delay;
    if (e < 0.0) {
        if (!m_started) return;
        e = 0.0;
    }
    m_delayElapsed = t < m_delay ? t : m_delay;
    m_delayDone = m_delayElapsed >= m_delay;
    GotoElapsed(e);
}

void TweenCore::GotoElapsed(double e) {
    if (!m_started) {
        m_started = true;
        if (!Startup()) {
            MarkKilledQuietly();
            return;
        }
        if (m_extras) Fire(m_extras->onStart);
        if (m_killed) return;
    }
    if (e < 0.0) e = 0.0;
    const bool endless = m_loops < 0;
    const long long loops = endless ? 1 : m_loops;
    bool finished = false;
    long long loopIndex = 0;
    double local = 0.0;
    if (m_duration <= 0.0f) {
        // Nothing to spread over time: each visit shows the end of the last loop.
        if (!endless) {
            loopIndex = loops - 1;
            finished = true;
        }
    } else if (!endless && e >= static_cast<double>(m_duration) * loops) {
        e = static_cast<double>(m_duration) * loops;
        finished = true;
        loopIndex = loops - 1;
        local = m_duration;
    } else {
        loopIndex = static_cast<long long>(e / m_duration);
        local = e - static_cast<double>(loopIndex) * m_duration;
        if (local < 0.0) local = 0.0;
    }
    const long long before = m_completedLoops;
    m_local = local;
    m_loopIndex = loopIndex;
    m_completedLoops = finished ? loops : loopIndex;

    Render(local, loopIndex);
    if (m_killed) return;

    if (m_extras && m_extras->onUpdate) {
        RunUpdateCallback();
        if (m_killed) return;
    }
    if (m_completedLoops > before && m_extras) {
        Fire(m_extras->onStepComplete);
        if (m_killed) return;
    }
    if (!finished) {
        m_complete = false;
        return;
    }
    if (m_complete) return;
    m_complete = true;
    if (m_parent == nullptr) m_playing = false;
    if (m_extras) Fire(m_extras->onComplete);
    if (m_autoKill && m_parent == nullptr && !m_killed) Kill(false);
}

// ---------------------------------------------------------------------------------------------
// Callbacks

void TweenCore::RunCallback(const Callback& cb) { Fire(cb); }

bool TweenCore::callbacksAllowed() const {
    for (const TweenCore* t = this; t != nullptr; t = t->m_parent)
        if (t->m_completingQuietly) return false;
    return true;
}

void TweenCore::RunUpdateCallback() {
    try {
        m_extras->onUpdate();
    } catch (...) {
        ReportException("tween update callback");
    }
}

void TweenCore::Fire(const Callback& cb) {
    if (!cb) return;
    Callback copy = cb;  // the callback may replace itself while it runs
    try {
        copy();
    } catch (...) {
        ReportException("tween callback");
    }
}

void TweenCore::ReportException(const char* what) {
    const Object* context = m_hasTarget ? ObjectTable::Instance().Resolve(m_target) : nullptr;
    if (World* w = World::CurrentOrNull()) {
        w->ReportException(context, what, std::current_exception());
    } else {
        Log::Error(std::string(what) + " failed");
    }
}

}  // namespace platform::tween
