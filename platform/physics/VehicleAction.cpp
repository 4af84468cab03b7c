#include "platform/physics/VehicleAction.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Transform.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
constexpr int kTyreIterations = 6;
constexpr float kTwoPi = 6.28318531f;

struct WheelRayCallback : btCollisionWorld::ClosestRayResultCallback {
    WheelRayCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), m_self(self) {
        // Convex hulls have no exact test: Bullet's GJK cast is the closer of its two.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (BelongsToBody(obj, m_self)) return false;
        if (obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;  // triggers
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        child = RayChild(r);
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    int child = -1;

private:
    const btCollisionObject* m_self;
};

btVector3 VelocityAt(const btRigidBody* body, const btVector3& point) {
    if (body == nullptr) return btVector3(0, 0, 0);
    return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

// The friction coefficient a curve gives at a slip (either sign).
float Grip(const WheelFrictionCurve& c, float slip) {
    const float x = std::fabs(slip);
    float value = c.asymptoteValue;
    if (x <= c.extremumSlip)
        value = c.extremumValue;
    else if (x < c.asymptoteSlip)
        value = c.extremumValue + (c.asymptoteValue - c.extremumValue) * (x - c.extremumSlip) / (c.asymptoteSlip - c.extremumSlip);
    return std::max(0.0f, value * c.stiffness);
}

// Slip is measured against the ground speed, but never against less than this (m/s): near
// standstill any speed difference would otherwise read as a full slide.
constexpr float kSlipSpeedFloor = 1.0f;
}  // namespace

void* VehicleAction::Raycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    WheelRayCallback cb(from, to, m_self);
    m_world->rayTest(from, to, cb);
    lastObject = nullptr;
    lastChild = -1;
    if (!cb.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(cb.m_collisionObject);
    if (body != nullptr && !body->hasContactResponse()) return nullptr;
    result.m_hitPointInWorld = cb.m_hitPointWorld;
    result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    lastObject = cb.m_collisionObject;
    lastChild = cb.child;
    return const_cast<btCollisionObject*>(cb.m_collisionObject);
}

VehicleAction::VehicleAction(btRigidBody* chassis, btCollisionWorld* world)
    : btRaycastVehicle(btVehicleTuning(), chassis, &m_raycaster), m_raycaster(world, chassis) {
    setCoordinateSystem(0, 1, 2);  // right X, up Y, forward Z
}

VehicleAction::~VehicleAction() = default;

void VehicleAction::SetWheels(const std::vector<WheelCollider*>& wheels) {
    m_wheels = wheels;
    m_wheelInfo.clear();
    m_work.assign(wheels.size(), WheelWork{});
    const btVehicleTuning tuning;
    for (WheelCollider* w : m_wheels) {
        addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0), w->suspensionDistance(), w->radius(), tuning, false);
    }
}

