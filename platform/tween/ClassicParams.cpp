/*
 * Translates the older engine's ease and loop names into the core tween types, and stores the
 * chosen ease in Params as a ready EaseSpec. The Ease overloads replace the whole spec, so the
 * last call in a chain decides.
 */
#include "platform/tween/ClassicParams.h"

namespace platform::classic {

// Cases are matched by name, not by casting the number, so the two enums need not share an order.
// The Strong names have no core ease of their own and share the Quint ones.
tween::Ease ToCoreEase(EaseType e) {
    using tween::Ease;
    switch (e) {
        case EaseType::Linear: return Ease::Linear;
        case EaseType::EaseInSine: return Ease::InSine;
        case EaseType::EaseOutSine: return Ease::OutSine;
        case EaseType::EaseInOutSine: return Ease::InOutSine;
        case EaseType::EaseInQuad: return Ease::InQuad;
        case EaseType::EaseOutQuad: return Ease::OutQuad;
        case EaseType::EaseInOutQuad: return Ease::InOutQuad;
        case EaseType::EaseInCubic: return Ease::InCubic;
        case EaseType::EaseOutCubic: return Ease::OutCubic;
        case EaseType::EaseInOutCubic: return Ease::InOutCubic;
        case EaseType::EaseInQuart: return Ease::InQuart;
        case EaseType::EaseOutQuart: return Ease::OutQuart;
        case EaseType::EaseInOutQuart: return Ease::InOutQuart;
        case EaseType::EaseInQuint:
        case EaseType::EaseInStrong: return Ease::InQuint;
        case EaseType::EaseOutQuint:
        case EaseType::EaseOutStrong: return Ease::OutQuint;
        case EaseType::EaseInOutQuint:
        case EaseType::EaseInOutStrong: return Ease::InOutQuint;
        case EaseType::EaseInExpo: return Ease::InExpo;
        case EaseType::EaseOutExpo: return Ease::OutExpo;
        case EaseType::EaseInOutExpo: return Ease::InOutExpo;
        case EaseType::EaseInCirc: return Ease::InCirc;
        case EaseType::EaseOutCirc: return Ease::OutCirc;
        case EaseType::EaseInOutCirc: return Ease::InOutCirc;
        case EaseType::EaseInElastic: return Ease::InElastic;
        case EaseType::EaseOutElastic: return Ease::OutElastic;
        case EaseType::EaseInOutElastic: return Ease::InOutElastic;
        case EaseType::EaseInBack: return Ease::InBack;
        case EaseType::EaseOutBack: return Ease::OutBack;
        case EaseType::EaseInOutBack: return Ease::InOutBack;
        case EaseType::EaseInBounce: return Ease::InBounce;
        case EaseType::EaseOutBounce: return Ease::OutBounce;
        case EaseType::EaseInOutBounce: return Ease::InOutBounce;
        case EaseType::AnimationCurve: return Ease::Linear;  // without its curve
    }
    // For a value outside the enum; the same ease a fresh Params starts with.
    return Ease::OutQuad;
}

tween::LoopType ToCoreLoopType(LoopType t) {
    switch (t) {
        case LoopType::Restart: return tween::LoopType::Restart;
        case LoopType::Yoyo: return tween::LoopType::Yoyo;
        case LoopType::YoyoInverse: return tween::LoopType::YoyoInverse;
        case LoopType::Incremental: return tween::LoopType::Incremental;
    }
    // As above, an unknown value falls back to the default of Params.
    return tween::LoopType::Restart;
}

Params& Params::Ease(EaseType e) {
    // A new spec also drops a curve, overshoot or amplitude set by an earlier call.
    m_ease = tween::EaseSpec(ToCoreEase(e));
    return *this;
}

Params& Params::Ease(EaseType e, float overshootOrAmplitude) {
    m_ease = tween::EaseSpec(ToCoreEase(e));
    // Set after the spec is replaced, or the values would be lost. The number goes into both
    // fields, so the family of `e` need not be checked: EaseOutBack with 3 stores overshoot 3 and
    // amplitude 3.
    m_ease.overshoot = overshootOrAmplitude;
    m_ease.amplitude = overshootOrAmplitude;
    return *this;
}

Params& Params::Ease(const platform::AnimationCurve& curve) {
    // The way to use a curve: passing EaseType::AnimationCurve to the other overloads gives
    // Linear, as they have no curve to read.
    m_ease = tween::EaseSpec::FromCurve(curve);
    return *this;
}

}  // namespace platform::classic
