#pragma once
// Shared set-up for the physics tests: a fresh world with the physics types, and builders for
// ground boxes, loose boxes and a small four-wheeled vehicle.

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : t(RegisterPhysicsTypes) {}

    // One frame of exactly one physics step.
    void Steps(int n) { t.StepFrames(n, 0.02f); }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }

    static GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size,
                           const Quaternion& rotation = Quaternion::identity()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPositionAndRotation(position, rotation);
        go->AddComponent<BoxCollider>()->size(size);
        return go;
    }
    // A static slab whose top face is at y = top.
    static GameObject* Ground(float top = 0.0f, float extent = 200.0f) {
        return Box("Ground", Vector3(0.0f, top - 0.5f, 0.0f), Vector3(extent, 1.0f, extent));
    }
    static Rigidbody* Crate(const std::string& name, const Vector3& position, float size = 1.0f, float mass = 1.0f) {
        GameObject* go = Box(name, position, Vector3::one() * size);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass(mass);
        return rb;
    }

    // A box chassis 2 x 1 x 4 on four wheels, facing +Z, its wheels' centres 1.5 either side of
    // the middle; the controller's defaults do the rest.
    struct Vehicle {
        GameObject* root = nullptr;
        Rigidbody* body = nullptr;
        VehicleController* controller = nullptr;
        WheelCollider* wheels[4] = {};  // front left, front right, rear left, rear right
    };
    static Vehicle MakeVehicle(const Vector3& position, const Quaternion& rotation = Quaternion::identity()) {
        Vehicle v;
        v.root = GameObject::Create("Truck");
        v.root->tag("Car");
        v.root->transform()->SetPositionAndRotation(position, rotation);
        v.root->AddComponent<BoxCollider>()->size(Vector3(2.0f, 1.0f, 4.0f));
        v.body = v.root->AddComponent<Rigidbody>();
        const Vector3 at[4] = {{-1.0f, -0.3f, 1.5f}, {1.0f, -0.3f, 1.5f}, {-1.0f, -0.3f, -1.5f}, {1.0f, -0.3f, -1.5f}};
        const char* names[4] = {"FL", "FR", "RL", "RR"};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = GameObject::Create(names[i], v.root->transform());
            w->transform()->localPosition(at[i]);
            v.wheels[i] = w->AddComponent<WheelCollider>();
        }
        v.controller = v.root->AddComponent<VehicleController>();
        return v;
    }

    // Motor input the way the game's car writes it every frame.
    static void Drive(VehicleController* c, float motor, float steer = 0.0f, bool handbrake = false) {
        c->targetVerticalInput = motor;
        c->gasInput = motor > 0.0f ? motor : 0.0f;
        c->brakeInput = motor < 0.0f ? -motor : 0.0f;
        c->steerInput = c->targetSteerInput = steer;
        c->targetHandbrakeInput = handbrake ? 1.0f : 0.0f;
    }

    TestWorld t;
};

}  // namespace platform::testing
