#pragma once
// The one timeline every tween runs on, whichever face made it: a delay, then a number of
// loops of one duration, each mapped through an ease, with the callbacks around them.
//
// A tween either stands alone (a root, advanced by the tween system each frame) or lives
// inside a sequence, which moves it to positions on its own timeline. Value tweens add a
// channel that writes the eased value through a setter (ValueTween.h); sequences add their
// items (SequenceCore.h).
//
// Lifetime: a killed tween is marked at once (its handles read as empty) and freed by the
// system after the frame's tween pass, never inside a callback. A tween with a target stops,
// without calling anything, as soon as that object is destroyed.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/runtime/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenTable.h"

namespace platform::tween {

class TweenSystem;
class SequenceCore;

class TweenCore {
public:
    using Callback = std::function<void()>;

    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    TweenRef ref() const { return m_cold->ref; }

    // ---- settings (take effect when given before the tween starts, unless noted)
    float duration() const { return m_duration; }
    void duration(float seconds) {
        m_duration = seconds < 0.0f ? 0.0f : seconds;
        m_invDuration = m_duration > 0.0f ? 1.0f / m_duration : 0.0f;
    }
    float delay() const { return m_cold->delay; }
    void delay(float seconds) {
        m_cold->delay = seconds < 0.0f ? 0.0f : seconds;
        m_delayDone = m_cold->delayElapsed >= m_cold->delay;
    }
    // 0 counts as 1; any negative count loops for ever.
    int loops() const { return m_cold->loops; }
    LoopType loopType() const { return m_loopType; }
    void SetLoops(int loops, LoopType type) {
        m_cold->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        m_loopType = type;
    }
    EaseSpec ease() const;
    void ease(const EaseSpec& e);
    // The tween's ease at normalised time t.
    float EvaluateEaseAt(float t) const {
        if (m_easeType == Ease::Custom) return EvaluateCurve(t);
        return EvaluateEase(m_easeType, t, m_easeShape, m_easeShape, m_easePeriod);
    }
    bool ignoreTimeScale() const { return m_ignoreTimeScale; }
    void ignoreTimeScale(bool v) { m_ignoreTimeScale = v; }
    UpdateType updateType() const { return m_cold->updateType; }
    // Moves a root tween to the other pass of the frame at once.
    void SetUpdateType(UpdateType type);
    bool autoKill() const { return m_cold->autoKill; }
    void autoKill(bool v) { m_cold->autoKill = v; }

    const TweenId& id() const { return m_cold->id; }
    void id(TweenId v) { m_cold->id = std::move(v); }
    const std::string& name() const { return m_cold->name; }
    void name(std::string v) { m_cold->name = std::move(v); }
    // The object the tween works on: killing by target finds it, and its destruction stops it.
    bool hasTarget() const { return m_hasTarget; }
    ObjectHandle target() const { return m_target; }
    void target(const Object* obj);
    bool TargetAlive() const;

    // Once, when the delay is over and the start values are taken.
    void OnStart(Callback cb) { m_cold->onStart = std::move(cb); }
    // After every step that wrote a value.
    void OnUpdate(Callback cb) {
        m_hasOnUpdate = static_cast<bool>(cb);
        m_cold->onUpdate = std::move(cb);
    }
    // After each loop that ended (once per loop, when one step ends several).
    void OnStepComplete(Callback cb) { m_cold->onStepComplete = std::move(cb); }
    // After the last loop, once the final value is written.
    void OnComplete(Callback cb) { m_cold->onComplete = std::move(cb); }
    // When killed, also after completing with auto-kill.
    void OnKill(Callback cb) { m_cold->onKill = std::move(cb); }

    // Value tweens override these; sequences and delayed calls ignore them.
    virtual void SetRelative(bool) {}
    virtual void SetSnapping(bool) {}
    // Turns the target value into the start: the value jumps there now and tweens back to
    // where it was.
    virtual void ApplyFrom(bool relative) {}

    // ---- state
    bool isKilled() const { return m_killed; }
    bool isActive() const { return !m_killed; }
    bool isPlaying() const { return !m_killed && m_playing && !m_complete; }
    bool isComplete() const { return m_complete; }
    bool isStarted() const { return m_started; }
    bool isNested() const { return m_cold->parent != nullptr; }
    // The sequence holding this tween, or nullptr for a root.
    const TweenCore* parentTween() const;
    // Seconds of one loop times the loops (infinity for endless loops); the delay not counted.
    double TotalDuration() const;
    double elapsed() const {
        return m_complete ? TotalDuration() : static_cast<double>(m_loopIndex) * m_duration + m_local;
    }
    long long completedLoops() const { return m_cold->completedLoops; }

