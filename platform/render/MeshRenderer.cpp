/*
 * Finds the mesh through the filter on the same object, caching that filter, and turns the mesh's
 * local bounds into world bounds; without a mesh the base class answers.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace platform {

MeshFilter* MeshRenderer::filter() const {
    if (MeshFilter* f = m_filter.get()) return f;
    m_filter = GetComponent<MeshFilter>();
    return m_filter.get();
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* f = filter();
    const Mesh* m = f != nullptr ? f->sharedMesh() : nullptr;
    if (m == nullptr) return Renderer::bounds();
    return m->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace platform
