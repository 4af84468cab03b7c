/*
 * Copies the transform's local scale once at start; the two routines only wait and log, without
 * reading that copy or touching the transform.
 */
#include "ui/animation/FlashControlScale.h"

#include "platform/base/Log.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void FlashControlScale::Start() { localScale = transform()->localScale(); }

Routine FlashControlScale::loop() {
    co_await WaitForSeconds(deltaTime);
    while (true) {
        Log::Info("Loop");
        co_await WaitForSeconds(deltaTime);
    }
}

Routine FlashControlScale::flash() {
    Log::Info("scale");
    co_await WaitForSeconds(deltaTime);
    Log::Info("Local");
    co_await WaitForSeconds(deltaTime);
}
