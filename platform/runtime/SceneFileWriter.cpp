/*
 * Turns live objects into JSON text in two passes: the first walks the roots and numbers objects
 * and components, the second builds one entry per object. The numbering has to be complete first,
 * because a field may refer to an object that is listed later. Field values come from the
 * registry's write functions, which share one context for ids and asset paths, and are dropped
 * when they equal those of a fresh instance. Floats are shortened only after that comparison, and
 * the layout is printed by hand.
 */
#include "platform/runtime/SceneFileWriter.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/runtime/Assets.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Serialization.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;  // the document keeps its keys in writing order
using FieldJson = nlohmann::json;

class WriteContext : public SerializeContext {
public:
    std::unordered_map<const Object*, std::int64_t> ids;
    // Written ids start at 1, so 0 can stand for an object that is not part of the file.
    std::int64_t LocalIdOf(const Object* obj) override {
        auto it = ids.find(obj);
        return it == ids.end() ? 0 : it->second;
    }
    std::string AssetPathOf(const Object* obj) override { return Assets::PathOf(obj); }
};

// The field values of a fresh instance of each type, to leave the unchanged ones out.
class Defaults {
public:
    // Defaults go through the same context as the real values, so both are encoded alike. The ids
    // must be complete before the first call of Of, since its results are cached.
    explicit Defaults(SerializeContext& ctx) : m_ctx(ctx) {}
    // Null when the type cannot be made (then every field is written).
    const Json* Of(const TypeInfo& type, const FieldInfo& field) {
        auto& perType = m_values[&type];
        if (!perType.made) {
            // Set before Create, so a type that yields no instance is tried once and not again for
            // each field.
            perType.made = true;
            perType.instance = type.Create();
        }
        if (!perType.instance) return nullptr;
        auto it = perType.fields.find(&field);
        if (it == perType.fields.end()) {
            Json value;
            try {
                value = field.write(*perType.instance, m_ctx);
            } catch (const std::exception&) {
                // A default that cannot be written counts as null, so a non-null value of that
                // field is still written.
                value = Json();
            }
            it = perType.fields.emplace(&field, std::move(value)).first;
        }
        return &it->second;
    }

private:
    struct PerType {
        bool made = false;
        std::unique_ptr<Object> instance;
        std::unordered_map<const FieldInfo*, Json> fields;
    };
    SerializeContext& m_ctx;
    std::unordered_map<const TypeInfo*, PerType> m_values;
};

// Floats come out of the codecs widened to double ("0.10000000149011612"); write the shortest
// text that reads back as the same float instead.
void TidyFloats(Json& j) {
    if (j.is_number_float()) {
        const double d = j.get<double>();
        const float f = static_cast<float>(d);
        // Only doubles that are exactly a float are rewritten: 0.10000000149011612 survives the
        // trip through float, prints as "0.1" and is stored as the double 0.1. A true double 0.1
        // changes when narrowed and is left alone.
        if (static_cast<double>(f) == d) {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof(buf), f);
            if (r.ec == std::errc()) {
                *r.ptr = '\0';
                j = std::strtod(buf, nullptr);
            }
        }
    } else if (j.is_structured()) {
        for (auto& e : j) TidyFloats(e);
    }
}

// Objects and long lists one entry a line; short lists of plain values and small objects of plain
// values ({"ref": 3}, [0, 1, 0]) on one line, so that files stay readable and diff well.
bool IsFlat(const Json& j) {
    if (!j.is_structured()) return true;
    // [0, 0, 0, 1] has four plain entries and stays on one line; a fifth entry, or a nested list
    // such as [[1]], breaks it up.
    if (j.size() > 4) return false;
    for (auto& e : j)
        if (e.is_structured()) return false;
    return true;
}

