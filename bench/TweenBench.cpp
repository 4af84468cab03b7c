// 10,000 float tweens stepped per frame through the tween system, against a plain loop that
// advances the same clocks and evaluates the same eases. The ratio prints at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenFactory.h"
#include "platform/tween/TweenSystem.h"

namespace {

using namespace platform;
using tween::Ease;

constexpr int kCount = 10000;
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce);  // Linear (1) .. InOutBounce
constexpr float kFrame = 1.0f / 60.0f;

Ease EaseOf(int i) { return static_cast<Ease>(1 + i % kEaseCount); }
float DurationOf(int i) { return 1.0f + static_cast<float>(i % 7) * 0.25f; }

struct TweenFixture {
    TweenFixture() : values(kCount, 0.0f) {
        RegisterRuntimeTypes();
        world = std::make_unique<World>();
        for (int i = 0; i < kCount; ++i) {
            float* v = &values[i];
            tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 10.0f, DurationOf(i))
                .SetEase(EaseOf(i))
                .SetLoops(-1);
        }
        system = &world->System<tween::TweenSystem>();
    }
    std::unique_ptr<World> world;
    tween::TweenSystem* system = nullptr;
    std::vector<float> values;
};

TweenFixture& F() {
    static TweenFixture f;
    return f;
}

struct PlainTween {
    float elapsed = 0.0f;
    float duration = 1.0f;
    float from = 0.0f;
    float change = 10.0f;
    Ease ease = Ease::Linear;
};

void BM_PlainEaseLoop(benchmark::State& state) {
    std::vector<PlainTween> plain(kCount);
    std::vector<float> values(kCount);
    for (int i = 0; i < kCount; ++i) {
        plain[i].duration = DurationOf(i);
        plain[i].ease = EaseOf(i);
    }
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            PlainTween& p = plain[i];
            p.elapsed += kFrame;
            if (p.elapsed >= p.duration) p.elapsed -= p.duration;
            values[i] = p.from + p.change * tween::EvaluateEase(p.ease, p.elapsed / p.duration);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
}
// The machine is shared: compare the best of several runs, which background load cannot
// make look better than it is.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_PlainEaseLoop)->Repetitions(9)->ComputeStatistics("min", Fastest)->ReportAggregatesOnly(true);

void BM_TweenSystemStep(benchmark::State& state) {
    TweenFixture& f = F();
    for (auto _ : state) {
        f.system->Update(tween::UpdateType::Normal, kFrame, kFrame);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(f.values.data());
}
BENCHMARK(BM_TweenSystemStep)->Repetitions(9)->ComputeStatistics("min", Fastest)->ReportAggregatesOnly(true);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (auto& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* a, const char* b) {
        auto ia = reporter.times.find(a), ib = reporter.times.find(b);
        return (ia == reporter.times.end() || ib == reporter.times.end() || ib->second == 0) ? 0.0 : ia->second / ib->second;
    };
    std::printf("ratio tween-system/plain-ease-loop: %.2f (goal <= 2)\n", ratio("BM_TweenSystemStep/repeats:9_min", "BM_PlainEaseLoop/repeats:9_min"));
    benchmark::Shutdown();
    return 0;
}
