#pragma once
// Ray tests that are exact for the shapes levels are made of. Bullet casts a ray against a
// convex shape by iterating towards the surface, which against a box many times larger than
// the ray (a ground slab of a kilometre or more) misses or stops up to decimetres off. Boxes,
// spheres and capsules, alone or as children of a compound, are solved in closed form here;
// other shapes (convex hulls, triangle meshes) keep Bullet's own test, which for triangles is
// exact already. Internal to the physics library.
//
// A ray that starts inside a box, sphere or capsule does not hit it from within.

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace platform::physics_detail {

// Every object along the ray that the callback wants (needsCollision), over the broadphase,
// with the exact tests. Hits report the compound child in the local shape info (part -1,
// index = child) and normals in world space, as Bullet's own ray test does.
void ExactRayTest(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& callback);

// One object, its shape at `at` (which may differ from the object's own transform).
void RayTestObject(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& at,
                   const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback);

}  // namespace platform::physics_detail
