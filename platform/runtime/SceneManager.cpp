#include "platform/runtime/SceneManager.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/runtime/Scene.h"

namespace platform {

namespace {
struct Registrations {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::string> buildList;
    std::function<SceneManager::Builder(const std::string&)> source;
};
Registrations& R() {
    static Registrations r;
    return r;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder build) { R().builders[name] = std::move(build); }
void SceneManager::UnregisterScene(const std::string& name) { R().builders.erase(name); }
void SceneManager::SetSceneSource(std::function<Builder(const std::string&)> source) { R().source = std::move(source); }

SceneManager::Builder SceneManager::FindBuilder(const std::string& name) {
    if (auto it = R().builders.find(name); it != R().builders.end()) return it->second;
    if (R().source) return R().source(name);
    return {};
}

bool SceneManager::HasScene(std::string_view name) { return static_cast<bool>(FindBuilder(std::string(name))); }

void SceneManager::SetBuildList(std::vector<std::string> names) { R().buildList = std::move(names); }
const std::vector<std::string>& SceneManager::buildList() { return R().buildList; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(R().buildList.size()); }

int SceneManager::BuildIndexOf(std::string_view name) {
    auto& list = R().buildList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

Scene* SceneManager::LoadSceneImmediate(const std::string& name, LoadSceneMode mode) {
    Builder build = FindBuilder(name);
    if (!build) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings or the scene list");
        return nullptr;
    }
    return World::Current().LoadSceneNow(name, BuildIndexOf(name), mode, build);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!FindBuilder(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings or the scene list");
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

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return World::Current().SetActiveScene(scene); }
int SceneManager::sceneCount() { return static_cast<int>(World::Current().sceneCount()); }
Scene* SceneManager::GetSceneAt(int index) { return index < 0 ? nullptr : World::Current().GetSceneAt(static_cast<std::size_t>(index)); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return World::Current().GetSceneByName(name); }

void SceneManager::ResetRegistrations() {
    R().builders.clear();
    R().buildList.clear();
    R().source = nullptr;
}

}  // namespace platform
