/*
 * Turns driver inputs into motor torque, brake torque and steer angle for each wheel, and adds
 * anti-roll forces on the body between paired wheels. Awake secures a body and gathers and tunes
 * the wheels, and Start then shifts the centre of mass. Update eases the public input fields and
 * FixedUpdate reads them, so those fields are the link between frame and physics step. Wheels are
 * held as references that may go empty, so each pass works on a filtered list of live ones.
 */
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
    // Rolling the other way counts as standstill, so full torque remains. At 11 of 22 m/s the
    // ratio is 0.5 and 75% is left; beyond the top speed the clamp gives 0.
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

// Falls back to a component lookup without storing the result, and may return null.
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
    // Runs before ConfigureWheels, which only reaches wheels already in the lists. One filled list
    // is enough to suppress the search.
    if (frontWheels.empty() && rearWheels.empty()) FindWheels();
    if (configureWheels) ConfigureWheels();
}

void VehicleController::Start() {
    Rigidbody* rb = rigid();
    if (rb == nullptr || centerOfMassOffset == Vector3::zero()) return;
    // The automatic centre comes from the colliders, which the physics world has by now.
    PhysicsWorld::Current().SyncTransforms();
    // The offset is added to the centre read back, so applying it a second time would shift the
    // centre again.
    rb->centerOfMass(rb->centerOfMass() + centerOfMassOffset);
}

void VehicleController::FindWheels() {
    std::vector<WheelCollider*> wheels = GetComponentsInChildren<WheelCollider>(false);
    if (wheels.empty()) return;
    const Transform* self = transform();
    std::vector<float> z;
    float mean = 0.0f;
    for (WheelCollider* w : wheels) {
        // Goes from wheel space through world space to vehicle space, so z compares correctly
        // however deeply the wheels are nested.
        z.push_back(self->InverseTransformPoint(w->transform()->TransformPoint(w->center())).z);
        mean += z.back();
    }
    mean /= static_cast<float>(wheels.size());
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // The mean is over wheels, not axles' end points: pairs at 2, -1 and -2 average -0.33, so
        // just the first pair is front. The margin keeps rounding from promoting a wheel at the
        // mean; wheels all at one z become rear wheels.
        if (z[i] > mean + 1e-3f)
            frontWheels.emplace_back(wheels[i]);
        else
            rearWheels.emplace_back(wheels[i]);
    }
}

void VehicleController::ConfigureWheels() {
    // A value still at the wheel's own default takes the controller's; one the wheel's data (or
    // code) set to anything else stays.
    auto fill = [](float value, float wheelDefault, float ours) { return value == wheelDefault ? ours : value; };
    for (WheelCollider* w : AllWheels()) {
        w->radius(fill(w->radius(), WheelCollider::kDefaultRadius, wheelRadius));
        w->mass(fill(w->mass(), WheelCollider::kDefaultMass, wheelMass));
        w->suspensionDistance(fill(w->suspensionDistance(), WheelCollider::kDefaultSuspensionDistance, suspensionDistance));
        w->forceAppPointDistance(fill(w->forceAppPointDistance(), WheelCollider::kDefaultForceAppPointDistance, forceAppPointDistance));
        // The spring and both friction curves are edited as local copies and written back whole,
        // which preserves the fields not filled here.
        JointSpring spring = w->suspensionSpring();
        spring.spring = fill(spring.spring, WheelCollider::kDefaultSpring.spring, suspensionSpring);
        spring.damper = fill(spring.damper, WheelCollider::kDefaultSpring.damper, suspensionDamper);
        spring.targetPosition = fill(spring.targetPosition, WheelCollider::kDefaultSpring.targetPosition, suspensionTargetPosition);
        w->suspensionSpring(spring);
        WheelFrictionCurve forward = w->forwardFriction();
        forward.stiffness = fill(forward.stiffness, WheelCollider::kDefaultForwardFriction.stiffness, forwardGrip);
        w->forwardFriction(forward);
        WheelFrictionCurve side = w->sidewaysFriction();
        side.stiffness = fill(side.stiffness, WheelCollider::kDefaultSidewaysFriction.stiffness, sidewaysGrip);
        w->sidewaysFriction(side);
    }
}

std::vector<WheelCollider*> VehicleController::AllWheels() const {
    std::vector<WheelCollider*> all = Alive(frontWheels);
    for (WheelCollider* w : Alive(rearWheels)) all.push_back(w);
    return all;
}

void VehicleController::FindAxles() {
    m_bars.clear();
    const std::vector<WheelCollider*> all = AllWheels();
    // Counts all live wheels, paired or not, because FixedUpdate compares it with its own live
    // total. Counting pairs would force a rebuild every step for a vehicle with an unpaired wheel.
    m_barWheels = all.size();
    struct Mount {
        WheelCollider* wheel;
        Vector3 at;  // in the vehicle's local space
    };
    std::vector<Mount> mounts;
    float smallest = 0.0f;
    for (WheelCollider* w : all) {
        mounts.push_back({w, transform()->InverseTransformPoint(w->transform()->TransformPoint(w->center()))});
        smallest = mounts.size() == 1 ? w->radius() : std::min(smallest, w->radius());
    }
    // Front to back; wheels closer along the vehicle than half a wheel's radius share an axle.
    std::stable_sort(mounts.begin(), mounts.end(), [](const Mount& a, const Mount& b) { return a.at.z > b.at.z; });
    const float sameAxle = std::max(0.05f, smallest * 0.5f);
    for (std::size_t first = 0; first < mounts.size();) {
        // Distance is measured from the axle's frontmost wheel, not the previous one, so groups
        // cannot chain. With a limit of 0.25, wheels at 1.0, 0.8 and 0.6 split after the second.
        std::size_t end = first + 1;
        while (end < mounts.size() && mounts[first].at.z - mounts[end].at.z < sameAxle) ++end;
        // Left wheels outermost first, right wheels likewise: outer pairs with outer, inner with inner.
        std::vector<Mount> left, right;
        for (std::size_t i = first; i < end; ++i) (mounts[i].at.x < 0.0f ? left : right).push_back(mounts[i]);
        std::stable_sort(left.begin(), left.end(), [](const Mount& a, const Mount& b) { return a.at.x < b.at.x; });
        std::stable_sort(right.begin(), right.end(), [](const Mount& a, const Mount& b) { return a.at.x > b.at.x; });
        // Wheels at x -1.2, -0.9, 0.9 and 1.2 pair as -1.2 with 1.2 and -0.9 with 0.9. A surplus
        // wheel on one side gets no bar.
        for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) m_bars.push_back({left[i].wheel, right[i].wheel});
        first = end;
    }
}

