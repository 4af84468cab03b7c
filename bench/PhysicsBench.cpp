// Cost of the engine's physics against a bare Bullet program doing the same work with the same
// broadphase, solver, shapes, masses, friction and sleeping thresholds:
//   (a) one vehicle driving for 60 s of game time, per step: the same truck (mass, centre of
//       mass, wheel mounts, suspension, grip) on the same ground, driven by the same motor law
//       and steering round the same circle; each prints the distance it covered and its speed,
//       so that a reader sees both did the same work;
//   (b) 200 small boxes dropped into an open container, per step;
//   (c) one frame of ray casts: 10 of 1,000 colliders move, then 1,000 short rays are cast
//       among them.
// The ratios print at the end (goals: at most 1.2 for (a) and (b), 1.5 for (c)).

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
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
constexpr int kColliders = 1000;
constexpr int kRays = 1000;
constexpr int kMoved = 10;
constexpr int kSettleSteps = 10;  // the ray worlds have run a little, as a level has

// The truck: the engine's controller defaults, which the bare program copies.
constexpr float kMass = 3500.0f;
constexpr float kComDrop = 0.35f;
constexpr float kMotorTorque = 4200.0f;  // shared by the two rear wheels
constexpr float kTopSpeed = 22.0f;
constexpr float kWheelRadius = 0.5f;
constexpr float kTravel = 0.3f;
constexpr float kSpring = 110000.0f;
constexpr float kDamper = 9000.0f;
constexpr float kSteer = 0.05f;  // of 35 degrees: a circle of about 100 m at the front wheels
constexpr float kMaxSteerAngle = 35.0f;
const Vector3 kWheelAt[4] = {{-1.0f, -0.3f, 1.5f}, {1.0f, -0.3f, 1.5f}, {-1.0f, -0.3f, -1.5f}, {1.0f, -0.3f, -1.5f}};

float MotorFade(float speed) {
    const float r = std::max(speed, 0.0f) / kTopSpeed;
    return std::clamp(1.0f - r * r, 0.0f, 1.0f);
}

// What each run of a scenario reports besides its time.
struct Drive {
    float distance = 0.0f;
    float speed = 0.0f;
};
std::map<std::string, Drive> g_drives;

Vector3 BoxStart(int i) {
    const int x = i % 5, z = (i / 5) % 5, y = i / 25;
    return Vector3(-1.6f + 0.8f * x, 2.0f + 0.8f * y, -1.6f + 0.8f * z);
}

// The ray scene: 1,000 colliders on a 40 x 25 grid 3 m apart (boxes, spheres and capsules in
// turn), the rays straight down from 5 m over points spread across the grid.
Vector3 ColliderAt(int i) { return Vector3(3.0f * static_cast<float>(i % 40), 0.0f, 3.0f * static_cast<float>(i / 40)); }
Vector3 RayFrom(int i) {
    const std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u;
    // Off the 0.1 m grid, so that no ray grazes a face exactly (where float rounding decides).
    return Vector3(static_cast<float>(h % 1200u) * 0.1f - 0.963f, 5.0f, static_cast<float>((h / 1200u) % 750u) * 0.1f - 0.971f);
}
Vector3 MovedTo(int frame, int k) { return ColliderAt(k * 97) + Vector3(0.0f, 0.2f * static_cast<float>(frame % 5), 0.0f); }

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
        truck = root->transform();
    }
    void Run() {
        Vector3 last = truck->position();
        float distance = 0.0f;
        for (int i = 0; i < kVehicleSteps; ++i) {
            controller->targetVerticalInput = controller->gasInput = 1.0f;
            controller->steerInput = controller->targetSteerInput = kSteer;
            world->Step(kStep);
            const Vector3 now = truck->position();
            distance += Vector3::Distance(Vector3(now.x, 0.0f, now.z), Vector3(last.x, 0.0f, last.z));
            last = now;
        }
        g_drives["engine"] = {distance, controller->forwardSpeed()};
    }
    VehicleController* controller = nullptr;
    Transform* truck = nullptr;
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

