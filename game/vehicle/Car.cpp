/*
 * Carries driver input to the vehicle controller and keeps the car's visible parts in step with
 * it. The input setters write through car(), which finds the controller on first use. Update then
 * repeats the stored motor value, checks for a fall, and sets the lights, the belts and the extra
 * steering wheels. LateUpdate runs afterwards to hold the heading and to freeze the body while
 * control is off. Awake has to come first, because it sets the transform the later steps use
 * without a check.
 */
#include "game/vehicle/Car.h"

#include <cmath>
#include <numbers>

#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "game/level/UI_Game.h"
#include "game/screens/UI_Lose.h"
#include "game/vehicle/BeltControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Format.h"
#include "platform/base/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Transform.h"

using namespace platform;

// The lookup is repeated on every call until a controller is found, but the error is logged once.
// The result can be null, so callers test it and getters fall back to 0 or false.
VehicleController* Car::car() {
    if (!_car) {
        _car = GetComponent<VehicleController>();
        if (!_car && !m_warnedController) {
            m_warnedController = true;
            Log::Error("Car: no vehicle controller on this object; driver input goes nowhere", this);
        }
    }
    return _car.get();
}

Rigidbody* Car::Body() {
    VehicleController* c = car();
    return c != nullptr ? c->rigid() : nullptr;
}

void Car::UpdateSteerInput(float value) { steerInput(value); }

void Car::WriteMotor(float v) {
    VehicleController* c = car();
    if (c == nullptr) return;
    // Kept unclamped, and it is what motorInput() reads back. The next two lines split it by sign:
    // 0.7 gives gas 0.7 and brake 0, while -0.4 gives gas 0 and brake 0.4.
    c->targetVerticalInput = v;
    c->gasInput = Mathf::Clamp(v, 0.0f, 1.0f);
    c->brakeInput = -Mathf::Clamp(v, -1.0f, 0.0f);
}

void Car::UpdateMotoInput(float v) {
    WriteMotor(v);
    // Remembered in the car as well, because Update writes this value to the controller again
    // every frame.
    targetVerticalInput = v;
}

void Car::UpdateHandBrakeFlag(bool flag) { handBrakeInput(flag); }

float Car::steerInput() {
    VehicleController* c = car();
    return c != nullptr ? c->steerInput : 0.0f;
}

void Car::steerInput(float value) {
    // Writes the current and the target value together, so steerInput() returns the new value
    // straight away.
    if (VehicleController* c = car()) c->steerInput = c->targetSteerInput = value;
}

float Car::motorInput() {
    VehicleController* c = car();
    return c != nullptr ? c->targetVerticalInput : 0.0f;
}

// Does not touch the car's own targetVerticalInput, so the value lasts only until the next Update;
// UpdateMotoInput sets one that stays.
void Car::motorInput(float value) { WriteMotor(value); }

bool Car::handBrakeInput() {
    VehicleController* c = car();
    return c != nullptr && c->targetHandbrakeInput > 0.0f;
}

void Car::handBrakeInput(bool value) {
    if (VehicleController* c = car()) c->targetHandbrakeInput = value ? 1.0f : 0.0f;
}

void Car::ShowLose() { UI_Lose::LoseLevel(this); }

void Car::RotationWheel(float distance, float time) {
    // Rejects zero, which would divide by zero, and negative times; the belts keep their speeds. A
    // distance of 3 in a time of 2 gives a speed of 1.5.
    if (time <= 0.0f) {
        Log::Warning("Car.RotationWheel: the time must be above 0", this);
        return;
    }
    const float speed = distance / time;
    if (leftBelt) leftBelt->AdjustRotationSpeed(speed);
    if (rightBelt) rightBelt->AdjustRotationSpeed(speed);
}

void Car::EndRotationWheel() {
    if (leftBelt) leftBelt->EndRotation();
    if (rightBelt) rightBelt->EndRotation();
}

float Car::LineSpeed(const std::vector<Ref<WheelCollider>>& wheels, bool& warned, const char* side) {
    WheelCollider* first = nullptr;
    float sum = 0.0f;
    int count = 0;
    for (const Ref<WheelCollider>& w : wheels) {
        WheelCollider* wc = w.get();
        if (wc == nullptr) continue;
        if (first == nullptr) first = wc;
        sum += wc->rpm();
        ++count;
    }
    if (count == 0) {
        // The flag belongs to one side and is passed by reference, so a call made every frame
        // warns once for that side.
        if (!warned) {
            warned = true;
            Log::Warning(std::string("Car: no ") + side + " motor wheels; that track stands still", this);
        }
        return 0.0f;
    }
    const float rpm = sum / static_cast<float>(count);
    // Uses the first live wheel's radius for the whole side, so the wheels of a side should be the
    // same size. Wheels at 100 and 140 rpm average 120, or 2 turns a second; with a radius of 0.5
    // that is about 6.28 m/s.
    return first->radius() * (rpm / 60.0f * 2.0f * std::numbers::pi_v<float>);
}

