#pragma once
// What the toolkit's drawn components (sprites and text meshes) share: their quads, rebuilt
// only when what they are built from changes, and the engine mesh that their object's
// MeshRenderer draws, refreshed from the quads once a frame just before drawing, and only for
// components that changed. The object gets a MeshFilter and a MeshRenderer when it wakes, if
// it has none; the renderer is what shows or hides the component (its enabled switch), and it
// draws with the material of the component's collection or font.

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/SpriteMesh.h"

namespace platform {

class Material;

class SpriteMeshComponent : public Behaviour {
    PLATFORM_OBJECT(SpriteMeshComponent, Behaviour)
public:
    ~SpriteMeshComponent() override;

    // The quads, rebuilt first if something changed since the last build.
    const SpriteMesh& mesh() const;
    // How many times the quads were rebuilt (tests and benchmarks watch it).
    int meshBuildCount() const { return m_buildCount; }
    // The renderer that draws it (nullptr before it woke).
    MeshRenderer* renderer() const { return m_renderer.get(); }
    // The engine mesh the renderer draws.
    Mesh* drawnMesh() const { return m_drawn.get(); }
    // Brings the drawn mesh up to date now (the frame does it before drawing).
    void UpdateDrawnMesh();

    void Awake() override;
    void OnDestroy() override;

protected:
    // Fills `mesh` (already cleared) from the component's data.
    virtual void Build(SpriteMesh& mesh) const = 0;
    // The material to draw with (its texture is the atlas); nullptr draws nothing.
    virtual Material* DrawMaterial() const = 0;
    void MarkMeshDirty();
    // Sets a value the quads are built from; a change marks them.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkMeshDirty();
    }

private:
    mutable SpriteMesh m_mesh;
    mutable bool m_dirty = true;
    mutable int m_buildCount = 0;
    bool m_drawnStale = true;
    bool m_queued = false;
    Ref<Mesh> m_drawn;
    Ref<MeshRenderer> m_renderer;
    friend class SpriteMeshQueue;
};

}  // namespace platform
