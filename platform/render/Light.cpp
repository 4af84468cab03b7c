/*
 * Registers each light with the current render system while it is enabled, and passes ambient
 * colour reads and writes to that system for whichever scene is active at the call.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"
#include "platform/runtime/Scene.h"

namespace platform {

void Light::OnEnable() { RenderSystem::Current().AddLight(this); }
void Light::OnDisable() { RenderSystem::Current().RemoveLight(this); }

Color RenderSettings::ambientLight() { return RenderSystem::Current().ambientOf(World::Current().activeScene()); }

void RenderSettings::ambientLight(const Color& value) {
    RenderSystem::Current().ambientOf(World::Current().activeScene(), value);
}

}  // namespace platform
