/*
 * Casts a ray, given as the segment from one point to another, against Bullet collision objects.
 * Boxes, spheres and capsules are solved in closed form and other shapes go to Bullet's own
 * rayTestSingle. ExactRayTest has the broadphase offer objects, and those the callback's filter
 * accepts reach TestShape; RayTestObject goes there directly with one shape. TestShape opens
 * compounds, moves the ray into the shape's frame and passes a hit to Report, which calls the
 * callback. The callback's m_closestHitFraction is the shared limit that hits must beat. A ray
 * starting inside a box, sphere or capsule does not hit it.
 */
#include "platform/physics/RayShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace platform::physics_detail {

namespace {

// The ray as o + t d, t in 0..1, in the shape's own frame.
struct LocalRay {
    // d spans the whole segment and is not a unit vector, so t serves directly as Bullet's hit
    // fraction.
    btVector3 o, d;
};

// First entry into a box of half extents h (the slab method); the normal of the face entered.
bool RayBox(const LocalRay& r, const btVector3& h, btScalar& t, btVector3& normal) {
    // tNear..tFar is the part of the line inside every slab so far. With h = (1,1,1), o = (-3,0,0)
    // and d = (4,0,0), x gives 0.5..1, y and z are parallel and leave it alone, and the result is
    // t = 0.5 with normal (-1,0,0).
    btScalar tNear = -std::numeric_limits<btScalar>::infinity();
    btScalar tFar = std::numeric_limits<btScalar>::infinity();
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(r.d[i]) < btScalar(1e-12)) {
            if (r.o[i] < -h[i] || r.o[i] > h[i]) return false;  // parallel to the slab, outside it
            continue;
        }
        const btScalar inv = btScalar(1) / r.d[i];
        btScalar t1 = (-h[i] - r.o[i]) * inv;
        btScalar t2 = (h[i] - r.o[i]) * inv;
        btScalar s = -1;  // moving up the axis, the ray comes in through the lower face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // Strictly greater, so a ray entering exactly through an edge keeps the normal of the
        // lower-numbered axis.
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            side = s;
        }
        if (t2 < tFar) tFar = t2;
        if (tNear > tFar) return false;
    }
    // No entering face, or entered before the start (the start is inside), or beyond the end.
    if (axis < 0 || tNear < 0 || tNear > 1) return false;
    t = tNear;
    normal.setZero();
    normal[axis] = side;
    return true;
}

// First entry into a sphere of radius `radius` about `centre`; false when the ray starts inside.
bool RaySphere(const LocalRay& r, const btVector3& centre, btScalar radius, btScalar& t, btVector3& normal) {
    // Solves a t² + 2b t + c = 0 for the smaller root. Radius 1 at the origin, start (-3,0,0), d =
    // (4,0,0): c = 8, b = -12, a = 16, disc = 16, so hit = (12 - 4) / 16 = 0.5.
    const btVector3 m = r.o - centre;
    const btScalar c = m.dot(m) - radius * radius;
    if (c < 0) return false;
    const btScalar b = m.dot(r.d);
    if (b > 0) return false;  // outside and heading away
    const btScalar a = r.d.dot(r.d);
    const btScalar disc = b * b - a * c;
    if (disc < 0 || a <= 0) return false;
    const btScalar hit = (-b - std::sqrt(disc)) / a;
    if (hit > 1) return false;
    // With c >= 0 and b <= 0 the root can only fall below zero by rounding, so it counts as a hit
    // at the start.
    t = hit < 0 ? 0 : hit;
    normal = (m + r.d * t).normalized();
    return true;
}

// A capsule along `axis`: a cylinder of half height `half` capped by two half spheres.
bool RayCapsule(const LocalRay& r, int axis, btScalar radius, btScalar half, btScalar& t, btVector3& normal) {
    btVector3 nearest(0, 0, 0);  // the point of the axis segment nearest the start
    nearest[axis] = std::fmax(-half, std::fmin(half, r.o[axis]));
    // Must come before the part tests: a start midway along a long capsule is outside both end
    // spheres, and the ray could then hit one of them from within.
    if ((r.o - nearest).length2() < radius * radius) return false;  // starts inside

    bool any = false;
    btScalar best = 2;
    btVector3 bestNormal;
    btVector3 op = r.o, dp = r.d;  // across the axis
    op[axis] = 0;
    dp[axis] = 0;
    const btScalar a = dp.dot(dp);
    // A ray along the axis never crosses the side, and dividing by a would fail; only the end
    // spheres can be hit.
    if (a > btScalar(1e-18)) {
        const btScalar b = op.dot(dp);
        const btScalar c = op.dot(op) - radius * radius;
        const btScalar disc = b * b - a * c;
        if (disc >= 0) {
            const btScalar hit = (-b - std::sqrt(disc)) / a;
            const btScalar along = r.o[axis] + r.d[axis] * hit;
            // The side is solved as an endless cylinder, so an entry counts only between the
            // sphere centres. With half = 1, an entry at along = 1.2 is dropped and left to the
            // sphere at 1.
            if (hit >= 0 && hit <= 1 && std::fabs(along) <= half) {
                any = true;
                best = hit;
                bestNormal = (op + dp * hit).normalized();
            }
        }
    }
    // Whole spheres will do: their inner halves lie within the capsule, so a ray from outside
    // meets the true surface no later, and the smaller fraction wins.
    for (btScalar end : {-half, half}) {
        btVector3 centre(0, 0, 0);
        centre[axis] = end;
        btScalar hit;
        btVector3 n;
        if (RaySphere(r, centre, radius, hit, n) && hit < best) {
            any = true;
            best = hit;
            bestNormal = n;
        }
    }
    if (!any) return false;
    t = best;
    normal = bestNormal;
    return true;
}