void VehicleAction::SyncWheels(const WorldPose& bodyPose, const Vector3& centerOfMass, float bodyMass) {
    const btTransform body(ToBt(bodyPose.rotation.normalized()), ToBt(bodyPose.position));
    const btTransform toBody = body.inverse();
    const btVector3 com = ToBt(centerOfMass);
    const std::size_t n = m_wheels.size();
    for (std::size_t i = 0; i < n; ++i) {
        WheelCollider* w = m_wheels[i];
        btWheelInfo& info = m_wheelInfo[static_cast<int>(i)];
        const WorldPose wp = WorldPose::Of(w->transform());
        const Vector3 centre = wp.position + wp.rotation * Vector3::Scale(wp.scale, w->center());
        const btMatrix3x3 rot = toBody.getBasis() * btMatrix3x3(ToBt(wp.rotation.normalized()));
        info.m_chassisConnectionPointCS = toBody * ToBt(centre) - com;
        info.m_wheelDirectionCS = rot * btVector3(0, -1, 0);
        // Bullet takes forward = up x axle, so the axle points left for a wheel rolling along +Z.
        info.m_wheelAxleCS = rot * btVector3(-1, 0, 0);
        m_work[i].forwardCS = rot * btVector3(0, 0, 1);
        info.m_suspensionRestLength1 = w->suspensionDistance();
        info.m_maxSuspensionTravelCm = w->suspensionDistance() * 100.0f;
        info.m_wheelsRadius = w->radius();
        info.m_steering = w->steerAngle() * SIMD_RADS_PER_DEG;
    }

    // Each wheel's share of the mass: the smallest set of loads that holds the body level,
    // i.e. balances its weight and both tipping moments about the centre of mass.
    if (n == 0) return;
    double s1 = 0, sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
    std::vector<btVector3> at(n);
    for (std::size_t i = 0; i < n; ++i) {
        at[i] = m_wheelInfo[static_cast<int>(i)].m_chassisConnectionPointCS;
        const double x = at[i].x(), z = at[i].z();
        s1 += 1; sx += x; sz += z; sxx += x * x; sxz += x * z; szz += z * z;
    }
    // Solve [[s1 sx sz][sx sxx sxz][sz sxz szz]] l = [M 0 0].
    const double a = s1, b = sx, c = sz, d = sxx, e = sxz, f = szz;
    const double det = a * (d * f - e * e) - b * (b * f - e * c) + c * (b * e - d * c);
    std::vector<float> share(n, bodyMass / static_cast<float>(n));
    if (std::fabs(det) > 1e-9) {
        const double l0 = bodyMass * (d * f - e * e) / det;
        const double l1 = bodyMass * -(b * f - c * e) / det;
        const double l2 = bodyMass * (b * e - c * d) / det;
        double total = 0;
        for (std::size_t i = 0; i < n; ++i) {
            share[i] = static_cast<float>(std::max(0.0, l0 + l1 * at[i].x() + l2 * at[i].z()));
            total += share[i];
        }
        if (total > 0)
            for (auto& s : share) s = static_cast<float>(s * bodyMass / total);
    }
    for (std::size_t i = 0; i < n; ++i) m_wheels[i]->m_sprungMass = share[i];
}

