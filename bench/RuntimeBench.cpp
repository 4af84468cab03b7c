// Per-frame dispatch through the runtime against a plain loop of virtual calls, and Ref<T>
// dereference against a raw pointer. Each pair runs over the same objects in the same process;
// the ratios print at the end.

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/World.h"

namespace {

using namespace platform;

// The body is one float addition, so the time of a dispatch loop is nearly all the cost of
// reaching Update.
class Spinner : public Behaviour {
    PLATFORM_OBJECT(Spinner, Behaviour)
public:
    float angle = 0.0f;
    void Update() override { angle += 0.5f; }
};

constexpr int kCount = 10000;

struct Fixture {
    Fixture() {
        RegisterRuntimeTypes();
        world = std::make_unique<World>();
        for (int i = 0; i < kCount; ++i) {
            auto* s = GameObject::Create("s")->AddComponent<Spinner>();
            spinners.push_back(s);
            refs.emplace_back(s);
        }
        world->Step(0.0f);  // run the Starts so every spinner is listed
    }
    // Members are destroyed in reverse order, so the refs are gone before the world is.
    std::unique_ptr<World> world;
    std::vector<Behaviour*> spinners;
    std::vector<Ref<Spinner>> refs;
};

// Built on the first call and shared by all four benchmarks. Each calls it before its timing loop,
// so the set-up is not timed.
Fixture& F() {
    static Fixture f;
    return f;
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    auto& list = F().spinners;
    for (auto _ : state) {
        // The list holds Behaviour pointers, so Update is reached through a virtual call.
        for (Behaviour* b : list) b->Update();
        // Makes the writes to each angle count as observed, so the compiler cannot drop or merge
        // them across iterations.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_RuntimeUpdateDispatch(benchmark::State& state) {
    World& w = *F().world;
    for (auto _ : state) {
        w.DispatchUpdateOnly();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RuntimeUpdateDispatch);

void BM_RawPointerDeref(benchmark::State& state) {
    std::vector<Spinner*> raw;
    // The cast holds because the fixture puts only Spinners in the list. Copying up front leaves
    // just the pointer read and the load of angle in the timed loop.
    for (Behaviour* b : F().spinners) raw.push_back(static_cast<Spinner*>(b));
    for (auto _ : state) {
        float sum = 0;
        for (Spinner* s : raw) sum += s->angle;
        // Without a use of the sum, the whole loop could be removed as dead code.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RawPointerDeref);

void BM_RefDeref(benchmark::State& state) {
    auto& refs = F().refs;
    for (auto _ : state) {
        float sum = 0;
        for (const Ref<Spinner>& r : refs) sum += r.get()->angle;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RefDeref);


}  // namespace

int main(int argc, char** argv) {
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Prints 0.00 when a benchmark filter left out either side.
    std::printf("ratio dispatch/plain-virtual: %.2f (goal <= 1.5)\n", reporter.Ratio("BM_RuntimeUpdateDispatch", "BM_PlainVirtualLoop"));
    std::printf("ratio ref/raw-pointer: %.2f (goal <= 3)\n", reporter.Ratio("BM_RefDeref", "BM_RawPointerDeref"));
    benchmark::Shutdown();
    return 0;
}
