#pragma once
// What a hazard was hit by: a vehicle's tag and name sit on its root, where its rigid body is,
// while the collider that touched may be any part of it (the cab, the bed). So the other side
// counts as its rigid body's object when it has one, and as the collider's own object when it
// is static (the ground, a wall).

#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

inline platform::GameObject* HitObject(const platform::Collision& collision) {
    if (platform::Rigidbody* body = collision.rigidbody()) return body->gameObject();
    return collision.gameObject();
}

// The driven vehicles (either slot) and the carrier truck end the level when they hit a hazard.
inline bool IsPlayerVehicle(const platform::GameObject* go) {
    return go != nullptr && (go->CompareTag("Car") || go->name() == "Carrier");
}
