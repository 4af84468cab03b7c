/*
 * Builds a hierarchy of game objects from a JSON data file, in portions if wanted. Parse checks
 * the whole document and turns it into entries before a single object exists, so a malformed file
 * builds nothing. Step then makes two runs over the entries: Create makes the objects with their
 * transforms and components and notes their ids, and Fill sets the component fields, which may
 * refer to any of those ids. Problems met in these runs are logged as warnings and skipped. The
 * caller ends with Release to keep the objects; otherwise the destructor removes them.
 */
#include "platform/runtime/SceneFileReader.h"


#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "platform/base/Files.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/BuildingScene.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/FieldCodec.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Serialization.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/runtime/World.h"

namespace platform {

namespace {

using Json = nlohmann::json;

struct ComponentEntry {
    std::string type;
    std::optional<std::int64_t> id;
    // Points into Impl::doc, as transformFields does, so the document must stay unchanged while
    // the entries are in use.
    const Json* fields = nullptr;
};

struct ObjectEntry {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    // Smaller than the entry's own index, or -1 for a root; ParseObject sees to that.
    int parent = -1;  // index into the entries
    std::optional<std::int64_t> id;
    std::string transformType;
    std::optional<std::int64_t> transformId;
    const Json* transformFields = nullptr;
    std::vector<ComponentEntry> components;
};

// What Create made for the entry of the same index. Refs are kept because an object may be
// destroyed between two steps; get() is tested for null before use.
struct BuiltObject {
    Ref<GameObject> object;
    std::vector<Ref<Component>> components;  // parallel to the entry's; empty for skipped ones
};



}  // namespace

struct SceneFileReader::Impl : SerializeContext {
    std::string fileName;
    std::string text;
    Json doc;
    // Set when doc already holds the document, either handed in by the constructor or parsed from
    // text.
    bool haveDoc = false;
    Scene* target = nullptr;

    std::vector<ObjectEntry> entries;
    std::vector<BuiltObject> built;
    // Objects, transforms and components share this one map of ids. Create fills it as it goes, so
    // component fields, read later in Fill, can name objects further down the file, while
    // transform fields, read in Create, find just what has been registered by then.
    std::unordered_map<std::int64_t, Ref<Object>> byId;
    std::vector<Ref<GameObject>> roots;
    // Both counters are also the index of the next entry to handle, which is how Step picks up
    // where it left off.
    std::size_t created = 0;
    std::size_t filled = 0;
    bool parsed = false;
    bool released = false;

    // Where the field being read sits, for Warn.
    const ObjectEntry* currentObject = nullptr;
    // Points at a string held by the caller of ApplyFields, so it is reset when that call is done.
    const std::string* currentComponent = nullptr;
    const std::string* currentField = nullptr;

    std::string Prefix() const { return "Data file \"" + fileName + "\""; }

    // Adds just the parts known at the moment, for example: Data file "a.json": object
    // "Root/Door", component "Lock", field "open".
    std::string Where() const {
        std::string s = Prefix();
        if (currentObject != nullptr) s += ": object \"" + PathOf(*currentObject) + "\"";
        if (currentComponent != nullptr) s += ", component \"" + *currentComponent + "\"";
        if (currentField != nullptr) s += ", field \"" + *currentField + "\"";
        return s;
    }

    // The object's place by names from the root, for messages: the nearest few levels only, so
    // that no message (and nothing kept per object) grows with the depth of the hierarchy.
    std::string PathOf(const ObjectEntry& entry) const {
        constexpr int kLevels = 8;
        std::vector<const std::string*> names;
        const ObjectEntry* e = &entry;
        // Walks up from the entry and stops after 8 names. An object 10 levels deep gives ".../"
        // and its last 8 names; one exactly 8 deep leaves e null and gets no prefix.
        for (; e != nullptr && names.size() < kLevels; e = e->parent >= 0 ? &entries[static_cast<std::size_t>(e->parent)] : nullptr)
            names.push_back(&e->name);
        std::string path = e != nullptr ? ".../" : "";
        for (auto it = names.rbegin(); it != names.rend(); ++it) path += **it + (it + 1 != names.rend() ? "/" : "");
        return path;
    }

