#pragma once
// Replaces a scroll bar's own handle by a free-floating copy that the user drags, with an
// invisible, larger touch area around the bar. While the handle is held it sets the bar's value;
// otherwise the bar's value places the handle.

#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

class ScrollbarAdjust : public platform::Behaviour,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler,
                        public platform::IDragHandler,
                        public platform::IEndDragHandler {
    PLATFORM_OBJECT(ScrollbarAdjust, platform::Behaviour)
public:
    platform::Ref<platform::Scrollbar> scrollbar;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::RectTransform> scrollBarRect;
    platform::Ref<platform::RectTransform> handle;
    platform::Ref<platform::RectTransform> targetCloneHandle;
    platform::Vector2 targetAnchorPosition;
    platform::Ref<platform::RectTransform> expandArea;
    float expandScrollBarAreaValue = 1.0f;
    bool drag = false;

    void CloneHandle();
    void SetExpandArea();
    void SetAnchor();
    void AdjustRect();
    void AdjustScrollValue();
    void ClampHandle();
    // The bar value for a handle `offset` from the bar's centre on a bar `length` long; 0.5 when
    // the handle has no room to move.
    float OffsetValue(float offset, float length) const;
    float OffsetPercent() const;
    float MaxOffsetValue() const;
    void UpDateScrollRect() {}

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override { FollowPointer(eventData); }
    void OnEndDrag(platform::PointerEventData& eventData) override { FollowPointer(eventData); }

    void Reset() override;
    void Start() override { CloneHandle(); }
    void Update() override;

private:
    bool vertical() const;
    bool reversed() const;
    void FollowPointer(const platform::PointerEventData& eventData);
    // False (and this component switched off) when the copy, the bar or its rectangle is missing.
    bool Ready();
};