struct EngineRays : EngineWorld {
    EngineRays() {
        for (int i = 0; i < kColliders; ++i) {
            GameObject* go = GameObject::Create("Collider");
            go->transform()->position(ColliderAt(i));
            if (i % 3 == 0) go->AddComponent<BoxCollider>();
            else if (i % 3 == 1) go->AddComponent<SphereCollider>();
            else go->AddComponent<CapsuleCollider>();
            objects.push_back(go->transform());
        }
        for (int i = 0; i < kSettleSteps; ++i) world->Step(kStep);
    }
    void Frame() {
        for (int k = 0; k < kMoved; ++k) objects[static_cast<std::size_t>(k * 97)]->position(MovedTo(frame, k));
        ++frame;
        RaycastHit hit;
        for (int i = 0; i < kRays; ++i) hits += Physics::Raycast(RayFrom(i), Vector3::down(), hit, 10.0f) ? 1 : 0;
    }
    std::vector<Transform*> objects;
    int frame = 0;
    long hits = 0;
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
        // The engine lowers the centre of mass: the box sits above it in a compound, and its
        // inertia is taken about the lowered centre, as the engine does.
        auto* compound = new btCompoundShape();
        Keep(compound);
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, kComDrop, 0)), Keep(new btBoxShape(btVector3(1, 0.5f, 2))));
        btVector3 inertia;
        btBoxShape(btVector3(1, 0.5f, 2)).calculateLocalInertia(kMass, inertia);
        inertia += btVector3(kMass * kComDrop * kComDrop, 0, kMass * kComDrop * kComDrop);
        chassis = Body(compound, kMass, btTransform(btQuaternion::getIdentity(), btVector3(0, 0.9f - kComDrop, 0)), inertia);
        chassis->setActivationState(DISABLE_DEACTIVATION);
        // The engine's suspension: the spring works about the middle of the travel, in N/m;
        // Bullet's stiffness and damping are per kilogram of chassis. Its default cap of
        // 6,000 N per wheel would not hold a 3.5 t truck up.
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = kSpring / kMass;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = kDamper / kMass;
        tuning.m_maxSuspensionTravelCm = kTravel * 50.0f;
        tuning.m_maxSuspensionForce = 1e6f;
        tuning.m_frictionSlip = 1.1f;
        vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, &raycaster);
        vehicle->setCoordinateSystem(0, 1, 2);
        for (int i = 0; i < 4; ++i) {
            const Vector3& p = kWheelAt[i];
            btWheelInfo& w = vehicle->addWheel(btVector3(p.x, p.y + kComDrop, p.z), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               kTravel * 0.5f, kWheelRadius, tuning, i < 2);
            w.m_rollInfluence = 0.5f;
        }
        dynamics.addAction(vehicle.get());
    }
    ~BareVehicle() { dynamics.removeAction(vehicle.get()); }
    void Run() {
        btVector3 last = chassis->getCenterOfMassPosition();
        float distance = 0.0f;
        for (int i = 0; i < kVehicleSteps; ++i) {
            const float speed = vehicle->getForwardVector().dot(chassis->getLinearVelocity());
            // The engine's motor law: the torque through the radius, fading out at the top speed.
            const float force = kMotorTorque * 0.5f / kWheelRadius * MotorFade(speed);
            for (int w = 0; w < 4; ++w) {
                vehicle->applyEngineForce(w >= 2 ? force : 0.0f, w);
                if (w < 2) vehicle->setSteeringValue(kSteer * kMaxSteerAngle * SIMD_RADS_PER_DEG, w);
            }
            dynamics.stepSimulation(kStep, 0, kStep);
            const btVector3 now = chassis->getCenterOfMassPosition();
            distance += btVector3(now.x() - last.x(), 0, now.z() - last.z()).length();
            last = now;
        }
        g_drives["bare"] = {distance, vehicle->getForwardVector().dot(chassis->getLinearVelocity())};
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

struct BareRays : BareWorld {
    BareRays() {
        btCollisionShape* box = Keep(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)));
        box->setMargin(0.04f);
        btCollisionShape* sphere = Keep(new btSphereShape(0.5f));
        btCollisionShape* capsule = Keep(new btCapsuleShape(0.5f, 1.0f));
        for (int i = 0; i < kColliders; ++i) {
            auto* obj = new btCollisionObject();
            obj->setCollisionShape(i % 3 == 0 ? box : i % 3 == 1 ? sphere : capsule);
            const Vector3 p = ColliderAt(i);
            obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            dynamics.addCollisionObject(obj);
            objects.push_back(obj);
        }
        for (int i = 0; i < kSettleSteps; ++i) dynamics.stepSimulation(kStep, 0, kStep);
    }
    void Frame() {
        for (int k = 0; k < kMoved; ++k) {
            btCollisionObject* obj = objects[static_cast<std::size_t>(k * 97)];
            const Vector3 p = MovedTo(frame, k);
            obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            dynamics.updateSingleAabb(obj);
        }
        ++frame;
        for (int i = 0; i < kRays; ++i) {
            const Vector3 p = RayFrom(i);
            const btVector3 from(p.x, p.y, p.z), to(p.x, p.y - 10.0f, p.z);
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            dynamics.rayTest(from, to, cb);
            hits += cb.hasHit() ? 1 : 0;
        }
    }
    std::vector<btCollisionObject*> objects;
    int frame = 0;
    long hits = 0;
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

