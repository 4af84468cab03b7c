/*
 * Turns a scene name or build index into something that can build the scene, and hands it to the
 * current World to load at once, at the end of the frame, or through SceneLoadQueue. A name is
 * tried against the registered builders, then the scene source, then the data files of the build
 * list. The registrations are one record for the whole process, apart from any World, and are
 * looked up afresh at each load. The rest passes scene queries on to the World and moves root
 * objects between scenes.
 */
#include "platform/runtime/SceneManager.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/runtime/SceneLoadQueue.h"

namespace platform {

namespace {
// buildList and buildPaths must change together and keep the same length, because an index found
// in one is used unchecked in the other.
struct Registrations {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::string> buildList;
    std::vector<std::string> buildPaths;  // parallel to buildList; "" when none was given
    std::function<SceneManager::Builder(const std::string&)> source;
};
// Built on the first call, so code that registers scenes during static initialisation finds it
// ready.
Registrations& R() {
    static Registrations r;
    return r;
}

std::string NotInBuildSettings(const std::string& name) {
    return "Scene '" + name + "' couldn't be loaded because it has not been added to the build settings or the scene list";
}

// Where the data file of a listed scene should be ("" for a scene that is not listed).
std::string ListedPathOf(const std::string& name) {
    const int index = SceneManager::BuildIndexOf(name);
    if (index < 0) return {};
    const std::string& given = R().buildPaths[static_cast<std::size_t>(index)];
    // A scene listed as "Menu" without a path gives "Scenes/Menu.json"; a given path is used as it
    // stands.
    return given.empty() ? "Scenes/" + name + ".json" : given;
}

// The data file a scene name stands for, when it is a listed one and the file is there.
std::string FileOf(const std::string& name) {
    const std::string path = ListedPathOf(name);
    // Files::FileExists needs the path on disk, but callers get the asset path, which
    // SceneFileReader and the load queue are given.
    return !path.empty() && Files::FileExists(Assets::FilePath(path)) ? path : std::string();
}

// Why a scene nobody can build cannot be loaded.
std::string CannotLoad(const std::string& name) {
    // An empty path means the name is not listed; otherwise every source has failed and the
    // missing file is the cause to report.
    const std::string path = ListedPathOf(name);
    if (path.empty()) return NotInBuildSettings(name);
    return "Scene '" + name + "' couldn't be loaded because its file \"" + path + "\" is missing from the assets folder";
}

}  // namespace

// A second registration under the same name replaces the first.
void SceneManager::RegisterScene(const std::string& name, Builder build) { R().builders[name] = std::move(build); }
void SceneManager::UnregisterScene(const std::string& name) { R().builders.erase(name); }
void SceneManager::SetSceneSource(std::function<Builder(const std::string&)> source) { R().source = std::move(source); }

SceneManager::Builder SceneManager::FindBuilder(const std::string& name) {
    if (auto it = R().builders.find(name); it != R().builders.end()) return it->second;
    // A source that returns an empty builder does not end the search; the build list's file is
    // tried next.
    if (R().source)
        if (Builder b = R().source(name)) return b;
    const std::string file = FileOf(name);
    if (file.empty()) return {};
    // Only the path is captured, so the file is read when the builder runs, not when it is looked
    // up.
    return [file](Scene& scene) { return SceneFileReader::BuildFile(file, &scene); };
}

// Makes the full lookup, so it may call the scene source and check the disk each time.
bool SceneManager::HasScene(std::string_view name) { return static_cast<bool>(FindBuilder(std::string(name))); }

void SceneManager::SetBuildList(std::vector<std::string> names) {
    // The size has to be taken before names is moved from. The empty paths make each scene fall
    // back to its default file.
    R().buildPaths.assign(names.size(), std::string());
    R().buildList = std::move(names);
}

bool SceneManager::LoadBuildList(std::string_view assetPath) {
    const std::string file(assetPath);
    auto text = Files::ReadAllText(Assets::FilePath(file));
    if (!text) {
        Log::Error("Build list \"" + file + "\" cannot be read: " + Files::LastError());
        return false;
    }
    nlohmann::json doc;
    if (std::string error; !ParseJson(*text, doc, error)) {
        Log::Error("Build list \"" + file + "\" is malformed: " + error);
        return false;
    }
    // Returns false so that a failed check can log and leave in one statement; the place reads
    // like scenes[1].path for the second entry.
    auto bad = [&](const std::string& where, const std::string& what) {
        Log::Error("Build list \"" + file + "\" is malformed at " + where + ": " + what);
        return false;
    };
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        return bad("the top", "a \"scenes\" list is required");
    // Entries are gathered in local lists, so an error halfway through leaves the current build
    // list untouched.
    std::vector<std::string> names, paths;
    const auto& scenes = doc["scenes"];
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const auto& e = scenes[i];
        const std::string where = "scenes[" + std::to_string(i) + "]";
        std::string name, path;
        if (e.is_string()) {
            path = e.get<std::string>();
        } else if (e.is_object()) {
            if (auto p = e.find("path"); p != e.end()) {
                if (!p->is_string()) return bad(where + ".path", "a path must be text");
                path = p->get<std::string>();
            }
            if (auto n = e.find("name"); n != e.end()) {
                if (!n->is_string()) return bad(where + ".name", "a name must be text");
                name = n->get<std::string>();
            }
        } else {
            return bad(where, "an entry is a path or an object with a name and a path");
        }
        // "Scenes/Intro.json" without a name becomes "Intro". An entry with neither a name nor a
        // usable path is refused on the next line.
        if (name.empty()) name = Files::FileNameWithoutExtension(path);
        if (name.empty()) return bad(where, "the entry names no scene");
        // Names must be unique because BuildIndexOf stops at the first match. "A/Menu.json" and
        // "B/Menu.json" therefore clash unless one entry is given another name.
        for (auto& n : names)
            if (n == name) return bad(where, "the scene \"" + name + "\" is listed twice");
        names.push_back(std::move(name));
        paths.push_back(Assets::Normalize(path));
    }
    R().buildList = std::move(names);
    R().buildPaths = std::move(paths);
    return true;
}

