#include "platform/physics/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace platform {

namespace {
// Share of the torque left at this speed: all of it from standstill, none at the top speed.
float Fade(float speed, float top) {
    if (top <= 0.0f) return 0.0f;
    const float r = std::max(speed, 0.0f) / top;
    return Mathf::Clamp01(1.0f - r * r);
}

std::vector<WheelCollider*> Alive(const std::vector<Ref<WheelCollider>>& list) {
    std::vector<WheelCollider*> out;
    for (const auto& r : list)
        if (WheelCollider* w = r.get()) out.push_back(w);
    return out;
}
}  // namespace

Rigidbody* VehicleController::rigid() const {
    if (Rigidbody* rb = m_rigid.get()) return rb;
    return GetComponent<Rigidbody>();
}

float VehicleController::forwardSpeed() const {
    Rigidbody* rb = rigid();
    return rb != nullptr ? Vector3::Dot(rb->velocity(), transform()->forward()) : 0.0f;
}

void VehicleController::Awake() {
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (rb == nullptr) rb = gameObject()->AddComponent<Rigidbody>();
    m_rigid = rb;
    if (vehicleMass > 0.0f) rb->mass(vehicleMass);
    if (frontWheels.empty() && rearWheels.empty()) FindWheels();
    if (configureWheels) ConfigureWheels();
}

void VehicleController::Start() {
    Rigidbody* rb = rigid();
    if (rb == nullptr || centerOfMassOffset == Vector3::zero()) return;
    // The automatic centre comes from the colliders, which the physics world has by now.
    PhysicsWorld::Current().SyncTransforms();
    rb->centerOfMass(rb->centerOfMass() + centerOfMassOffset);
}

void VehicleController::FindWheels() {
    std::vector<WheelCollider*> wheels = GetComponentsInChildren<WheelCollider>(false);
    if (wheels.empty()) return;
    const Transform* self = transform();
    std::vector<float> z;
    float mean = 0.0f;
    for (WheelCollider* w : wheels) {
        z.push_back(self->InverseTransformPoint(w->transform()->TransformPoint(w->center())).z);
        mean += z.back();
    }
    mean /= static_cast<float>(wheels.size());
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (z[i] > mean + 1e-3f)
            frontWheels.emplace_back(wheels[i]);
        else
            rearWheels.emplace_back(wheels[i]);
    }
}

void VehicleController::ConfigureWheels() {
    std::vector<WheelCollider*> all = Alive(frontWheels);
    for (WheelCollider* w : Alive(rearWheels)) all.push_back(w);
    for (WheelCollider* w : all) {
        w->radius(wheelRadius);
        w->mass(wheelMass);
        w->suspensionDistance(suspensionDistance);
        w->suspensionSpring(JointSpring{suspensionSpring, suspensionDamper, suspensionTargetPosition});
        w->forceAppPointDistance(forceAppPointDistance);
        WheelFrictionCurve forward = w->forwardFriction();
        forward.stiffness = forwardGrip;
        w->forwardFriction(forward);
        WheelFrictionCurve side = w->sidewaysFriction();
        side.stiffness = sidewaysGrip;
        w->sidewaysFriction(side);
    }
}

void VehicleController::Update() {
    if (canControl && !aiControlled && !useMobileControls) EaseInputs(Time::deltaTime());
}

void VehicleController::EaseInputs(float deltaTime) {
    const float gasTarget = changingGear ? 0.0f : Mathf::Clamp01(targetVerticalInput);
    gasInput = Mathf::Lerp(gasInput, gasTarget, 50.0f * deltaTime);
    brakeInput = Mathf::Lerp(brakeInput, -Mathf::Clamp(targetVerticalInput, -1.0f, 0.0f), 50.0f * deltaTime);
    handbrakeInput = targetHandbrakeInput;

    const float target = std::fabs(targetSteerInput) <= 0.005f ? 0.0f : targetSteerInput;
    if ((target > 0.0f && steerInput < -0.1f) || (target < 0.0f && steerInput > 0.1f)) steerInput = 0.0f;
    steerInput = Mathf::Lerp(steerInput, target, 20.0f * deltaTime);
}

