#pragma once
// Scenes by name or build index. A scene is either a data file under assets/ (see
// SceneFileReader) or a builder registered in code; the build list gives the order, index 0
// first.
//
// The build list is a data file too, assets/BuildList.json:
//   { "scenes": [ "Scenes/Splash.json", "Scenes/Conver.json", { "name": "Loading", "path": "Scenes/Loading.json" } ] }
// A scene is named after its file unless the entry names it. A listed scene without a path is
// looked for at Scenes/<name>.json, unless code registered a builder under that name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/World.h"

namespace platform {

class GameObject;
class Scene;

class SceneManager {
public:
    using Builder = std::function<bool(Scene&)>;

    // Registers a scene made in code. Registrations live for the process (like files on disk).
    static void RegisterScene(const std::string& name, Builder build);
    static void UnregisterScene(const std::string& name);
    static bool HasScene(std::string_view name);
    // A source of scenes not registered in code, asked before the build list's files.
    static void SetSceneSource(std::function<Builder(const std::string& name)> source);

    // The build list: scene names in order (scenes of these names come from code or from
    // Scenes/<name>.json).
    static void SetBuildList(std::vector<std::string> names);
    // Reads the build list file; false (after one error line naming the file and the place)
    // when it is missing or malformed, and the list stays as it was.
    static bool LoadBuildList(std::string_view assetPath = "BuildList.json");
    static const std::vector<std::string>& buildList();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name);
    // The data file of a listed scene ("" when it comes from code).
    static std::string ScenePathOf(std::string_view name);

    // Loads at the end of this frame, so the rest of the frame still runs in the old scene.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads right now (start-up, tests).
    static Scene* LoadSceneImmediate(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    // Loads in the background: the scene is prepared over the next frames (progress 0..0.9),
    // then put in place at the end of a frame once allowSceneActivation is true (progress 1,
    // isDone, completed). Loads run one after another in the order asked; one held at 0.9
    // holds those behind it. nullptr (logged) for a scene nobody knows.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);

    // Moves a root object (and everything below it) to another scene; it wakes or sleeps as
    // that scene is loaded or not.
    static bool MoveGameObjectToScene(GameObject* go, Scene* scene);

    // Clears registrations and the build list (tests).
    static void ResetRegistrations();

    // The builder for a name: a registered one, else the scene source's, else the scene's data
    // file; empty when none.
    static Builder FindBuilder(const std::string& name);
};

}  // namespace platform