const std::vector<std::string>& SceneManager::buildList() { return R().buildList; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(R().buildList.size()); }

int SceneManager::BuildIndexOf(std::string_view name) {
    auto& list = R().buildList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

// Goes by the build list and the disk alone, so a listed scene whose file is missing also gives
// "".
std::string SceneManager::ScenePathOf(std::string_view name) { return FileOf(std::string(name)); }

Scene* SceneManager::LoadSceneImmediate(const std::string& name, LoadSceneMode mode) {
    Builder build = FindBuilder(name);
    if (!build) {
        Log::Error(CannotLoad(name));
        return nullptr;
    }
    // The index is -1 for a scene that has a builder but is not in the build list.
    return World::Current().LoadSceneNow(name, BuildIndexOf(name), mode, build);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Looked up here only to report an unknown scene at the call. The lookup is made again at the
    // end of the frame, so a scene unregistered in between is reported then and not loaded.
    if (!FindBuilder(name)) {
        Log::Error(CannotLoad(name));
        return;
    }
    World::Current().RequestEndOfFrame([name, mode] { LoadSceneImmediate(name, mode); });
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& list = R().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("Cannot load scene: invalid scene build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(list[static_cast<std::size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // Registered builders and the scene source build in one go; data files are read over frames.
    Builder build;
    std::string file;
    // Follows the order of FindBuilder but keeps a data file as a path, since FindBuilder would
    // wrap it in a builder that reads it in one go.
    if (auto it = R().builders.find(name); it != R().builders.end()) {
        // The assignment in the condition does the work of this branch; an empty result falls
        // through to the file.
        build = it->second;
    } else if (R().source && (build = R().source(name))) {
    } else {
        file = FileOf(name);
    }
    if (!build && file.empty()) {
        Log::Error(CannotLoad(name));
        return nullptr;
    }
    // Exactly one of build and file is filled here, which tells the queue how to load the scene.
    return World::Current().System<SceneLoadQueue>().Enqueue(name, BuildIndexOf(name), mode, std::move(build), std::move(file));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& list = R().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("Cannot load scene: invalid scene build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(list[static_cast<std::size_t>(buildIndex)], mode);
}

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return World::Current().SetActiveScene(scene); }
int SceneManager::sceneCount() { return static_cast<int>(World::Current().sceneCount()); }
// A negative index is caught before the cast, which would turn -1 into a huge unsigned number.
Scene* SceneManager::GetSceneAt(int index) { return index < 0 ? nullptr : World::Current().GetSceneAt(static_cast<std::size_t>(index)); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return World::Current().GetSceneByName(name); }

bool SceneManager::MoveGameObjectToScene(GameObject* go, Scene* scene) {
    if (!Object::IsAlive(go) || scene == nullptr) return false;
    // A child is owned by its parent's list and not by the scene, so TakeRoot could not hand it
    // over.
    if (go->parentObject() != nullptr) {
        Log::Error("Only root objects can be moved to another scene", LogContext{go->name(), go->GetInstanceID()});
        return false;
    }
    Scene* from = go->scene();
    if (from == scene) return true;
    if (from == nullptr) return false;
    // Ownership passes from one scene to the other through this pointer. The active state is
    // refreshed only once the object is in its new scene.
    std::unique_ptr<GameObject> owned = from->TakeRoot(go);
    if (!owned) return false;
    scene->InsertRoot(std::move(owned));
    World::Current().RefreshActive(go);
    return true;
}

// Scenes already loaded stay as they are, but a LoadScene still waiting for the end of the frame
// looks its name up again and may no longer find it.
void SceneManager::ResetRegistrations() {
    R().builders.clear();
    R().buildList.clear();
    R().buildPaths.clear();
    R().source = nullptr;
}

}  // namespace platform
