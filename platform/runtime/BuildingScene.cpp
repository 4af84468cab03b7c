#include "platform/runtime/BuildingScene.h"

#include <exception>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/World.h"

namespace platform {

BuildingScene::BuildingScene(World& world, Scene& scene) : m_world(world), m_scene(scene), m_firstRoot(scene.rootCount()) {
    m_previous = world.SwapBuildingScene(&scene);
}

BuildingScene::~BuildingScene() { End(); }

void BuildingScene::End() {
    if (!m_building) return;
    m_world.SwapBuildingScene(m_previous);
    m_building = false;
}

void BuildingScene::ReportFailure(const std::string& what) {
    m_world.ReportException(nullptr, ("Exception while building " + what).c_str(), std::current_exception());
}

void BuildingScene::Discard(const GameObject* keep) { Discard(m_world, m_scene, m_firstRoot, keep); }

void BuildingScene::Discard(World& world, Scene& scene, std::size_t firstRoot, const GameObject* keep) {
    // Newest first; a destroy may take other roots with it or (through a callback) add some, so
    // the list is read again each time round.
    for (;;) {
        GameObject* victim = nullptr;
        for (std::size_t i = scene.rootCount(); i-- > firstRoot;)
            if (scene.roots()[i].get() != keep) {
                victim = scene.roots()[i].get();
                break;
            }
        if (victim == nullptr) return;
        world.DestroyImmediate(victim);
        // Still there: a teardown already under way owns it and ends it.
        for (auto& r : scene.roots())
            if (r.get() == victim) return;
    }
}

}  // namespace platform
