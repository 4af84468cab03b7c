/*
 * Scrolls by a fixed step per frame, not per second, so the pace follows the frame rate.
 */
#include "game/vehicle/Test_truck.h"

#include "platform/render/Material.h"

using namespace platform;

void Test_truck::Start() {
    materialOffset = Vector2::zero();
    if (Material* m = aa.get()) m->mainTextureOffset = materialOffset;
}

void Test_truck::Update() {
    materialOffset.y += speed;
    // Overshoot is dropped: at a speed of 0.3 the offset goes from 0.9 to 0, not 0.2.
    if (materialOffset.y >= 1.0f) materialOffset.y = 0.0f;
    if (Material* m = aa.get()) m->mainTextureOffset = materialOffset;
}
