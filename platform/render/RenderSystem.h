#pragma once
// The renderer of one world. Once a frame, after LateUpdate, it walks the enabled cameras
// (those with a target texture first, then the screen's; lowest depth first, ties in the
// order they were enabled), and for each one:
//   1. culls the enabled renderers by the camera's culling mask, its per-layer cull
//      distances (measured along the view direction; 0 is the far plane) and the frustum;
//   2. sorts what is left: opaque queues front to back, grouped by shader and material, then
//      transparent queues back to front (within them by sorting layer and order first); what
//      is still tied (equal depth) goes by the order the renderers were made, so it keeps its
//      order from frame to frame;
//   3. asks the interface to add the canvases it draws with this camera;
// then asks the interface once more for the screen-space overlay canvases, and hands the
// whole DrawList to the backend. Before the first camera on the screen a pass clears the
// screen to black, so what no camera covers never shows an old frame. GPU copies of meshes,
// textures and shaders are made or refreshed on the way, only for what is drawn.
//
// Sprites, particles, the interface and small meshes drawn with a batchable shader (the
// built-in unlit ones; see Shader::batchable) go into the frame's one vertex stream in world
// space, written in draw order, so that neighbours with the same state draw as one call and a
// mesh that changes costs no buffer upload of its own.
//
// Without a backend (the default: most tests need no drawing) nothing of this runs. Tests
// that want to see what would be drawn install a NullBackend; the game installs the OpenGL
// backend of platform/backend.
//
// The interface canvas (platform/ui) draws through SetCanvasDrawer:
//
//     RenderSystem::Current().SetCanvasDrawer([](CanvasDrawContext& ctx) {
//         // ctx.camera(): the camera whose pass this is, or nullptr for the overlay pass that
//         // follows every camera (screen-space overlay canvases).
//         for (each canvas drawn in this pass, in canvas sort order) {
//             CanvasBatch b;
//             b.space = ctx.camera() ? CanvasSpace::World : CanvasSpace::Screen;
//             b.vertices = ...; b.indices = ...;   // triangles, copied at once
//             b.texture = graphic->mainTexture();  // nullptr: white
//             b.material = nullptr;                // nullptr: "UI/Default"
//             b.clip = true; b.clipRect = ...;     // rectangle masks, target pixels
//             b.stencil = ...;                     // graphic masks (write, then test)
//             ctx.Submit(b);
//         }
//     });
//
// Batches draw in the order submitted, after the camera's scene (or on the screen after all
// cameras for the overlay), alpha blended, without depth writes and without face culling.
// Screen-space vertices are target pixels from the lower left (z ignored); world-space ones
// are seen through the pass's camera, depth-tested against the scene when depthTest is set.
// The stencil buffer is cleared at the start of every pass.

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderBackend.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace platform {

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystemRenderer;
class Renderer;
class SpriteRenderer;
class RenderTexture;
class Scene;
class Shader;
class Texture;
class Texture2D;

enum class CanvasSpace { Screen, World };

// A run of interface triangles with everything it is drawn with.
struct CanvasBatch {
    CanvasSpace space = CanvasSpace::Screen;
    std::span<const DrawVertex> vertices;
    std::span<const std::uint32_t> indices;  // into `vertices`, three per triangle
    const Texture* texture = nullptr;        // nullptr: white
    const Material* material = nullptr;      // nullptr: the "UI/Default" shader
    Color color = Color::white();            // multiplies the material's colour
    bool clip = false;
    PixelRect clipRect;                      // target pixels from the lower left
    StencilState stencil;
    bool depthTest = false;
    const Object* source = nullptr;          // the canvas or graphic, for tests and tools
};

class RenderSystem;

// What the interface sees of one pass.
class CanvasDrawContext {
public:
    // The pass's camera; nullptr for the screen-space overlay pass.
    Camera* camera() const { return m_camera; }
    int targetWidth() const { return m_pass->targetWidth; }
    int targetHeight() const { return m_pass->targetHeight; }
    void Submit(const CanvasBatch& batch);

private:
    friend class RenderSystem;
    CanvasDrawContext(RenderSystem& rs, DrawList& list, DrawPass& pass, Camera* camera)
        : m_rs(rs), m_list(list), m_pass(&pass), m_camera(camera) {}
    RenderSystem& m_rs;
    DrawList& m_list;
    DrawPass* m_pass;
    Camera* m_camera;
};

class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    static RenderSystem& Of(World& world) { return world.System<RenderSystem>(); }
    static RenderSystem& Current() { return Of(World::Current()); }
    static RenderSystem* CurrentOrNull();

    // Not owned; it must outlive its use here (set nullptr before it goes).
    void backend(RenderBackend* backend) { m_backend = backend; }
    RenderBackend* backend() const { return m_backend; }

    using CanvasDrawer = std::function<void(CanvasDrawContext&)>;
    void SetCanvasDrawer(CanvasDrawer drawer) { m_canvasDrawer = std::move(drawer); }

    // Registration by the components themselves (OnEnable / OnDisable).
    const std::vector<Camera*>& cameras() const { return m_cameras; }
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);
    void AddLight(Light* light);
    void RemoveLight(Light* light);
    const std::vector<Renderer*>& renderers() const { return m_renderers; }

    // Each scene's ambient colour; a scene never set has the default.
    Color ambientOf(const Scene& scene) const;
    void ambientOf(const Scene& scene, const Color& value);

    // The frame's drawing (the Render phase runs it).
    void RenderFrame();
    // Draws one camera at once, outside the frame's pass (Camera::Render).
    void RenderNow(Camera& camera);
    // Pixels of a render texture (nullptr: the screen as drawn so far this frame), bottom row
    // first; false without a backend that has pixels.
    bool ReadPixels(RenderTexture* target, const PixelRect& area, Color32* out);

    RenderTexture* activeTarget() const;
    void activeTarget(RenderTexture* target);

    // GPU handles, made or refreshed from the data when stale. 0 when there is no backend.
    GpuHandle MeshHandle(const Mesh& mesh);
    GpuHandle TextureHandle(const Texture* texture);
    // The program of a shader, or of the error shader when it cannot be built.
    GpuHandle ShaderHandle(const Shader* shader);

    // The last list handed to the backend (tests and tools).
    const DrawList& lastList() const { return m_list; }