// Starts without padding, because the caller has already written the indent and the key; `indent`
// is the column of the closing bracket.
void Print(const Json& j, std::string& out, int indent) {
    if (!j.is_structured()) {
        out += j.dump();
        return;
    }
    const bool object = j.is_object();
    if (j.empty()) {
        out += object ? "{}" : "[]";
        return;
    }
    if (IsFlat(j)) {
        out += object ? "{ " : "[";
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            if (object) out += Json(it.key()).dump() + ": ";
            out += it.value().dump();
        }
        out += object ? " }" : "]";
        return;
    }
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        if (object) out += Json(it.key()).dump() + ": ";
        Print(it.value(), out, indent + 2);
    }
    out += '\n';
    out.append(static_cast<std::size_t>(indent), ' ');
    out += object ? '}' : ']';
}

Json FieldsOf(const Object& obj, SerializeContext& ctx, Defaults& defaults) {
    Json fields = Json::object();
    const TypeInfo& type = obj.GetType();
    for (const FieldInfo* f : type.AllFields()) {
        Json value = f->write(obj, ctx);
        const Json* def = defaults.Of(type, *f);
        if (def != nullptr && *def == value) continue;
        fields[f->name] = std::move(value);
    }
    return fields;
}

}  // namespace

std::string SceneFileWriter::Write(const std::vector<const GameObject*>& roots) {
    std::vector<const GameObject*> objects;
    for (const GameObject* root : roots) {
        if (!Object::IsAlive(root)) continue;
        root->VisitSelfAndChildren(true, [&](const GameObject& g) {
            objects.push_back(&g);
            return true;
        });
    }
    WriteContext ctx;
    std::int64_t next = 1;
    for (const GameObject* g : objects) {
        ctx.ids[g] = next++;
        // The transform is among the components, so it gets its number here too. If the first root
        // has a transform and one more component, it is 1, they are 2 and 3, and the next object
        // is 4.
        for (auto& c : g->components())
            if (!c->IsDestroyed()) ctx.ids[c.get()] = next++;
    }

    Defaults defaults(ctx);
    Json list = Json::array();
    for (const GameObject* g : objects) {
        Json e = Json::object();
        e["id"] = ctx.ids[g];
        e["name"] = g->name();
        if (g->tag() != "Untagged") e["tag"] = g->tag();
        if (g->layer() != 0) e["layer"] = g->layer();
        if (!g->activeSelf()) e["active"] = false;
        // A parent outside the written set is left out, which makes this object a root in the
        // file. Looking it up with operator[] instead would add it with id 0.
        if (const GameObject* p = g->parentObject(); p != nullptr && ctx.ids.count(p) != 0) e["parent"] = ctx.ids[p];

        const Transform* t = g->transform();
        Json transform = Json::object();
        transform["id"] = ctx.ids[t];
        if (&t->GetType() != &Transform::StaticType()) transform["type"] = t->GetType().name();
        if (Json fields = FieldsOf(*t, ctx, defaults); !fields.empty()) transform["fields"] = std::move(fields);
        e["transform"] = std::move(transform);

        Json components = Json::array();
        for (auto& c : g->components()) {
            // Destroyed components were given no id, and the transform already has its own entry.
            if (c->IsDestroyed() || c.get() == t) continue;
            Json ce = Json::object();
            ce["id"] = ctx.ids[c.get()];
            ce["type"] = c->GetType().name();
            if (Json fields = FieldsOf(*c, ctx, defaults); !fields.empty()) ce["fields"] = std::move(fields);
            components.push_back(std::move(ce));
        }
        if (!components.empty()) e["components"] = std::move(components);
        list.push_back(std::move(e));
    }
    Json doc = Json::object();
    doc["objects"] = std::move(list);
    TidyFloats(doc);
    std::string out;
    Print(doc, out, 0);
    return out + "\n";
}

std::string SceneFileWriter::Write(const Scene& scene) {
    std::vector<const GameObject*> roots;
    for (GameObject* g : scene.GetRootGameObjects()) roots.push_back(g);
    return Write(roots);
}

std::string SceneFileWriter::Write(const GameObject& root) { return Write(std::vector<const GameObject*>{&root}); }

}  // namespace platform
