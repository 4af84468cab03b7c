/*
 * Collects changed components and refreshes them together from a Render-phase hook, which the
 * destructor removes because its lambda captures this.
 */
#include "platform/sprite2d/SpriteMeshQueue.h"

#include "platform/sprite2d/SpriteMeshComponent.h"

namespace platform {

SpriteMeshQueue::SpriteMeshQueue(World& world) : m_world(world) {
    // After the interface's layouts, before the renderer collects what to draw.
    m_hook = world.AddHook(FramePhase::Render, [this] { Flush(); }, -500);
}

SpriteMeshQueue::~SpriteMeshQueue() { m_world.RemoveHook(m_hook); }

void SpriteMeshQueue::Add(SpriteMeshComponent* component) { m_queue.emplace_back(component); }

void SpriteMeshQueue::Flush() {
    // After the swap, a component queued during the loop lands in m_queue for the next flush
    // instead of growing the vector being walked.
    m_flushing.swap(m_queue);
    for (auto& r : m_flushing)
        if (SpriteMeshComponent* c = r.get()) {
            c->m_queued = false;
            c->UpdateDrawnMesh();
        }
    m_flushing.clear();
}

}  // namespace platform
