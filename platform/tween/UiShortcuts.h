#pragma once
// Sequence-engine shortcuts on interface and sprite objects: anchored position and size of a
// rectangle transform, colour and fade of a graphic or a sprite renderer, the alpha of a
// canvas group, the fill of an image.
//
// They are templates over the accessors those classes offer (anchoredPosition(),
// anchoredPosition3D(), sizeDelta(), color(), alpha(), fillAmount(), each read with x() and
// written with x(v)), so the tween library needs no link to the interface and render layers:
//   seq::AnchorPos3D(rect, {0, 120, 0}, 0.3f).SetUpdate(true);
//   seq::Fade(canvasGroup, 0, 0.5f);   seq::Fade(image, 0.5f, 1);   seq::FillAmount(image, 1, 2);
// The object itself is the target, so seq::Kill(rect) stops its tweens.

#include <concepts>

#include "platform/base/Color.h"
#include "platform/base/Mathf.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/tween/SeqTween.h"

namespace platform::seq {

namespace ui_detail {
template <class T>
concept AnchoredRect = requires(T* r, Vector2 v2, Vector3 v3) {
    { r->anchoredPosition() } -> std::convertible_to<Vector2>;
    r->anchoredPosition(v2);
    { r->anchoredPosition3D() } -> std::convertible_to<Vector3>;
    r->anchoredPosition3D(v3);
};
template <class T>
concept SizedRect = requires(T* r, Vector2 v) {
    { r->sizeDelta() } -> std::convertible_to<Vector2>;
    r->sizeDelta(v);
};
template <class T>
concept Coloured = requires(T* g, platform::Color c) {
    { g->color() } -> std::convertible_to<platform::Color>;
    g->color(c);
};
template <class T>
concept WithAlpha = requires(T* g, float a) {
    { g->alpha() } -> std::convertible_to<float>;
    g->alpha(a);
};
template <class T>
concept Fillable = requires(T* g, float f) {
    { g->fillAmount() } -> std::convertible_to<float>;
    g->fillAmount(f);
};

inline Tweener OnTarget(Tweener t, const Object* target) {
    t.SetTarget(target);
    return t;
}
}  // namespace ui_detail

// Anchored position of a rectangle transform: 2D, 3D (z is the local z), or one axis.
template <ui_detail::AnchoredRect R>
Tweener AnchorPos(R* rect, const Vector2& to, float duration, bool snapping = false) {
    if (rect == nullptr) return {};
    return ui_detail::OnTarget(To<Vector2>([rect] { return Vector2(rect->anchoredPosition()); },
                                           [rect](Vector2 v) { rect->anchoredPosition(v); }, to, duration),
                               rect)
        .SetSnapping(snapping);
}

template <ui_detail::AnchoredRect R>
Tweener AnchorPos3D(R* rect, const Vector3& to, float duration, bool snapping = false) {
    if (rect == nullptr) return {};
    return ui_detail::OnTarget(To<Vector3>([rect] { return Vector3(rect->anchoredPosition3D()); },
                                           [rect](Vector3 v) { rect->anchoredPosition3D(v); }, to, duration),
                               rect)
        .SetSnapping(snapping);
}

template <ui_detail::AnchoredRect R>
Tweener AnchorPosX(R* rect, float to, float duration, bool snapping = false) {
    if (rect == nullptr) return {};
    return ui_detail::OnTarget(To<float>([rect] { return Vector2(rect->anchoredPosition()).x; },
                                         [rect](float x) {
                                             Vector2 p = rect->anchoredPosition();
                                             p.x = x;
                                             rect->anchoredPosition(p);
                                         },
                                         to, duration),
                               rect)
        .SetSnapping(snapping);
}

template <ui_detail::AnchoredRect R>
Tweener AnchorPosY(R* rect, float to, float duration, bool snapping = false) {
    if (rect == nullptr) return {};
    return ui_detail::OnTarget(To<float>([rect] { return Vector2(rect->anchoredPosition()).y; },
                                         [rect](float y) {
                                             Vector2 p = rect->anchoredPosition();
                                             p.y = y;
                                             rect->anchoredPosition(p);
                                         },
                                         to, duration),
                               rect)
        .SetSnapping(snapping);
}

// Size of a rectangle transform beyond its anchors (width and height deltas).
template <ui_detail::SizedRect R>
Tweener SizeDelta(R* rect, const Vector2& to, float duration, bool snapping = false) {
    if (rect == nullptr) return {};
    return ui_detail::OnTarget(To<Vector2>([rect] { return Vector2(rect->sizeDelta()); },
                                           [rect](Vector2 v) { rect->sizeDelta(v); }, to, duration),
                               rect)
        .SetSnapping(snapping);
}

// Colour of a graphic or a sprite renderer.
template <ui_detail::Coloured G>
Tweener ColorTo(G* graphic, const platform::Color& to, float duration) {
    if (graphic == nullptr) return {};
    return ui_detail::OnTarget(To<platform::Color>([graphic] { return platform::Color(graphic->color()); },
                                                   [graphic](platform::Color c) { graphic->color(c); }, to, duration),
                               graphic);
}

// Alpha of a canvas group, kept within 0..1 whatever the ease does.
template <ui_detail::WithAlpha G>
Tweener Fade(G* group, float to, float duration) {
    if (group == nullptr) return {};
    return ui_detail::OnTarget(To<float>([group] { return static_cast<float>(group->alpha()); },
                                         [group](float a) { group->alpha(Mathf::Clamp01(a)); }, to, duration),
                               group);
}

// Alpha of a graphic's or sprite renderer's colour; the other channels are left as they are
// at each step, so a colour tween may run beside it.
template <ui_detail::Coloured G>
    requires(!ui_detail::WithAlpha<G>)
Tweener Fade(G* graphic, float to, float duration) {
    if (graphic == nullptr) return {};
    return ui_detail::OnTarget(To<float>([graphic] { return platform::Color(graphic->color()).a; },
                                         [graphic](float a) {
                                             platform::Color c = graphic->color();
                                             c.a = a;
                                             graphic->color(c);
                                         },
                                         to, duration),
                               graphic);
}

// Fill amount of an image; the end is kept within 0..1.
template <ui_detail::Fillable I>
Tweener FillAmount(I* image, float to, float duration) {
    if (image == nullptr) return {};
    return ui_detail::OnTarget(To<float>([image] { return static_cast<float>(image->fillAmount()); },
                                         [image](float f) { image->fillAmount(f); }, Mathf::Clamp01(to), duration),
                               image);
}

}  // namespace platform::seq
