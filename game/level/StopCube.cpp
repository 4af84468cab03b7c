/*
 * Adds up physics steps while a bed collider is inside and drops the sum to zero when one leaves.
 * The vehicle found on entry stays in hitObject after the exit.
 */
#include "game/level/StopCube.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {
bool IsBed(Collider* c) { return c != nullptr && c->gameObject()->CompareTag("CarBox"); }
}  // namespace

void StopCube::Awake() { transform()->localScale(Vector3(0.01f, 2.0f, 0.2f)); }

void StopCube::OnTriggerEnter(Collider* other) {
    if (!IsBed(other)) return;
    Rigidbody* body = other->attachedRigidbody();
    hitObject = body != nullptr ? body->gameObject() : nullptr;
}

void StopCube::OnTriggerStay(Collider* other) {
    // With a fixed step of 0.02 s, one collider needs 50 steps to reach 1 s.
    if (IsBed(other)) time += Time::fixedDeltaTime();
}

void StopCube::OnTriggerExit(Collider* other) {
    if (IsBed(other)) time = 0.0f;
}