float Car::GetLeftWheelLineSpeed() { return LineSpeed(leftMotorWheels, m_warnedLeftWheels, "left"); }
float Car::GetRightWheelLineSpeed() { return LineSpeed(rightMotorWheels, m_warnedRightWheels, "right"); }

void Car::Awake() {
    mTransform = transform();
    // The names stand in the same order as the wheels below, since one index reads both.
    const char* names[4] = {"wfl", "wfr", "wbl", "wbr"};
    const Ref<WheelCollider>* wheels[4] = {&wfl, &wfr, &wbl, &wbr};
    for (int i = 0; i < 4; ++i) {
        if (WheelCollider* w = wheels[i]->get())
            w->gameObject()->tag("Wheel");
        else
            Log::Warning(std::string("Car: corner wheel ") + names[i] + " is not set", this);
    }
}

void Car::Start() {
    // The first LateUpdate may already write this heading back, so it has to hold the real one by
    // then.
    lastCarAngle = mTransform->localEulerAngles();
    lastCarPosition = mTransform->position();
}

void Car::Update() {
    WriteMotor(targetVerticalInput);

    // Tilt test: the value is the x part of the rotation quaternion, which never reaches 3, so
    // only the height ends a level.
    temp = mTransform->localRotation().x;
    if (temp > 180.0f) temp -= 360.0f;
    const float y = mTransform->position().y;
    if ((y <= -0.1f || std::fabs(temp) >= 3.0f) && !debugWheelCollider) {
        MyGameManager* gm = MyGameManager::GetInstance();
        // Tested before ShowLose sets isLose, so a fall is logged once and not on every frame the
        // car stays down.
        if (!gm->isLose && !gm->isWin)
            Log::Info("Car fell: tilt " + Format::ToString(temp) + " y " + Format::ToString(y), this);
        // Reached on every frame while the car is down; LoseLevel returns at once after the first.
        ShowLose();
    }

    const float s = steerInput();
    const float motor = motorInput();
    const bool handbrake = handBrakeInput();
    // Steering -0.5 with the motor at 0.5 lights only the left side, and the handbrake lights
    // both. Turning without gas or in reverse lights neither.
    if (Light* l = leftLight.get()) l->enabled(handbrake || (s < -0.1f && motor > 0.1f));
    if (Light* l = rightLight.get()) l->enabled(handbrake || (s > 0.1f && motor > 0.1f));

    // A car without belts skips the speed reading, and with it the warnings about missing motor
    // wheels.
    if (leftBelt || rightBelt) {
        const float left = GetLeftWheelLineSpeed();
        const float right = GetRightWheelLineSpeed();
        // Exactly at +-0.25 the tracks keep the speeds they had.
        float leftSpeed = 0.0f, rightSpeed = 0.0f;
        bool set = true;
        if (std::fabs(s) < 0.25f) {
            leftSpeed = left;
            rightSpeed = right;
        } else if (s > 0.25f) {
            leftSpeed = left;
            // The track on the inside of the turn runs backwards at half speed: with both sides at
            // 4, a right turn gives 4 on the left and -2 on the right.
            rightSpeed = -0.5f * right;
        } else if (s < -0.25f) {
            leftSpeed = -0.5f * left;
            rightSpeed = right;
        } else {
            set = false;
        }
        if (set) {
            if (leftBelt) leftBelt->AdjustRotationSpeed(leftSpeed);
            if (rightBelt) rightBelt->AdjustRotationSpeed(rightSpeed);
        }
    }

    const float maxSteer = car() != nullptr ? car()->maxSteerAngle : 0.0f;
    // With a steer of 0.5 and a limit of 30, these wheels get -15 degrees and the steerWheels
    // below get 15. A wheel in both lists ends up with the second value.
    for (const Ref<WheelCollider>& w : inverseSteerWheels)
        if (WheelCollider* wc = w.get()) wc->steerAngle(-(s * maxSteer));
    for (const Ref<WheelCollider>& w : steerWheels)
        if (WheelCollider* wc = w.get()) wc->steerAngle(s * maxSteer);
}

void Car::LateUpdate() {
    const Vector3 angles = mTransform->localEulerAngles();
    // With the steering released, the yaw of the last steered frame is written back, so bumps and
    // collisions cannot turn the car. Pitch and roll stay free and are only recorded.
    if (checkCarAngle && std::fabs(steerInput()) < 0.01f) {
        mTransform->localEulerAngles(Vector3(angles.x, lastCarAngle.y, angles.z));
        lastCarAngle.x = angles.x;
        lastCarAngle.z = angles.z;
    } else {
        lastCarAngle = angles;
    }

    if (!UI_Game::instance) {
        lastCarPosition = mTransform->position();
        return;
    }
    const bool hold = checkCarPosition && !MyGameManager::GetInstance()->isCanControll;
    // The body is written only when the hold changes, so a kinematic state set elsewhere is not
    // overwritten every frame.
    if (hold == m_holdKinematic) return;
    m_holdKinematic = hold;
    if (Rigidbody* rb = Body()) rb->isKinematic(hold);
}
