// Ray queries of the physics world.
//
// Ordering of a query:
// 1. Sync, when anything changed since the last one (PhysicsSync.h); a query from inside a
//    contact callback syncs too, so it sees what the callbacks before it moved.
// 2. The ray is cut at the far side of the world's bounds, so that a ray of great length loses
//    no precision in its hit fraction.
// 3. Bullet's broadphase walks the objects along the ray; the layer mask and the trigger option
//    leave colliders out before any shape is tested; shapes are tested exactly (RayShapes.h).
// 4. Hits are reported nearest first, one per collider (a body's compound reports each child).

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/runtime/GameObject.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

struct QueryFilter {
    int layerMask;
    bool triggers;
    bool Accepts(const Collider* c) const {
        if (c == nullptr) return false;
        if (!triggers && c->isTrigger()) return false;
        const int layer = c->gameObject()->layer();
        return (layerMask & (1 << layer)) != 0;
    }
};

btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    return normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
}

Collider* HitCollider(const btCollisionWorld::LocalRayResult& r) {
    return ColliderOf(r.m_collisionObject, -1, RayChild(r));
}

struct ClosestCallback : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    Collider* collider = nullptr;
    btVector3 normal;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = HitCollider(r);
        if (!filter.Accepts(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        normal = WorldNormal(r, normalInWorldSpace);
        return m_closestHitFraction;
    }
};

struct AllCallback : btCollisionWorld::RayResultCallback {
    struct Hit {
        float fraction;
        Collider* collider;
        btVector3 normal;
    };
    QueryFilter filter;
    std::vector<Hit> hits;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = HitCollider(r);
        if (!filter.Accepts(c)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        const btVector3 n = WorldNormal(r, normalInWorldSpace);
        // A body with several colliders reports each; keep the nearest hit per collider.
        for (Hit& h : hits)
            if (h.collider == c) {
                if (r.m_hitFraction < h.fraction) h = {r.m_hitFraction, c, n};
                return m_closestHitFraction;
            }
        hits.push_back({r.m_hitFraction, c, n});
        return m_closestHitFraction;
    }
};

// Steps 1 and 2: false when there is nothing to cast.
bool Prepare(PhysicsWorld::Impl& core, const Ray& ray, float maxDistance, btVector3& from, btVector3& to, float& reach) {
    if (ray.direction.sqrMagnitude() < 1e-12f || !(maxDistance > 0.0f)) return false;
    core.sync.In(false, 0.0f);
    btVector3 lo, hi;
    core.broadphase.getBroadphaseAabb(lo, hi);
    reach = physics_detail::ClipReach(ray.origin, maxDistance, FromBt(lo), FromBt(hi));
    if (!(reach > 0.0f)) return false;
    from = ToBt(ray.origin);
    to = ToBt(ray.origin + ray.direction * reach);
    return true;
}

// Steps 1 to 3 with the callback given; false when there was nothing to cast.
template <class Callback>
bool Cast(PhysicsWorld::Impl& core, const PhysicsWorld& world, const Ray& ray, float maxDistance, int layerMask,
          QueryTriggerInteraction triggers, Callback& cb, btVector3& from, btVector3& to, float& reach) {
    if (!Prepare(core, ray, maxDistance, from, to, reach)) return false;
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // hulls: the closer of Bullet's casts
    cb.filter = {layerMask, triggers == QueryTriggerInteraction::UseGlobal ? world.queriesHitTriggers : triggers == QueryTriggerInteraction::Collide};
    core.dynamics.rayTest(from, to, cb);
    return true;
}

RaycastHit MakeHit(const btVector3& from, const btVector3& to, float fraction, float reach, const btVector3& normal, Collider* c) {
    RaycastHit hit;
    hit.point = FromBt(from.lerp(to, fraction));
    hit.normal = FromBt(normal.normalized());
    hit.distance = fraction * reach;
    hit.colliderRef = c;
    return hit;
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    btVector3 from, to;
    float reach = 0.0f;
    ClosestCallback cb;
    if (!Cast(*m, *this, ray, maxDistance, layerMask, triggers, cb, from, to, reach) || cb.collider == nullptr) return false;
    if (hit != nullptr) *hit = MakeHit(from, to, cb.m_closestHitFraction, reach, cb.normal, cb.collider);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    btVector3 from, to;
    float reach = 0.0f;
    AllCallback cb;
    if (!Cast(*m, *this, ray, maxDistance, layerMask, triggers, cb, from, to, reach)) return out;
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    for (const auto& h : cb.hits) out.push_back(MakeHit(from, to, h.fraction, reach, h.normal, h.collider));
    return out;
}

}  // namespace platform
