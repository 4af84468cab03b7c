#pragma once
// Scenes by name or build index. A scene is either a data file under assets/ (see the scene
// reader) or a builder registered in code; the build list gives the order, index 0 first.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/World.h"

namespace platform {

class Scene;

class SceneManager {
public:
    using Builder = std::function<bool(Scene&)>;

    // Registers a scene made in code. Registrations live for the process (like files on disk).
    static void RegisterScene(const std::string& name, Builder build);
    static void UnregisterScene(const std::string& name);
    static bool HasScene(std::string_view name);
    // A source of scenes not registered in code (the data-file reader installs one).
    static void SetSceneSource(std::function<Builder(const std::string& name)> source);

    // The build list: scene names in order.
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& buildList();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name);

    // Loads at the end of this frame, as the original engine does for a plain load.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads right now (start-up, tests).
    static Scene* LoadSceneImmediate(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);

    // Clears registrations and the build list (tests).
    static void ResetRegistrations();

    // The builder for a name: a registered one, else the scene source's; empty when none.
    static Builder FindBuilder(const std::string& name);
};

}  // namespace platform
