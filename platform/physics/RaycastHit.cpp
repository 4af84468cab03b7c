/*
 * Looks the collider up from the stored handle on each call, so collider, body and transform all
 * come back null once the handle yields nothing.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Transform.h"

namespace platform {

Collider* RaycastHit::collider() const { return colliderRef.get(); }

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider();
    return c != nullptr ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody()) return rb->transform();
    Collider* c = collider();
    return c != nullptr ? c->transform() : nullptr;
}

}  // namespace platform
