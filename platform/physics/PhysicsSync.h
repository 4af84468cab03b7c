#pragma once
// Body sync: brings Bullet's world up to date with the transforms and components before a step
// or a query, and writes body poses back to their transforms after a step. Internal to the
// physics library.
//
// Only what moved is looked at: every transform carries a pose stamp (Transform::poseStamp),
// and each body and collider keeps the stamp it last synchronised. When no transform in the
// process changed and no component joined, left or changed since the last sync, a sync does
// nothing at all, so any number of ray casts in a row pay for one sync at most.
//
// Ordering of a sync:
// 1. Bodies, parents first (a body below another body comes after it; bodies at the same
//    depth keep the order they were enabled in). A body's pose comes in by how it moved:
//    - its own transform (or one between it and the body above it) was written by the game:
//      a teleport that keeps its velocity; a kinematic body moved by MovePosition or
//      MoveRotation sweeps there instead, pushing what it meets;
//    - only a body above it moved: what that body did, this one does too. A teleport carries
//      it along; when the body above swept or was moved by the physics, a kinematic body
//      sweeps along and a dynamic one keeps its place in the world (its transform is put back
//      where the physics has it) and rides on what it rests on.
// 2. Colliders, in the order they were enabled: a collider whose hierarchy changed looks for
//    its body again (the nearest body on its object or above it owns it), then its shape is
//    rebuilt if its size, scale or kind changed, then it is placed. A shape always leaves
//    Bullet's world (its compound, or the world itself) before it is freed.
// 3. Bodies whose colliders changed rebuild their compound and mass; then, before a step, the
//    gathered forces are applied and the wheels take their mounting from the transforms.
//
// The write-back after a step also goes parents first, so that a body below another is
// written after the one above has moved it, and lands exactly where the physics put it; a
// sleeping body is written too when a body above it was.

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

class BodySync {
public:
    explicit BodySync(PhysicsWorld::Impl& core) : m_core(core) {}

    // Something the pose stamps do not show: a body or collider joined or left, or a shape,
    // mode or mass changed.
    void MarkChanged() { m_changed = true; }
    // A body joined or left: which body is above which is worked out again.
    void MarkHierarchyChanged() { m_changed = m_hierarchyChanged = true; }

    // Steps 1 to 3. stepping: also the forces (over dt) and the wheels, which only a step needs.
    void In(bool stepping, float dt);
    // Body poses to their transforms after step `step`, parents first.
    void WriteBack(int step);

    // The bodies, parents first.
    const std::vector<Rigidbody*>& order() const { return m_order; }

private:
    bool UpToDate() const;
    void Bodies();
    void PlaceBody(Rigidbody* rb);
    void RebuildOrder();
    void Colliders();
    void SyncCollider(Collider* c);
    void RebuildBody(Rigidbody* rb);
    void ApplyForces(Rigidbody* rb, float dt);

    PhysicsWorld::Impl& m_core;
    std::vector<Rigidbody*> m_order;
    std::uint64_t m_syncedStamp = 0;
    bool m_changed = true;
    bool m_hierarchyChanged = true;
    int m_sync = 0;  // counts syncs, so a body's motion is read only in the sync that set it
};

}  // namespace platform
