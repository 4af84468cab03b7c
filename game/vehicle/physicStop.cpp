/*
 * Polls GameData::isStop each frame and acts only when it changes, with hasSave telling whether a
 * freeze is in force.
 */
#include "game/vehicle/physicStop.h"

#include "game/flow/GameData.h"
#include "platform/runtime/GameObject.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

void physicStop::Update() {
    auto* rb = GetComponent<Rigidbody>();
    if (rb == nullptr) return;
    if (GameData::isStop && !hasSave) {
        saveVelocity = rb->velocity();
        saveAngleVelocity = rb->angularVelocity();
        rb->isKinematic(true);
        hasSave = true;
    } else if (!GameData::isStop && hasSave) {
        // The body has to leave the kinematic state first, as a kinematic body does not take
        // velocities.
        rb->isKinematic(false);
        rb->velocity(saveVelocity);
        rb->angularVelocity(saveAngleVelocity);
        hasSave = false;
    }
}
