/*
 * Start and a hit on RespawnCollider both lead to Spawn, which draws three independent random
 * values and writes them as the position, leaving the rotation alone.
 */
#include "game/vehicle/RespawnController.h"

#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void RespawnController::Start() { Spawn(); }

void RespawnController::OnCollisionEnter(const Collision& collision) {
    // With no RespawnCollider set, collisions never move the object.
    if (RespawnCollider && collision.collider() == RespawnCollider.get()) Spawn();
}

void RespawnController::Spawn() {
    const float x = Random::Range(StartingRange.xMin(), StartingRange.xMax());
    const float y = Random::Range(StartingMinHeight, StartingMaxHeight);
    const float z = Random::Range(StartingRange.yMin(), StartingRange.yMax());
    transform()->position(Vector3(x, y, z));
}