private:
    friend class CanvasDrawContext;
    struct SortEntry;

    void BuildCameraPass(DrawList& list, Camera& camera);
    void BuildOverlayPass(DrawList& list);
    void ClearScreen(DrawList& list);
    void CollectLights(DrawList& list);
    void CollectRenderers(DrawList& list, DrawPass& pass, const Camera& camera);
    void Push(const DrawItem& item, const Material* material, const Renderer& r, float depth);
    void AddMeshItems(const Renderer& r, const Mesh& mesh, const Matrix4x4& model, float depth);
    void AddStreamedMesh(const Renderer& r, const Mesh& mesh, const Matrix4x4& model, const DrawItem& state, int subMesh,
                         std::uint32_t& meshBase, const Material* material, float depth);
    void AddSpriteItems(const SpriteRenderer& r, float depth);
    void AddParticleItems(const ParticleSystemRenderer& r, const Camera& camera, float depth);
    void AppendCanvas(DrawList& list, DrawPass& pass, Camera* camera);
    // Points a stream item at the end of the scene's stream scratch, where its vertices go
    // until the items are sorted.
    void BeginStreamItem(DrawItem& item);
    void AppendQuad(std::uint32_t itemBase, const Vector3 corners[4], const Vector2 uvs[4], Color32 color);
    // Appends an item drawn from the stream, its vertices and its indices (counted from its
    // first vertex) to the list; after an item of the pass with the same state it shares that
    // item's base vertex, so the two draw as one call.
    static void AppendStreamItem(DrawList& list, std::uint32_t passFirstItem, DrawItem item, const DrawVertex* vertices,
                                 std::uint32_t vertexCount, const std::uint32_t* indices, std::uint32_t indexCount);
    static bool Streamed(const Mesh& mesh, const Material* material);
    static const Mesh::StreamCopy& StreamCopyOf(const Mesh& mesh);
    Texture2D* SoftDiscTexture();
    bool CameraCanDraw(Camera& camera);
    DrawItem MaterialItem(const Material* material, const Shader* fallback);

    World& m_world;
    RenderBackend* m_backend = nullptr;
    CanvasDrawer m_canvasDrawer;
    std::vector<Camera*> m_cameras;
    std::vector<Renderer*> m_renderers;
    std::vector<Light*> m_lights;
    std::unordered_map<int, Color> m_ambient;
    Ref<RenderTexture> m_activeTarget;

    DrawList m_list;
    DrawList m_nowList;
    std::vector<Camera*> m_cameraOrder;
    std::vector<const Light*> m_pointLights;
    std::vector<DrawItem> m_scratchItems;
    std::vector<SortEntry> m_sortScratch;
    std::vector<DrawVertex> m_streamVertices;
    std::vector<std::uint32_t> m_streamIndices;
    std::vector<MeshVertex> m_uploadVertices;
    std::vector<std::uint32_t> m_uploadIndices;
    Ref<Shader> m_errorShader;
    Ref<Shader> m_uiShader;
    Ref<Material> m_spriteMaterial;
    Ref<Material> m_particleMaterial;
    Ref<Texture2D> m_softDisc;
    World::HookId m_hook = 0;
};

}  // namespace platform
