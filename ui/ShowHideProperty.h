#pragma once
// What a show/hide tween animates on its object, one kind at a time: how each kind reads its
// current value, writes a state, starts a tween to a state and stops the tweens running on what
// it animates. The widget framework's tween and the older stand-alone tween share these, and
// the templates below that map their (identically named) state fields and play settings.

#include <functional>
#include <string>
#include <variant>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/TweenEnums.h"

namespace platform {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace platform

// The kinds' numbers are those of both tweens' kind enumerations.
enum class ShowHideKind { Position = 0, Scale = 1, Rotate = 2, RectSize = 3, Color = 4, Alpha = 5, Fill = 6, Gradient = 7 };
enum class ShowHideState { ShowStart, ShowTarget, Hide };

// Position, scale and rotation are 3D vectors, the size a 2D vector, the colour a colour, alpha,
// fill and the position along a gradient a float.
using ShowHideValue = std::variant<platform::Vector3, platform::Vector2, platform::Color, float>;

// The settings and states both tweens spell and default the same way; each tween adds its kind
// and what only it has.
struct ShowHideConfig {
    using Ease = platform::tween::Ease;
    using LoopType = platform::tween::LoopType;

    std::string tweenName;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0.0f;
    float hideDelayTime = 0.0f;
    Ease showEase = Ease::Linear;
    bool useShowAnmation = false;
    bool useHideAnmation = false;
    platform::AnimationCurve showAnimationCurve;
    platform::AnimationCurve hideAnimationgCurve;
    Ease hideEase = Ease::Linear;
    bool ignoreTimeScale = true;
    int showLoopTime = 1;
    LoopType showLoopType = LoopType::Restart;
    int hideLoopTime = 1;
    LoopType hideLoopType = LoopType::Restart;
    bool autoPlay = false;
    bool autoPlayThisID = false;
    bool isTweening = false;
    bool isRelated = false;
    bool isTransfromPosition = false;
    bool isSprite = false;
    bool isShow = false;
    bool isHide = false;
    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0.0f;
    float HideOverNextIDToPlayerDelay = 0.0f;
    bool showOverIsUseShow = true;
    bool HideOverIsUseShow = true;
    platform::Vector3 showStartPosition, showTargetPosition, hidePosition;
    platform::Vector3 showStartScale, showTargetScale, hideScale;
    platform::Vector3 showStartAngle, showTargetAngle, hideAngle;
    platform::Vector2 showStartSize, showTargetSize, hideSize;
    platform::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};
};

// The components a tween's kinds act on, as the tween found them on its own object.
struct ShowHideParts {
    platform::Transform* transform = nullptr;
    platform::RectTransform* rect = nullptr;
    platform::Graphic* graphic = nullptr;
    platform::Image* image = nullptr;
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::Component* sprite = nullptr;
    bool localPosition = false;  // the position kind moves the local position, not the anchored one
    bool useSprite = false;      // the colour kinds colour the sprite renderer, not the graphic
    // The gradient kind tweens a position that the tween keeps and turns into a colour itself;
    // its tweens carry the tween component as target and id.
    std::function<float()> readGradient;
    std::function<void(float)> writeGradient;
    const platform::Object* owner = nullptr;
};

struct ShowHidePlay {
    float duration = 0.5f;
    float delay = 0.0f;
    int loops = 1;
    platform::tween::LoopType loopType = platform::tween::LoopType::Restart;
    bool ignoreTimeScale = true;
    bool relative = false;
    const platform::AnimationCurve* curve = nullptr;  // used instead of the ease when set
    platform::tween::Ease ease = platform::tween::Ease::Linear;
};

class ShowHideProperty {
public:
    ShowHideProperty(ShowHideKind kind, ShowHideParts parts) : m_kind(kind), m_parts(std::move(parts)) {}

    ShowHideKind kind() const { return m_kind; }
    // The component the kind animates is on the object.
    bool HasTarget() const;
    // That component's type, for messages.
    const char* TargetName() const;

    // Nothing is read or written without a target (Read answers the kind's zero).
    ShowHideValue Read() const;
    void Write(const ShowHideValue& value) const;
    // A tween of the property to `to`; empty without a target.
    platform::tween::Tween Play(const ShowHideValue& to, const ShowHidePlay& play, std::function<void()> onComplete) const;
    // Stops, without completing, every tween running on what the kind animates.
    void KillTweens() const;

private:
    platform::Component* ColourTarget() const;
    ShowHideKind m_kind;
    ShowHideParts m_parts;
};

// Calls `fn` after `delay` seconds (unscaled when asked) unless `owner` is destroyed by then.
void ShowHideDelayedCall(const platform::Behaviour& owner, float delay, bool ignoreTimeScale, std::function<void()> fn);
// The named message to the owner's object after the delay, sent only while the owner exists.
void ShowHideDelayedMessage(const platform::Behaviour& owner, const char* message, float delay, bool ignoreTimeScale);

