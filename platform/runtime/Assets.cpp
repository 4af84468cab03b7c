#include "platform/runtime/Assets.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/runtime/BuildingScene.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/runtime/Serialization.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/runtime/World.h"

namespace platform {

namespace {

// What the game has registered. It holds no loaded objects, so it can outlive a world and serve
// the next one.
struct Registrations {
    std::map<std::string, Assets::TemplateBuilder, std::less<>> templates;
    std::map<std::string, Assets::AssetFactory, std::less<>> assets;
    std::vector<std::pair<std::string, Assets::Loader>> loaders;  // by extension, in registration order
    std::map<std::string, Assets::Loader, std::less<>> missingLoaders;  // by extension
    struct Conversion {
        const TypeInfo* from;
        const TypeInfo* to;
        Assets::Converter convert;
    };
    std::vector<Conversion> converters;
};

// Built on first use, so code that registers during static initialisation works whatever order the
// files are initialised in.
Registrations& R() {
    static Registrations r;
    return r;
}

// The loaded assets of one world, and the scene its templates sleep in.
class AssetCache : public WorldSystem {
public:
    explicit AssetCache(World& world) : m_world(world), m_templates(std::make_unique<Scene>("Templates", -1)) {}
    // Destroys the template objects first, last root first, and the owned assets after them, so a
    // template never outlives an asset in m_owned that it refers to. The loop relies on
    // DestroyImmediate taking the object out of roots().
    ~AssetCache() override {
        while (!m_templates->roots().empty()) m_world.DestroyImmediate(m_templates->roots().back().get());
        m_owned.clear();
    }

    // An entry finds an object but does not keep it alive: once the object is destroyed the Ref
    // reads as null, and Load then drops the entry.
    struct Entry {
        Ref<Object> object;
        bool loading = false;
    };

