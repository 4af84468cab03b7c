// 10,000 float tweens stepped per frame through the tween system, against a plain loop that
// advances the same clocks and evaluates the same eases. The ratio prints at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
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
// The cast works as a count because the values used start at 1; zero is left out.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce);  // Linear (1) .. InOutBounce
constexpr float kFrame = 1.0f / 60.0f;

// The remainder runs from 0 to kEaseCount - 1, and adding 1 moves it onto Linear to InOutBounce.
// Index 0 gets Linear, and so does index kEaseCount, where the cycle starts again.
Ease EaseOf(int i) { return static_cast<Ease>(1 + i % kEaseCount); }
// Seven lengths from 1.0 to 2.5 seconds, so the tweens don't all wrap on the same frame. For
// example, i = 9 leaves 2 and gives 1.5.
float DurationOf(int i) { return 1.0f + static_cast<float>(i % 7) * 0.25f; }

struct TweenFixture {
    // The vector gets its full size here and must not be resized later, because each tween's
    // getter and setter hold a raw pointer to its element.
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

// Built on the first call and then shared by the registered benchmark and InterleavedRatio, so the
// tweens carry on from wherever the earlier user left them.
TweenFixture& F() {
    static TweenFixture f;
    return f;
}

struct PlainTween {
    float elapsed = 0.0f;
    float duration = 1.0f;
    float from = 0.0f;
    // Added to `from`, so values run from 0 to 10 like the fixture's tweens.
    float change = 10.0f;
    Ease ease = Ease::Linear;
};

struct PlainLoop {
    PlainLoop() : plain(kCount), values(kCount) {
        for (int i = 0; i < kCount; ++i) {
            plain[i].duration = DurationOf(i);
            plain[i].ease = EaseOf(i);
        }
    }
    void Frame() {
        for (int i = 0; i < kCount; ++i) {
            PlainTween& p = plain[i];
            p.elapsed += kFrame;
            // Subtracting the duration keeps the overshoot: 1.26 of 1.25 seconds becomes 0.01. One
            // subtraction is enough, since a frame is far shorter than the shortest duration, and
            // the fraction passed to the ease stays below 1.
            if (p.elapsed >= p.duration) p.elapsed -= p.duration;
            values[i] = p.from + p.change * tween::EvaluateEase(p.ease, p.elapsed / p.duration);
        }
    }
    std::vector<PlainTween> plain;
    std::vector<float> values;
};

void BM_PlainEaseLoop(benchmark::State& state) {
    PlainLoop loop;
    for (auto _ : state) {
        loop.Frame();
        // Makes the compiler treat the written values as observed, so it can't drop a frame's
        // stores.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(loop.values.data());
}
BENCHMARK(BM_PlainEaseLoop);

void BM_TweenSystemStep(benchmark::State& state) {
    TweenFixture& f = F();
    for (auto _ : state) {
        f.system->Update(tween::UpdateType::Normal, kFrame, kFrame);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(f.values.data());
}
BENCHMARK(BM_TweenSystemStep);

// The machine is shared, so the ratio comes from the two loops measured in turn, many times
// over, keeping the fastest frame time of each: background load cannot make either look
// better than it is.
double InterleavedRatio() {
    using Clock = std::chrono::steady_clock;
    PlainLoop plain;
    TweenFixture& f = F();
    double bestPlain = 1e30, bestTween = 1e30;
    // Each round times five frames of each kind, which spreads the cost of reading the clock. The
    // middle reading ends one sample and starts the other.
    for (int round = 0; round < 200; ++round) {
        auto t0 = Clock::now();
        for (int k = 0; k < 5; ++k) plain.Frame();
        auto t1 = Clock::now();
        for (int k = 0; k < 5; ++k) f.system->Update(tween::UpdateType::Normal, kFrame, kFrame);
        auto t2 = Clock::now();
        bestPlain = std::min(bestPlain, std::chrono::duration<double>(t1 - t0).count());
        bestTween = std::min(bestTween, std::chrono::duration<double>(t2 - t1).count());
    }
    benchmark::DoNotOptimize(plain.values.data());
    // The bests are seconds for five frames, so 0.0005 prints as 100 us. The ratio below needs no
    // such division because the five cancels out.
    std::printf("fastest frame: plain ease loop %.1f us, tween system %.1f us\n", bestPlain / 5 * 1e6, bestTween / 5 * 1e6);
    return bestTween / bestPlain;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The argument is evaluated first, so the fastest-frame line prints before this one. The
    // direct call also means a benchmark filter on the command line doesn't skip it.
    std::printf("ratio tween-system/plain-ease-loop: %.2f (goal <= 2)\n", InterleavedRatio());
    benchmark::Shutdown();
    return 0;
}
