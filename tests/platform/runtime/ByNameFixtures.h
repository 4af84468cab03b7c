#pragma once
// Types and a data folder shared by the tests of data files, templates and scene loading.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Application.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/TypeBuilder.h"

namespace platform::testing {

// Every Awake of a Crate, by object name, in order.
inline std::vector<std::string>& WakeJournal() {
    static std::vector<std::string> lines;
    return lines;
}

enum class CrateMood { Calm = 0, Angry = 1 };

class Crate : public Behaviour {
    PLATFORM_OBJECT_NAMED(Crate, Behaviour, "Test.Crate")
public:
    float weight = 1.5f;
    int count = 0;
    std::string label = "crate";
    CrateMood mood = CrateMood::Calm;
    Vector3 offset = Vector3(0, 0, 0);
    Color tint = Color(1, 1, 1, 1);
    std::vector<int> slots;
    Ref<GameObject> partner;
    Ref<Crate> other;
    Ref<Transform> anchor;
    Ref<GameObject> prefab;
    EventList onOpen;
    EventListOf<int> onCount;

    int opened = 0;
    std::string said;
    int heard = 0;
    void Open() { ++opened; }
    void Say(std::string s) { said = std::move(s); }
    void Hear(int v) { heard = v; }
    // Lets a test look at the object at the moment it wakes.
    inline static std::function<void(Crate&)> awakeHook;
    void Awake() override {
        WakeJournal().push_back(gameObject()->name());
        if (awakeHook) awakeHook(*this);
    }
};

// A plain component without a switch.
class Marker : public Component {
    PLATFORM_OBJECT_NAMED(Marker, Component, "Test.Marker")
public:
    int value = 0;
};

// A plain record, a row of a table.
struct Row {
    std::string id;
    int size = 1;
    bool pooled = false;
    Ref<GameObject> prefab;
};

// A data asset: one object with fields, loaded by path.
class Table : public Object {
    PLATFORM_OBJECT_NAMED(Table, Object, "Test.Table")
public:
    int version = 1;
    std::vector<std::string> rows;
    Ref<GameObject> template_;
    std::vector<Row> table;
};

}  // namespace platform::testing

template <>
struct platform::JsonCodec<platform::testing::Row> : platform::RecordCodec<platform::testing::Row> {
    static auto Members() {
        using platform::testing::Row;
        return std::make_tuple(Member("id", &Row::id), Member("size", &Row::size), Member("pooled", &Row::pooled),
                               Member("prefab", &Row::prefab));
    }
};

namespace platform::testing {

inline void RegisterByNameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    r.Enum<CrateMood>("Test.CrateMood", {{"Calm", 0}, {"Angry", 1}});
    r.Type<Crate>()
        .Field("weight", &Crate::weight)
        .Field("count", &Crate::count)
        .Field("label", &Crate::label)
        .Field("mood", &Crate::mood)
        .Field("offset", &Crate::offset)
        .Field("tint", &Crate::tint)
        .Field("slots", &Crate::slots)
        .Field("partner", &Crate::partner)
        .Field("other", &Crate::other)
        .Field("anchor", &Crate::anchor)
        .Field("prefab", &Crate::prefab)
        .Field("onOpen", &Crate::onOpen)
        .Field("onCount", &Crate::onCount)
        .Method("Open", &Crate::Open)
        .Method("Say", &Crate::Say)
        .Method("Hear", &Crate::Hear);
    r.Type<Marker>().Field("value", &Marker::value);
    r.Type<Table>().Field("version", &Table::version).Field("rows", &Table::rows).Field("template", &Table::template_).Field("table", &Table::table);
}

// The assets folder of these tests.
inline std::string TestAssets() { return (std::filesystem::path(__FILE__).parent_path() / "data").string(); }

inline void UseTestAssets() {
    ApplicationSettings s;
    s.dataPath = TestAssets();
    Application::Configure(s);
}

}  // namespace platform::testing
