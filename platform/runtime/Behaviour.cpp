#include "platform/runtime/Behaviour.h"

#include "platform/runtime/World.h"

namespace platform {

Behaviour::~Behaviour() = default;

void Behaviour::enabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    if (gameObject() != nullptr && !IsDestroyed()) World::Current().RefreshComponent(this);
}

}  // namespace platform