// FixedUpdate has no such gate: while easing is off, it keeps applying whatever the input fields
// hold.
void VehicleController::Update() {
    if (canControl && !aiControlled && !useMobileControls) EaseInputs(Time::deltaTime());
}

void VehicleController::EaseInputs(float deltaTime) {
    const float gasTarget = changingGear ? 0.0f : Mathf::Clamp01(targetVerticalInput);
    gasInput = Mathf::Lerp(gasInput, gasTarget, 50.0f * deltaTime);
    brakeInput = Mathf::Lerp(brakeInput, -Mathf::Clamp(targetVerticalInput, -1.0f, 0.0f), 50.0f * deltaTime);
    handbrakeInput = targetHandbrakeInput;

    const float target = std::fabs(targetSteerInput) <= 0.005f ? 0.0f : targetSteerInput;
    // Skips the unwinding when steering reverses. From 0.8 toward -1 with a 0.01 s frame, steer
    // drops to 0 and then eases to -0.2, instead of still pointing right at 0.44.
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
    // Past this point at least one wheel is live, so allCount below cannot be zero.
    if (front.empty() && rear.empty()) return;

    const float v = forwardSpeed();
    const float gas = Mathf::Clamp01(gasInput);
    const float brake = Mathf::Clamp01(brakeInput);
    float motor = 0.0f;
    float braking = 0.0f;
    bool coasting = false;
    // Gas takes precedence: with both pedals pressed the brake input is ignored, though the
    // handbrake still acts.
    if (gas > 0.001f) {
        if (v < -reverseSpeedThreshold)
            braking = gas * maxBrakeTorque;
        else
            motor = gas * maxMotorTorque * Fade(v, topSpeed);
    } else if (brake > 0.001f) {
        // With full brake input, 3 m/s forward gives 12000 N m of braking, while 0.3 m/s gives
        // -4200 x 0.6 = -2520 N m of motor torque at the default tuning.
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
        // Written on every step, zero included, so a wheel never keeps torque from an earlier
        // step.
        w->motorTorque(d ? motor / drivenCount : 0.0f);
        float b = braking / allCount;
        if (coasting && d) b += engineBrakeTorque / drivenCount;
        // The larger of the two brakes wins; they do not add up. With four wheels, two of them
        // rear, full foot brake gives 3000 each and full handbrake 4000, so the rear wheels get
        // 4000.
        if (!isFront && !rear.empty()) b = std::max(b, handbrakeInput * handbrakeTorque / static_cast<float>(rear.size()));
        w->brakeTorque(b);
        if (isFront) w->steerAngle(steerInput * maxSteerAngle);
    };
    for (WheelCollider* w : front) apply(w, true);
    for (WheelCollider* w : rear) apply(w, false);

    if (antiRollStiffness > 0.0f) {
        if (m_barWheels != front.size() + rear.size()) FindAxles();
        // A lost wheel only resets the count, since calling FindAxles here would clear m_bars
        // while the loop walks it.
        for (const auto& [left, right] : m_bars) {
            WheelCollider* l = left.get();
            WheelCollider* r = right.get();
            if (l != nullptr && r != nullptr)
                AntiRoll(l, r);
            else
                m_barWheels = 0;  // a wheel went: find the axles again next step
        }
    }
}

// An anti-roll bar across one axle, left wheel and right: the more one side's spring is out,
// the harder the bar pulls that side down and pushes the other up.
void VehicleController::AntiRoll(WheelCollider* a, WheelCollider* b) {
    // Not checked for null, because FixedUpdate has already returned when there is no body.
    Rigidbody* rb = rigid();
    auto extension = [](const WheelCollider* w) {
        // A wheel in the air counts as fully extended, and a wheel without travel must not reach
        // the division below.
        if (!w->isGrounded() || w->suspensionDistance() <= 0.0f) return 1.0f;
        Vector3 hub;
        Quaternion unused;
        w->GetWorldPose(hub, unused);
        const Vector3 top = w->transform()->TransformPoint(w->center());
        // 0 is fully compressed and 1 fully extended: a hub 0.15 m from its mount with 0.3 m of
        // travel gives 0.5.
        return Mathf::Clamp01(Vector3::Distance(top, hub) / w->suspensionDistance());
    };
    const float force = (extension(a) - extension(b)) * antiRollStiffness;
    if (force == 0.0f) return;
    // Extensions of 0.8 and 0.3 give 6000 N, down at a and up at b. An airborne wheel's side gets
    // no force, so then only the grounded side is pushed; with both airborne the difference is
    // zero and nothing is applied.
    if (a->isGrounded()) rb->AddForceAtPosition(a->transform()->up() * -force, a->transform()->TransformPoint(a->center()));
    if (b->isGrounded()) rb->AddForceAtPosition(b->transform()->up() * force, b->transform()->TransformPoint(b->center()));
}

}  // namespace platform
