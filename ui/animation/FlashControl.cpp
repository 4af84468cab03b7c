/*
 * Switches the object's renderer off and on by counting Update calls, so the flashing rate follows
 * the frame rate.
 */
#include "ui/animation/FlashControl.h"

#include <string>

#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void FlashControl::Update() {
    if (FlashSpeed <= 0) {
        // A count modulo nothing has no meaning: the renderer is left alone.
        if (!m_speedReported) Log::Error("FlashControl needs a FlashSpeed above 0, not " + std::to_string(FlashSpeed), gameObject());
        // Limits the error to one per run of bad values; a valid speed arms it again.
        m_speedReported = true;
        return;
    }
    m_speedReported = false;
    if (Renderer* r = GetComponent<Renderer>()) {
        // With FlashSpeed at 10, the renderer goes off at count 0 and on at 5, and the count
        // returns to 0 after 9.
        if (i == 0)
            r->enabled(false);
        else if (i == FlashSpeed / 2)
            r->enabled(true);
    }
    i = (i + 1) % FlashSpeed;
}
