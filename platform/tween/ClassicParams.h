#pragma once
// The parameter object of the older tween engine: which properties of the target to tween
// (by name, to a value or by a value) and how (ease, loops, delay, clock, callbacks).
//
//   classic::Tweens::To(transform, 0.5f, classic::Params()
//       .Prop("localRotation", Vector3(0, 0, -180), true)
//       .Loops(-1, classic::LoopType::Incremental)
//       .Ease(classic::EaseType::Linear)
//       .UpdateMode(classic::UpdateType::TimeScaleIndependentUpdate));
//
// Defaults: EaseOutQuad, one loop, restart loops, no delay, game time.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenId.h"

namespace platform::classic {

// This engine's own ease names; the Strong family is the quintic one.
enum class EaseType {
    Linear,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInStrong, EaseOutStrong, EaseInOutStrong,
    AnimationCurve,
};

// YoyoInverse comes back along the ease the right way round (see tween::LoopType).
enum class LoopType { Restart, Yoyo, YoyoInverse, Incremental };

enum class UpdateType { Update, LateUpdate, FixedUpdate, TimeScaleIndependentUpdate };

// The core ease of one of this engine's eases (AnimationCurve needs the curve: Params::Ease).
tween::Ease ToCoreEase(EaseType e);
tween::LoopType ToCoreLoopType(LoopType t);

class Params {
public:
    using Value = std::variant<float, Vector2, Vector3, Vector4, Color, Quaternion>;
    struct Property {
        std::string name;
        Value value;
        bool relative = false;
    };
    using Callback = std::function<void()>;

    // A property of the target by name (see ClassicTween.h for how each kind is tweened).
    Params& Prop(std::string name, float value, bool relative = false) { return Add(std::move(name), value, relative); }
    Params& Prop(std::string name, int value, bool relative = false) {
        return Add(std::move(name), static_cast<float>(value), relative);
    }
    Params& Prop(std::string name, double value, bool relative = false) {
        return Add(std::move(name), static_cast<float>(value), relative);
    }
    Params& Prop(std::string name, const Vector2& value, bool relative = false) { return Add(std::move(name), value, relative); }
    Params& Prop(std::string name, const Vector3& value, bool relative = false) { return Add(std::move(name), value, relative); }
    Params& Prop(std::string name, const Vector4& value, bool relative = false) { return Add(std::move(name), value, relative); }
    Params& Prop(std::string name, const Color& value, bool relative = false) { return Add(std::move(name), value, relative); }
    Params& Prop(std::string name, const Quaternion& value, bool relative = false) { return Add(std::move(name), value, relative); }

    Params& Ease(EaseType e);
    // Back eases take an overshoot, elastic ones an amplitude.
    Params& Ease(EaseType e, float overshootOrAmplitude);
    Params& Ease(const platform::AnimationCurve& curve);
    Params& Delay(float seconds) {
        m_delay = seconds;
        return *this;
    }
    // -1 loops for ever.
    Params& Loops(int loops, LoopType type = LoopType::Restart) {
        m_loops = loops;
        m_loopType = type;
        return *this;
    }
    Params& UpdateMode(UpdateType type) {
        m_update = type;
        return *this;
    }
    Params& Id(tween::TweenId id) {
        m_id = std::move(id);
        return *this;
    }
    Params& AutoKill(bool v) {
        m_autoKill = v;
        return *this;
    }
    Params& OnStart(Callback cb) {
        m_onStart = std::move(cb);
        return *this;
    }
    Params& OnUpdate(Callback cb) {
        m_onUpdate = std::move(cb);
        return *this;
    }
    Params& OnStepComplete(Callback cb) {
        m_onStepComplete = std::move(cb);
        return *this;
    }
    Params& OnComplete(Callback cb) {
        m_onComplete = std::move(cb);
        return *this;
    }

    const std::vector<Property>& properties() const { return m_props; }
    const tween::EaseSpec& ease() const { return m_ease; }
    float delay() const { return m_delay; }
    int loops() const { return m_loops; }
    LoopType loopType() const { return m_loopType; }
    UpdateType updateType() const { return m_update; }
    const tween::TweenId& id() const { return m_id; }
    bool autoKill() const { return m_autoKill; }
    const Callback& onStart() const { return m_onStart; }
    const Callback& onUpdate() const { return m_onUpdate; }
    const Callback& onStepComplete() const { return m_onStepComplete; }
    const Callback& onComplete() const { return m_onComplete; }

private:
    Params& Add(std::string name, Value value, bool relative) {
        m_props.push_back(Property{std::move(name), std::move(value), relative});
        return *this;
    }

    std::vector<Property> m_props;
    tween::EaseSpec m_ease{tween::Ease::OutQuad};
    float m_delay = 0.0f;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    UpdateType m_update = UpdateType::Update;
    tween::TweenId m_id;
    bool m_autoKill = true;
    Callback m_onStart, m_onUpdate, m_onStepComplete, m_onComplete;
};

}  // namespace platform::classic
