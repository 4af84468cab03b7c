/*
 * Keeps a scene's ordered list of owned root objects, with each object's m_scene updated as it
 * enters or leaves.
 */
#include "platform/runtime/Scene.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    // A destroyed root can still be in the list, so it is filtered out here.
    for (auto& r : m_roots)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& p) { return p.get() == go; });
    // Null means the object is no root of this scene, and nothing has changed.
    if (it == m_roots.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    m_roots.erase(it);
    out->m_scene = nullptr;
    return out;
}

void Scene::InsertRoot(std::unique_ptr<GameObject> go, int index) {
    go->m_scene = this;
    // With 3 roots, index 1 inserts before the second, while -1 and 3 both append.
    if (index < 0 || index >= static_cast<int>(m_roots.size()))
        m_roots.push_back(std::move(go));
    else
        m_roots.insert(m_roots.begin() + index, std::move(go));
}

std::unique_ptr<GameObject> Scene::TakeRoot(WorldKey, GameObject* go) { return TakeRoot(go); }
void Scene::InsertRoot(WorldKey, std::unique_ptr<GameObject> go) { InsertRoot(std::move(go)); }

}  // namespace platform