void VehicleAction::updateVehicle(btScalar step) {
    btRigidBody* chassis = getRigidBody();
    const int n = static_cast<int>(m_wheels.size());
    if (n == 0 || step <= 0) return;
    const bool frozen = chassis->isStaticOrKinematicObject();
    const btVector3 com = chassis->getCenterOfMassPosition();
    const btMatrix3x3& basis = chassis->getCenterOfMassTransform().getBasis();

    // Rays, then the springs.
    int bottomed = 0;
    for (int i = 0; i < n; ++i) {
        btWheelInfo& info = m_wheelInfo[i];
        WheelWork& k = m_work[static_cast<std::size_t>(i)];
        m_raycaster.lastObject = nullptr;
        rayCast(info);
        k.groundObject = info.m_raycastInfo.m_isInContact ? m_raycaster.lastObject : nullptr;
        k.groundChild = m_raycaster.lastChild;
        k.ground = k.groundObject != nullptr ? const_cast<btRigidBody*>(btRigidBody::upcast(k.groundObject)) : nullptr;
        k.load = 0.0f;
        k.sliding = false;
        if (k.groundObject == nullptr) continue;
        k.rawLength = (info.m_raycastInfo.m_contactPointWS - info.m_raycastInfo.m_hardPointWS).length() - info.m_wheelsRadius;
        if (k.rawLength < 0.0f) ++bottomed;
    }

    for (int i = 0; i < n; ++i) {
        btWheelInfo& info = m_wheelInfo[i];
        WheelWork& k = m_work[static_cast<std::size_t>(i)];
        WheelCollider* w = m_wheels[static_cast<std::size_t>(i)];
        if (k.groundObject == nullptr) continue;
        const btVector3& dir = info.m_raycastInfo.m_wheelDirectionWS;
        const btVector3& normal = info.m_raycastInfo.m_contactNormalWS;
        const JointSpring& spring = w->suspensionSpring();
        const float travel = w->suspensionDistance();
        const float length = std::clamp(k.rawLength, 0.0f, travel);
        const float rest = travel * (1.0f - spring.targetPosition);

        // The point the tyre and spring forces act at: the base of the resting wheel, raised.
        k.point = info.m_raycastInfo.m_hardPointWS + dir * (rest + info.m_wheelsRadius - w->forceAppPointDistance());
        k.normal = normal;

        // How fast the suspension extends (negative while it compresses).
        const btVector3 rel = VelocityAt(chassis, info.m_raycastInfo.m_contactPointWS) -
                              VelocityAt(k.ground, info.m_raycastInfo.m_contactPointWS);
        const float denom = normal.dot(dir);
        const float extension = denom >= -0.1f ? 0.0f : normal.dot(rel) * (-1.0f / denom);

        float force = spring.spring * (rest - length) - spring.damper * extension;
        if (force < 0.0f) force = 0.0f;  // a spring never pulls the body onto the ground
        k.load = force;
        if (frozen) continue;

        const bool groundMoves = k.ground != nullptr && k.ground->getInvMass() > 0.0f;
        const btVector3 impulse = normal * (force * step);
        chassis->applyImpulse(impulse, k.point - com);
        if (groundMoves) {
            k.ground->activate(true);
            k.ground->applyImpulse(-impulse, k.point - k.ground->getCenterOfMassPosition());
        }
    }

    // The step will add gravity and the gathered forces after the wheels have pushed. Solving
    // the velocity constraints (bump stops, tyres) against the velocity the body is about to
    // have lets a brake hold against gravity, where it would otherwise let the vehicle creep
    // by one step's worth every step. The springs above used the velocity as it is, so that
    // the damper adds nothing at rest.
    btVector3 aheadLinear(0, 0, 0), aheadAngular(0, 0, 0);
    if (!frozen) {
        aheadLinear = (chassis->getGravity() + chassis->getTotalForce() * chassis->getInvMass()) * step;
        aheadAngular = chassis->getInvInertiaTensorWorld() * chassis->getTotalTorque() * step;
        chassis->setLinearVelocity(chassis->getLinearVelocity() + aheadLinear);
        chassis->setAngularVelocity(chassis->getAngularVelocity() + aheadAngular);
    }

    // Out of travel: the bump stop takes the rest, and pushes back what has sunk past it.
    for (int i = 0; i < n && !frozen; ++i) {
        btWheelInfo& info = m_wheelInfo[i];
        WheelWork& k = m_work[static_cast<std::size_t>(i)];
        if (k.groundObject == nullptr || k.rawLength >= 0.0f) continue;
        const btVector3& dir = info.m_raycastInfo.m_wheelDirectionWS;
        const btVector3& normal = k.normal;
        const btVector3 at = info.m_raycastInfo.m_contactPointWS;
        const bool groundMoves = k.ground != nullptr && k.ground->getInvMass() > 0.0f;
        const btVector3 rel = VelocityAt(chassis, at) - VelocityAt(k.ground, at);
        const float denom = normal.dot(dir);
        const float extension = denom >= -0.1f ? 0.0f : normal.dot(rel) * (-1.0f / denom);
        const float closing = -extension + 0.2f * (-k.rawLength) / step;
        if (closing <= 0.0f) continue;
        float inv = chassis->computeImpulseDenominator(at, normal);
        if (groundMoves) inv += k.ground->computeImpulseDenominator(at, normal);
        const float j = closing / inv / static_cast<float>(std::max(1, bottomed));
        chassis->applyImpulse(normal * j, at - com);
        if (groundMoves) k.ground->applyImpulse(-normal * j, at - k.ground->getCenterOfMassPosition());
        k.load += j / step;
    }

    // Tyre frames.
    for (int i = 0; i < n; ++i) {
        btWheelInfo& info = m_wheelInfo[i];
        WheelWork& k = m_work[static_cast<std::size_t>(i)];
        if (k.groundObject == nullptr) continue;
        const btVector3 up = -info.m_raycastInfo.m_wheelDirectionWS;
        btVector3 forward = quatRotate(btQuaternion(up, info.m_steering), basis * k.forwardCS);
        forward -= k.normal * k.normal.dot(forward);
        if (forward.length2() < 1e-8f) {
            k.load = 0.0f;  // the wheel stands on its side: no grip
            k.forward = k.side = btVector3(0, 0, 0);
            continue;
        }
        k.forward = forward.normalized();
        k.side = k.normal.cross(k.forward).normalized();
    }

    if (!frozen) SolveTyres(step);
    Finish(step);
    if (!frozen) {
        chassis->setLinearVelocity(chassis->getLinearVelocity() - aheadLinear);
        chassis->setAngularVelocity(chassis->getAngularVelocity() - aheadAngular);
    }
}

