/*
 * Turns pointer input into a scroll value, and that value into anchors for the handle. A drag runs
 * through OnDrag and UpdateDrag, a press held beside the handle through ClickRepeat, and both end
 * in Set, which stores the raw number, redraws and notifies. m_pointerDownNotDragging separates
 * the two paths: a left press raises it, Update pages while it is up, and the start of a drag or a
 * release lowers it. m_value stays unrounded; value() applies the steps whenever it is read.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/base/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

void Scrollbar::handleRect(RectTransform* rt) {
    m_handleRect = rt;
    UpdateVisuals();
}

void Scrollbar::direction(Direction d) {
    if (m_direction == d) return;
    m_direction = d;
    UpdateVisuals();
}

float Scrollbar::value() const {
    float v = m_value;
    // Five steps make four intervals: 0.3 * 4 = 1.2 rounds to 1, and 1 / 4 reads as 0.25.
    // Requiring more than one step also keeps the divisor above zero.
    if (m_numberOfSteps > 1) v = Mathf::Round(v * static_cast<float>(m_numberOfSteps - 1)) / static_cast<float>(m_numberOfSteps - 1);
    return v;
}

void Scrollbar::size(float v) {
    v = Mathf::Clamp01(v);
    if (m_size == v) return;
    m_size = v;
    UpdateVisuals();
}

void Scrollbar::numberOfSteps(int n) {
    if (m_numberOfSteps == n) return;
    m_numberOfSteps = n;
    Set(m_value, true);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool sendCallback) {
    // Not clamped here: a scroll view pulled past its end shows a value outside 0..1 and the
    // handle stops at the end.
    float before = value();
    m_value = v;
    // Compares stepped values: with five steps a move from 0.30 to 0.32 is stored but neither
    // redraws nor notifies, since both read as 0.25.
    if (before == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value());
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = m_handleRect.get();
    if (h == nullptr) return;
    Vector2 aMin = Vector2::zero(), aMax = Vector2::one();
    const int a = static_cast<int>(axis());
    // The handle travels only over the part of the bar it leaves uncovered. Value 0.5 with size
    // 0.2 gives movement 0.4 and anchors 0.4 to 0.6; the other axis keeps 0 to 1.
    const float movement = Mathf::Clamp01(value()) * (1.0f - m_size);
    if (reverseValue()) {
        aMin[a] = 1.0f - movement - m_size;
        aMax[a] = 1.0f - movement;
    } else {
        aMin[a] = movement;
        aMax[a] = movement + m_size;
    }
    h->anchorMin(aMin);
    h->anchorMax(aMax);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Lowered ahead of the checks, so paging ends even when the drag itself is then ignored.
    m_pointerDownNotDragging = false;
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    RectTransform* h = m_handleRect.get();
    if (h == nullptr) return;
    m_offset = Vector2::zero();
    Vector2 local;
    // Keeps the grip point relative to the handle's centre, so the handle does not jump when the
    // drag starts. After a press outside the handle the offset stays zero and the centre follows
    // the pointer.
    if (RectTransformUtility::RectangleContainsScreenPoint(h, eventData.pointerPressRaycast.screenPosition, eventData.enterEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(h, eventData.pointerPressRaycast.screenPosition, eventData.pressEventCamera(), local))
        m_offset = local - h->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(PointerEventData& eventData) {
    RectTransform* h = m_handleRect.get();
    RectTransform* container = h != nullptr ? h->parentRect() : nullptr;
    if (container == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position, eventData.pressEventCamera(), local)) return;
    const Rect cr = container->rect();
    Vector2 centreFromCorner = local - m_offset - cr.position();
    Vector2 handleCorner = centreFromCorner - (h->rect().size() - h->sizeDelta()) * 0.5f;
    const float parentSize = axis() == Axis::Horizontal ? cr.width : cr.height;
    // In a 200 wide container with size 0.2 the handle, given a zero sizeDelta, is 40 wide and 160
    // remains. A centre at 120 puts the corner at 100, so the value is 100 / 160 = 0.625, or 0.375
    // when reversed. At size 1 nothing remains to divide by, hence the return below.
    const float remaining = parentSize * (1.0f - m_size);
    if (remaining <= 0.0f) return;
    switch (m_direction) {
        case Direction::LeftToRight: Set(Mathf::Clamp01(handleCorner.x / remaining), true); break;
        case Direction::RightToLeft: Set(Mathf::Clamp01(1.0f - handleCorner.x / remaining), true); break;
        case Direction::BottomToTop: Set(Mathf::Clamp01(handleCorner.y / remaining), true); break;
        case Direction::TopToBottom: Set(Mathf::Clamp01(1.0f - handleCorner.y / remaining), true); break;
    }
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(eventData);
    m_pointerDownNotDragging = true;
    // Update has no event data, so the point and camera are kept for the repeats; the first page
    // happens right here.
    m_pressScreenPoint = eventData.position;
    m_pressCamera = eventData.enterEventCamera();
    ClickRepeat();
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    m_pointerDownNotDragging = false;
}

void Scrollbar::Update() {
    if (m_pointerDownNotDragging) ClickRepeat();
}

void Scrollbar::ClickRepeat() {
    RectTransform* h = m_handleRect.get();
    if (h == nullptr || !IsInteractable()) return;
    // Paging stops once the handle has arrived under the point that was pressed.
    if (RectTransformUtility::RectangleContainsScreenPoint(h, m_pressScreenPoint, m_pressCamera)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(h, m_pressScreenPoint, m_pressCamera, local)) return;
    float along = axis() == Axis::Horizontal ? local.x : local.y;
    // One page is the handle's size. From value 0.5 with size 0.2, a press to the right gives 0.7,
    // or 0.3 when reversed, because there a rising value moves the handle left.
    float step = reverseValue() ? -m_size : m_size;
    Set(Mathf::Clamp01(along < 0.0f ? value() - step : value() + step), true);
}

}  // namespace platform
