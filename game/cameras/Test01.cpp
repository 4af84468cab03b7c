/*
 * Three small behaviours that copy a position or turn towards one each frame; each Update does
 * nothing while a reference it needs is empty.
 */
#include "game/cameras/Test01.h"

#include "game/vehicle/Car.h"
#include "platform/base/Quaternion.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void Test01::Start() { aa = transform()->position(); }

void Test01::Update() {
    if (Car* c = car.get()) transform()->position(c->transform()->position());
}

void Test02::Start() { aa = transform()->position(); }

void Test02::Update() {
    Car* c = car.get();
    if (c == nullptr) return;
    const Vector3 toCar = c->transform()->position() - transform()->position();
    // A zero vector has no direction for LookRotation to face.
    if (toCar.sqrMagnitude() <= 0.0f) return;
    // At 0.02 s per frame this covers a tenth of the remaining turn.
    transform()->rotation(Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(toCar), Time::deltaTime() * 5.0f));
}

void Test03::Update() {
    GameObject* follower = obj.get();
    GameObject* leader = ooo.get();
    if (follower != nullptr && leader != nullptr) follower->transform()->position(leader->transform()->position());
}
