/*
 * Shows a copy of a scroll bar's handle in place of the real one and keeps the copy and the bar's
 * value in step. CloneHandle hides the handle's image and builds the copy along with a
 * transparent, enlarged area. From then on Update works in one of two directions: while the
 * pointer is down the copy's position sets the value, otherwise the value sets the position. Both
 * directions measure from the middle of the bar, which is why the copy is centred before it is
 * placed.
 */
#include "ui/scroll/ScrollbarAdjust.h"

#include <algorithm>

#include "platform/base/Quaternion.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

// A copy of the handle's object under the handle's parent, with its image switched back on.
RectTransform* CopyHandle(RectTransform* handle) {
    GameObject* copy = Instantiate(handle->gameObject(), handle->parent(), false);
    if (copy == nullptr) return nullptr;
    // CloneHandle has already switched off the original's image, and the copy would otherwise
    // inherit that.
    if (Image* image = copy->GetComponent<Image>()) image->enabled(true);
    return RectTransform::Of(copy->transform());
}

void Centre(RectTransform* rect) {
    const Vector2 centre(0.5f, 0.5f);
    // With anchors and pivot in the middle, an anchored position of zero is the parent's centre,
    // as the offset calculations expect.
    rect->anchorMin(centre);
    rect->anchorMax(centre);
    rect->pivot(centre);
    rect->rotation(Quaternion::identity());
    rect->localScale(Vector3::one());
}

}  // namespace

bool ScrollbarAdjust::vertical() const {
    Scrollbar* bar = scrollbar.get();
    return bar != nullptr && bar->axis() == Scrollbar::Axis::Vertical;
}

bool ScrollbarAdjust::reversed() const {
    Scrollbar* bar = scrollbar.get();
    return bar != nullptr && bar->reverseValue();
}

void ScrollbarAdjust::Reset() {
    scrollbar = GetComponent<Scrollbar>();
    if (Scrollbar* bar = scrollbar.get()) {
        handle = bar->handleRect();
        scrollBarRect = bar->rectTransform();
    }
}

void ScrollbarAdjust::CloneHandle() {
    RectTransform* own = handle.get();
    if (own == nullptr) return;
    // Only the image is hidden; the handle's object stays in place as the source for both copies.
    if (Image* image = own->gameObject()->GetComponent<Image>()) image->enabled(false);
    SetExpandArea();
    SetAnchor();
}

void ScrollbarAdjust::SetExpandArea() {
    RectTransform* own = handle.get();
    // The area is created once; later calls only centre and resize it.
    if (!expandArea && own != nullptr) {
        if (RectTransform* area = CopyHandle(own)) {
            if (Image* image = area->gameObject()->GetComponent<Image>()) image->color(Color(1, 1, 1, 0));
            area->gameObject()->name("ExpandScrollArea");
            expandArea = area;
        }
    }
    RectTransform* area = expandArea.get();
    RectTransform* bar = scrollBarRect.get();
    if (area == nullptr || bar == nullptr) return;
    Centre(area);
    area->anchoredPosition(Vector2::zero());
    const Vector2 size = bar->rect().size();
    // Enlarged only across the bar: a vertical bar of 20 by 400 with a factor of 3 gets an area of
    // 60 by 400.
    area->sizeDelta(vertical() ? Vector2(size.x * expandScrollBarAreaValue, size.y)
                               : Vector2(size.x, size.y * expandScrollBarAreaValue));
}

void ScrollbarAdjust::SetAnchor() {
    RectTransform* own = handle.get();
    if (!targetCloneHandle && own != nullptr) {
        if (RectTransform* copy = CopyHandle(own)) {
            targetCloneHandle = copy;
            // The bar's target graphic becomes the visible copy, as the original's image is
            // hidden.
            if (Scrollbar* bar = scrollbar.get()) bar->targetGraphic(copy->gameObject()->GetComponent<Image>());
        }
    }
    RectTransform* copy = targetCloneHandle.get();
    RectTransform* barRect = scrollBarRect.get();
    Scrollbar* bar = scrollbar.get();
    if (copy == nullptr || barRect == nullptr || bar == nullptr) return;
    Centre(copy);
    const Vector2 size = barRect->rect().size();
    // The size is renewed on each call, which Ready makes every frame, so the copy follows the
    // bar's size: 0.25 of a bar 400 long gives 100.
    copy->sizeDelta(vertical() ? Vector2(size.x, size.y * bar->size()) : Vector2(size.x * bar->size(), size.y));
}

