#pragma once
// Puts a body's centre of mass where a marker object stands (by default its child "COM"), and
// keeps it there while the marker moves.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

class SetCenterOfMass : public platform::Behaviour {
    PLATFORM_OBJECT(SetCenterOfMass, platform::Behaviour)
public:
    platform::Ref<platform::Rigidbody> rigid;
    platform::Ref<platform::Transform> COM;

    // Fills what is empty: the object's own body and its child named "COM".
    void GetItems();
    // Applies the marker once (an editor button).
    void CheckRigidodyCenter();

    void Start() override;
    void Update() override;
    void Reset() override;
};
