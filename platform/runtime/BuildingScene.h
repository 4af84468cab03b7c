#pragma once
// Building off to the side. Scenes, templates, copies and background loads are built in a scene
// that is not the active one, so that nothing wakes until the whole thing exists. While a
// BuildingScene lives, GameObject::Create places new roots in its scene; when it goes (or at
// End()), creation goes back to what it was before, nested builds included.
//
// Whatever a failed build leaves behind goes through Discard, the one clean-up path: the roots
// added since the build began are destroyed unwoken, newest first.

#include <cstddef>
#include <string>

namespace platform {

class GameObject;
class Scene;
class World;

class BuildingScene {
public:
    BuildingScene(World& world, Scene& scene);
    ~BuildingScene();
    BuildingScene(const BuildingScene&) = delete;
    BuildingScene& operator=(const BuildingScene&) = delete;

    // Runs `build`, logging what it throws as "Exception while building <what>"; false when it
    // threw or answered false. The scene's creation swap stays in place until End().
    template <class Fn>
    bool Run(const std::string& what, Fn&& build) {
        try {
            return static_cast<bool>(build());
        } catch (...) {
            ReportFailure(what);
            return false;
        }
    }

    // Creation goes back to the scene it went to before (idempotent).
    void End();

    // Destroys the roots added to the scene since this build began, except `keep`.
    void Discard(const GameObject* keep = nullptr);
    // The same for a scene whose build has ended (a background load that failed later on).
    static void Discard(World& world, Scene& scene, std::size_t firstRoot = 0, const GameObject* keep = nullptr);

    Scene& scene() const { return m_scene; }

private:
    void ReportFailure(const std::string& what);

    World& m_world;
    Scene& m_scene;
    Scene* m_previous = nullptr;
    std::size_t m_firstRoot = 0;
    bool m_building = true;
};

}  // namespace platform
