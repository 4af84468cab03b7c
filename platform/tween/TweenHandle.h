#pragma once
// Handles to tweens, the only way code outside the tween library holds one.
//
// A handle is a slot and a generation (TweenTable.h): copying is free, and it reads as empty
// (operator bool false, IsActive false) from the moment its tween is killed, completes with
// auto-kill, or its world goes. Settings and controls on an empty handle do nothing. Settings
// return the handle, so they chain: seq::Move(t, to, 1).SetEase(Ease::InSine).SetDelay(0.5f).

#include <functional>
#include <string>
#include <utility>

#include "platform/base/AnimationCurve.h"
#include "platform/runtime/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenTable.h"

namespace platform::tween {

template <class Derived>
class BasicTween {
public:
    BasicTween() = default;
    explicit BasicTween(TweenRef ref) : m_ref(ref) {}
    explicit BasicTween(const TweenCore* core) : m_ref(core ? core->ref() : TweenRef{}) {}

    // The live tween, or nullptr once it is killed or gone.
    TweenCore* core() const {
        TweenCore* t = TweenTable::Instance().Resolve(m_ref);
        return t != nullptr && !t->isKilled() ? t : nullptr;
    }
    TweenRef ref() const { return m_ref; }
    explicit operator bool() const { return core() != nullptr; }
    void Reset() { m_ref = {}; }
    template <class D2>
    bool operator==(const BasicTween<D2>& other) const { return m_ref == other.ref(); }

    // ---- state
    bool IsActive() const { return core() != nullptr; }
    bool IsPlaying() const {
        const TweenCore* t = core();
        return t != nullptr && t->isPlaying();
    }
    // Ended and kept (auto-kill off); an auto-killed tween reads as empty instead.
    bool IsComplete() const {
        const TweenCore* t = core();
        return t != nullptr && t->isComplete();
    }
    float Duration(bool includeLoops = true) const {
        const TweenCore* t = core();
        if (t == nullptr) return 0.0f;
        return includeLoops ? static_cast<float>(t->TotalDuration()) : t->duration();
    }
    // Seconds played since the delay ended, loops included.
    float Elapsed() const {
        const TweenCore* t = core();
        return t != nullptr ? static_cast<float>(t->elapsed()) : 0.0f;
    }
    int CompletedLoops() const {
        const TweenCore* t = core();
        return t != nullptr ? static_cast<int>(t->completedLoops()) : 0;
    }

    // ---- settings
    Derived& SetEase(Ease e) { return With([&](TweenCore& t) { t.ease(EaseSpec(e)); }); }
    // Back eases take the overshoot; elastic ones take it as the amplitude.
    Derived& SetEase(Ease e, float overshootOrAmplitude) {
        return With([&](TweenCore& t) {
            EaseSpec s(e);
            s.overshoot = overshootOrAmplitude;
            s.amplitude = overshootOrAmplitude;
            t.ease(s);
        });
    }
    Derived& SetEase(Ease e, float amplitude, float period) {
        return With([&](TweenCore& t) {
            EaseSpec s(e);
            s.amplitude = amplitude;
            s.period = period;
            t.ease(s);
        });
    }
    Derived& SetEase(const AnimationCurve& curve) { return With([&](TweenCore& t) { t.ease(EaseSpec::FromCurve(curve)); }); }
    Derived& SetEase(const EaseSpec& shape) { return With([&](TweenCore& t) { t.ease(shape); }); }
    // -1 loops for ever.
    Derived& SetLoops(int loops, LoopType type = LoopType::Restart) { return With([&](TweenCore& t) { t.SetLoops(loops, type); }); }
    Derived& SetDelay(float seconds) { return With([&](TweenCore& t) { t.delay(seconds); }); }
    // True: runs on unscaled time, so it moves while the game's time scale is 0.
    Derived& SetUpdate(bool ignoreTimeScale) { return With([&](TweenCore& t) { t.ignoreTimeScale(ignoreTimeScale); }); }
    Derived& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
        return With([&](TweenCore& t) {
            t.SetUpdateType(type);
            t.ignoreTimeScale(ignoreTimeScale);
        });
    }
    Derived& SetId(TweenId id) { return With([&](TweenCore& t) { t.id(std::move(id)); }); }
    Derived& SetName(std::string name) { return With([&](TweenCore& t) { t.name(std::move(name)); }); }
    Derived& SetTarget(const Object* target) { return With([&](TweenCore& t) { t.target(target); }); }
    // Off: the tween stays after it ends (IsComplete, Restart) until killed.
    Derived& SetAutoKill(bool autoKill) { return With([&](TweenCore& t) { t.autoKill(autoKill); }); }
    // Value tweens: the end value is an offset from the start value.
    Derived& SetRelative(bool relative = true) { return With([&](TweenCore& t) { t.SetRelative(relative); }); }
    // Value tweens: written values are rounded to whole numbers.
    Derived& SetSnapping(bool snapping) { return With([&](TweenCore& t) { t.SetSnapping(snapping); }); }
    // Value tweens: jump to the given value now and tween back to the current one.
    Derived& From(bool relative = false) { return With([&](TweenCore& t) { t.ApplyFrom(relative); }); }

