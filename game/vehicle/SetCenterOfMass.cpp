#include "game/vehicle/SetCenterOfMass.h"

#include "platform/runtime/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void SetCenterOfMass::GetItems() {
    if (!rigid) rigid = GetComponent<Rigidbody>();
    if (!COM) COM = transform()->Find("COM");
}

void SetCenterOfMass::CheckRigidodyCenter() {
    Rigidbody* rb = rigid.get();
    Transform* marker = COM.get();
    if (rb == nullptr || marker == nullptr) return;
    const Vector3 local = rb->transform()->InverseTransformPoint(marker->position());
    // Read back through the physics body, the centre carries float noise; a change below a
    // hundredth of a millimetre is no change.
    if ((rb->centerOfMass() - local).sqrMagnitude() > 1e-10f) rb->centerOfMass(local);
}

void SetCenterOfMass::Start() { GetItems(); }
void SetCenterOfMass::Update() { CheckRigidodyCenter(); }
void SetCenterOfMass::Reset() { GetItems(); }
