/*
 * Keeps two copies of a component's geometry in step, each with its own stale flag: the quads,
 * rebuilt when mesh() is read, and the engine mesh, filled from them by UpdateDrawnMesh. A change
 * sets both flags and queues the component at most once until the next flush.
 */
#include "platform/sprite2d/SpriteMeshComponent.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/sprite2d/SpriteMeshQueue.h"

namespace platform {

SpriteMeshComponent::~SpriteMeshComponent() = default;

const SpriteMesh& SpriteMeshComponent::mesh() const {
    if (m_dirty) {
        m_mesh.Clear();
        Build(m_mesh);
        m_dirty = false;
        ++m_buildCount;
    }
    return m_mesh;
}

void SpriteMeshComponent::MarkMeshDirty() {
    m_dirty = true;
    // Kept apart from m_dirty because reading mesh() before the frame draws clears that flag while
    // the engine mesh is still old.
    m_drawnStale = true;
    // Only woken components draw; the others are brought up to date when they wake.
    if (m_queued || !awoken() || World::CurrentOrNull() == nullptr) return;
    m_queued = true;
    SpriteMeshQueue::Current().Add(this);
}

void SpriteMeshComponent::Awake() {
    GameObject* go = gameObject();
    MeshFilter* filter = go->GetComponent<MeshFilter>();
    if (filter == nullptr) filter = go->AddComponent<MeshFilter>();
    MeshRenderer* r = go->GetComponent<MeshRenderer>();
    if (r == nullptr) r = go->AddComponent<MeshRenderer>();
    m_renderer = r;
    Mesh* m = Mesh::Create();
    m->name(go->name());
    m_drawn = m;
    if (filter != nullptr) filter->sharedMesh(m);
    UpdateDrawnMesh();
}

// Awake created this mesh for the component alone, so it is destroyed here; the reference is empty
// if Awake never ran.
void SpriteMeshComponent::OnDestroy() {
    if (Mesh* m = m_drawn.get()) Object::Destroy(m);
}

void SpriteMeshComponent::UpdateDrawnMesh() {
    Mesh* drawn = m_drawn.get();
    MeshRenderer* r = m_renderer.get();
    // The material is compared before the stale test, so a new one is picked up even when the
    // geometry is current.
    if (r != nullptr) {
        Material* material = DrawMaterial();
        if (r->sharedMaterial() != material) r->sharedMaterial(material);
    }
    if (drawn == nullptr || !m_drawnStale) return;
    m_drawnStale = false;
    const SpriteMesh& quads = mesh();
    drawn->Clear();
    drawn->vertices(quads.vertices);
    drawn->uv(quads.uv);
    drawn->colors(quads.colors);
    drawn->triangles(quads.triangles);
    drawn->RecalculateBounds();
}

}  // namespace platform
