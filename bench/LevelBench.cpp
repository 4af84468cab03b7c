// One frame of level 1, headless: the game scene with its display, the level template, the
// truck driving round the yard, the countdown and the parking space, every system of the frame
// running and the renderer collecting its draw list for the null backend. Against the floor the
// frame stands on: the physics step of the same world alone (the same bodies, colliders,
// wheels and triggers, stepped without the rest of the frame).
// Prints the ratio (goal: at most 3) and the simulated seconds per second of wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/RatioReporter.h"
#include "game/GameTypes.h"
#include "game/flow/MyGameManager.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"
#include "platform/base/Application.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TestWorld.h"

namespace {

using namespace platform;

constexpr float kStep = 0.02f;  // one frame, one physics step
constexpr int kWarmUp = 150;    // the truck is under way

// Level 1 as the game opens it, with the truck driving a wide circle.
struct Level {
    Level() {
        ApplicationSettings s;
        s.dataPath = GAME_ASSETS;
        Application::Configure(s);
        RenderSystem::Current().backend(&null);
        SceneManager::LoadBuildList();
        MyGameManager::GetInstance()->curLevel = 1;
        SceneManager::LoadSceneImmediate("LevelAll");
        world.Step(kStep);
        car = UI_Game::instance->carTarget.get();
        car->UpdateMotoInput(1.0f);
        for (int i = 0; i < kWarmUp; ++i) Frame();
    }
    ~Level() { RenderSystem::Current().backend(nullptr); }
    void Frame() {
        // The display writes the wheel's steer every frame; the circle's steer goes in after it.
        world.Step(kStep);
        car->UpdateSteerInput(0.35f);
    }
    platform::testing::TestWorld world{RegisterGameTypes};
    NullBackend null;
    Car* car = nullptr;
};

void BM_LevelFrame(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.Frame();
}

void BM_PhysicsStepAlone(benchmark::State& state) {
    Level level;
    PhysicsWorld& physics = PhysicsWorld::Current();
    for (auto _ : state) physics.Step(kStep);
}

BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PhysicsStepAlone)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double frame = reporter.Time("BM_LevelFrame");
    std::printf("level 1, one frame: %.1f us, the physics step alone %.1f us, ratio %.2f (goal <= 3)\n", frame,
                reporter.Time("BM_PhysicsStepAlone"), reporter.Ratio("BM_LevelFrame", "BM_PhysicsStepAlone"));
    if (frame > 0) std::printf("simulated seconds per second of wall time: %.0f\n", kStep / (frame * 1e-6));
    benchmark::Shutdown();
    return 0;
}