// One frame per iteration in a world built once.
std::map<std::string, long> g_hits;
template <class Scenario>
void MeasureFrames(benchmark::State& state, const char* name) {
    platform::ScopedLogCapture quiet;
    Scenario scenario;
    for (auto _ : state) scenario.Frame();
    g_hits[name] = state.iterations() > 0 ? scenario.hits / static_cast<long>(state.iterations()) : 0;
}

void BM_VehicleEngine(benchmark::State& s) { Measure<EngineVehicle>(s); }
void BM_VehicleBareBullet(benchmark::State& s) { Measure<BareVehicle>(s); }
void BM_BoxesEngine(benchmark::State& s) { Measure<EngineBoxes>(s); }
void BM_BoxesBareBullet(benchmark::State& s) { Measure<BareBoxes>(s); }
void BM_RaysEngine(benchmark::State& s) { MeasureFrames<EngineRays>(s, "engine"); }
void BM_RaysBareBullet(benchmark::State& s) { MeasureFrames<BareRays>(s, "bare"); }
BENCHMARK(BM_VehicleEngine)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VehicleBareBullet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoxesEngine)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoxesBareBullet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RaysEngine)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_RaysBareBullet)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("vehicle, per step: engine %.1f us, bare Bullet %.1f us, ratio %.2f (goal <= 1.2)\n",
                reporter.Time("BM_VehicleEngine") * 1000.0 / kVehicleSteps, reporter.Time("BM_VehicleBareBullet") * 1000.0 / kVehicleSteps,
                reporter.Ratio("BM_VehicleEngine", "BM_VehicleBareBullet"));
    std::printf("vehicle, 60 s round the same circle: engine drove %.0f m (%.1f m/s at the end), bare Bullet %.0f m (%.1f m/s)\n",
                g_drives["engine"].distance, g_drives["engine"].speed, g_drives["bare"].distance, g_drives["bare"].speed);
    std::printf("200 boxes, per step: engine %.1f us, bare Bullet %.1f us, ratio %.2f (goal <= 1.2)\n",
                reporter.Time("BM_BoxesEngine") * 1000.0 / kBoxSteps, reporter.Time("BM_BoxesBareBullet") * 1000.0 / kBoxSteps,
                reporter.Ratio("BM_BoxesEngine", "BM_BoxesBareBullet"));
    std::printf("1,000 rays among 1,000 colliders, per frame: engine %.0f us (%ld hits), bare Bullet %.0f us (%ld hits), ratio %.2f (goal <= 1.5)\n",
                reporter.Time("BM_RaysEngine"), g_hits["engine"], reporter.Time("BM_RaysBareBullet"), g_hits["bare"],
                reporter.Ratio("BM_RaysEngine", "BM_RaysBareBullet"));
    benchmark::Shutdown();
    return 0;
}
