#pragma once
// Which mesh an object's mesh renderer draws. sharedMesh is the asset; mesh() makes this
// object its own copy on first use (the copy replaces the shared one and goes with the filter).

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace platform {

class MeshFilter : public Component {
    PLATFORM_OBJECT(MeshFilter, Component)
public:
    Mesh* sharedMesh() const { return m_mesh.get(); }
    void sharedMesh(Mesh* m);
    Mesh* mesh();
    void mesh(Mesh* m) { sharedMesh(m); }

private:
    Ref<Mesh> m_mesh;
    std::unique_ptr<Mesh> m_instance;
};

}  // namespace platform
