#pragma once
// A scroll view: the content moves inside the viewport when dragged or scrolled, stays within
// bounds (clamped), springs back past them (elastic) or roams freely (unrestricted), and keeps
// gliding after a release with inertia, slowing down by the deceleration rate per second.
// The begin-drag, drag and end-drag notifications are virtual: a derived view that overrides
// them and calls the base keeps the scrolling.

#include <cstdint>

#include "platform/render/Rect.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    PLATFORM_OBJECT(ScrollRect, UIBehaviour)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    EventListOf<Vector2> onValueChanged;

    Scrollbar* horizontalScrollbar() const { return m_hBar.get(); }
    void horizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return m_vBar.get(); }
    void verticalScrollbar(Scrollbar* bar);

    Vector2 velocity() const { return m_velocity; }
    void velocity(const Vector2& v) { m_velocity = v; }
    void StopMovement() { m_velocity = Vector2::zero(); }
    bool dragging() const { return m_dragging; }

    // 0 (left, bottom) .. 1 (right, top) of the hidden length of the content.
    Vector2 normalizedPosition();
    void normalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition();
    void horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition();
    void verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    RectTransform* viewRect() const;
    // Content and view rectangles in the view's local space.
    Rect viewBounds() const { return Rect(m_viewMin, m_viewMax - m_viewMin); }
    Rect contentBounds() const { return Rect(m_contentMin, m_contentMax - m_contentMin); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    virtual void SetContentAnchoredPosition(const Vector2& position);

private:
    void Listen(int axis);
    void StopListening(int axis);
    void UpdateBounds();
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(const Vector2& offset);
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt();
    static float RubberDelta(float overStretching, float viewSize);

    Ref<Scrollbar> m_hBar;
    Ref<Scrollbar> m_vBar;
    std::uint64_t m_hListener = 0;
    std::uint64_t m_vListener = 0;
    Vector2 m_velocity;
    bool m_dragging = false;
    bool m_scrolling = false;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    Vector2 m_viewMin, m_viewMax, m_contentMin, m_contentMax;
    Vector2 m_prevPosition;
    Vector2 m_prevViewMin, m_prevViewMax, m_prevContentMin, m_prevContentMax;
    bool m_hasPrev = false;
};

}  // namespace platform
