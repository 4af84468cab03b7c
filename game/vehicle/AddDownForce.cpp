/*
 * Takes the object's own body at Start if none is set, then pushes it along the object's local
 * down, so the force tilts with the vehicle.
 */
#include "game/vehicle/AddDownForce.h"

#include "platform/runtime/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void AddDownForce::Start() {
    if (!Rigid) Rigid = GetComponent<Rigidbody>();
}

void AddDownForce::Update() {
    if (Rigidbody* rb = Rigid.get()) rb->AddForce(-transform()->up() * downForceValue);
}