void VehicleAction::SolveTyres(btScalar step) {
    btRigidBody* chassis = getRigidBody();
    const btVector3 com = chassis->getCenterOfMassPosition();
    const int n = static_cast<int>(m_wheels.size());

    auto push = [&](WheelWork& k, const btVector3& impulse) {
        chassis->applyImpulse(impulse, k.point - com);
        if (k.ground != nullptr && k.ground->getInvMass() > 0.0f) {
            k.ground->activate(true);
            k.ground->applyImpulse(-impulse, k.point - k.ground->getCenterOfMassPosition());
        }
    };
    auto relativeVelocity = [&](const WheelWork& k) { return VelocityAt(chassis, k.point) - VelocityAt(k.ground, k.point); };

    for (int i = 0; i < n; ++i) {
        WheelWork& k = m_work[static_cast<std::size_t>(i)];
        WheelCollider* w = m_wheels[static_cast<std::size_t>(i)];
        k.forwardImpulse = k.sideImpulse = k.motorImpulse = 0.0f;
        k.forwardLimit = k.sideLimit = k.brakeLimit = 0.0f;
        if (k.groundObject == nullptr || k.load <= 0.0f) continue;
        // The grip this step comes from the slip the tyre has as it begins: the wheel's own spin
        // against the ground going by, and how fast it goes sideways.
        const float radius = w->radius();
        const btVector3 v0 = relativeVelocity(k);
        const float vf0 = k.forward.dot(v0);
        const float speed = std::max(std::fabs(vf0), kSlipSpeedFloor);
        const float muForward = Grip(w->forwardFriction(), (w->m_angularVelocity * radius - vf0) / speed);
        const float muSide = Grip(w->sidewaysFriction(), k.side.dot(v0) / speed);
        k.forwardLimit = muForward * k.load * step;
        k.sideLimit = muSide * k.load * step;

        float inv = chassis->computeImpulseDenominator(k.point, k.forward);
        float invSide = chassis->computeImpulseDenominator(k.point, k.side);
        if (k.ground != nullptr && k.ground->getInvMass() > 0.0f) {
            inv += k.ground->computeImpulseDenominator(k.point, k.forward);
            invSide += k.ground->computeImpulseDenominator(k.point, k.side);
        }
        k.massForward = inv > 0.0f ? 1.0f / inv : 0.0f;
        k.massSide = invSide > 0.0f ? 1.0f / invSide : 0.0f;

        // Torque through the radius gives the drive force; the tyre passes on what it can grip.
        k.motorImpulse = std::clamp(w->motorTorque() / radius * step, -k.forwardLimit, k.forwardLimit);
        const float resistance = w->brakeTorque() + w->wheelDampingRate() * std::fabs(w->m_angularVelocity);
        k.brakeLimit = resistance / radius * step;
        if (k.motorImpulse != 0.0f) push(k, k.forward * k.motorImpulse);
    }

    for (int iteration = 0; iteration < kTyreIterations; ++iteration) {
        for (int i = 0; i < n; ++i) {
            WheelWork& k = m_work[static_cast<std::size_t>(i)];
            if (k.forwardLimit <= 0.0f) continue;
            if (k.brakeLimit > 0.0f) {
                const float vf = k.forward.dot(relativeVelocity(k));
                const float lo = std::max(-k.brakeLimit, -k.forwardLimit - k.motorImpulse);
                const float hi = std::min(k.brakeLimit, k.forwardLimit - k.motorImpulse);
                const float next = std::clamp(k.forwardImpulse - vf * k.massForward, std::min(lo, hi), std::max(lo, hi));
                if (next != k.forwardImpulse) push(k, k.forward * (next - k.forwardImpulse));
                k.forwardImpulse = next;
            }
            const float used = (k.motorImpulse + k.forwardImpulse) / k.forwardLimit;
            const float limit = k.sideLimit * std::sqrt(std::max(0.0f, 1.0f - used * used));
            const float vs = k.side.dot(relativeVelocity(k));
            const float next = std::clamp(k.sideImpulse - vs * k.massSide, -limit, limit);
            if (next != k.sideImpulse) push(k, k.side * (next - k.sideImpulse));
            k.sideImpulse = next;
        }
    }

    // A tyre whose forward force reached its grip slides: the brake or the motor asked for more.
    for (int i = 0; i < n; ++i) {
        WheelWork& k = m_work[static_cast<std::size_t>(i)];
        k.sliding = k.forwardLimit > 0.0f && std::fabs(k.motorImpulse + k.forwardImpulse) >= k.forwardLimit * 0.999f;
    }
}

