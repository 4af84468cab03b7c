#pragma once
// The vehicle of one rigid body with wheels, on Bullet's raycast vehicle. Internal to the
// physics library. The physics world runs it just before each step (not as one of Bullet's
// actions, which run after the integration).
//
// Bullet's vehicle casts the wheel rays; the suspension and the tyres are ours:
// - the ray reaches the full suspension travel (plus the radius), so a wheel can hang below its
//   rest position;
// - the spring works in newtons per metre around the spring's target position, the damper in
//   newton-seconds per metre, and neither ever pulls the body down;
// - a wheel that runs out of travel hits a bump stop instead of letting the chassis sink;
// - tyre forces are solved a few rounds over all grounded wheels at once, with the brake as a
//   bounded constraint and a friction ellipse shared by the forward and sideways grip, so a
//   braked vehicle stands still on a slope instead of creeping; the grip is the friction
//   curves' value at the slip each tyre starts the step with;
// - each wheel keeps its own spin: it rolls with the ground while its tyre holds, and turns by
//   the motor, the brake and the ground's pull while it slides (locked, or spinning);
// - reaction forces go to a dynamic body under the wheel.

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <vector>

#include "platform/physics/PhysicsInternal.h"

namespace platform {

class VehicleAction : public btRaycastVehicle {
public:
    VehicleAction(btRigidBody* chassis, btCollisionWorld* world);
    ~VehicleAction() override;

    void SetWheels(const std::vector<WheelCollider*>& wheels);
    // Takes each wheel's mounting from the transforms: pose relative to the body's pose, in the
    // body's centre-of-mass frame. Runs before the step, when transforms and body agree.
    void SyncWheels(const WorldPose& bodyPose, const Vector3& centerOfMass, float bodyMass);

    void updateVehicle(btScalar step) override;
    void updateFriction(btScalar) override {}

    // Rays cast by the wheels skip the vehicle's own body and triggers.
    class Raycaster : public btVehicleRaycaster {
    public:
        Raycaster(btCollisionWorld* world, const btCollisionObject* self) : m_world(world), m_self(self) {}
        void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
        const btCollisionObject* lastObject = nullptr;
        int lastChild = -1;

    private:
        btCollisionWorld* m_world;
        const btCollisionObject* m_self;
    };

private:
    struct WheelWork {
        btVector3 forwardCS;  // rolling direction before steering, in the centre-of-mass frame
        btRigidBody* ground = nullptr;
        const btCollisionObject* groundObject = nullptr;
        int groundChild = -1;
        float rawLength = 0.0f;   // contact distance minus radius; negative past the bump stop
        float load = 0.0f;        // suspension force, newtons
        btVector3 point, normal, forward, side;
        float forwardImpulse = 0.0f, sideImpulse = 0.0f, motorImpulse = 0.0f;
        float brakeLimit = 0.0f, forwardLimit = 0.0f, sideLimit = 0.0f;
        float massForward = 0.0f, massSide = 0.0f;
        float slipForward = 0.0f, slipSide = 0.0f;
        bool sliding = false;  // the forward force reached the grip this step
    };

    void SolveTyres(btScalar step);
    void Finish(btScalar step);

    Raycaster m_raycaster;
    std::vector<WheelCollider*> m_wheels;
    std::vector<WheelWork> m_work;
};

}  // namespace platform