bool ScrollbarAdjust::Ready() {
    if (!targetCloneHandle || !scrollbar || !scrollBarRect) {
        // Without a copy or its bar the component switches itself off, so Update stops until it is
        // enabled again. CloneHandle therefore has to come before the first Update when no copy is
        // assigned.
        enabled(false);
        return false;
    }
    SetAnchor();
    return true;
}

void ScrollbarAdjust::Update() {
    // Just one direction runs per frame; otherwise the bar's old value would pull the copy away
    // from the pointer during a drag.
    if (drag)
        AdjustScrollValue();
    else
        AdjustRect();
}

void ScrollbarAdjust::AdjustRect() {
    if (!Ready()) return;
    RectTransform* copy = targetCloneHandle.get();
    const Vector2 barSize = scrollBarRect->rect().size();
    const float length = vertical() ? barSize.y : barSize.x;
    // For a bar 400 long with size 0.25 and value 1, this is 0.5 * 0.75 * 400 = 150. The copy is
    // 100 long, so its end lies at 200, flush with the end of the bar.
    float along = OffsetPercent() * length;
    if (reversed()) along = -along;
    Vector2 p = copy->anchoredPosition();
    (vertical() ? p.y : p.x) = along;
    targetAnchorPosition = p;
    copy->anchoredPosition(p);
}

void ScrollbarAdjust::AdjustScrollValue() {
    if (!Ready()) return;
    const Vector2 p = targetCloneHandle->anchoredPosition();
    const Vector2 barSize = scrollBarRect->rect().size();
    float along = vertical() ? p.y : p.x;
    // The sign is turned just as in AdjustRect, which keeps the two conversions exact opposites on
    // a reversed bar.
    if (reversed()) along = -along;
    scrollbar->value(OffsetValue(along, vertical() ? barSize.y : barSize.x));
}

void ScrollbarAdjust::ClampHandle() {
    RectTransform* copy = targetCloneHandle.get();
    RectTransform* barRect = scrollBarRect.get();
    if (copy == nullptr || barRect == nullptr) return;
    const Vector2 barSize = barRect->rect().size();
    Vector2 p = copy->anchoredPosition();
    if (vertical()) {
        // The limit is half the free travel, 150 for a size of 0.25 on a length of 400, so the
        // copy cannot leave the bar. The other coordinate is set to 0 to keep it on the bar's
        // centre line.
        const float limit = barSize.y * MaxOffsetValue();
        p = Vector2(0.0f, std::clamp(p.y, -limit, limit));
    } else {
        const float limit = barSize.x * MaxOffsetValue();
        p = Vector2(std::clamp(p.x, -limit, limit), 0.0f);
    }
    targetAnchorPosition = p;
    copy->anchoredPosition(p);
}

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    const float room = 1.0f - (scrollbar ? scrollbar->size() : 0.0f);
    // A handle that fills the bar has no travel, so the middle value is returned instead of
    // dividing by zero.
    if (length == 0.0f || room <= 0.0f) return 0.5f;
    // Undoes OffsetPercent: 150 / 400 / 0.75 + 0.5 gives 1.
    return offset / length / room + 0.5f;
}

float ScrollbarAdjust::OffsetPercent() const {
    Scrollbar* bar = scrollbar.get();
    return bar != nullptr ? (bar->value() - 0.5f) * (1.0f - bar->size()) : 0.0f;
}

float ScrollbarAdjust::MaxOffsetValue() const {
    Scrollbar* bar = scrollbar.get();
    return bar != nullptr ? (1.0f - bar->size()) * 0.5f : 0.5f;
}

void ScrollbarAdjust::OnPointerDown(PointerEventData& eventData) {
    drag = true;
    FollowPointer(eventData);
}

void ScrollbarAdjust::OnPointerUp(PointerEventData& eventData) {
    FollowPointer(eventData);
    // From the next Update the copy is placed from the bar's value again.
    drag = false;
}

void ScrollbarAdjust::FollowPointer(const PointerEventData& eventData) {
    RectTransform* copy = targetCloneHandle.get();
    if (copy == nullptr) return;
    // The pointer's screen position is used directly as a world position, so this relies on a
    // canvas whose world units are screen pixels. The centred pivot puts the copy's middle under
    // the pointer, and the clamp then brings it back onto the bar.
    copy->position(Vector3(eventData.position.x, eventData.position.y, 0.0f));
    ClampHandle();
}
