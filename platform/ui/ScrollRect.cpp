/*
 * Moves a content rectangle inside a view rectangle in answer to drags, the wheel, scrollbars and
 * direct calls, then settles it once a frame. Input handlers place the content at once; LateUpdate
 * adds spring and glide, compares the result with the last recorded state, and on a change updates
 * the bars and raises onValueChanged. All of this works on bounds measured in the view's local
 * space, so UpdateBounds has to run before CalculateOffset or any other reading of them, and again
 * after the content moves.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiSystem.h"

namespace platform {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return rectTransform();
}

void ScrollRect::horizontalScrollbar(Scrollbar* bar) {
    // The listener id belongs to the old bar, so it has to be removed before the reference
    // changes. A disabled view just stores the new bar, and OnEnable attaches to it later.
    StopListening(0);
    m_hBar = bar;
    if (isActiveAndEnabled()) Listen(0);
}

void ScrollRect::verticalScrollbar(Scrollbar* bar) {
    StopListening(1);
    m_vBar = bar;
    if (isActiveAndEnabled()) Listen(1);
}

// The view follows its bars while it is enabled. The bars may sit anywhere in the scene and
// outlive the view, so the listeners go with the view (and name it as their owner besides).
void ScrollRect::Listen(int axis) {
    Scrollbar* bar = (axis == 0 ? m_hBar : m_vBar).get();
    std::uint64_t& id = axis == 0 ? m_hListener : m_vListener;
    // A non-zero id means the view already listens on this axis; a second listener would overwrite
    // the id, and the first could no longer be removed.
    if (bar == nullptr || id != 0) return;
    id = bar->onValueChanged.AddListener(this, [this, axis](float v) { SetNormalizedPosition(v, axis); });
}

void ScrollRect::StopListening(int axis) {
    std::uint64_t& id = axis == 0 ? m_hListener : m_vListener;
    if (Scrollbar* bar = (axis == 0 ? m_hBar : m_vBar).get()) bar->onValueChanged.RemoveListener(id);
    id = 0;
}

void ScrollRect::OnEnable() {
    // Forces the next LateUpdate that has content to refresh the bars and notify, even if nothing
    // moved.
    m_hasPrev = false;
    Listen(0);
    Listen(1);
}

void ScrollRect::OnDisable() {
    StopListening(0);
    StopListening(1);
    // Drag events that still arrive are ignored until a new OnBeginDrag.
    m_dragging = false;
    m_scrolling = false;
    m_velocity = Vector2::zero();
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    // A call that comes from within a layout rebuild must not start another one.
    if (!UiSystem::Current().rebuildingLayout()) UiSystem::Current().RebuildLayouts();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    Rect vr = view->rect();
    m_viewMin = vr.min();
    m_viewMax = vr.max();
    RectTransform* c = content.get();
    if (c == nullptr) {
        m_contentMin = m_contentMax = Vector2::zero();
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Inverted infinities let the first corner set both ends. All four corners are needed because
    // a rotated content has its extremes at any of them.
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
    for (auto& w : corners) {
        Vector3 p = view->InverseTransformPoint(w);
        mn = Vector2::Min(mn, Vector2(p.x, p.y));
        mx = Vector2::Max(mx, Vector2(p.x, p.y));
    }
    // Content smaller than the view is treated as the view's size, placed by its pivot.
    Vector2 size = mx - mn, centre = (mn + mx) * 0.5f;
    const Vector2 pivot = c->pivot();
    const Vector2 viewSize = m_viewMax - m_viewMin;
    // The padding goes to the side away from the pivot. With a view 100 wide and content from 60
    // to 100 with pivot 0, the excess is 60 and the centre moves from 80 to 110, giving 60 to 160:
    // the left edge stays put.
    for (int a = 0; a < 2; ++a) {
        float excess = viewSize[a] - size[a];
        if (excess > 0.0f) {
            centre[a] -= excess * (pivot[a] - 0.5f);
            size[a] = viewSize[a];
        }
    }
    m_contentMin = centre - size * 0.5f;
    m_contentMax = centre + size * 0.5f;
}

// Returns the shift that brings the content, once moved by delta, back to cover the view; zero on
// an axis that is switched off or already covered. With a view from 0 to 100, content from 20 to
// 220 gives -20, and content from -150 to 50 gives 50. UpdateBounds makes the content at least as
// large as the view, so apart from rounding both ends cannot fall short at once.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = m_contentMin + delta, mx = m_contentMax + delta;
    if (horizontal) {
        float maxOffset = m_viewMax.x - mx.x;
        float minOffset = m_viewMin.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = m_viewMax.y - mx.y;
        float minOffset = m_viewMin.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Damps an overshoot so that it approaches viewSize but never reaches it. Pulling 100 past the end
// of a 200 long view gives (1 - 1 / 1.275) * 200, about 43.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(const Vector2& position) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    Vector2 p = position;
    // An axis that is switched off keeps its present coordinate, whatever the caller worked out
    // for it.
    if (!horizontal) p.x = c->anchoredPosition().x;
    if (!vertical) p.y = c->anchoredPosition().y;
    if (!Vector2::Identical(p, c->anchoredPosition())) {
        c->anchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // A press stops a running glide even if no drag follows.
    m_velocity = Vector2::zero();
}

// Records where pointer and content stand at the start. OnDrag places the content from these two
// values instead of adding up steps, so a skipped event causes no drift.
void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
    UpdateBounds();
    m_pointerStartLocal = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(), m_pointerStartLocal);
    m_contentStartPosition = content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(), local)) return;
    UpdateBounds();
    Vector2 position = m_contentStartPosition + (local - m_pointerStartLocal);
    // The bounds describe the content where it is now, so the delta is the wanted position minus
    // the current one.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // First puts the content exactly at the edge; the elastic branch then lets it out again by the
    // damped amount. An offset of -100 in a 200 long view ends about 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Pulled past the end: it follows less and less the further it goes.
        const Vector2 viewSize = m_viewMax - m_viewMin;
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity gathered during the drag is left alone, so LateUpdate can glide on from it.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActive() || !content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // Wheel "down" is positive for the device; on the canvas up is positive.
    delta.y *= -1.0f;
    // A view that scrolls along one axis takes the stronger of the two wheel directions, so a
    // sideways wheel still moves a vertical list: (3, -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (data.IsScrolling()) m_scrolling = true;
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the end here, and LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Runs once a frame after input: spring or glide first, then velocity tracking for a drag, then
// change detection. The order matters, as the bars and listeners should see the position the frame
// ends with.
void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float dt = World::Current().time().unscaledDeltaTime;
    Vector2 offset = CalculateOffset(Vector2::zero());
    // A dt of zero, as in a frame without elapsed time, would divide by zero in the velocity step
    // further down, so both steps are skipped then.
    if (dt > 0.0f && !m_dragging && (!Vector2::Identical(offset, Vector2::zero()) || !Vector2::Identical(m_velocity, Vector2::zero()))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = m_velocity[a];
                // A wheel step in this frame makes the spring slower, so it fights the wheel less.
                float smooth = m_scrolling ? elasticity * 3.0f : elasticity;
                // The target is the current position plus the offset, which is the edge. The speed
                // is handed in and stored back, so the spring carries on smoothly from the glide
                // or drag before it.
                position[a] = Mathf::SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a], speed, smooth,
                                                Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                m_velocity[a] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at a rate of 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took. Below 1
                // unit per second it is cut to zero, since the decay alone would go on for a very
                // long time.
                m_velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(m_velocity[a]) < 1.0f) m_velocity[a] = 0.0f;
                position[a] += m_velocity[a] * dt;
            } else {
                m_velocity[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The glide may have carried the content past the end, so the offset is taken again
            // for the new position.
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && inertia && dt > 0.0f) {
        // Blends towards the speed of this frame. From rest, 10 units in 0.02 seconds is a speed
        // of 500, and a weight of 0.2 makes the velocity 100. Holding the pointer still feeds in
        // zeros, so a pause before the release weakens the glide.
        Vector2 newVelocity = (c->anchoredPosition() - m_prevPosition) / dt;
        m_velocity = Vector2::Lerp(m_velocity, newVelocity, dt * 10.0f);
    }
    // The bounds are compared as well as the position, because a resized view or content changes
    // the bars without any scrolling.
    if (!m_hasPrev || !Vector2::Identical(m_viewMin, m_prevViewMin) || !Vector2::Identical(m_viewMax, m_prevViewMax) ||
        !Vector2::Identical(m_contentMin, m_prevContentMin) || !Vector2::Identical(m_contentMax, m_prevContentMax) ||
        !Vector2::Identical(c->anchoredPosition(), m_prevPosition)) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    // The mark left by OnScroll lasts for one settled frame.
    m_scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    m_prevPosition = content ? content->anchoredPosition() : Vector2::zero();
    m_prevViewMin = m_viewMin;
    m_prevViewMax = m_viewMax;
    m_prevContentMin = m_contentMin;
    m_prevContentMax = m_contentMax;
    m_hasPrev = true;
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    const Vector2 viewSize = m_viewMax - m_viewMin, contentSize = m_contentMax - m_contentMin;
    if (Scrollbar* h = m_hBar.get()) {
        // The handle shows the visible share of the content and shrinks while the content is past
        // its end: a view of 100, content of 400 and an overshoot of 20 give 0.2 instead of 0.25.
        h->size(contentSize.x > 0.0f ? Mathf::Clamp01((viewSize.x - std::fabs(offset.x)) / contentSize.x) : 1.0f);
        // Set without notifying, since the view's own listener on the bar would move the content
        // again and could clear its velocity.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = m_vBar.get()) {
        v->size(contentSize.y > 0.0f ? Mathf::Clamp01((viewSize.y - std::fabs(offset.y)) / contentSize.y) : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    const float c = m_contentMax.x - m_contentMin.x, v = m_viewMax.x - m_viewMin.x;
    // With nothing hidden there is no length to divide by, so the answer is one end or the other.
    if (c <= v || Mathf::Approximately(c, v)) return m_viewMin.x > m_contentMin.x ? 1.0f : 0.0f;
    // With content from -50 to 350 and a view from 0 to 100 this is 50 / 300, about 0.17. Past the
    // ends it goes below 0 or above 1.
    return (m_viewMin.x - m_contentMin.x) / (c - v);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    const float c = m_contentMax.y - m_contentMin.y, v = m_viewMax.y - m_viewMin.y;
    if (c <= v || Mathf::Approximately(c, v)) return m_viewMin.y > m_contentMin.y ? 1.0f : 0.0f;
    return (m_viewMin.y - m_contentMin.y) / (c - v);
}

Vector2 ScrollRect::normalizedPosition() { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }

void ScrollRect::normalizedPosition(const Vector2& v) {
    SetNormalizedPosition(v.x, 0);
    // Measures the bounds afresh, so it sees the move just made on the other axis.
    SetNormalizedPosition(v.y, 1);
}

// The reverse of the normalized getters: finds where the content's lower end must lie and shifts
// the local position by the difference. With a content length of 400, a view from 0 to 100 and a
// value of 0.25, 300 is hidden and the lower end goes to -75. The value is not clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = (m_contentMax[axis] - m_contentMin[axis]) - (m_viewMax[axis] - m_viewMin[axis]);
    const float contentMinWanted = m_viewMin[axis] - value * hidden;
    const float newLocal = c->localPosition()[axis] + contentMinWanted - m_contentMin[axis];
    Vector3 lp = c->localPosition();
    // Differences up to 0.01 are left alone, so a bar repeating the present value does not stop a
    // glide.
    if (std::fabs(lp[axis] - newLocal) > 0.01f) {
        lp[axis] = newLocal;
        c->localPosition(lp);
        m_velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

}  // namespace platform
