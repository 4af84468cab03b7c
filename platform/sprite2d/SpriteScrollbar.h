#pragma once
// A scroll bar of the toolkit used as a slider: a value from 0 to 1 and a thumb (the handle)
// that sits at that fraction of the track, from trackStart to trackEnd (local positions in the
// scroll bar's object). The player drags the thumb, whose clickable item keeps the touch while
// it slides off; the value follows the touch's projection onto the track, keeping the place on
// the thumb where it was grabbed. Writing the value from code moves the thumb too. A change of
// value raises OnScroll.

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"

namespace platform {

class SpriteScrollbar : public Behaviour {
    PLATFORM_OBJECT(SpriteScrollbar, Behaviour)
public:
    Ref<Transform> thumb;
    Ref<ClickableItem> thumbItem;  // the thumb's own when empty
    Vector3 trackStart = Vector3(-1.0f, 0.0f, 0.0f);
    Vector3 trackEnd = Vector3(1.0f, 0.0f, 0.0f);
    EventListOf<SpriteScrollbar*> OnScroll;

    float Value() const { return m_value; }
    // Clamped to 0..1; moves the thumb.
    void Value(float v);
    bool isDragging() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    ClickableItem* ThumbItem() const;
    // The value under a screen point (unclamped), false when no ray reaches the track's plane.
    bool ValueAt(const Vector2& screenPoint, float& value) const;
    void PlaceThumb();
    float m_value = 0.0f;
    bool m_dragging = false;
    float m_grabOffset = 0.0f;
};

}  // namespace platform
