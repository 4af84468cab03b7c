// Lays out and hit-tests an interface of 2,000 elements (rows of cells in nested layout groups)
// and compares it with the same tree laid out and point-tested the plainest way: a steady frame
// (nothing changed) and a frame that lays everything out again, each with one hit test.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/base/LogCapture.h"

#include "platform/device/InputTesting.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/VerticalLayoutGroup.h"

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

// The same tree laid out and point-tested the plainest way: a plain program that knows its
// elements keeps one node per element (its layout element, if any, and its children), reads the
// sizes from the same layout elements every frame, lays them out in two passes (sizes up from
// the cells, rectangles down from the root, with the group rules of the scene above: spacing,
// preferred sizes, space left over shared by flexible weight, groups stretched across) and tests
// the point against every element. What the engine adds on top (dirty marks, driven rect
// transforms and their pose changes, canvases, masks and groups on the way down, handles) is
// what the ratios measure.
struct PlainLayout {
    struct Node {
        const LayoutElement* element = nullptr;
        bool horizontal = false;
        float spacing = 0.0f;
        std::vector<Node*> children;
        float preferred = 0.0f;  // along the parent's axis
        float flexible = 0.0f;
        float x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<std::unique_ptr<Node>> nodes;

    explicit PlainLayout(const Transform* root) { Add(root); }
    Node* Add(const Transform* t) {
        nodes.push_back(std::make_unique<Node>());
        Node* n = nodes.back().get();
        n->element = t->gameObject()->GetComponent<LayoutElement>();
        if (auto* h = t->gameObject()->GetComponent<HorizontalLayoutGroup>()) {
            n->horizontal = true;
            n->spacing = h->spacing();
        } else if (auto* v = t->gameObject()->GetComponent<VerticalLayoutGroup>()) {
            n->spacing = v->spacing();
        }
        for (const auto& c : t->children()) n->children.push_back(Add(c->transform()));
        return n;
    }
    // Pass one, bottom up.
    static void Measure(Node& n) {
        if (n.element != nullptr) {
            n.preferred = n.element->preferredWidth();
            n.flexible = n.element->flexibleWidth();
            return;
        }
        float sum = n.spacing * static_cast<float>(n.children.empty() ? 0 : n.children.size() - 1);
        for (Node* c : n.children) {
            Measure(*c);
            sum += c->preferred;
        }
        n.preferred = n.horizontal ? sum : 0.0f;  // rows stretch along the column
        n.flexible = 1.0f;
    }
    // Pass two, top down.
    static void Place(Node& n, float x, float y, float w, float h) {
        n.x = x, n.y = y, n.w = w, n.h = h;
        if (n.children.empty()) return;
        float used = n.spacing * static_cast<float>(n.children.size() - 1), flexible = 0.0f;
        for (const Node* c : n.children) {
            used += c->preferred;
            flexible += c->flexible;
        }
        const float length = n.horizontal ? w : h;
        const float spare = length > used ? length - used : 0.0f;
        float at = n.horizontal ? x : y + h;
        for (Node* c : n.children) {
            const float size = c->preferred + (flexible > 0.0f ? spare * c->flexible / flexible : 0.0f);
            if (n.horizontal) {
                Place(*c, at, y, size, h);
                at += size + n.spacing;
            } else {
                Place(*c, x, at - size, w, size);
                at -= size + n.spacing;
            }
        }
    }
    // Every element holding the point; the last drawn (topmost) wins.
    static const Node* PointTest(const Node& n, float px, float py, const Node* hit) {
        if (px >= n.x && px <= n.x + n.w && py >= n.y && py <= n.y + n.h) hit = &n;
        for (const Node* c : n.children) hit = PointTest(*c, px, py, hit);
        return hit;
    }
    void Layout(float width, float height) {
        Measure(*nodes.front());
        Place(*nodes.front(), 0, 0, width, height);
    }
    const Node* Hit(float px, float py) const { return PointTest(*nodes.front(), px, py, nullptr); }
};

// A frame done the plain way: the whole layout, then the point test.
void BM_PlainLayoutAndPointTest(benchmark::State& state) {
    Scene s;
    PlainLayout plain(s.root);
    float width = 1920.0f;
    for (auto _ : state) {
        width = width == 1920.0f ? 1910.0f : 1920.0f;
        plain.Layout(width, 1080.0f);
        benchmark::DoNotOptimize(plain.Hit(960.0f, 540.0f));
    }
    state.counters["ns_per_element"] = benchmark::Counter(static_cast<double>(state.iterations()) * kElements,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLayoutAndPointTest);

void BM_PlainPointTest(benchmark::State& state) {
    Scene s;
    PlainLayout plain(s.root);
    plain.Layout(1920.0f, 1080.0f);
    for (auto _ : state) benchmark::DoNotOptimize(plain.Hit(960.0f, 540.0f));
    state.counters["ns_per_element"] = benchmark::Counter(static_cast<double>(state.iterations()) * kElements,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainPointTest);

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

int main(int argc, char** argv) {
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("ratio steady-frame/plain-layout-and-point-test: %.2f (goal <= 3)\n",
                reporter.Ratio("BM_SteadyFrameLayoutAndHitTest", "BM_PlainLayoutAndPointTest"));
    std::printf("ratio full-relayout/plain-layout-and-point-test: %.2f (goal <= 5)\n",
                reporter.Ratio("BM_FullRelayoutAndHitTest", "BM_PlainLayoutAndPointTest"));
    std::printf("ratio hit-test/plain-point-test: %.2f\n", reporter.Ratio("BM_HitTest", "BM_PlainPointTest"));
    benchmark::Shutdown();
    return 0;
}
