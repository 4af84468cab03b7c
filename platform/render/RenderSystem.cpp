#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace platform {

RenderSystem::RenderSystem(World& world) : m_world(world) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::CurrentOrNull() {
    World* w = World::CurrentOrNull();
    return w != nullptr ? &w->System<RenderSystem>() : nullptr;
}

void RenderSystem::AddCamera(Camera* camera) {
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end()) m_cameras.push_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) { std::erase(m_cameras, camera); }

void RenderSystem::RenderNow(Camera&) {}

RenderTexture* RenderSystem::activeTarget() const { return m_activeTarget.get(); }
void RenderSystem::activeTarget(RenderTexture* target) { m_activeTarget = target; }

}  // namespace platform
