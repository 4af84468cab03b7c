/*
 * Runs a tween's timeline: its delay, loops, ease settings and callbacks. A root is driven by
 * Advance and a nested tween by GotoTotal. Jumps, and steps that leave the current loop, end in
 * GotoElapsed, which starts the tween if needed, works out the loop and local time, calls Render
 * and then fires the callbacks. Each such jump raises m_cold->moves, so an outer visit can tell
 * that a callback moved the tween, and stop. Killing here marks the tween and notifies the system;
 * it does not delete.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/runtime/World.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenSystem.h"

namespace platform::tween {

namespace {
// Cold parts come from chunks of their own: allocated beside their tweens they would spread the
// tweens' hot lines apart.
template <class T>
class Pool {
public:
    T* Make() {
        if (m_free.empty()) {
            m_chunks.push_back(std::make_unique<Slot[]>(kChunk));
            Slot* chunk = m_chunks.back().get();
            // Pushed from last to first, so Make hands out a new chunk's slots in rising address
            // order.
            for (std::size_t i = kChunk; i-- > 0;) m_free.push_back(&chunk[i]);
        }
        Slot* s = m_free.back();
        m_free.pop_back();
        return new (s->bytes) T();
    }
    // p must come from Make of this same pool. Its slot is the next one handed out; chunks are
    // kept as long as the pool.
    void Free(T* p) {
        p->~T();
        m_free.push_back(reinterpret_cast<Slot*>(p));
    }

private:
    static constexpr std::size_t kChunk = 256;
    struct Slot {
        alignas(T) unsigned char bytes[sizeof(T)];
    };
    std::vector<std::unique_ptr<Slot[]>> m_chunks;
    std::vector<Slot*> m_free;
};
// Never destroyed: a tween freed during exit (a world held in a static) still finds it.
template <class T>
Pool<T>& PoolOf() {
    static Pool<T>* pool = new Pool<T>();
    return *pool;
}

}  // namespace

TweenCore::Cold* TweenCore::MakeCold() { return PoolOf<Cold>().Make(); }
void TweenCore::FreeCold(Cold* c) { PoolOf<Cold>().Free(c); }

TweenCore::TweenCore() : m_cold(MakeCold()) { m_cold->ref = TweenTable::Instance().Add(this); }

TweenCore::~TweenCore() {
    TweenTable::Instance().Remove(m_cold->ref);
    FreeCold(m_cold);
}

void TweenCore::SetUpdateType(UpdateType type) {
    if (type == m_cold->updateType) return;
    const UpdateType old = m_cold->updateType;
    m_cold->updateType = type;
    if (m_cold->system != nullptr && m_cold->parent == nullptr && !m_killed) m_cold->system->Move(this, old, type);
}

void TweenCore::target(const Object* obj) {
    // Kept apart from the handle, so that a tween without a target counts as alive while one whose
    // target is gone does not.
    m_hasTarget = obj != nullptr;
    m_target = obj != nullptr ? obj->handle() : ObjectHandle{};
}

const TweenCore* TweenCore::parentTween() const { return m_cold->parent; }

EaseSpec TweenCore::ease() const {
    EaseSpec e(m_easeType);
    e.overshoot = m_easeShape;
    e.amplitude = m_easeShape;
    e.period = m_easePeriod;
    e.curve = m_cold->curve;
    return e;
}

void TweenCore::ease(const EaseSpec& e) {
    m_easeType = e.type;
    const bool elastic = e.type == Ease::InElastic || e.type == Ease::OutElastic || e.type == Ease::InOutElastic;
    // One field serves both parameters, as an ease type uses one or the other; ease() therefore
    // returns the same number as overshoot and amplitude.
    m_easeShape = elastic ? e.amplitude : e.overshoot;
    m_easePeriod = e.period;
    m_cold->curve = e.type == Ease::Custom ? e.curve : nullptr;
}

float TweenCore::EvaluateCurve(float t) const { return EvaluateCurveEase(m_cold->curve.get(), t); }

bool TweenCore::TargetAlive() const {
    return !m_hasTarget || ObjectTable::Instance().Resolve(m_target) != nullptr;
}

double TweenCore::TotalDuration() const {
    if (m_cold->loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(m_duration) * m_cold->loops;
}

// ---------------------------------------------------------------------------------------------
// Control

void TweenCore::Kill(bool complete) {
    if (m_killed || m_cold->parent != nullptr) return;
    if (complete && m_cold->loops >= 0) {
        // Called from a callback of the running completion: the kill waits until Complete has done
        // its work.
        if (m_cold->completing) {
            m_cold->killAfterComplete = true;
            return;
        }
        Complete(false);
    }
    if (m_killed) return;  // completing killed it already
    // Set before any callback runs, so a Kill from inside onKill returns at once.
    m_killed = true;
    m_playing = false;
    if (m_cold->system != nullptr) m_cold->system->MarkDirty();
    OnKilled();
    Fire(m_cold->onKill);
}

// Unlike Kill, this works on nested tweens and skips onKill. It serves a sequence killing its
// items, lost targets, a failed Startup and exceptions.
void TweenCore::MarkKilledQuietly() {
    if (m_killed) return;
    m_killed = true;
    m_playing = false;
    if (m_cold->system != nullptr) m_cold->system->MarkDirty();
    OnKilled();
}

void TweenCore::Complete(bool withCallbacks) {
    if (m_killed || m_cold->parent != nullptr || m_cold->loops < 0 || m_complete || m_cold->completing) return;
    if (!TargetAlive()) {
        MarkKilledQuietly();
        return;
    }
    m_cold->completing = true;
    // Read by callbacksAllowed, so it silences callbacks placed in sequences; this tween's own
    // onComplete and the like still fire.
    m_cold->completingQuietly = !withCallbacks;
    m_cold->delayElapsed = m_cold->delay;
    m_delayDone = true;
    try {
        // Three loops of 2 seconds give 6, which GotoElapsed shows as loop 2 at local 2. With
        // autoKill set, a root is normally killed within this call.
        GotoElapsed(TotalDuration());
    } catch (...) {
        m_cold->completing = m_cold->completingQuietly = m_cold->killAfterComplete = false;
        ReportException("tween");
        MarkKilledQuietly();
        return;
    }
    m_cold->completing = m_cold->completingQuietly = false;
    if (std::exchange(m_cold->killAfterComplete, false)) Kill(false);
}

void TweenCore::Pause() {
    if (m_killed || m_cold->parent != nullptr) return;
    m_playing = false;
}

void TweenCore::Play() {
    if (m_killed || m_cold->parent != nullptr || m_complete) return;
    m_playing = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (m_killed || m_cold->parent != nullptr) return;
    ++m_cold->moves;  // a step under way (this came from its callback) stops where it is
    m_local = 0.0;
    m_loopIndex = 0;
    m_cold->completedLoops = 0;
    m_complete = false;
    m_playing = true;
    m_cold->delayElapsed = includeDelay ? 0.0 : m_cold->delay;
    m_delayDone = m_cold->delayElapsed >= m_cold->delay;
    // m_started stays set, so Startup does not run again and the first start values are reused. A
    // tween not yet started has nothing to rewind.
    if (m_started && TargetAlive()) {
        try {
            Render(0.0, 0);
        } catch (...) {
            ReportException("tween");
            MarkKilledQuietly();
            return;
        }
    }
    // Comes last because a sequence's Render leaves m_pos at 0, and OnRestarted has to put it back
    // to -1.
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
        m_cold->delayElapsed += step;
        if (m_cold->delayElapsed < m_cold->delay) return;
        // Time beyond the delay carries into the tween: a delay of 1.0, at 0.9 before a step of
        // 0.3, leaves 0.2.
        step = m_cold->delayElapsed - m_cold->delay;
        m_cold->delayElapsed = m_cold->delay;
        m_delayDone = true;
    }
    if (StepWithinLoop(static_cast<float>(step))) {
        if (m_hasOnUpdate && !m_killed) RunUpdateCallback();
        return;
    }
    GotoElapsed(elapsed() + step);
}

void TweenCore::GotoTotal(double t) {
    if (m_killed) return;
    double e = t - m_cold->delay;
    if (e < 0.0) {
        // Still in its delay, so the start values are not taken yet. A started tween is held at 0
        // instead, which rewinds it.
        if (!m_started) return;
        e = 0.0;
    }
    m_cold->delayElapsed = t < m_cold->delay ? t : m_cold->delay;
    m_delayDone = m_cold->delayElapsed >= m_cold->delay;
    GotoElapsed(e);
}

void TweenCore::GotoElapsed(double e) {
    // A callback below may move this tween again (complete, restart, kill it); this visit then
    // stops at once, so what it read before is never written over what that did.
    const std::uint32_t move = ++m_cold->moves;
    auto superseded = [&] { return m_killed || m_cold->moves != move; };
    if (!m_started) {
        m_started = true;
        if (!Startup()) {
            MarkKilledQuietly();
            return;
        }
        Fire(m_cold->onStart);
        if (superseded()) return;
    }
    if (e < 0.0) e = 0.0;
    const bool endless = m_cold->loops < 0;
    const long long loops = endless ? 1 : m_cold->loops;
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
        // At 5 seconds with a duration of 2 this gives loop 2 and local 1.
        loopIndex = static_cast<long long>(e / m_duration);
        local = e - static_cast<double>(loopIndex) * m_duration;
        if (local < 0.0) local = 0.0;
    }
    const long long before = m_cold->completedLoops;
    m_local = static_cast<float>(local);
    // Render gets the full index; the stored one stops at the 32-bit maximum.
    m_loopIndex = static_cast<std::int32_t>(std::min<long long>(loopIndex, std::numeric_limits<std::int32_t>::max()));
    // loopIndex is the loop shown, this the number ended: a finished tween of three loops has 2
    // and 3.
    m_cold->completedLoops = finished ? loops : loopIndex;

    Render(local, loopIndex);
    if (superseded()) return;

    if (m_hasOnUpdate) {
        RunUpdateCallback();
        if (superseded()) return;
    }
    // A step from loop 0 into loop 2 fires twice. When a sequence moves the tween back to an
    // earlier loop, before is the larger and nothing fires.
    for (long long done = before; done < m_cold->completedLoops; ++done) {
        Fire(m_cold->onStepComplete);
        if (superseded()) return;
    }
    if (!finished) {
        // A sequence may have rewound the tween; clearing this lets onComplete fire at the next
        // finish.
        m_complete = false;
        return;
    }
    if (m_complete) return;
    m_complete = true;
    if (m_cold->parent == nullptr) m_playing = false;
    Fire(m_cold->onComplete);
    // A Restart from onComplete raises moves, so the auto-kill below is skipped and the tween runs
    // again.
    if (superseded()) return;
    if (m_cold->autoKill && m_cold->parent == nullptr) Kill(false);
}

// ---------------------------------------------------------------------------------------------
// Callbacks

void TweenCore::RunCallback(const Callback& cb) { Fire(cb); }

// Walks up through the parents, so the quiet completion of an outer sequence also silences
// callbacks placed in nested ones.
bool TweenCore::callbacksAllowed() const {
    for (const TweenCore* t = this; t != nullptr; t = t->m_cold->parent)
        if (t->m_cold->completingQuietly) return false;
    return true;
}

void TweenCore::RunUpdateCallback() {
    try {
        m_cold->onUpdate();
    } catch (...) {
        ReportException("tween update callback");
    }
}

// Exceptions end here, so the work that follows a callback, such as the auto-kill, still happens.
void TweenCore::Fire(const Callback& cb) {
    if (!cb) return;
    Callback copy = cb;  // the callback may replace itself while it runs
    try {
        copy();
    } catch (...) {
        ReportException("tween callback");
    }
}

// Call this from inside a catch block: current_exception returns null once no exception is being
// handled.
void TweenCore::ReportException(const char* what) {
    const Object* context = m_hasTarget ? ObjectTable::Instance().Resolve(m_target) : nullptr;
    if (World* w = World::CurrentOrNull()) {
        w->ReportException(context, what, std::current_exception());
    } else {
        Log::Error(std::string(what) + " failed");
    }
}

}  // namespace platform::tween
