/*
 * Reads, sets and animates one property of a component, chosen by m_kind, on the objects held in
 * m_parts. Read, Write, Play and KillTweens all check HasTarget first and then switch on the kind,
 * which also fixes the type held in a ShowHideValue. Play gets its tween from Start and adds the
 * common settings; KillTweens finds it again by target or id, so the two switches must agree. Two
 * free functions schedule delayed work bound to a Behaviour.
 */
#include "ui/ShowHideProperty.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Messages.h"
#include "platform/tween/TweenFactory.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/SpriteColor.h"

using namespace platform;
using platform::tween::Tween;

// With useSprite set, a null sprite gives null; there is no fallback to the graphic.
Component* ShowHideProperty::ColourTarget() const {
    return m_parts.useSprite ? m_parts.sprite : static_cast<Component*>(m_parts.graphic);
}

bool ShowHideProperty::HasTarget() const {
    switch (m_kind) {
        case ShowHideKind::Position: return m_parts.localPosition ? m_parts.transform != nullptr : m_parts.rect != nullptr;
        case ShowHideKind::Scale:
        case ShowHideKind::Rotate: return m_parts.transform != nullptr;
        case ShowHideKind::RectSize: return m_parts.rect != nullptr;
        case ShowHideKind::Color: return ColourTarget() != nullptr;
        case ShowHideKind::Alpha: return m_parts.canvasGroup != nullptr;
        case ShowHideKind::Fill: return m_parts.image != nullptr;
        // Gradient has no component call of its own: it needs the owner, which tags the tween, and
        // both callbacks.
        case ShowHideKind::Gradient: return m_parts.owner != nullptr && m_parts.readGradient && m_parts.writeGradient;
    }
    return false;
}

// Depends on the kind and flags only, so it also gives a name when HasTarget is false. The results
// are string literals and need no freeing.
const char* ShowHideProperty::TargetName() const {
    switch (m_kind) {
        case ShowHideKind::Position: return m_parts.localPosition ? "Transform" : "RectTransform";
        case ShowHideKind::Scale:
        case ShowHideKind::Rotate: return "Transform";
        case ShowHideKind::RectSize: return "RectTransform";
        case ShowHideKind::Color:
        case ShowHideKind::Gradient: return m_parts.useSprite ? "SpriteRenderer" : "Graphic";
        case ShowHideKind::Alpha: return "CanvasGroup";
        case ShowHideKind::Fill: return "Image";
    }
    return "";
}

// A missing target gives a zero of the type that belongs to the kind (clear for Color), so the
// result can still go to Write for the same kind.
ShowHideValue ShowHideProperty::Read() const {
    const bool has = HasTarget();
    switch (m_kind) {
        case ShowHideKind::Position:
            if (!has) return Vector3::zero();
            return m_parts.localPosition ? m_parts.transform->localPosition() : m_parts.rect->anchoredPosition3D();
        case ShowHideKind::Scale: return has ? m_parts.transform->localScale() : Vector3::zero();
        case ShowHideKind::Rotate: return has ? m_parts.transform->localEulerAngles() : Vector3::zero();
        case ShowHideKind::RectSize: return has ? m_parts.rect->sizeDelta() : Vector2::zero();
        case ShowHideKind::Color:
            if (!has) return Color::clear();
            return m_parts.useSprite ? SpriteColor::Get(*m_parts.sprite) : m_parts.graphic->color();
        case ShowHideKind::Alpha: return has ? m_parts.canvasGroup->alpha() : 0.0f;
        case ShowHideKind::Fill: return has ? m_parts.image->fillAmount() : 0.0f;
        case ShowHideKind::Gradient: return has ? m_parts.readGradient() : 0.0f;
    }
    return 0.0f;
}

void ShowHideProperty::Write(const ShowHideValue& value) const {
    // This comes before any std::get, so without a target even a value of the wrong type is
    // ignored. With a target, a mismatch such as a float for Scale throws std::bad_variant_access.
    if (!HasTarget()) return;
    switch (m_kind) {
        case ShowHideKind::Position:
            if (m_parts.localPosition)
                m_parts.transform->localPosition(std::get<Vector3>(value));
            else
                m_parts.rect->anchoredPosition3D(std::get<Vector3>(value));
            return;
        case ShowHideKind::Scale: m_parts.transform->localScale(std::get<Vector3>(value)); return;
        case ShowHideKind::Rotate: m_parts.transform->localEulerAngles(std::get<Vector3>(value)); return;
        case ShowHideKind::RectSize: m_parts.rect->sizeDelta(std::get<Vector2>(value)); return;
        case ShowHideKind::Color:
            if (m_parts.useSprite)
                SpriteColor::Set(*m_parts.sprite, std::get<Color>(value));
            else
                m_parts.graphic->color(std::get<Color>(value));
            return;
        case ShowHideKind::Alpha: m_parts.canvasGroup->alpha(std::get<float>(value)); return;
        case ShowHideKind::Fill: m_parts.image->fillAmount(std::get<float>(value)); return;
        case ShowHideKind::Gradient: m_parts.writeGradient(std::get<float>(value)); return;
    }
}