void VehicleAction::Finish(btScalar step) {
    btRigidBody* chassis = getRigidBody();
    const int n = static_cast<int>(m_wheels.size());
    for (int i = 0; i < n; ++i) {
        btWheelInfo& info = m_wheelInfo[i];
        WheelWork& k = m_work[static_cast<std::size_t>(i)];
        WheelCollider* w = m_wheels[static_cast<std::size_t>(i)];
        const float radius = w->radius();
        const bool grounded = k.groundObject != nullptr;
        float omega = w->m_angularVelocity;
        const float inertia = 0.5f * w->mass() * radius * radius;
        // The brake turns the spin down to a stop, never back the other way.
        auto brake = [&] {
            const float stop = w->brakeTorque() / inertia * step;
            omega = std::fabs(omega) <= stop ? 0.0f : omega - std::copysign(stop, omega);
        };
        if (grounded && k.forward.length2() > 0.0f) {
            const btVector3 v = VelocityAt(chassis, k.point) - VelocityAt(k.ground, k.point);
            const float vf = k.forward.dot(v);
            if (!k.sliding) {
                omega = vf / radius;  // the tyre holds: the wheel rolls with the ground
            } else {
                // The tyre slides: the wheel turns by its own torques, the motor's against the
                // ground's pull at the tyre (the force it passed on to the body) and the brake.
                const float ground = (k.motorImpulse + k.forwardImpulse) / step;
                omega += (w->motorTorque() - ground * radius - w->wheelDampingRate() * omega) / inertia * step;
                brake();
            }
            const float speed = std::max(std::fabs(vf), kSlipSpeedFloor);
            k.slipForward = (omega * radius - vf) / speed;
            k.slipSide = k.side.dot(v) / speed;
        } else {
            // Spinning freely: the motor drives it, brake and bearing damping slow it.
            omega += (w->motorTorque() - w->wheelDampingRate() * omega) / inertia * step;
            brake();
            k.slipForward = k.slipSide = 0.0f;
        }
        w->m_angularVelocity = omega;
        w->m_rpm = omega * 60.0f / kTwoPi;
        float roll = w->m_rollAngle + omega * step * SIMD_DEGS_PER_RAD;
        roll = std::fmod(roll, 360.0f);
        if (roll < 0.0f) roll += 360.0f;
        w->m_rollAngle = roll;
        info.m_rotation = roll * SIMD_RADS_PER_DEG;

        w->m_grounded = grounded;
        w->m_suspensionLength = grounded ? std::clamp(k.rawLength, 0.0f, w->suspensionDistance()) : w->suspensionDistance();
        if (grounded) {
            WheelHit& hit = w->m_hit;
            hit.point = FromBt(info.m_raycastInfo.m_contactPointWS);
            hit.normal = FromBt(k.normal);
            hit.forwardDir = FromBt(k.forward);
            hit.sidewaysDir = FromBt(k.side);
            hit.force = k.load;
            hit.forwardSlip = k.slipForward;
            hit.sidewaysSlip = k.slipSide;
            hit.colliderRef = ColliderOf(k.groundObject, -1, k.groundChild);
        } else {
            w->m_hit = WheelHit{};
        }
    }
}

}  // namespace platform
