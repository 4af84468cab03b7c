/*
 * Moves stored Euler angles toward the held or released target and writes them to the transform,
 * never reading the rotation back.
 */
#include "ui/animation/ButtonDownControl.h"

#include "platform/base/Quaternion.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void ButtonDownControl::Update() {
    const Vector3& target = buttonDownFlag ? btnDownRotation : btnNormalRotation;
    const float speed = buttonDownFlag ? downRotationSpeed : UpRotationSpeed;
    // The step cannot pass the target: at speed 8, a frame of 0.5 seconds moves at most 4 degrees.
    currentRotation = Vector3::MoveTowards(currentRotation, target, speed * Time::deltaTime());
    transform()->localRotation(Quaternion::Euler(currentRotation));
}
