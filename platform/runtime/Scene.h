#pragma once
// A loaded scene: its name, its place in the build list and the root objects it owns.

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Lifecycle.h"

namespace platform {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    void path(std::string p) { m_path = std::move(p); }
    int buildIndex() const { return m_buildIndex; }
    bool isLoaded() const { return m_isLoaded; }
    int handle() const { return m_handle; }
    std::size_t rootCount() const { return m_roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

    // Owned roots, in order (for the runtime and data files).
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }

    // The world's: placing the scene and moving roots between scenes.
    void Place(WorldKey, int handle) { m_handle = handle; }
    void MarkLoaded(WorldKey, bool loaded) { m_isLoaded = loaded; }
    std::unique_ptr<GameObject> TakeRoot(WorldKey, GameObject* go);
    void InsertRoot(WorldKey, std::unique_ptr<GameObject> go);

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);
    void InsertRoot(std::unique_ptr<GameObject> go, int index = -1);

    std::string m_name;
    std::string m_path;
    int m_buildIndex = -1;
    int m_handle = 0;
    bool m_isLoaded = false;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace platform
