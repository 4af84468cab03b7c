/*
 * Start sets the stripe's first length and position, then Update moves car and stripe by speed
 * times frame time. The car's local x is the only end test, so the stripe stops moving and growing
 * in the same frame as the car. scaleX holds the stripe's length between frames.
 */
#include "ui/animation/LoadingWidgetControl.h"

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {
// Where the car stops, and how fast car, stripe and the stripe's length move (per second).
constexpr float kCarEnd = 0.93f;
constexpr float kCarSpeed = 2.0f;
constexpr float kStripeSpeed = 1.01f;
constexpr float kStripeGrowth = 0.82249993f;
constexpr float kStripeStart = -1.18f;
}  // namespace

void LoadingWidgetControl::Start() {
    if (SpriteAnimator* dots = animation1.get()) dots->Play("Dot");
    if (BaseSprite* stripe = LoadingStripe.get()) {
        Transform* t = stripe->transform();
        t->localScale(Vector3(scaleX, 1.0f, 1.0f));
        Vector3 p = t->localPosition();
        p.x = kStripeStart;
        t->localPosition(p);
    }
}

void LoadingWidgetControl::Update() {
    BaseSprite* driver = car.get();
    BaseSprite* stripe = LoadingStripe.get();
    if (driver == nullptr || stripe == nullptr) return;
    // Tested before the move, so the last step may carry the car a little beyond kCarEnd.
    if (driver->transform()->localPosition().x >= kCarEnd) return;
    const float dt = Time::deltaTime();
    driver->transform()->Translate(Vector3(kCarSpeed * dt, 0.0f, 0.0f), Space::Self);
    stripe->transform()->Translate(Vector3(kStripeSpeed * dt, 0.0f, 0.0f), Space::Self);
    scaleX += kStripeGrowth * dt;
    stripe->transform()->localScale(Vector3(scaleX, 1.0f, 1.0f));
}