    World& m_world;
    std::unique_ptr<Scene> m_templates;
    std::unordered_map<std::string, Entry> m_entries;      // by the path the asset was found at
    std::unordered_map<std::string, std::string> m_alias;  // requested path -> found path
    // A conversion is remembered by its source and the type that was asked for, which may be a
    // base of the type the converter makes.
    struct Converted {
        Ref<Object> source;
        const TypeInfo* type;
        Ref<Object> result;
    };
    std::vector<Converted> m_converted;
    // Owns the data assets, the factory-made assets and those given to Adopt until the world's
    // cache goes.
    std::vector<std::unique_ptr<Object>> m_owned;
};

AssetCache& Cache() { return World::Current().System<AssetCache>(); }

// Reads the fields of a data asset; references go to other assets only.
class AssetContext : public SerializeContext {
public:
    explicit AssetContext(std::string file) : m_file(std::move(file)) {}
    Object* LoadAsset(const std::string& path) override {
        // Going through Load means a referenced asset is shared with other users, and a data asset
        // that leads back to itself gets null here instead of recursing without end.
        Object* a = Assets::Load(path);
        if (a == nullptr) Warn("refers to the asset \"" + path + "\", which cannot be loaded");
        return a;
    }
    std::string AssetPathOf(const Object* obj) override { return Assets::PathOf(obj); }
    void Warn(const std::string& message) override {
        Log::Warning("Data file \"" + m_file + "\"" + (field.empty() ? "" : ", field \"" + field + "\"") + ": " + message);
    }
    // Set before each field is read, so that a warning can name the field it is about.
    std::string field;

private:
    std::string m_file;
};


// Runs a code builder with the templates scene as the place for its objects and answers the root,
// or null when the builder gave none that can be used.
GameObject* BuildTemplate(AssetCache& cache, const std::string& path, const Assets::TemplateBuilder& build) {
    Scene& holding = *cache.m_templates;
    BuildingScene building(cache.m_world, holding);
    GameObject* root = nullptr;
    building.Run("the template " + path, [&] { return (root = build()) != nullptr; });
    building.End();
    // The answer must be alive, in the templates scene and without a parent. Clearing root here
    // means Discard gets null instead of the rejected object.
    if (root != nullptr && (root->IsDestroyed() || root->scene() != &holding || root->parentObject() != nullptr)) {
        Log::Error("The template " + path + " must answer the root object it built");
        root = nullptr;
    }
    // Anything else the builder left behind goes.
    building.Discard(root);
    return root;
}

Object* LoadTemplateDocument(AssetCache& cache, const std::string& path, nlohmann::json&& doc) {
    SceneFileReader reader(path, std::move(doc), cache.m_templates.get());
    if (!reader.Parse()) return nullptr;
    reader.Step(std::numeric_limits<std::size_t>::max());
    auto roots = reader.roots();
    if (roots.size() != 1) {
        Log::Error("Data file \"" + path + "\" is malformed at \"objects\": a template holds exactly one root object, this one has " +
                   std::to_string(roots.size()) + "; nothing was built from it");
        return nullptr;  // the reader takes its objects with it
    }
    // The reader owns what it built until this call; without it the accepted root would go with
    // the reader at the end of the function.
    reader.Release();
    return roots.front();
}

Object* LoadDataAsset(AssetCache& cache, const std::string& path, const nlohmann::json& doc) {
    // The key must be there, since a const lookup of a missing key is undefined in this JSON
    // library; LoadJsonFile has checked for it.
    const nlohmann::json& typeName = doc["type"];
    if (!typeName.is_string()) {
        Log::Error("Data file \"" + path + "\" is malformed at \"type\": the type must be a name; nothing was loaded from it");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName.get<std::string>());
    // Components and game objects are refused even if they can be created, because an object made
    // here goes into m_owned and not into a scene.
    if (type == nullptr || !type->CanCreate() || type->IsA(Component::StaticType()) || type->IsA(GameObject::StaticType())) {
        Log::Error("Data file \"" + path + "\": \"" + typeName.get<std::string>() + "\" is not a data asset type that can be made");
        return nullptr;
    }
    std::unique_ptr<Object> asset = type->Create();
    asset->name(Files::FileNameWithoutExtension(path));
    AssetContext ctx(path);
    if (auto f = doc.find("fields"); f != doc.end()) {
        if (!f->is_object()) {
            Log::Error("Data file \"" + path + "\" is malformed at \"fields\": fields must be a JSON object; nothing was loaded from it");
            return nullptr;
        }
        // An unknown field or a value that does not fit costs only that field: it is warned about
        // and the loop goes on, so the asset still loads.
        for (auto it = f->begin(); it != f->end(); ++it) {
            ctx.field = it.key();
            const FieldInfo* field = type->FindField(it.key());
            if (field == nullptr) {
                ctx.Warn("unknown field (skipped)");
                continue;
            }
            bool ok = false;
            // The JSON library throws when a value has the wrong type; caught here, that counts as
            // a value that does not fit.
            try {
                ok = field->read(*asset, it.value(), ctx);
            } catch (const std::exception&) {
                ok = false;
            }
            if (!ok) ctx.Warn("the value does not fit the field (the default is kept)");
        }
    }
    Object* raw = asset.get();
    // Ownership passes to the cache only now, so the early returns above destroy the unfinished
    // asset through its unique_ptr.
    cache.m_owned.push_back(std::move(asset));
    return raw;
}

Object* LoadJsonFile(AssetCache& cache, const std::string& path, const std::string& filePath) {
    auto text = Files::ReadAllText(filePath);
    if (!text) {
        Log::Error("Data file \"" + path + "\" cannot be read: " + Files::LastError());
        return nullptr;
    }
    nlohmann::json doc;
    if (std::string error; !ParseJson(*text, doc, error)) {
        Log::Error("Data file \"" + path + "\" is malformed: " + error + "; nothing was built from it");
        return nullptr;
    }
    // "objects" is tested first, so a document with both keys is read as a template.
    if (doc.is_object() && doc.contains("objects")) return LoadTemplateDocument(cache, path, std::move(doc));
    if (doc.is_object() && doc.contains("type")) return LoadDataAsset(cache, path, doc);
    Log::Error("Data file \"" + path + "\" is malformed at the top: neither a template (\"objects\") nor a data asset (\"type\")");
    return nullptr;
}

// Finds the asset behind a path: code registrations first, then files. Answers the path it was
// found at (empty when there is nothing) and the object.
Object* Resolve(AssetCache& cache, const std::string& key, std::string& found) {
    auto& r = R();
    // A registered path is final: if its builder or factory gives nothing, the result is null and
    // no file is tried. Templates win over assets registered under the same path.
    if (auto it = r.templates.find(key); it != r.templates.end()) {
        found = key;
        return BuildTemplate(cache, key, it->second);
    }
    if (auto it = r.assets.find(key); it != r.assets.end()) {
        found = key;
        std::unique_ptr<Object> made = it->second ? it->second() : nullptr;
        if (!made) return nullptr;
        if (made->name().empty()) made->name(Files::FileNameWithoutExtension(key));
        Object* raw = made.get();
        cache.m_owned.push_back(std::move(made));
        return raw;
    }
    std::vector<std::string> candidates;
    // A key with an extension names one file. Without one, .json comes first and then the loaders
    // in registration order: with .png and .jpg registered, "ui/icon" tries ui/icon.json,
    // ui/icon.png and ui/icon.jpg, and the first file that exists decides.
    if (!Files::Extension(key).empty()) {
        candidates.push_back(key);
    } else {
        candidates.push_back(key + ".json");
        for (auto& [ext, loader] : r.loaders) candidates.push_back(key + ext);
    }
    for (const std::string& c : candidates) {
        const std::string file = Assets::FilePath(c);
        if (!Files::FileExists(file)) continue;
        // Set before loading starts, so that Load can clear the mark on this path even if the
        // loader throws.
        found = c;
        // Another entry may already hold the file under its full name, or be loading it (the
        // requested path itself is marked as loading by the caller).
        if (auto it = cache.m_entries.find(c); c != key && it != cache.m_entries.end()) {
            if (it->second.loading) {
                Log::Error("The asset \"" + c + "\" refers to itself while it is being loaded");
                // The entry belongs to the outer load that is still running; an empty `found`
                // keeps Load from erasing it.
                found.clear();
                return nullptr;
            }
            if (it->second.object) return it->second.object.get();
        }
        // Marks the full file name as well as the requested path, so that a reference back to
        // "a.json" is caught while "a" is loading.
        cache.m_entries[c].loading = true;
        std::string ext = Files::Extension(c);
        // Registered extensions are kept in lower case, so "Icon.PNG" has to be lowered to match
        // ".png".
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (ext == ".json") return LoadJsonFile(cache, c, file);
        for (auto& [e, loader] : r.loaders)
            if (e == ext && loader) return loader(file, c);
        return nullptr;
    }
    // A file named with its extension that is not there: its kind may give a stand-in.
    if (!Files::Extension(key).empty()) {
        std::string ext = Files::Extension(key);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (auto it = r.missingLoaders.find(ext); it != r.missingLoaders.end() && it->second) {
            found = key;
            return it->second(Assets::FilePath(key), key);
        }
    }
    return nullptr;
}

}  // namespace

std::string Assets::Normalize(std::string_view assetPath) {
    std::string out;
    out.reserve(assetPath.size());
    for (char c : assetPath) {
        if (c == '\\') c = '/';
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        out.push_back(c);
    }
    while (out.rfind("./", 0) == 0) out.erase(0, 2);
    if (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

// Looks at the first characters as given, because Normalize drops a leading slash and would make
// "/x" look relative. An empty path is refused too.
bool Assets::StaysInside(std::string_view assetPath) {
    bool inside = !assetPath.empty() && assetPath.front() != '/' && assetPath.front() != '\\' &&
                  !(assetPath.size() > 1 && assetPath[1] == ':');  // a drive, "C:"
    const std::string normal = Normalize(assetPath);
    // Goes through the parts between slashes, including the last. Any ".." part is refused, so
    // "ui/../x" fails although it would end up inside, while "a..b" passes because it is not a
    // whole part.
    for (std::size_t start = 0; inside && start <= normal.size();) {
        const std::size_t end = std::min(normal.find('/', start), normal.size());
        if (normal.compare(start, end - start, "..") == 0) inside = false;
        start = end + 1;
    }
    if (!inside) Log::Error("The asset path \"" + std::string(assetPath) + "\" leads out of the assets folder; it is refused");
    return inside;
}

// Answers an empty string for a refused path, otherwise the normalised path under the data folder;
// the file need not exist.
std::string Assets::FilePath(std::string_view assetPath) {
    if (!StaysInside(assetPath)) return {};
    return (std::filesystem::path(Application::dataPath()) / Normalize(assetPath)).string();
}

// "PNG", "png" and ".png" all register as ".png".
void Assets::RegisterLoader(std::string extension, Loader loader) {
    if (!extension.empty() && extension.front() != '.') extension.insert(extension.begin(), '.');
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    auto& loaders = R().loaders;
    for (auto& [ext, l] : loaders)
        if (ext == extension) {
            // Replaced in place, so the extension keeps its turn in the search that Resolve makes
            // for paths without one.
            l = std::move(loader);
            return;
        }
    loaders.emplace_back(std::move(extension), std::move(loader));
}

void Assets::RegisterMissingFileLoader(std::string extension, Loader loader) {
    if (!extension.empty() && extension.front() != '.') extension.insert(extension.begin(), '.');
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    R().missingLoaders[extension] = std::move(loader);
}

void Assets::RegisterTemplate(std::string assetPath, TemplateBuilder build) { R().templates[Normalize(assetPath)] = std::move(build); }
void Assets::RegisterAsset(std::string assetPath, AssetFactory make) { R().assets[Normalize(assetPath)] = std::move(make); }

// Affects later loads only: an object already in a world's cache is still found by Load while it
// lives.
void Assets::Unregister(std::string_view assetPath) {
    const std::string key = Normalize(assetPath);
    R().templates.erase(key);
    R().assets.erase(key);
}

// Loaders, missing-file loaders and converters stay registered; only templates and assets go.
void Assets::ResetRegistrations() {
    R().templates.clear();
    R().assets.clear();
}

Object* Assets::Load(std::string_view assetPath) {
    AssetCache& cache = Cache();
    const std::string key = Normalize(assetPath);
    // An empty key returns without a message, while a path that leads outside is logged by
    // StaysInside.
    if (key.empty() || !StaysInside(assetPath)) return nullptr;
    std::string at = key;
    // An alias leads from "ui/icon" to the "ui/icon.png" it was found at, so both spellings reach
    // one entry and one object.
    if (auto a = cache.m_alias.find(key); a != cache.m_alias.end()) at = a->second;
    if (auto it = cache.m_entries.find(at); it != cache.m_entries.end()) {
        if (it->second.loading) {
            Log::Error("The asset \"" + key + "\" refers to itself while it is being loaded");
            return nullptr;
        }
        if (Object* o = it->second.object.get()) return o;
        cache.m_entries.erase(it);  // destroyed since: load afresh
    }
    // From here until the erase below, a nested Load of this path reports a cycle and answers
    // null.
    cache.m_entries[key].loading = true;
    std::string found;
    Object* obj = nullptr;
    try {
        obj = Resolve(cache, key, found);
    } catch (...) {
        // A loader that throws fails this asset; game code asking for it sees nothing.
        cache.m_world.ReportException(nullptr, ("Exception while loading the asset " + key).c_str(), std::current_exception());
        obj = nullptr;
    }
    // Both marks go before the result is looked at, so a failed load leaves no entry behind and
    // the next request tries again.
    cache.m_entries.erase(key);
    if (!found.empty()) cache.m_entries.erase(found);
    if (obj == nullptr) return nullptr;
    // Stored under the path it was found at; a request that was spelled differently gets an alias.
    cache.m_entries[found].object = Ref<Object>(obj);
    if (found != key) cache.m_alias[key] = found;
    return obj;
}

// Searches the entries one by one and answers the path the asset was found at, which can be longer
// than the one requested. It answers "" when there is no world, no cache or no match.
std::string Assets::PathOf(const Object* asset) {
    if (asset == nullptr) return {};
    World* w = World::CurrentOrNull();
    AssetCache* cache = w != nullptr ? w->FindSystem<AssetCache>() : nullptr;
    if (cache == nullptr) return {};
    for (auto& [path, entry] : cache->m_entries)
        if (entry.object.get() == asset) return path;
    // A converted object has no entry of its own, so it answers with the path of its source,
    // through several conversions if need be.
    for (auto& c : cache->m_converted)
        if (c.result.get() == asset) return PathOf(c.source.get());
    return {};
}

void Assets::RegisterConverter(const TypeInfo& from, const TypeInfo& to, Converter convert) {
    // Types are matched by address and the pointers are kept, so both TypeInfo objects must
    // outlive the registration.
    for (auto& c : R().converters)
        if (c.from == &from && c.to == &to) {
            c.convert = std::move(convert);
            return;
        }
    R().converters.push_back({&from, &to, std::move(convert)});
}

// Answers the asset itself if it already has the wanted type, then an earlier conversion that is
// still alive, then the first converter that gives a result.
Object* Assets::As(Object* asset, const TypeInfo& wanted) {
    if (asset == nullptr) return nullptr;
    if (asset->GetType().IsA(wanted)) return asset;
    AssetCache& cache = Cache();
    for (auto& c : cache.m_converted)
        if (c.source.get() == asset && c.type == &wanted && c.result) return c.result.get();
    for (auto& conv : R().converters) {
        if (!asset->GetType().IsA(*conv.from) || !conv.to->IsA(wanted)) continue;
        Object* made = conv.convert(asset);
        // A converter may decline with null, and the next one that fits gets its turn.
        if (made == nullptr) continue;
        cache.m_converted.push_back({Ref<Object>(asset), &wanted, Ref<Object>(made)});
        return made;
    }
    return nullptr;
}

// Tells templates by the scene they sit in, so an object in any other scene answers false.
bool Assets::IsTemplateObject(const GameObject* go) {
    if (go == nullptr) return false;
    World* w = World::CurrentOrNull();
    AssetCache* cache = w != nullptr ? w->FindSystem<AssetCache>() : nullptr;
    return cache != nullptr && go->scene() == cache->m_templates.get();
}

// Only ownership passes to the cache: no path is recorded, so PathOf answers "" unless Load also
// returns the object. Null passes through.
Object* Assets::Adopt(std::unique_ptr<Object> asset) {
    Object* raw = asset.get();
    if (raw != nullptr) Cache().m_owned.push_back(std::move(asset));
    return raw;
}

}  // namespace platform
