#pragma once
// The toolkit components of one world whose drawn meshes are out of date; emptied once a
// frame in the render phase, before the renderer draws.

#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace platform {

class SpriteMeshComponent;

class SpriteMeshQueue : public WorldSystem {
public:
    explicit SpriteMeshQueue(World& world);
    ~SpriteMeshQueue() override;
    static SpriteMeshQueue& Current() { return World::Current().System<SpriteMeshQueue>(); }

    void Add(SpriteMeshComponent* component);
    // Refreshes every queued component's drawn mesh.
    void Flush();
    std::size_t pending() const { return m_queue.size(); }

private:
    World& m_world;
    World::HookId m_hook = 0;
    std::vector<Ref<SpriteMeshComponent>> m_queue;
    std::vector<Ref<SpriteMeshComponent>> m_flushing;
};

}  // namespace platform