void VehicleController::FixedUpdate() {
    Rigidbody* rb = rigid();
    if (rb == nullptr) return;
    if (frontWheels.empty() && rearWheels.empty()) {
        // Wheels added after the controller woke.
        FindWheels();
        if (configureWheels) ConfigureWheels();
    }
    const std::vector<WheelCollider*> front = Alive(frontWheels);
    const std::vector<WheelCollider*> rear = Alive(rearWheels);
    if (front.empty() && rear.empty()) return;

    const float v = forwardSpeed();
    const float gas = Mathf::Clamp01(gasInput);
    const float brake = Mathf::Clamp01(brakeInput);
    float motor = 0.0f;
    float braking = 0.0f;
    bool coasting = false;
    if (gas > 0.001f) {
        if (v < -reverseSpeedThreshold)
            braking = gas * maxBrakeTorque;
        else
            motor = gas * maxMotorTorque * Fade(v, topSpeed);
    } else if (brake > 0.001f) {
        if (v > reverseSpeedThreshold)
            braking = brake * maxBrakeTorque;
        else
            motor = -brake * maxMotorTorque * reverseTorqueFactor * Fade(-v, reverseTopSpeed);
    } else {
        coasting = true;
    }

    auto driven = [&](bool isFront) {
        return driveWheels == VehicleDriveWheels::All || (isFront ? driveWheels == VehicleDriveWheels::Front
                                                                  : driveWheels == VehicleDriveWheels::Rear);
    };
    const float drivenCount = static_cast<float>((driven(true) ? front.size() : 0) + (driven(false) ? rear.size() : 0));
    const float allCount = static_cast<float>(front.size() + rear.size());
    auto apply = [&](WheelCollider* w, bool isFront) {
        const bool d = driven(isFront) && drivenCount > 0.0f;
        w->motorTorque(d ? motor / drivenCount : 0.0f);
        float b = braking / allCount;
        if (coasting && d) b += engineBrakeTorque / drivenCount;
        if (!isFront && !rear.empty()) b = std::max(b, handbrakeInput * handbrakeTorque / static_cast<float>(rear.size()));
        w->brakeTorque(b);
        if (isFront) w->steerAngle(steerInput * maxSteerAngle);
    };
    for (WheelCollider* w : front) apply(w, true);
    for (WheelCollider* w : rear) apply(w, false);

    if (antiRollStiffness > 0.0f) {
        if (front.size() >= 2) AntiRoll(front[0], front[1]);
        if (rear.size() >= 2) AntiRoll(rear[0], rear[1]);
    }
}

// An anti-roll bar across one axle: the more one side's spring is out, the harder the bar
// pulls that side down and pushes the other up.
void VehicleController::AntiRoll(WheelCollider* a, WheelCollider* b) {
    Rigidbody* rb = rigid();
    auto extension = [](const WheelCollider* w) {
        if (!w->isGrounded() || w->suspensionDistance() <= 0.0f) return 1.0f;
        Vector3 hub;
        Quaternion unused;
        w->GetWorldPose(hub, unused);
        const Vector3 top = w->transform()->TransformPoint(w->center());
        return Mathf::Clamp01(Vector3::Distance(top, hub) / w->suspensionDistance());
    };
    const float force = (extension(a) - extension(b)) * antiRollStiffness;
    if (force == 0.0f) return;
    if (a->isGrounded()) rb->AddForceAtPosition(a->transform()->up() * -force, a->transform()->TransformPoint(a->center()));
    if (b->isGrounded()) rb->AddForceAtPosition(b->transform()->up() * force, b->transform()->TransformPoint(b->center()));
}

}  // namespace platform
