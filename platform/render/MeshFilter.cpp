/*
 * Gives a filter its private mesh on demand: the first mesh() call copies the current mesh, or
 * starts an empty one, and later calls return it until another is set.
 */
#include "platform/render/MeshFilter.h"

namespace platform {

void MeshFilter::sharedMesh(Mesh* m) { m_mesh = m; }

Mesh* MeshFilter::mesh() {
    Mesh* current = m_mesh.get();
    if (current != nullptr && current == m_instance.get()) return current;
    auto copy = std::make_unique<Mesh>();
    if (current != nullptr) {
        copy->name(current->name() + " Instance");
        copy->CopyFrom(*current);
    }
    m_instance = std::move(copy);
    m_mesh = m_instance.get();
    return m_instance.get();
}

}  // namespace platform
