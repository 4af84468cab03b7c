/*
 * Resolves the handles stored in a collision report each time they are asked for, so every
 * accessor can return null once the other side is gone.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

namespace platform {

Collider* ContactPoint::thisCollider() const { return thisColliderRef.get(); }
Collider* ContactPoint::otherCollider() const { return otherColliderRef.get(); }
Collider* Collision::collider() const { return m_collider.get(); }
Rigidbody* Collision::rigidbody() const { return m_rigidbody.get(); }

GameObject* Collision::gameObject() const {
    Collider* c = collider();
    return c != nullptr ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    // The body wins over the collider, so a hit on a child part of a compound body yields the
    // body's transform.
    if (Rigidbody* rb = rigidbody()) return rb->transform();
    Collider* c = collider();
    return c != nullptr ? c->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    // With three contacts, indices 0 to 2 are valid; -1 and 3 give a default contact.
    if (index < 0 || index >= contactCount()) return {};
    return m_contacts[static_cast<std::size_t>(index)];
}

}  // namespace platform
