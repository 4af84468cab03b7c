#pragma once
// Draws the mesh of the MeshFilter on its object: sub-mesh i with material i (the last
// material again for sub-meshes beyond the list). Without a filter or mesh it draws nothing.

#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
    PLATFORM_OBJECT(MeshRenderer, Renderer)
public:
    MeshRenderer() : Renderer(RendererKind::Mesh) {}

    Bounds bounds() const override;
    // The filter beside it, looked up again only while there is none.
    MeshFilter* filter() const;
    // Set by static batching; the mesh is kept as it is.
    bool isPartOfStaticBatch = false;

private:
    mutable Ref<MeshFilter> m_filter;
};

}  // namespace platform
