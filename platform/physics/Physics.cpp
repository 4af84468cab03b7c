/*
 * Static front door to the current world's physics: each call looks the world up afresh and
 * forwards to it, holding no state here. Queries and SyncTransforms use the lookup that may return
 * null, while the settings go through PhysicsWorld::Current(). The origin and direction overloads
 * wrap their arguments in a Ray and pass on to the Ray overloads, so the null handling sits in one
 * place per kind of query.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// Queries in a world without physics yet find nothing (and make no physics world).
PhysicsWorld* Current() { return PhysicsWorld::CurrentOrNull(); }
}  // namespace

// Settings need somewhere to live, so unlike the queries they do not use the lookup that may
// return null.
Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }

void Physics::gravity(const Vector3& value) { PhysicsWorld::Current().gravity(value); }

bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }

void Physics::queriesHitTriggers(bool value) { PhysicsWorld::Current().queriesHitTriggers = value; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Current();
    // The null hit pointer asks for a yes or no answer only.
    return w != nullptr && w->Raycast(ray, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Current();
    // Without a physics world the result is false and hit keeps whatever the caller had in it.
    return w != nullptr && w->Raycast(ray, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Current();
    return w != nullptr ? w->RaycastAll(ray, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

void Physics::SyncTransforms() {
    // With no physics world there is nothing to bring up to date, so this does nothing.
    if (PhysicsWorld* w = Current()) w->SyncTransforms();
}

}  // namespace platform
