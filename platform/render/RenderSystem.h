#pragma once
// The renderer of one world: it knows the enabled cameras (and, as the drawing side grows,
// the renderers and lights) and owns what the frame draws with.

#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace platform {

class Camera;
class RenderTexture;

class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    static RenderSystem& Current() { return World::Current().System<RenderSystem>(); }
    static RenderSystem* CurrentOrNull();

    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return m_cameras; }
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);

    // Draws one camera at once, outside the frame's pass (Camera::Render).
    void RenderNow(Camera& camera);

    RenderTexture* activeTarget() const;
    void activeTarget(RenderTexture* target);

private:
    World& m_world;
    std::vector<Camera*> m_cameras;
    Ref<RenderTexture> m_activeTarget;
};

}  // namespace platform