    Derived& OnStart(std::function<void()> cb) { return With([&](TweenCore& t) { t.OnStart(std::move(cb)); }); }
    Derived& OnUpdate(std::function<void()> cb) { return With([&](TweenCore& t) { t.OnUpdate(std::move(cb)); }); }
    Derived& OnStepComplete(std::function<void()> cb) { return With([&](TweenCore& t) { t.OnStepComplete(std::move(cb)); }); }
    Derived& OnComplete(std::function<void()> cb) { return With([&](TweenCore& t) { t.OnComplete(std::move(cb)); }); }
    Derived& OnKill(std::function<void()> cb) { return With([&](TweenCore& t) { t.OnKill(std::move(cb)); }); }

    // ---- control
    void Kill(bool complete = false) const {
        if (TweenCore* t = core()) t->Kill(complete);
    }
    void Complete(bool withCallbacks = false) const {
        if (TweenCore* t = core()) t->Complete(withCallbacks);
    }
    void Pause() const {
        if (TweenCore* t = core()) t->Pause();
    }
    void Play() const {
        if (TweenCore* t = core()) t->Play();
    }
    void TogglePause() const {
        if (TweenCore* t = core()) t->isPlaying() ? t->Pause() : t->Play();
    }
    void Restart(bool includeDelay = true) const {
        if (TweenCore* t = core()) t->Restart(includeDelay);
    }

private:
    template <class Fn>
    Derived& With(Fn&& fn) {
        if (TweenCore* t = core()) fn(*t);
        return static_cast<Derived&>(*this);
    }
    TweenRef m_ref;
};

// A single tween: a value tween or a delayed call.
class Tween : public BasicTween<Tween> {
public:
    using BasicTween<Tween>::BasicTween;
};

// A sequence of tweens and callbacks (SequenceCore.h). Adding hands the tween over: its own
// handle stays valid for reading while the sequence lives, but only the sequence is controlled.
class Sequence : public BasicTween<Sequence> {
public:
    using BasicTween<Sequence>::BasicTween;

    template <class D>
    Sequence& Append(const BasicTween<D>& t) { return AddAt(Placement::Append, 0.0f, t.core()); }
    template <class D>
    Sequence& Join(const BasicTween<D>& t) { return AddAt(Placement::Join, 0.0f, t.core()); }
    template <class D>
    Sequence& Insert(float atTime, const BasicTween<D>& t) { return AddAt(Placement::Insert, atTime, t.core()); }
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> cb);
    Sequence& InsertCallback(float atTime, std::function<void()> cb);

private:
    enum class Placement { Append, Join, Insert };
    Sequence& AddAt(Placement where, float atTime, TweenCore* tween);
};

}  // namespace platform::tween
