#pragma once
// The gallery's drag-scrolling view: scrolls like any scroll view and passes the start, steps
// and end of each drag on to its three event lists (bound to the pager in the scene).

#include "platform/runtime/EventList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace MobileScreenshot {

class MobileScreenshotScrollRect : public platform::ScrollRect {
    PLATFORM_OBJECT_NAMED(MobileScreenshotScrollRect, platform::ScrollRect, "MobileScreenshot.MobileScreenshotScrollRect")
public:
    platform::EventList onBeginDragEvent;
    platform::EventList onDragEvent;
    platform::EventList onEndDragEvent;

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
};

}  // namespace MobileScreenshot
