/*
 * Computes easing progress with pure functions that share no state. EvaluateEase clamps the time
 * once and then picks a formula, so the helpers can count on 0..1. Many out eases are the in ease
 * mirrored in time and value, several in-out ones are joined from two halves by InOut, and the
 * bounce family rests on BounceOut alone. Custom curves take the separate path through
 * EvaluateCurveEase, which EaseSpec::Evaluate chooses.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform::tween {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

inline float Pow2(float t) { return t * t; }
inline float Pow3(float t) { return t * t * t; }
inline float Pow4(float t) { return Pow2(Pow2(t)); }
inline float Pow5(float t) { return Pow4(t) * t; }

// In-out from an in-ease: first half speeds up, second half mirrors it.
template <class F>
inline float InOut(float t, F in) {
    // With Pow2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The
    // halves meet at 0.5 only if `in(1)` is 1.
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

// Four parabolas that meet at height 1. Since k is d squared, the first reaches k / d² = 1 at t =
// 1/d; the second dips to 0.75 at 1.5/d and is back at 0.25 + 0.75 = 1 at 2/d. Changing k, d or an
// offset alone opens a jump between the pieces.
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Phase shift of the elastic wave so that it starts at rest for the given amplitude.
inline void ElasticShape(float& amplitude, float period, float& shift) {
    // Below 1, asin(1 / amplitude) would leave its domain and give NaN. A quarter period is what
    // the other branch yields at exactly 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        shift = period / 4.0f;
    } else {
        shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
}

float ElasticIn(float t, float a, float p) {
    // The ends are returned exactly because the decaying wave is not quite zero there: with a = 1
    // and p = 0.3 the formula gives about -0.0005 at t = 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s;
    ElasticShape(a, p, s);
    const float u = t - 1.0f;
    return -(a * std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / p));
}

float ElasticOut(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s;
    ElasticShape(a, p, s);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float ElasticInOut(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s;
    ElasticShape(a, p, s);
    // Stretches time to -1..1, growing before the middle and decaying after it. At u = 0 the wave
    // is -1/a, so both branches give 0.5 and join without a step.
    const float u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - s) * kTwoPi / p);
    if (u < 0.0f) return -0.5f * a * std::exp2(10.0f * u) * wave;
    return 0.5f * a * std::exp2(-10.0f * u) * wave + 1.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float amplitude, float period) {
    // Needed beyond tidiness: past 1 the circular eases would take the root of a negative number.
    if (t <= 0.0f) t = 0.0f;
    else if (t >= 1.0f) t = 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return Pow2(t);
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return InOut(t, Pow2);
        case Ease::InCubic: return Pow3(t);
        case Ease::OutCubic: return 1.0f - Pow3(1.0f - t);
        case Ease::InOutCubic: return InOut(t, Pow3);
        case Ease::InQuart: return Pow4(t);
        case Ease::OutQuart: return 1.0f - Pow4(1.0f - t);
        case Ease::InOutQuart: return InOut(t, Pow4);
        case Ease::InQuint: return Pow5(t);
        case Ease::OutQuint: return 1.0f - Pow5(1.0f - t);
        case Ease::InOutQuint: return InOut(t, Pow5);
        // The power alone would start at 2^-10, about 0.001, instead of 0.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt((2.0f - t) * t);
        case Ease::InOutCirc: return InOut(t, [](float u) { return 1.0f - std::sqrt(1.0f - u * u); });
        // A period of zero or less selects the default, which also keeps the sine from dividing by
        // zero.
        case Ease::InElastic: return ElasticIn(t, amplitude, period > 0.0f ? period : 0.3f);
        case Ease::OutElastic: return ElasticOut(t, amplitude, period > 0.0f ? period : 0.3f);
        case Ease::InOutElastic: return ElasticInOut(t, amplitude, period > 0.0f ? period : 0.45f);
        // Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default
        // 1.70158; at t = 1 the bracket is exactly 1.
        case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            return InOut(t, [s](float u) { return u * u * ((s + 1.0f) * u - s); });
        }
        case Ease::InBounce: return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t)) : 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
        case Ease::Custom: return t;  // a custom ease without its curve: nothing better to do
    }
    // Reached by a number cast to Ease that matches no enumerator; it then acts as linear.
    return t;
}

EaseSpec EaseSpec::FromCurve(const AnimationCurve& c) {
    EaseSpec e;
    e.type = Ease::Custom;
    // The spec keeps its own copy of the curve, which copies of the spec then share.
    e.curve = std::make_shared<const AnimationCurve>(c);
    return e;
}

float EvaluateCurveEase(const AnimationCurve* curve, float t) {
    if (curve == nullptr || curve->length() == 0) return 0.0f;
    // The last key sets the scale: if its time is 2, t = 0.25 reads the curve at 0.5. The
    // emptiness check above must come first, or this index would wrap.
    const float span = (*curve)[curve->length() - 1].time;
    return curve->Evaluate(t * span);
}

}  // namespace platform::tween
