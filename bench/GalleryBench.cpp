// A shot's post-processing as the capture runs it (a 1280 x 720 read-back resampled to the
// fitted 1120 x 632 and stamped with a 160 x 96 logo), against the plainest way to do the
// same: one bilinear loop over the raw pixels into a plain array, then the logo blended into
// that array. The ratio prints at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/base/LogCapture.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/World.h"
#include "screenshot/ScreenshotTypes.h"
#include "screenshot/TextureUtility.h"

namespace {

using namespace platform;
using MobileScreenshot::TextureUtility;

constexpr int kW = 1280, kH = 720, kOutW = 1120, kOutH = 632, kLogoW = 160, kLogoH = 96;

// Inputs that both benchmarks share. The types are registered before the world exists, and the
// world exists before the first texture is created; the textures are kept as plain pointers beside
// it.
struct Pictures {
    Pictures() {
        RegisterScreenshotTypes();
        world = std::make_unique<World>();
        screen = Texture2D::Create(kW, kH, TextureFormat::RGB24, false);
        logo = Texture2D::Create(kLogoW, kLogoH, TextureFormat::RGBA32, false);
        std::vector<Color32> px(static_cast<std::size_t>(kW * kH));
        // Both casts keep the low 8 bits. Red repeats every 256 pixels, so each 1280-pixel row
        // holds the same five ramps, while green rises by 5 per row: pixel 300 gets red 44 and
        // green 1.
        for (int i = 0; i < kW * kH; ++i) px[static_cast<std::size_t>(i)] = Color32(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 90, 255);
        screen->SetPixels32(px);
        std::vector<Color32> lp(static_cast<std::size_t>(kLogoW * kLogoH), Color32(250, 200, 30, 180));
        logo->SetPixels32(lp);
    }
    std::unique_ptr<World> world;
    Texture2D* screen = nullptr;
    Texture2D* logo = nullptr;
};

// Built on the first call, not before main, and kept until the process exits, so every later pass
// reads the same pixels.
Pictures& P() {
    static Pictures p;
    return p;
}

// Both results are new textures destroyed within the pass, so creating and freeing them is part of
// the measured time and nothing piles up over the iterations. The pixels are read before the
// destruction.
void ThroughTheGallery() {
    Texture2D* scaled = TextureUtility::ScaleTexture(P().screen, kOutW, kOutH);
    Texture2D* stamped = TextureUtility::CombineTexture(scaled, P().logo, TextAnchor::LowerRight, 1.0f);
    benchmark::DoNotOptimize(stamped->GetPixels32().data());
    Object::DestroyImmediate(scaled);
    Object::DestroyImmediate(stamped);
}

void PlainLoops(std::vector<Color32>& out) {
    const std::vector<Color32>& src = P().screen->GetPixels32();
    out.resize(static_cast<std::size_t>(kOutW * kOutH));
    for (int y = 0; y < kOutH; ++y) {
        // Position of the output row among the source rows. Row 0 gives -0.5, which floor takes to
        // -1 with a weight of 0.5; a bare cast would give 0 and a weight of -0.5, which the
        // unclamped blend would extrapolate. Clamping then makes both neighbours row 0.
        const float fy = static_cast<float>(y) / kOutH * kH - 0.5f;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        const int ya = std::clamp(y0, 0, kH - 1), yb = std::clamp(y0 + 1, 0, kH - 1);
        for (int x = 0; x < kOutW; ++x) {
            const float fx = static_cast<float>(x) / kOutW * kW - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            const int xa = std::clamp(x0, 0, kW - 1), xb = std::clamp(x0 + 1, 0, kW - 1);
            const Color a = Color::LerpUnclamped(src[ya * kW + xa], src[ya * kW + xb], tx);
            const Color b = Color::LerpUnclamped(src[yb * kW + xa], src[yb * kW + xb], tx);
            // Two horizontal blends, one in each source row, are joined by the vertical weight and
            // stored back as bytes.
            out[static_cast<std::size_t>(y * kOutW + x)] = Color::LerpUnclamped(a, b, ty);
        }
    }
    const std::vector<Color32>& logo = P().logo->GetPixels32();
    for (int j = 0; j < kLogoH; ++j)
        for (int i = 0; i < kLogoW; ++i) {
            // The logo covers rows 0 to 95 and columns 960 to 1119 of the output. The reference
            // makes the blend below write straight into out.
            Color32& s = out[static_cast<std::size_t>(j * kOutW + kOutW - kLogoW + i)];
            const Color l = logo[static_cast<std::size_t>(j * kLogoW + i)];
            const Color c = s;
            // The logo's alpha of 180 is about 0.71, so green 200 over green 100 gives about 171.
            // The alpha beneath is kept.
            s = Color(l.r * l.a + c.r * (1 - l.a), l.g * l.a + c.g * (1 - l.a), l.b * l.a + c.b * (1 - l.a), c.a);
        }
}

void BM_PlainResampleAndStamp(benchmark::State& state) {
    // Declared outside the loop so that only the first pass allocates; later resizes find the size
    // already right.
    std::vector<Color32> out;
    for (auto _ : state) {
        PlainLoops(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PlainResampleAndStamp)->Unit(benchmark::kMillisecond);

void BM_ShotPostProcessing(benchmark::State& state) {
    for (auto _ : state) ThroughTheGallery();
}
BENCHMARK(BM_ShotPostProcessing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The goal is only printed: the exit code is 0 whatever the ratio.
    std::printf("ratio shot-post-processing/plain-resample-and-stamp: %.2f (goal <= 1.5)\n",
                reporter.Ratio("BM_ShotPostProcessing", "BM_PlainResampleAndStamp"));
    benchmark::Shutdown();
    return 0;
}
