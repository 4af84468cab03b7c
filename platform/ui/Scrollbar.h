#pragma once
// A bar with a handle: value 0..1 is where the handle sits, size 0..1 how much of the bar it
// covers. Dragging the handle sets the value; pressing the bar beside it pages toward the
// pointer, once per frame while held.

#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
    PLATFORM_OBJECT(Scrollbar, Selectable)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform* handleRect() const { return m_handleRect.get(); }
    void handleRect(RectTransform* rt);
    Direction direction() const { return m_direction; }
    void direction(Direction d);
    // Stepped when numberOfSteps > 1.
    float value() const;
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return m_size; }
    void size(float v);
    int numberOfSteps() const { return m_numberOfSteps; }
    void numberOfSteps(int n);
    EventListOf<float> onValueChanged;

    Axis axis() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? Axis::Horizontal : Axis::Vertical; }
    bool reverseValue() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }
    void Update() override;

private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData);
    void ClickRepeat();

    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_value = 0.0f;
    float m_size = 0.2f;
    int m_numberOfSteps = 0;
    Vector2 m_offset;
    bool m_pointerDownNotDragging = false;
    Vector2 m_pressScreenPoint;
    Component* m_pressCamera = nullptr;
};

}  // namespace platform