    // ---- control (no effect on tweens inside a sequence: control the sequence)
    void Kill(bool complete = false);
    // Jumps to the end, writes the final value and completes; endless tweens ignore it.
    // Callbacks placed inside a sequence only run when withCallbacks is set. Called again from
    // a callback of the completion itself, it does nothing more; Kill(true) from there kills
    // the tween once the completion is done.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    // Back to the start values and playing again, with the delay unless told otherwise.
    void Restart(bool includeDelay = true);

    // ---- driving (the system and sequences)
    // One frame of a root tween.
    void Advance(float dt);
    // The common case of Advance, inline for the system's loop: a started tween past its
    // delay, whose target lives, without a per-step callback, that stays inside its current
    // loop. False when the full Advance must run instead.
    bool TryQuickStep(float step) {
        if (!m_delayDone || m_hasOnUpdate) return false;
        if (m_hasTarget && ObjectTable::Instance().Resolve(m_target) == nullptr) return false;
        return StepWithinLoop(step);
    }
    // Moves a tween inside a sequence to `t` seconds of its own time (delay included).
    void GotoTotal(double t);

protected:
    // Reads the start values; false when the tween cannot run (it is then killed).
    virtual bool Startup() { return true; }
    // Writes the state at `local` seconds into loop `loopIndex`.
    virtual void Render(double local, long long loopIndex) = 0;
    virtual void OnKilled() {}
    // After Restart has rewound the values.
    virtual void OnRestarted() {}
    // Whether callbacks placed in a sequence may run now.
    bool callbacksAllowed() const;
    void RunCallback(const Callback& cb);
    void MarkKilledQuietly();
    // Loop progress 0..1 of `local` seconds.
    float LoopFraction(double local) const { return m_duration > 0.0f ? static_cast<float>(local) * m_invDuration : 1.0f; }

private:
    friend class TweenSystem;
    friend class SequenceCore;
    // Within the current loop nothing but the value changes: the loop arithmetic and the
    // callbacks of GotoElapsed are skipped. False when the step leaves the loop (or the tween
    // has not started), so GotoElapsed must take it.
    bool StepWithinLoop(float step) {
        if (!m_started) return false;
        const float local = m_local + step;
        if (!(local < m_duration)) return false;
        m_local = local;
        Render(local, m_loopIndex);
        return true;
    }
    void GotoElapsed(double e);
    void Fire(const Callback& cb);
    void RunUpdateCallback();
    void ReportException(const char* what);
    float EvaluateCurve(float t) const;

    // What is read on events only, apart from the part read on every step.
    struct Cold {
        std::shared_ptr<const AnimationCurve> curve;
        float delay = 0.0f;
        int loops = 1;
        UpdateType updateType = UpdateType::Normal;
        bool autoKill = true;
        bool completingQuietly = false;
        bool completing = false;          // inside Complete
        bool killAfterComplete = false;   // Kill(true) asked while completing
        std::uint32_t moves = 0;          // one more for every jump on the timeline
        double delayElapsed = 0.0;
        long long completedLoops = 0;
        TweenSystem* system = nullptr;
        SequenceCore* parent = nullptr;
        TweenRef ref;
        TweenId id;
        std::string name;
        Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    };

    // First, together: what a tween stepped inside a loop reads (position, clock, target,
    // flags, ease); the rest is in the pooled cold part.
    float m_local = 0.0f;  // seconds into the current loop
    std::int32_t m_loopIndex = 0;
    float m_duration = 0.0f;
    float m_invDuration = 0.0f;
    ObjectHandle m_target;
    Cold* m_cold;  // from a pool of its own, so that tweens lie close together
    bool m_killed = false;
    bool m_playing = true;
    bool m_complete = false;
    bool m_started = false;
    bool m_ignoreTimeScale = false;
    bool m_hasTarget = false;
    bool m_delayDone = true;
    bool m_hasOnUpdate = false;
    LoopType m_loopType = LoopType::Restart;
    Ease m_easeType = Ease::OutQuad;
    float m_easeShape = kDefaultOvershoot;  // overshoot of back eases, amplitude of elastic ones
    float m_easePeriod = kDefaultPeriod;

    static Cold* MakeCold();
    static void FreeCold(Cold* c);
};

}  // namespace platform::tween