namespace {

// Expects HasTarget to have been checked, as Play does, since the pointers are used here without a
// test.
Tween Start(const ShowHideProperty& p, const ShowHideParts& parts, const ShowHideValue& to, float d) {
    switch (p.kind()) {
        case ShowHideKind::Position:
            return parts.localPosition ? seq::LocalMove(parts.transform, std::get<Vector3>(to), d)
                                       : seq::AnchorPos3D(parts.rect, std::get<Vector3>(to), d);
        case ShowHideKind::Scale: return seq::Scale(parts.transform, std::get<Vector3>(to), d);
        case ShowHideKind::Rotate: return seq::LocalRotate(parts.transform, std::get<Vector3>(to), d, seq::RotateMode::Fast);
        case ShowHideKind::RectSize: return seq::SizeDelta(parts.rect, std::get<Vector2>(to), d);
        case ShowHideKind::Color:
            if (!parts.useSprite) return seq::ColorTo(parts.graphic, std::get<Color>(to), d);
            {
                // The lambdas outlive this call, so they copy the pointer instead of referring to
                // parts. SetTarget gives the generic tween the same sprite that KillTweens passes
                // to Kill.
                Component* sprite = parts.sprite;
                return seq::To<Color>([sprite] { return SpriteColor::Get(*sprite); },
                                      [sprite](Color c) { SpriteColor::Set(*sprite, c); }, std::get<Color>(to), d)
                    .SetTarget(sprite);
            }
        case ShowHideKind::Alpha: return seq::Fade(parts.canvasGroup, std::get<float>(to), d);
        case ShowHideKind::Fill: return seq::FillAmount(parts.image, std::get<float>(to), d);
        case ShowHideKind::Gradient:
            // The id is what KillTweens looks for with KillById; without it the gradient tween
            // could not be found again.
            return seq::To<float>(parts.readGradient, parts.writeGradient, std::get<float>(to), d)
                .SetTarget(parts.owner)
                .SetId(parts.owner);
    }
    return {};
}

}  // namespace

Tween ShowHideProperty::Play(const ShowHideValue& to, const ShowHidePlay& play, std::function<void()> onComplete) const {
    // Without a target the returned tween is empty and onComplete is dropped uncalled, so a caller
    // must not wait for it.
    if (!HasTarget()) return {};
    Tween t = Start(*this, m_parts, to, play.duration);
    t.SetDelay(play.delay).SetLoops(play.loops, play.loopType).SetUpdate(play.ignoreTimeScale).SetRelative(play.relative);
    // A curve, when given, takes the place of play.ease.
    if (play.curve != nullptr)
        t.SetEase(*play.curve);
    else
        t.SetEase(play.ease);
    t.OnComplete(std::move(onComplete));
    return t;
}

void ShowHideProperty::KillTweens() const {
    if (!HasTarget()) return;
    switch (m_kind) {
        case ShowHideKind::Position:
            // The cast gives both branches one pointer type, Object*.
            seq::Kill(m_parts.localPosition ? static_cast<Object*>(m_parts.transform) : m_parts.rect);
            return;
        case ShowHideKind::Scale:
        // Only the transform is passed, not the kind, so stopping a scale cannot spare a rotation
        // tween on the same transform.
        case ShowHideKind::Rotate: seq::Kill(m_parts.transform); return;
        case ShowHideKind::RectSize: seq::Kill(m_parts.rect); return;
        case ShowHideKind::Color: seq::Kill(ColourTarget()); return;
        case ShowHideKind::Alpha: seq::Kill(m_parts.canvasGroup); return;
        case ShowHideKind::Fill: seq::Kill(m_parts.image); return;
        case ShowHideKind::Gradient: seq::KillById(m_parts.owner); return;
    }
}

void ShowHideDelayedCall(const Behaviour& owner, float delay, bool ignoreTimeScale, std::function<void()> fn) {
    // No tween is returned, so the owner set as target is the handle for cancelling the call.
    seq::DelayedCall(delay, std::move(fn), ignoreTimeScale).SetTarget(&owner);
}

void ShowHideDelayedMessage(const Behaviour& owner, const char* message, float delay, bool ignoreTimeScale) {
    const Behaviour* self = &owner;
    // Only the pointers are captured, so the message text must outlive the delay: a string literal
    // does, a temporary string's c_str() does not. The Behaviour must also still exist when the
    // call fires.
    ShowHideDelayedCall(owner, delay, ignoreTimeScale, [self, message] { self->SendMessage(message); });
}
