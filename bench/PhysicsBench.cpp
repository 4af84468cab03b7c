// Cost per physics step of the engine's physics against a bare Bullet program that builds the
// same world: the same broadphase, solver, shapes, masses, friction and sleeping thresholds.
//   (a) one vehicle driving circles on flat ground for 60 s of game time;
//   (b) 200 small boxes dropped into an open container.
// Each run starts from a freshly built world; the ratios print at the end (goal: at most 1.2).

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

namespace {

using namespace platform;

constexpr float kStep = 0.02f;
constexpr int kVehicleSteps = 3000;  // 60 s
constexpr int kBoxSteps = 300;       // 6 s: the fall, the pile and its settling
constexpr int kBoxes = 200;
constexpr float kSteer = 0.25f;
const Vector3 kWheelAt[4] = {{-1.0f, -0.3f, 1.5f}, {1.0f, -0.3f, 1.5f}, {-1.0f, -0.3f, -1.5f}, {1.0f, -0.3f, -1.5f}};

Vector3 BoxStart(int i) {
    const int x = i % 5, z = (i / 5) % 5, y = i / 25;
    return Vector3(-1.6f + 0.8f * x, 2.0f + 0.8f * y, -1.6f + 0.8f * z);
}

// ---------------------------------------------------------------------------------------------
// The engine.

struct EngineWorld {
    EngineWorld() {
        RegisterRuntimeTypes();
        RegisterPhysicsTypes();
        world = std::make_unique<World>();
    }
    static GameObject* StaticBox(const Vector3& at, const Vector3& size) {
        GameObject* go = GameObject::Create("Static");
        go->transform()->position(at);
        go->AddComponent<BoxCollider>()->size(size);
        return go;
    }
    std::unique_ptr<World> world;
};

struct EngineVehicle : EngineWorld {
    EngineVehicle() {
        StaticBox(Vector3(0.0f, -0.5f, 0.0f), Vector3(2000.0f, 1.0f, 2000.0f));
        GameObject* root = GameObject::Create("Truck");
        root->transform()->position(Vector3(0.0f, 0.9f, 0.0f));
        root->AddComponent<BoxCollider>()->size(Vector3(2.0f, 1.0f, 4.0f));
        root->AddComponent<Rigidbody>();
        for (const Vector3& at : kWheelAt) {
            GameObject* w = GameObject::Create("Wheel", root->transform());
            w->transform()->localPosition(at);
            w->AddComponent<WheelCollider>();
        }
        controller = root->AddComponent<VehicleController>();
    }
    void Run() {
        for (int i = 0; i < kVehicleSteps; ++i) {
            controller->targetVerticalInput = controller->gasInput = 1.0f;
            controller->steerInput = controller->targetSteerInput = kSteer;
            world->Step(kStep);
        }
    }
    VehicleController* controller = nullptr;
};

struct EngineBoxes : EngineWorld {
    EngineBoxes() {
        StaticBox(Vector3(0.0f, -0.5f, 0.0f), Vector3(12.0f, 1.0f, 12.0f));
        StaticBox(Vector3(-5.5f, 3.0f, 0.0f), Vector3(1.0f, 6.0f, 12.0f));
        StaticBox(Vector3(5.5f, 3.0f, 0.0f), Vector3(1.0f, 6.0f, 12.0f));
        StaticBox(Vector3(0.0f, 3.0f, -5.5f), Vector3(10.0f, 6.0f, 1.0f));
        StaticBox(Vector3(0.0f, 3.0f, 5.5f), Vector3(10.0f, 6.0f, 1.0f));
        for (int i = 0; i < kBoxes; ++i) {
            GameObject* go = StaticBox(BoxStart(i), Vector3::one() * 0.5f);
            go->AddComponent<Rigidbody>();
        }
    }
    void Run() {
        for (int i = 0; i < kBoxSteps; ++i) world->Step(kStep);
    }
};

// ---------------------------------------------------------------------------------------------
// Bare Bullet.

struct BareWorld {
    BareWorld() : dispatcher(&config), dynamics(&dispatcher, &broadphase, &solver, &config) {
        dynamics.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        dynamics.setForceUpdateAllAabbs(false);
    }
    ~BareWorld() {
        for (int i = dynamics.getNumCollisionObjects() - 1; i >= 0; --i) {
            btCollisionObject* obj = dynamics.getCollisionObjectArray()[i];
            dynamics.removeCollisionObject(obj);
            delete obj;
        }
    }
    btCollisionShape* Keep(btCollisionShape* s) {
        shapes.emplace_back(s);
        return s;
    }
    btRigidBody* Body(btCollisionShape* shape, float mass, const btTransform& at, const btVector3& inertia) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = at;
        info.m_friction = std::sqrt(0.6f);  // Bullet multiplies the two sides: 0.6 as in the engine
        auto* body = new btRigidBody(info);
        body->setSleepingThresholds(0.1f, 0.1f);
        dynamics.addRigidBody(body);
        return body;
    }
    void StaticBox(const btVector3& at, const btVector3& half) {
        Body(Keep(new btBoxShape(half)), 0.0f, btTransform(btQuaternion::getIdentity(), at), btVector3(0, 0, 0));
    }
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
};