    // Answers false so that a check can return its result directly. The parsed flag stays unset,
    // which keeps Step from building.
    bool Malformed(const std::string& where, const std::string& what) {
        Log::Error(Prefix() + " is malformed at " + where + ": " + what + "; nothing was built from it");
        entries.clear();
        return false;
    }

    // SerializeContext
    Object* ResolveLocalId(std::int64_t localId) override {
        // An id the file defines but whose object has since been destroyed gives null without a
        // warning.
        auto it = byId.find(localId);
        if (it == byId.end()) {
            Warn("refers to id " + std::to_string(localId) + ", which the file does not define");
            return nullptr;
        }
        return it->second.get();
    }
    Object* LoadAsset(const std::string& path) override {
        Object* asset = Assets::Load(path);
        if (asset == nullptr) Warn("refers to the asset \"" + path + "\", which cannot be loaded");
        return asset;
    }
    void Warn(const std::string& message) override { Log::Warning(Where() + ": " + message); }

    bool Parse();
    bool ParseObject(std::size_t index, const Json& e, std::unordered_map<std::int64_t, int>& objectIndex,
                     std::unordered_set<std::int64_t>& ids);
    void Create(std::size_t index);
    void Fill(std::size_t index);
    void ApplyFields(Object& obj, const Json* fields, const std::string& componentName);
};

bool SceneFileReader::Impl::Parse() {
    if (!haveDoc) {
        if (std::string error; !ParseJson(text, doc, error)) {
            Log::Error(Prefix() + " is malformed: " + error + "; nothing was built from it");
            return false;
        }
        haveDoc = true;
        // Swapping with an empty string gives the buffer back, where clear() would usually keep
        // it; the document can be large and the text is no longer needed.
        std::string().swap(text);
    }
    if (!doc.is_object()) return Malformed("the top", "the file must hold an object with an \"objects\" list");
    auto list = doc.find("objects");
    if (list == doc.end() || !list->is_array()) return Malformed("\"objects\"", "a list of objects is required");
    entries.reserve(list->size());
    std::unordered_map<std::int64_t, int> objectIndex;
    std::unordered_set<std::int64_t> ids;
    // The first malformed object ends the parse, and no game object has been created by then.
    for (std::size_t i = 0; i < list->size(); ++i)
        if (!ParseObject(i, (*list)[i], objectIndex, ids)) return false;
    // Sized once to match the entries, so the references Create and Fill take into it stay valid.
    built.resize(entries.size());
    parsed = true;
    return true;
}

bool SceneFileReader::Impl::ParseObject(std::size_t index, const Json& e, std::unordered_map<std::int64_t, int>& objectIndex,
                                        std::unordered_set<std::int64_t>& ids) {
    const std::string where = "objects[" + std::to_string(index) + "]";
    if (!e.is_object()) return Malformed(where, "each object must be a JSON object");
    ObjectEntry entry;
    // One set of ids serves objects, transforms and components, so an id may not repeat even
    // between different kinds. A missing id is fine: such an item just cannot be referred to.
    auto idOf = [&](const Json& holder, const std::string& at, std::optional<std::int64_t>& out) {
        auto it = holder.find("id");
        if (it == holder.end()) return true;
        // A number written as 3.0 is a floating-point value to the JSON library and is refused as
        // well.
        if (!it->is_number_integer()) return Malformed(at + ".id", "an id must be a whole number");
        const std::int64_t id = it->get<std::int64_t>();
        if (!ids.insert(id).second) return Malformed(at + ".id", "the id " + std::to_string(id) + " is used twice");
        out = id;
        return true;
    };
    if (auto it = e.find("name"); it != e.end()) {
        if (!it->is_string()) return Malformed(where + ".name", "a name must be text");
        entry.name = it->get<std::string>();
    }
    const std::string named = where + " (\"" + entry.name + "\")";
    if (auto it = e.find("tag"); it != e.end()) {
        if (!it->is_string()) return Malformed(named + ".tag", "a tag must be text");
        entry.tag = it->get<std::string>();
    }
    if (auto it = e.find("layer"); it != e.end()) {
        // The type is tested first because get would throw on a value that is not a number.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31)
            return Malformed(named + ".layer", "a layer is a whole number from 0 to 31");
        entry.layer = it->get<int>();
    }
    if (auto it = e.find("active"); it != e.end()) {
        if (!it->is_boolean()) return Malformed(named + ".active", "active must be true or false");
        entry.active = it->get<bool>();
    }
    if (!idOf(e, named, entry.id)) return false;
    // A null parent means the same as none: the object is a root.
    if (auto it = e.find("parent"); it != e.end() && !it->is_null()) {
        if (!it->is_number_integer()) return Malformed(named + ".parent", "a parent is the id of an object");
        // The index holds just the objects already parsed, so parents come first in the file. With
        // ids 10 and 11 in that order, 11 may name 10 but 10 may not name 11. This rules out
        // cycles and lets Create go in file order. The id of a transform or component is not
        // accepted here.
        auto p = objectIndex.find(it->get<std::int64_t>());
        if (p == objectIndex.end())
            return Malformed(named + ".parent",
                             "no object with the id " + std::to_string(it->get<std::int64_t>()) + " comes before this one");
        entry.parent = p->second;
    }

    if (auto t = e.find("transform"); t != e.end()) {
        const std::string at = named + ".transform";
        if (!t->is_object()) return Malformed(at, "a transform must be a JSON object");
        if (!idOf(*t, at, entry.transformId)) return false;
        if (auto ty = t->find("type"); ty != t->end()) {
            if (!ty->is_string()) return Malformed(at + ".type", "a type must be a name");
            entry.transformType = ty->get<std::string>();
        }
        if (auto f = t->find("fields"); f != t->end()) {
            if (!f->is_object()) return Malformed(at + ".fields", "fields must be a JSON object");
            entry.transformFields = &*f;
        }
    }
    if (auto cs = e.find("components"); cs != e.end()) {
        if (!cs->is_array()) return Malformed(named + ".components", "components must be a list");
        entry.components.reserve(cs->size());
        for (std::size_t k = 0; k < cs->size(); ++k) {
            const Json& c = (*cs)[k];
            const std::string at = named + ".components[" + std::to_string(k) + "]";
            if (!c.is_object()) return Malformed(at, "a component must be a JSON object");
            ComponentEntry comp;
            auto ty = c.find("type");
            // A missing type name is malformed, but a name the registry does not know is not:
            // Create warns about it and skips the component.
            if (ty == c.end() || !ty->is_string()) return Malformed(at + ".type", "a component needs its type name");
            comp.type = ty->get<std::string>();
            if (!idOf(c, at, comp.id)) return false;
            if (auto f = c.find("fields"); f != c.end()) {
                if (!f->is_object()) return Malformed(at + ".fields", "fields must be a JSON object");
                comp.fields = &*f;
            }
            entry.components.push_back(std::move(comp));
        }
    }
    // Entered after the parent lookup, so an object cannot name itself as its parent.
    if (entry.id) objectIndex.emplace(*entry.id, static_cast<int>(index));
    entries.push_back(std::move(entry));
    return true;
}

// Makes one object with its transform pose and bare components. Component fields wait for Fill,
// when every object of the file has been through here.
void SceneFileReader::Impl::Create(std::size_t index) {
    const ObjectEntry& entry = entries[index];
    BuiltObject& out = built[index];
    currentObject = &entry;
    Transform* parent = nullptr;
    if (entry.parent >= 0)
        if (GameObject* p = built[static_cast<std::size_t>(entry.parent)].object.get()) parent = p->transform();
    GameObject* go = GameObject::Create(entry.name, parent);
    out.object = go;
    if (parent == nullptr) roots.emplace_back(go);
    go->tag(entry.tag);
    go->layer(entry.layer);
    // Done before the components are attached, so they join an object that is already inactive.
    if (!entry.active) go->SetActive(false);

    auto& registry = TypeRegistry::Instance();
    // The object comes with a transform from Create; it is replaced just when the file names
    // another type, and that type must derive from Transform.
    if (!entry.transformType.empty() && entry.transformType != go->transform()->GetType().name()) {
        const TypeInfo* t = registry.Find(entry.transformType);
        if (t == nullptr || !t->IsA(Transform::StaticType()))
            Warn("unknown transform type \"" + entry.transformType + "\" (a plain transform is used)");
        else
            go->ReplaceTransform(*t);
    }
    if (entry.id) byId[*entry.id] = Ref<Object>(go);
    // Read after a possible replacement, so that the id names the transform the object ends up
    // with.
    if (entry.transformId) byId[*entry.transformId] = Ref<Object>(go->transform());
    // The pose is set while the object has no children yet: set later, every change would run
    // down the whole subtree below (quadratic in a deep hierarchy).
    static const std::string kTransform = "transform";
    ApplyFields(*go->transform(), entry.transformFields, kTransform);

    // A skipped component leaves an empty slot, so index k still matches the entry's list when
    // Fill pairs components with their fields.
    out.components.resize(entry.components.size());
    for (std::size_t k = 0; k < entry.components.size(); ++k) {
        const ComponentEntry& cs = entry.components[k];
        const TypeInfo* type = registry.Find(cs.type);
        if (type == nullptr) {
            Warn("unknown component type \"" + cs.type + "\" (skipped)");
            continue;
        }
        // Transform types are refused as components because the object already has its transform;
        // types that cannot be created are refused too.
        if (!type->IsA(Component::StaticType()) || type->IsA(Transform::StaticType()) || !type->CanCreate()) {
            Warn("\"" + cs.type + "\" is not a component type that can be added (skipped)");
            continue;
        }
        std::unique_ptr<Object> made = type->Create();
        auto* comp = dynamic_cast<Component*>(made.get());
        // If the cast fails, made still owns the object and frees it. After a successful cast
        // ownership moves to a Component pointer, which is what AttachComponent takes.
        if (comp == nullptr) continue;
        made.release();
        go->AttachComponent(std::unique_ptr<Component>(comp), false);
        out.components[k] = comp;
        if (cs.id) byId[*cs.id] = Ref<Object>(comp);
    }
    currentObject = nullptr;
}

// Applies the fields one by one. An unknown key or a value that does not fit costs a warning and
// that field alone; the remaining ones are still read.
void SceneFileReader::Impl::ApplyFields(Object& obj, const Json* fields, const std::string& componentName) {
    if (fields == nullptr) return;
    currentComponent = &componentName;
    const TypeInfo& type = obj.GetType();
    for (auto it = fields->begin(); it != fields->end(); ++it) {
        const std::string& key = it.key();
        const FieldInfo* f = type.FindField(key);
        // Reached when the type has no field of that name itself. The message spells out the key
        // because currentField is not set yet.
        if (f == nullptr && key == "localEulerAngles") {
            // Hand-written files may give a rotation as Euler angles; the writer keeps the quaternion.
            if (auto* t = dynamic_cast<Transform*>(&obj)) {
                Vector3 euler;
                if (JsonCodec<Vector3>::Read(it.value(), euler, *this))
                    t->localEulerAngles(euler);
                else
                    Warn("the value of \"localEulerAngles\" does not fit (the rotation is kept)");
                continue;
            }
        }
        if (f == nullptr) {
            Warn("unknown field \"" + key + "\" (skipped)");
            continue;
        }
        currentField = &key;
        bool ok = false;
        try {
            ok = f->read(obj, it.value(), *this);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) Warn("the value does not fit the field (the default is kept)");
        currentField = nullptr;
    }
    currentComponent = nullptr;
}

// Runs after every entry has been created, so a component on the first object can refer to the id
// of the last one.
void SceneFileReader::Impl::Fill(std::size_t index) {
    const ObjectEntry& entry = entries[index];
    BuiltObject& out = built[index];
    GameObject* go = out.object.get();
    // The object may have been destroyed since it was created; its fields are then passed over,
    // though the entry still counts as filled.
    if (go == nullptr) return;
    currentObject = &entry;
    for (std::size_t k = 0; k < entry.components.size(); ++k)
        if (Component* c = out.components[k].get()) ApplyFields(*c, entry.components[k].fields, entry.components[k].type);
    currentObject = nullptr;
}

// ---------------------------------------------------------------------------------------------

SceneFileReader::SceneFileReader(std::string fileName, std::string text, Scene* target) : m(std::make_unique<Impl>()) {
    m->fileName = std::move(fileName);
    m->text = std::move(text);
    m->target = target;
}

SceneFileReader::SceneFileReader(std::string fileName, nlohmann::json&& document, Scene* target) : m(std::make_unique<Impl>()) {
    m->fileName = std::move(fileName);
    m->doc = std::move(document);
    // Makes Parse skip the text, which is empty here, and go straight to checking the document.
    m->haveDoc = true;
    m->target = target;
}

SceneFileReader::~SceneFileReader() {
    // A reader dropped halfway, or finished but not released, takes its objects with it.
    if (!m->released) Abort();
}

bool SceneFileReader::Parse() {
    if (m->parsed) return true;
    return m->Parse();
}

// One unit of budget creates or fills one object, so a file of n objects takes 2n units. With 3
// objects and a budget of 4, the first call creates 3 and fills 1, and the next fills the other 2.
bool SceneFileReader::Step(std::size_t budget) {
    if (!m->parsed || m->released) return done();
    // The file's objects go into the target scene while this step runs.
    std::optional<BuildingScene> building;
    if (World* world = World::CurrentOrNull(); world != nullptr && m->target != nullptr) building.emplace(*world, *m->target);
    const std::size_t n = m->entries.size();
    while (budget > 0 && m->created < n) {
        // The counter moves on before the call, so an entry whose creation throws is not begun a
        // second time.
        m->Create(m->created++);
        --budget;
    }
    // Filling must not begin until all objects exist, or references to later ones would find no
    // id.
    while (budget > 0 && m->created == n && m->filled < n) {
        m->Fill(m->filled++);
        --budget;
    }
    return done();
}

// An empty object list is done as soon as it is parsed.
bool SceneFileReader::done() const { return m->parsed && m->filled == m->entries.size(); }

float SceneFileReader::progress() const {
    if (!m->parsed) return 0.0f;
    const std::size_t n = m->entries.size();
    if (n == 0) return 1.0f;
    // Creating and filling weigh the same: 3 objects created and 1 filled give 4/6, about 0.67.
    // The empty file is answered above, which avoids a division by zero.
    return static_cast<float>(m->created + m->filled) / static_cast<float>(2 * n);
}

std::size_t SceneFileReader::objectCount() const { return m->entries.size(); }

std::vector<GameObject*> SceneFileReader::roots() const {
    std::vector<GameObject*> out;
    for (auto& r : m->roots)
        if (GameObject* g = r.get()) out.push_back(g);
    return out;
}

// Leaves the objects to the scene. Afterwards Step does no more work and the destructor does not
// call Abort.
void SceneFileReader::Release() { m->released = true; }

// Destroys the roots that still exist, last created first. Without a current world it just forgets
// them. Setting released keeps the destructor from doing this again and Step from building on.
void SceneFileReader::Abort() {
    World* world = World::CurrentOrNull();
    if (world != nullptr)
        for (auto it = m->roots.rbegin(); it != m->roots.rend(); ++it)
            if (GameObject* g = it->get()) world->DestroyImmediate(g);
    m->roots.clear();
    m->released = true;
}

// Does the whole build in one call. When the parse fails, the caller's roots list is left as it
// was.
bool SceneFileReader::Build(std::string fileName, std::string text, Scene* target, std::vector<GameObject*>* roots) {
    SceneFileReader reader(std::move(fileName), std::move(text), target);
    if (!reader.Parse()) return false;
    // The largest budget covers both runs over the entries, so no second call is needed.
    reader.Step(std::numeric_limits<std::size_t>::max());
    if (roots != nullptr) *roots = reader.roots();
    reader.Release();
    return true;
}

bool SceneFileReader::BuildFile(const std::string& assetPath, Scene* target, std::vector<GameObject*>* roots) {
    auto text = Files::ReadAllText(Assets::FilePath(assetPath));
    if (!text) {
        Log::Error("Data file \"" + assetPath + "\" cannot be read: " + Files::LastError());
        return false;
    }
    // The asset path also serves as the file name in the log messages.
    return Build(assetPath, std::move(*text), target, roots);
}

}  // namespace platform
