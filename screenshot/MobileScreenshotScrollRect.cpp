/*
 * Lets the base view handle each drag step first and then invokes the matching event list, so a
 * listener that reads the scroll position finds the step already applied.
 */
#include "screenshot/MobileScreenshotScrollRect.h"

namespace MobileScreenshot {

void MobileScreenshotScrollRect::OnBeginDrag(platform::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    onBeginDragEvent.Invoke();
}

void MobileScreenshotScrollRect::OnDrag(platform::PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    onDragEvent.Invoke();
}

void MobileScreenshotScrollRect::OnEndDrag(platform::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    onEndDragEvent.Invoke();
}

}  // namespace MobileScreenshot