struct BareVehicle : BareWorld {
    BareVehicle() : raycaster(&dynamics) {
        StaticBox(btVector3(0, -0.5f, 0), btVector3(1000, 0.5f, 1000));
        // The engine lowers the centre of mass by 0.35 m: the box sits above it in a compound.
        auto* compound = new btCompoundShape();
        Keep(compound);
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.35f, 0)), Keep(new btBoxShape(btVector3(1, 0.5f, 2))));
        const float mass = 3500.0f;
        btVector3 inertia;
        btBoxShape(btVector3(1, 0.5f, 2)).calculateLocalInertia(mass, inertia);
        chassis = Body(compound, mass, btTransform(btQuaternion::getIdentity(), btVector3(0, 0.9f - 0.35f, 0)), inertia);
        chassis->setActivationState(DISABLE_DEACTIVATION);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 110000.0f / mass;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 9000.0f / mass;
        tuning.m_maxSuspensionTravelCm = 30.0f;
        vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, &raycaster);
        vehicle->setCoordinateSystem(0, 1, 2);
        for (int i = 0; i < 4; ++i) {
            const Vector3& p = kWheelAt[i];
            vehicle->addWheel(btVector3(p.x, p.y + 0.35f, p.z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.5f, tuning, i < 2);
        }
        dynamics.addAction(vehicle.get());
    }
    ~BareVehicle() { dynamics.removeAction(vehicle.get()); }
    void Run() {
        for (int i = 0; i < kVehicleSteps; ++i) {
            for (int w = 0; w < 4; ++w) {
                vehicle->applyEngineForce(w >= 2 ? 4200.0f : 0.0f, w);
                if (w < 2) vehicle->setSteeringValue(kSteer * 35.0f * SIMD_RADS_PER_DEG, w);
            }
            dynamics.stepSimulation(kStep, 0, kStep);
        }
    }
    btDefaultVehicleRaycaster raycaster;
    btRigidBody* chassis = nullptr;
    std::unique_ptr<btRaycastVehicle> vehicle;
};

struct BareBoxes : BareWorld {
    BareBoxes() {
        StaticBox(btVector3(0, -0.5f, 0), btVector3(6, 0.5f, 6));
        StaticBox(btVector3(-5.5f, 3, 0), btVector3(0.5f, 3, 6));
        StaticBox(btVector3(5.5f, 3, 0), btVector3(0.5f, 3, 6));
        StaticBox(btVector3(0, 3, -5.5f), btVector3(5, 3, 0.5f));
        StaticBox(btVector3(0, 3, 5.5f), btVector3(5, 3, 0.5f));
        btCollisionShape* box = Keep(new btBoxShape(btVector3(0.25f, 0.25f, 0.25f)));
        btVector3 inertia;
        box->calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < kBoxes; ++i) {
            const Vector3 p = BoxStart(i);
            Body(box, 1.0f, btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)), inertia);
        }
    }
    void Run() {
        for (int i = 0; i < kBoxSteps; ++i) dynamics.stepSimulation(kStep, 0, kStep);
    }
};

// One timed run per iteration on a freshly built world.
template <class Scenario>
void Measure(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scenario = std::make_unique<Scenario>();
        state.ResumeTiming();
        scenario->Run();
        state.PauseTiming();
        scenario.reset();
        state.ResumeTiming();
    }
}

void BM_VehicleEngine(benchmark::State& s) { Measure<EngineVehicle>(s); }
void BM_VehicleBareBullet(benchmark::State& s) { Measure<BareVehicle>(s); }
void BM_BoxesEngine(benchmark::State& s) { Measure<EngineBoxes>(s); }
void BM_BoxesBareBullet(benchmark::State& s) { Measure<BareBoxes>(s); }
BENCHMARK(BM_VehicleEngine)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VehicleBareBullet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoxesEngine)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoxesBareBullet)->Unit(benchmark::kMillisecond)->MinTime(2.0);


}  // namespace

int main(int argc, char** argv) {
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("vehicle, per step: engine %.1f us, bare Bullet %.1f us, ratio %.2f (goal <= 1.2)\n",
                reporter.Time("BM_VehicleEngine") * 1000.0 / kVehicleSteps, reporter.Time("BM_VehicleBareBullet") * 1000.0 / kVehicleSteps,
                reporter.Ratio("BM_VehicleEngine", "BM_VehicleBareBullet"));
    std::printf("200 boxes, per step: engine %.1f us, bare Bullet %.1f us, ratio %.2f (goal <= 1.2)\n",
                reporter.Time("BM_BoxesEngine") * 1000.0 / kBoxSteps, reporter.Time("BM_BoxesBareBullet") * 1000.0 / kBoxSteps,
                reporter.Ratio("BM_BoxesEngine", "BM_BoxesBareBullet"));
    benchmark::Shutdown();
    return 0;
}
