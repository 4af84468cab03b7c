#pragma once
// What a collision callback learns about the other side. Seen from the receiving collider:
// collider() is the other one, contact normals point from the other collider towards this
// one, and relativeVelocity is this body's velocity minus the other's. Everything is held by
// handle, so a Collision kept past the other side's destruction reads as empty.

#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Collider;
class GameObject;
class ContactTracker;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;  // negative while the surfaces overlap
    Ref<Collider> thisColliderRef;
    Ref<Collider> otherColliderRef;
    Collider* thisCollider() const;
    Collider* otherCollider() const;
};

class Collision {
public:
    Collider* collider() const;
    // The other collider's object.
    GameObject* gameObject() const;
    // The other side's rigid body's transform when it has one, else its collider's.
    Transform* transform() const;
    Rigidbody* rigidbody() const;
    const Vector3& relativeVelocity() const { return m_relativeVelocity; }
    // Total impulse the contact solver applied to resolve the contact, towards this side.
    const Vector3& impulse() const { return m_impulse; }

    int contactCount() const { return static_cast<int>(m_contacts.size()); }
    // An empty contact for an index out of range.
    ContactPoint GetContact(int index) const;
    const std::vector<ContactPoint>& contacts() const { return m_contacts; }

private:
    friend class ContactTracker;
    Ref<Collider> m_collider;
    Ref<Rigidbody> m_rigidbody;
    Vector3 m_relativeVelocity;
    Vector3 m_impulse;
    std::vector<ContactPoint> m_contacts;
};

}  // namespace platform
