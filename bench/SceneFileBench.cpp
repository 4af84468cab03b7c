// Loading a data scene of 1,000 objects with 3 components each (read, build, wake) against
// parsing the same file with nlohmann-json alone. Both run over the same text in the same
// process; the ratio prints at the end.

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/runtime/SceneFileWriter.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"

namespace {

using namespace platform;

// Three components of the kinds a level holds: tuning values, a link to another object, text.
class Wheel : public Behaviour {
    PLATFORM_OBJECT_NAMED(Wheel, Behaviour, "Bench.Wheel")
public:
    float radius = 0.4f;
    float suspension = 0.3f;
    int index = 0;
    Vector3 offset = Vector3(0, 0, 0);
    // Gives the wake step a real override to call, while radius keeps the value it was loaded
    // with.
    void Awake() override { radius += 0.0f; }
};

// Both fields point at other objects of the scene, so loading has to turn references in the text
// back into links, which plain values do not need.
class Link : public Behaviour {
    PLATFORM_OBJECT_NAMED(Link, Behaviour, "Bench.Link")
public:
    Ref<GameObject> target;
    Ref<Transform> anchor;
    bool enabledOnStart = true;
};

class Label : public Component {
    PLATFORM_OBJECT_NAMED(Label, Component, "Bench.Label")
public:
    std::string text = "label";
    Color color = Color(1, 1, 1, 1);
    std::vector<int> slots;
};

constexpr int kObjects = 1000;

// Ties each field name to its member. A member added to these classes takes no part in the
// registration until it gets a Field call here.
void RegisterBenchTypes() {
    auto& r = TypeRegistry::Instance();
    r.Type<Wheel>()
        .Field("radius", &Wheel::radius)
        .Field("suspension", &Wheel::suspension)
        .Field("index", &Wheel::index)
        .Field("offset", &Wheel::offset);
    r.Type<Link>().Field("target", &Link::target).Field("anchor", &Link::anchor).Field("enabledOnStart", &Link::enabledOnStart);
    r.Type<Label>().Field("text", &Label::text).Field("color", &Label::color).Field("slots", &Label::slots);
}

// Builds the source scene once in code, keeps it only as text and unloads it, so both benchmarks
// start from the same string.
struct Fixture {
    Fixture() {
        RegisterRuntimeTypes();
        RegisterBenchTypes();
        world = std::make_unique<World>();
        // Ten roots of a hundred objects each, every field away from its default.
        Scene* built = world->LoadSceneNow("Source", -1, LoadSceneMode::Additive, [](Scene&) {
            // Object i is appended at the end of step i, so all[k] is object k and only indices
            // below i are valid during step i.
            std::vector<GameObject*> all;
            for (int i = 0; i < kObjects; ++i) {
                // Even objects hang under their root, odd ones under the object before them.
                const std::size_t up = static_cast<std::size_t>(i % 2 == 0 ? i - i % 100 : i - 1);
                // Object 158 hangs under root 100 (158 - 58) and object 157 under 156. For a root
                // such as 100, up is 100 itself, which is not in the list yet, so the null case
                // must be chosen before all[up] is read.
                Transform* parent = i % 100 == 0 ? nullptr : all[up]->transform();
                GameObject* go = GameObject::Create("Object" + std::to_string(i), parent);
                go->transform()->localPosition(Vector3(static_cast<float>(i), 0.5f, -1.25f));
                auto* w = go->AddComponent<Wheel>();
                // Runs from 0.35 to 0.44 in steps of 0.01, repeating every ten objects.
                w->radius = 0.35f + static_cast<float>(i % 10) * 0.01f;
                w->index = i;
                w->offset = Vector3(1, 2, 3);
                auto* l = go->AddComponent<Link>();
                // Object 0 has nothing before it and keeps empty links. From 1 on, i / 2 and i / 3
                // are below i, so both exist already: object 7 targets object 3 and anchors to
                // object 2.
                if (!all.empty()) {
                    l->target = all[static_cast<std::size_t>(i / 2)];
                    l->anchor = all[static_cast<std::size_t>(i / 3)]->transform();
                }
                auto* t = go->AddComponent<Label>();
                t->text = "Object number " + std::to_string(i);
                t->slots = {i, i + 1, i + 2};
                all.push_back(go);
            }
            return true;
        });
        // The text must be taken before the unload, since Write reads the live scene.
        text = SceneFileWriter::Write(*built);
        world->UnloadScene(built);
    }
    std::unique_ptr<World> world;
    std::string text;
};

// One fixture for the whole process; main makes the first call, before any benchmark runs.
Fixture& F() {
    static Fixture f;
    return f;
}

void BM_ParseJsonOnly(benchmark::State& state) {
    const std::string& text = F().text;
    for (auto _ : state) {
        // The document is destroyed at the end of each iteration, so freeing it is part of the
        // measured time.
        nlohmann::json doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    // Lets the report show throughput in bytes per second: the text is read once per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);

void BM_LoadDataScene(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        // The callback fills the new scene from the text, and its result is handed back to
        // LoadSceneNow.
        Scene* s = f.world->LoadSceneNow("Bench", -1, LoadSceneMode::Additive,
                                         [&](Scene& target) { return SceneFileReader::Build("Bench.json", f.text, &target); });
        benchmark::DoNotOptimize(s);
        // Unloading stays outside the measured time, but has to happen every iteration, or the
        // loaded scenes would pile up in the world and later loads would run beside thousands of
        // extra objects.
        state.PauseTiming();
        f.world->UnloadScene(s);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_LoadDataScene)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    // Calling F here builds the scene and its text before the first benchmark starts.
    std::printf("scene file: %d objects, 3 components each, %zu bytes\n", kObjects, F().text.size());
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Dividing by the parse time shows how many times the cost of bare parsing a full load takes;
    // 0.00 means one of the two did not run.
    std::printf("ratio load/parse-only: %.2f (goal <= 3)\n", reporter.Ratio("BM_LoadDataScene", "BM_ParseJsonOnly"));
    benchmark::Shutdown();
    return 0;
}