// Passes Bullet's own results on, naming the compound child they came from.
struct ChildInfoAdder : btCollisionWorld::RayResultCallback {
    // Bullet reads these fields straight from the callback it is given, so the user's limit and
    // filters have to be copied in.
    ChildInfoAdder(btCollisionWorld::RayResultCallback& user, int child) : m_user(user), m_child(child) {
        m_closestHitFraction = user.m_closestHitFraction;
        m_collisionFilterGroup = user.m_collisionFilterGroup;
        m_collisionFilterMask = user.m_collisionFilterMask;
        m_flags = user.m_flags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_user.needsCollision(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btCollisionWorld::LocalShapeInfo info;
        // Replaces whatever shape info Bullet supplied, so the user sees the child index and not a
        // triangle's. It lives on the stack: the pointer is good only during the call.
        info.m_shapePart = -1;
        info.m_triangleIndex = m_child;
        r.m_localShapeInfo = &info;
        const btScalar out = m_user.addSingleResult(r, normalInWorldSpace);
        // Takes over the limit the user just set, so the rest of Bullet's test on this shape is
        // held to it.
        m_closestHitFraction = m_user.m_closestHitFraction;
        return out;
    }

private:
    btCollisionWorld::RayResultCallback& m_user;
    int m_child;
};

void Report(const btCollisionObject* object, int child, btScalar fraction, const btVector3& normal,
            btCollisionWorld::RayResultCallback& callback) {
    // An equal fraction is dropped too, so the first of two tied hits stays, and with the limit at
    // 1 a hit exactly at the end is not reported.
    if (!(fraction < callback.m_closestHitFraction)) return;
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = -1;
    info.m_triangleIndex = child;
    btCollisionWorld::LocalRayResult result(object, child >= 0 ? &info : nullptr, normal, fraction);
    callback.addSingleResult(result, true);
}

// child is -1 outside a compound. In nested compounds the outermost index is kept: a hit in part 0
// of child 2 is reported as 2.
void TestShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& at, int child,
               const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback) {
    const int type = shape->getShapeType();
    if (type == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            TestShape(object, compound->getChildShape(i), at * compound->getChildTransform(i), child >= 0 ? child : i, from, to, callback);
        return;
    }
    if (type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE) {
        const btTransform inv = at.inverse();
        // The start takes the full transform, the direction only its rotation. Lengths are
        // unchanged, so t is the same fraction in world space.
        const LocalRay r{inv * from, inv.getBasis() * (to - from)};
        btScalar t = 0;
        btVector3 n;
        bool hit = false;
        if (type == BOX_SHAPE_PROXYTYPE) {
            hit = RayBox(r, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t, n);
        } else if (type == SPHERE_SHAPE_PROXYTYPE) {
            hit = RaySphere(r, btVector3(0, 0, 0), static_cast<const btSphereShape*>(shape)->getRadius(), t, n);
        } else {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            hit = RayCapsule(r, capsule->getUpAxis(), capsule->getRadius(), capsule->getHalfHeight(), t, n);
        }
        if (hit) Report(object, child, t, at.getBasis() * n, callback);
        return;
    }
    const btTransform fromT(btQuaternion::getIdentity(), from);
    const btTransform toT(btQuaternion::getIdentity(), to);
    auto* obj = const_cast<btCollisionObject*>(object);
    // Outside a compound Bullet's own shape info reaches the user unaltered.
    if (child < 0) {
        btCollisionWorld::rayTestSingle(fromT, toT, obj, shape, at, callback);
    } else {
        ChildInfoAdder adder(callback, child);
        btCollisionWorld::rayTestSingle(fromT, toT, obj, shape, at, adder);
    }
}

// The broadphase walk of Bullet's own ray test, with the exact shape tests.
struct ExactRayCallback : btBroadphaseRayCallback {
    // Fills what the broadphase reads for its bounding box tests. From (0,0,0) to (0,0,10) the
    // inverse direction is (large, large, 1) and m_lambda_max is 10. The points must differ, or
    // normalize has no direction to work with.
    ExactRayCallback(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback)
        : m_from(from), m_to(to), m_callback(callback) {
        btVector3 dir = to - from;
        dir.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than fraction zero, so the remaining shape tests are skipped.
        if (m_callback.m_closestHitFraction == btScalar(0)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (m_callback.needsCollision(const_cast<btBroadphaseProxy*>(proxy)))
            TestShape(object, object->getCollisionShape(), object->getWorldTransform(), -1, m_from, m_to, m_callback);
        return true;
    }
    btVector3 m_from, m_to;
    btCollisionWorld::RayResultCallback& m_callback;
};

}  // namespace

void ExactRayTest(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& callback) {
    if ((to - from).length2() <= btScalar(0)) return;
    ExactRayCallback walk(from, to, callback);
    const_cast<btBroadphaseInterface*>(world.getBroadphase())->rayTest(from, to, walk);
}

// Neither the broadphase nor needsCollision is consulted here, so choosing the object is up to the
// caller. The shape is tested at `at`, whatever the object's own transform says.
void RayTestObject(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& at,
                   const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback) {
    if ((to - from).length2() <= btScalar(0)) return;
    TestShape(object, shape, at, -1, from, to, callback);
}

}  // namespace platform::physics_detail
