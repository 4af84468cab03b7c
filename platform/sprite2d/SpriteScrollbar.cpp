/*
 * Turns a press on the thumb into a value and places the thumb to match. While the press lasts,
 * Update maps the touch to a fraction of the track with ValueAt, adds the grab offset and passes
 * the sum to Value, which clamps it, moves the thumb and raises OnScroll.
 */
#include "platform/sprite2d/SpriteScrollbar.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/sprite2d/ItemInputSystem.h"

namespace platform {

ClickableItem* SpriteScrollbar::ThumbItem() const {
    if (ClickableItem* i = thumbItem.get()) return i;
    Transform* t = thumb.get();
    return t != nullptr && t->gameObject() != nullptr ? t->gameObject()->GetComponent<ClickableItem>() : nullptr;
}

bool SpriteScrollbar::isDragging() const { return m_dragging; }

void SpriteScrollbar::Value(float v) {
    v = Mathf::Clamp01(v);
    // Compared after clamping, so dragging past the end from 1 to 1.3 raises nothing. The thumb is
    // placed before the event, so listeners find it in position.
    const bool changed = v != m_value;
    m_value = v;
    PlaceThumb();
    if (changed) OnScroll.Invoke(this);
}

void SpriteScrollbar::PlaceThumb() {
    Transform* t = thumb.get();
    Transform* self = transform();
    if (t == nullptr || self == nullptr) return;
    const Vector3 local = trackStart + (trackEnd - trackStart) * m_value;
    // The thumb is usually a child; otherwise it is placed through world space.
    if (t->parent() == self)
        t->localPosition(local);
    else
        t->position(self->TransformPoint(local));
}

bool SpriteScrollbar::ValueAt(const Vector2& screenPoint, float& value) const {
    ItemInputSystem* input = ItemInputSystem::CurrentOrNull();
    Transform* self = transform();
    Ray ray;
    if (input == nullptr || self == nullptr || !input->ScreenRay(screenPoint, ray)) return false;
    // Where the ray meets the scroll bar's own plane (its local z = 0), in its local space.
    const Vector3 origin = self->InverseTransformPoint(ray.origin);
    const Vector3 dir = self->InverseTransformDirection(ray.direction);
    // A ray almost parallel to the plane has no usable meeting point, and the division below would
    // blow up.
    if (std::fabs(dir.z) < 1e-6f) return false;
    const float along = -origin.z / dir.z;
    const Vector3 p = origin + dir * along;
    const Vector3 track = trackEnd - trackStart;
    const float len2 = Vector3::Dot(track, track);
    if (len2 <= 0.0f) return false;
    // Projects the point onto the track: from x -1 to 1, a point at x 0.5 gives 1.5 * 2 / 4 =
    // 0.75.
    value = Vector3::Dot(p - trackStart, track) / len2;
    return true;
}

void SpriteScrollbar::Awake() {
    if (!thumbItem) thumbItem = ThumbItem();
    PlaceThumb();
}

void SpriteScrollbar::OnEnable() {
    if (ClickableItem* item = ThumbItem()) item->keepPressWhenDraggedOff = true;
}

void SpriteScrollbar::Update() {
    ClickableItem* item = ThumbItem();
    if (item == nullptr || !item->isPressed()) {
        m_dragging = false;
        return;
    }
    item->keepPressWhenDraggedOff = true;
    float at = 0.0f;
    if (!ValueAt(item->touchPosition(), at)) return;
    // The place on the thumb where it was grabbed stays under the finger.
    if (!m_dragging) {
        m_dragging = true;
        // The first frame of a drag only records the offset, so grabbing does not move the value.
        // With value 0.5 and touch 0.45 the offset is 0.05, and a later touch at 0.6 gives 0.65.
        m_grabOffset = m_value - at;
        return;
    }
    Value(at + m_grabOffset);
}

}  // namespace platform