// ---- the state fields and play settings both tweens spell the same way

template <class T>
ShowHideValue ShowHideStateValue(const T& t, ShowHideKind kind, ShowHideState s) {
    const auto pick = [s](const auto& start, const auto& target, const auto& hide) -> ShowHideValue {
        return s == ShowHideState::ShowStart ? ShowHideValue(start) : s == ShowHideState::ShowTarget ? ShowHideValue(target) : ShowHideValue(hide);
    };
    switch (kind) {
        case ShowHideKind::Position: return pick(t.showStartPosition, t.showTargetPosition, t.hidePosition);
        case ShowHideKind::Scale: return pick(t.showStartScale, t.showTargetScale, t.hideScale);
        case ShowHideKind::Rotate: return pick(t.showStartAngle, t.showTargetAngle, t.hideAngle);
        case ShowHideKind::RectSize: return pick(t.showStartSize, t.showTargetSize, t.hideSize);
        case ShowHideKind::Color: return pick(t.showStartColor, t.showTargetColor, t.hideColor);
        default: break;
    }
    if constexpr (requires { t.startAlpha; }) {
        switch (kind) {
            case ShowHideKind::Alpha: return pick(t.startAlpha, t.showTargetAlpha, t.hideAlpha);
            case ShowHideKind::Fill: return pick(t.startFillAmont, t.showTargetFillAmont, t.hideFillAmont);
            case ShowHideKind::Gradient: return pick(t.showStartColorGradient, t.showTargetColorGradient, t.hideColorGradient);
            default: break;
        }
    }
    return 0.0f;
}

template <class T>
void ShowHideCaptureState(T& t, ShowHideKind kind, ShowHideState s, const ShowHideValue& v) {
    const auto put = [s](auto& start, auto& target, auto& hide, const auto& value) {
        (s == ShowHideState::ShowStart ? start : s == ShowHideState::ShowTarget ? target : hide) = value;
    };
    switch (kind) {
        case ShowHideKind::Position: return put(t.showStartPosition, t.showTargetPosition, t.hidePosition, std::get<platform::Vector3>(v));
        case ShowHideKind::Scale: return put(t.showStartScale, t.showTargetScale, t.hideScale, std::get<platform::Vector3>(v));
        case ShowHideKind::Rotate: return put(t.showStartAngle, t.showTargetAngle, t.hideAngle, std::get<platform::Vector3>(v));
        case ShowHideKind::RectSize: return put(t.showStartSize, t.showTargetSize, t.hideSize, std::get<platform::Vector2>(v));
        case ShowHideKind::Color: return put(t.showStartColor, t.showTargetColor, t.hideColor, std::get<platform::Color>(v));
        default: break;
    }
    if constexpr (requires { t.startAlpha; }) {
        switch (kind) {
            case ShowHideKind::Alpha: return put(t.startAlpha, t.showTargetAlpha, t.hideAlpha, std::get<float>(v));
            case ShowHideKind::Fill: return put(t.startFillAmont, t.showTargetFillAmont, t.hideFillAmont, std::get<float>(v));
            case ShowHideKind::Gradient:
                return put(t.showStartColorGradient, t.showTargetColorGradient, t.hideColorGradient, std::get<float>(v));
            default: break;
        }
    }
}

template <class T>
ShowHidePlay ShowHidePlayOf(const T& t, bool show) {
    ShowHidePlay p;
    p.duration = show ? t.showTime : t.hideTime;
    p.delay = show ? t.showDelayTime : t.hideDelayTime;
    p.loops = show ? t.showLoopTime : t.hideLoopTime;
    p.loopType = show ? t.showLoopType : t.hideLoopType;
    p.ignoreTimeScale = t.ignoreTimeScale;
    p.relative = t.isRelated;
    if (show ? t.useShowAnmation : t.useHideAnmation) p.curve = show ? &t.showAnimationCurve : &t.hideAnimationgCurve;
    p.ease = show ? t.showEase : t.hideEase;
    return p;
}

// The end of a finished show or hide: start the group named to follow it, at once for a delay of
// exactly 0, else after that delay.
template <class T>
void ShowHidePlayNext(T& t) {
    if (!t.useTweenOverCall) return;
    platform::Ref<T> self(&t);
    const auto next = [&t, self](float delay, auto play) {
        if (delay == 0.0f) {
            play(t);
            return;
        }
        ShowHideDelayedCall(t, delay, t.ignoreTimeScale, [self, play] {
            if (T* live = self.get()) play(*live);
        });
    };
    if (t.isShow && !t.ShowOverNextIDToPlayer.empty())
        next(t.ShowOverNextIDToPlayerDelay, [](T& x) { x.ShowOverPlayNextTween(); });
    if (!self) return;
    if (t.isHide && !t.HideOverNextIDToPlayer.empty())
        next(t.HideOverNextIDToPlayerDelay, [](T& x) { x.HideOverPlayNextTween(); });
}
