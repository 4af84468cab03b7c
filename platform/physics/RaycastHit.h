#pragma once
// What a ray cast reports about one hit. The collider is kept as a handle, so a hit kept past
// the collider's destruction reads as empty rather than dangling.

#include "platform/base/Vector3.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> colliderRef;

    Collider* collider() const;
    // The hit collider's rigid body, if it has one.
    Rigidbody* rigidbody() const;
    // The transform of the rigid body when there is one, else of the collider.
    Transform* transform() const;
};

}  // namespace platform
