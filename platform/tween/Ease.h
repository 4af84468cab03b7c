#pragma once
// Easing curves shared by every tween face: the classic in/out/in-out families, plus a
// hand-drawn AnimationCurve as a custom ease.
//
// Each ease maps the normalised time of one loop (0..1) to a progress that starts at 0 and
// ends at 1; back and elastic overshoot on the way.

#include <memory>

#include "platform/base/AnimationCurve.h"

namespace platform::tween {

// Values are stable: they are what scene data stores when it writes an ease as a number.
enum class Ease {
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // Set by giving a curve; never chosen by value.
    Custom = 100,
};

inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultAmplitude = 1.0f;
// 0 picks the usual period: 0.3 for the in and out eases, 0.45 for in-out.
inline constexpr float kDefaultPeriod = 0.0f;

// One of the closed-form eases at normalised time t (clamped to 0..1). `overshoot` shapes the
// back family; `amplitude` and `period` the elastic one (an amplitude below 1 counts as 1).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float amplitude = kDefaultAmplitude,
                   float period = kDefaultPeriod);
// A hand-drawn curve as an ease at normalised time t: the curve is read over its own time span,
// from 0 to its last key, so a curve drawn from 0 to 1 maps directly and a longer one is
// squeezed into the tween. No curve, or one without keys, stays at 0.
float EvaluateCurveEase(const AnimationCurve* curve, float t);

// An ease as a tween holds it: a type with its shape parameters, or a curve. Curves are
// shared, since tweens are cheap to copy and curves are not.
struct EaseSpec {
    Ease type = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float amplitude = kDefaultAmplitude;
    float period = kDefaultPeriod;
    std::shared_ptr<const AnimationCurve> curve;

    EaseSpec() = default;
    EaseSpec(Ease e) : type(e) {}  // NOLINT(google-explicit-constructor)
    static EaseSpec FromCurve(const AnimationCurve& c);

    float Evaluate(float t) const {
        if (type == Ease::Custom) return EvaluateCurveEase(curve.get(), t);
        return EvaluateEase(type, t, overshoot, amplitude, period);
    }
};

}  // namespace platform::tween
