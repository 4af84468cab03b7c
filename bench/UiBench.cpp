// Lays out and hit-tests an interface of 2,000 elements (rows of cells in nested layout groups)
// and compares the cost per element with a plain recursive walk that sums their rectangles.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "platform/device/InputTesting.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTypes.h"

using namespace platform;

namespace {

constexpr int kRows = 40;
constexpr int kCellsPerRow = 49;  // 40 rows + 40 * 49 cells = 2,000 elements
constexpr int kElements = kRows + kRows * kCellsPerRow;

struct Scene {
    testing::TestWorld world{RegisterUiTypes};
    RectTransform* root = nullptr;
    EventSystem* events = nullptr;
    Scene() {
        testing::SetScreenSize(1920, 1080);
        Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        root = RectTransform::Create("root", canvas->rectTransform());
        root->anchorMin({0, 0});
        root->anchorMax({1, 1});
        root->sizeDelta({0, 0});
        auto* column = root->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing(2);
        for (int r = 0; r < kRows; ++r) {
            RectTransform* row = RectTransform::Create("row", root);
            auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            h->spacing(1);
            for (int c = 0; c < kCellsPerRow; ++c) {
                RectTransform* cell = RectTransform::Create("cell", row);
                cell->gameObject()->AddComponent<Image>();
                auto* le = cell->gameObject()->AddComponent<LayoutElement>();
                le->preferredWidth(30.0f + static_cast<float>(c % 5));
                le->flexibleWidth(static_cast<float>(c % 2));
            }
        }
        world.Step();
    }
};

float SumRects(const Transform* t) {
    float sum = 0.0f;
    if (auto* rt = dynamic_cast<const RectTransform*>(t)) sum += rt->rect().width * rt->rect().height;
    for (const auto& child : t->children()) sum += SumRects(child->transform());
    return sum;
}

void BM_PlainWalk(benchmark::State& state) {
    Scene s;
    for (auto _ : state) benchmark::DoNotOptimize(SumRects(s.root));
    state.counters["ns_per_element"] = benchmark::Counter(static_cast<double>(state.iterations()) * kElements,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainWalk);

void BM_HitTest(benchmark::State& state) {
    Scene s;
    PointerEventData data(s.events);
    data.position = Vector2(960, 540);
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        s.events->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["ns_per_element"] = benchmark::Counter(static_cast<double>(state.iterations()) * kElements,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HitTest);

// A frame with nothing changed: pending layouts (none) and one hit test.
void BM_SteadyFrameLayoutAndHitTest(benchmark::State& state) {
    Scene s;
    PointerEventData data(s.events);
    data.position = Vector2(960, 540);
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        UiSystem::Current().RebuildLayouts();
        s.events->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["ns_per_element"] = benchmark::Counter(static_cast<double>(state.iterations()) * kElements,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SteadyFrameLayoutAndHitTest);

// Every frame a full rebuild of the nested groups (all sizes recomputed and reapplied), then a hit test.
void BM_FullRelayoutAndHitTest(benchmark::State& state) {
    Scene s;
    PointerEventData data(s.events);
    data.position = Vector2(960, 540);
    std::vector<RaycastResult> hits;
    float width = 0.0f;
    for (auto _ : state) {
        // A new size each frame, so every element really moves.
        width = width == 0.0f ? -10.0f : 0.0f;
        s.root->sizeDelta({width, 0.0f});
        LayoutRebuilder::ForceRebuildLayoutImmediate(s.root);
        s.events->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["ns_per_element"] = benchmark::Counter(static_cast<double>(state.iterations()) * kElements,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullRelayoutAndHitTest);

}  // namespace

BENCHMARK_MAIN();
