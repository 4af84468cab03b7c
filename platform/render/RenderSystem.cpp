/*
 * Turns a world's cameras, renderers, lights and interface into a DrawList and hands it to the
 * backend once a frame. RenderFrame orders the cameras and builds a pass for each: renderers are
 * culled, written as items into scratch arrays, sorted, then copied into the list in draw order so
 * that neighbours with equal state can merge. MeshHandle, TextureHandle and ShaderHandle create or
 * refresh GPU copies on demand, as recorded in each resource's GpuSlot. The scratch arrays are
 * members refilled for each camera pass, so passes must be collected one at a time.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Transform.h"

namespace platform {

namespace {

constexpr std::uint32_t kMaxLights = 4;
// Meshes up to this many vertices are cheaper to write into the frame's stream than to keep a
// buffer, a draw and (when they change) an upload of their own.
constexpr int kStreamedMeshVertices = 300;
// Below this alpha a stencil-writing mask's texels are not part of its shape.
constexpr float kMaskAlphaClip = 0.01f;

// The six planes of a view-projection matrix, pointing inwards (n . p + d >= 0 inside).
struct Frustum {
    Vector4 planes[6];

    // A point is inside when -w <= x, y, z <= w in clip space. Each inequality is a sum or
    // difference of the last matrix row and another, for instance r3 + r0 for x >= -w. The planes
    // are not normalised, which is fine because Overlaps only looks at signs.
    explicit Frustum(const Matrix4x4& m) {
        const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
    }
    bool Overlaps(const Bounds& b) const {
        for (const Vector4& p : planes) {
            // reach is how far the box extends along the plane's normal. With normal (1,0,0), p.w
            // 0, centre x -1 and half-width 2 the sum is 1, so the box is kept. A box outside near
            // a corner of the frustum may pass all six tests; that costs a draw but never hides
            // anything visible.
            const float reach = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
            if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + reach < 0.0f) return false;
        }
        return true;
    }
};

PixelRect ToPixels(const Rect& r) {
    // Rounds the edges and derives the size from them, so neighbouring viewports meet without a
    // gap or an overlap. Widths of 100.5 starting at 0 and at 100.5 become pixels 0 to 101 and 101
    // to 201.
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    return PixelRect{x, y, static_cast<int>(std::lround(r.x + r.width)) - x, static_cast<int>(std::lround(r.y + r.height)) - y};
}

bool TargetsTexture(const Camera* c) { return c->targetTexture.get() != nullptr; }

}  // namespace

// The sort key of one scratch item. depth is measured along the camera's forward axis to the
// centre of the bounds, so entries are only valid for the camera they were made for.
struct RenderSystem::SortEntry {
    int queue;
    int layer;
    int order;
    GpuHandle shader;
    int material;
    float depth;
    int renderer;               // the renderer's instance id
    std::uint32_t item;         // place in the scratch items: sub-meshes of one renderer in order
    std::uint32_t vertexCount;  // stream items: vertices in the stream scratch

    // Opaque: by queue, then state (shader, material), then front to back. Transparent: by
    // queue, sorting layer and order, then back to front. Ties go by renderer (the one made
    // first draws first, so at one depth the later one shows on top) and sub-mesh, which do
    // not change from frame to frame (the renderers' own list does).
    static bool Before(const SortEntry& a, const SortEntry& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue <= RenderQueue::GeometryLast) {
            // Nearer opaque surfaces go first within one state so the depth test can reject what
            // lies behind them. Blended ones below run the other way, since each must land on top
            // of what is behind it.
            if (a.shader != b.shader) return a.shader < b.shader;
            if (a.material != b.material) return a.material < b.material;
            if (a.depth != b.depth) return a.depth < b.depth;
        } else {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;
        }
        // Instance ids count down as objects are made: the older renderer first.
        if (a.renderer != b.renderer) return a.renderer > b.renderer;
        return a.item < b.item;
    }
};

RenderSystem::RenderSystem(World& world) : m_world(world) {
    m_hook = world.AddHook(FramePhase::Render, [this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::CurrentOrNull() {
    World* w = World::CurrentOrNull();
    return w != nullptr ? &w->System<RenderSystem>() : nullptr;
}

void RenderSystem::AddCamera(Camera* camera) {
    // A camera listed twice would be drawn twice a frame, so a repeated add is ignored.
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end()) m_cameras.push_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) { std::erase(m_cameras, camera); }

void RenderSystem::AddRenderer(Renderer* r) {
    // m_systemIndex is the renderer's place in m_renderers, or -1 when it is not listed. It makes
    // a repeated add harmless and lets RemoveRenderer work without a search.
    if (r->m_systemIndex >= 0) return;
    r->m_systemIndex = static_cast<int>(m_renderers.size());
    m_renderers.push_back(r);
}

void RenderSystem::RemoveRenderer(Renderer* r) {
    const int i = r->m_systemIndex;
    if (i < 0) return;
    // The last renderer moves into the gap, so removal takes constant time but changes the list's
    // order. When r is itself the last one it is assigned to its own place, which is why its index
    // is set to -1 only at the end.
    m_renderers[static_cast<std::size_t>(i)] = m_renderers.back();
    m_renderers[static_cast<std::size_t>(i)]->m_systemIndex = i;
    m_renderers.pop_back();
    r->m_systemIndex = -1;
}

void RenderSystem::AddLight(Light* light) {
    if (std::find(m_lights.begin(), m_lights.end(), light) == m_lights.end()) m_lights.push_back(light);
}

void RenderSystem::RemoveLight(Light* light) { std::erase(m_lights, light); }

Color RenderSystem::ambientOf(const Scene& scene) const {
    // Colours are kept by scene handle; a scene that never set one gets the default.
    auto it = m_ambient.find(scene.handle());
    return it != m_ambient.end() ? it->second : RenderSettings::kDefaultAmbient;
}

void RenderSystem::ambientOf(const Scene& scene, const Color& value) { m_ambient[scene.handle()] = value; }

RenderTexture* RenderSystem::activeTarget() const { return m_activeTarget.get(); }
void RenderSystem::activeTarget(RenderTexture* target) { m_activeTarget = target; }

// --- GPU copies -------------------------------------------------------------------------

GpuHandle RenderSystem::MeshHandle(const Mesh& mesh) {
    if (m_backend == nullptr) return 0;
    GpuSlot& slot = mesh.gpu;
    const std::uint32_t serial = m_backend->serial();
    // The copy is current only if this backend made it and the mesh has not changed since. Either
    // check alone would return a handle from another backend or stale geometry.
    if (slot.HeldBy(serial) && slot.version == mesh.version()) return slot.handle;

    const auto& pos = mesh.vertices();
    const auto& nrm = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    m_uploadVertices.resize(pos.size());
    for (std::size_t i = 0; i < pos.size(); ++i) {
        MeshVertex& v = m_uploadVertices[i];
        v.position = pos[i];
        // Attribute arrays may be shorter than the positions or empty. Missing entries get an up
        // normal, zero uv and opaque white, so each uploaded vertex is complete.
        v.normal = i < nrm.size() ? nrm[i] : Vector3::up();
        v.uv = i < uv.size() ? uv[i] : Vector2::zero();
        v.color = i < col.size() ? Color32(col[i]) : Color32(255, 255, 255, 255);
    }
    m_uploadIndices.clear();
    // Sub-meshes are laid end to end in index order. AddMeshItems computes each firstIndex by the
    // same running count, so the two must stay in step.
    for (int s = 0; s < mesh.subMeshCount(); ++s)
        for (int index : mesh.GetTriangles(s)) m_uploadIndices.push_back(static_cast<std::uint32_t>(index));
    MeshUpload up{m_uploadVertices.data(), static_cast<std::uint32_t>(m_uploadVertices.size()), m_uploadIndices.data(),
                  static_cast<std::uint32_t>(m_uploadIndices.size())};
    // An outdated copy in this backend is refreshed under the same handle. A copy held by another
    // backend is first released there, before the slot is overwritten and its handle lost.
    if (slot.HeldBy(serial)) {
        m_backend->UpdateMesh(slot.handle, up);
    } else {
        slot.Release(GpuKind::Mesh);
        slot.handle = m_backend->CreateMesh(up);
        slot.backend = serial;
    }
    slot.version = mesh.version();
    return slot.handle;
}

GpuHandle RenderSystem::TextureHandle(const Texture* texture) {
    if (m_backend == nullptr || texture == nullptr) return 0;
    GpuSlot& slot = texture->gpu;
    const std::uint32_t serial = m_backend->serial();
    if (slot.HeldBy(serial) && slot.version == texture->contentVersion()) return slot.handle;

    // Render targets take their own path because they have no pixels on this side to upload.
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        // A render target's contents live on the GPU; a new version means a new size.
        slot.Release(GpuKind::Texture);
        slot.handle = m_backend->CreateRenderTarget(rt->width(), rt->height(), rt->depth() > 0);
        slot.backend = serial;
        slot.version = rt->contentVersion();
        const_cast<RenderTexture*>(rt)->Create();
        return slot.handle;
    }
    // Anything that is not a RenderTexture is taken to be a Texture2D without a check, so a
    // further kind of texture needs its own branch before this line.
    auto* tex = static_cast<const Texture2D*>(texture);
    TextureUpload up{tex->width(), tex->height(), tex->GetPixels32().data(), tex->filterMode, tex->wrapMode};
    if (slot.HeldBy(serial)) {
        m_backend->UpdateTexture(slot.handle, up);
    } else {
        slot.Release(GpuKind::Texture);
        slot.handle = m_backend->CreateTexture(up);
        slot.backend = serial;
    }
    slot.version = tex->contentVersion();
    return slot.handle;
}

GpuHandle RenderSystem::ShaderHandle(const Shader* shader) {
    if (m_backend == nullptr) return 0;
    if (!m_errorShader) m_errorShader = Shader::Find("Hidden/InternalError");
    const Shader* s = shader != nullptr ? shader : m_errorShader.get();
    GpuSlot& slot = s->gpu;
    const std::uint32_t serial = m_backend->serial();
    // No version is compared here: once compiled for a backend, a shader is not rebuilt while the
    // slot holds it.
    if (!slot.HeldBy(serial)) {
        slot.Release(GpuKind::Shader);
        std::string log;
        slot.handle = m_backend->CreateShader(ShaderSource{s->name(), s->vertexSource(), s->fragmentSource()}, log);
        slot.backend = serial;
        // The failure is remembered and the slot stays held, so a broken shader is compiled and
        // reported once for this backend, not every frame.
        slot.failed = slot.handle == 0;
        if (slot.failed)
            Log::Error("Shader \"" + s->name() + "\" failed to compile or link; what uses it draws in the error colour. Driver log: " + log);
    }
    // A failed shader falls back to the error shader through one more call. If the error shader
    // itself failed the result is 0, which ends the recursion.
    if (slot.failed) return s == m_errorShader.get() ? 0 : ShaderHandle(nullptr);
    return slot.handle;
}

// --- Frame ------------------------------------------------------------------------------

bool RenderSystem::CameraCanDraw(Camera& camera) {
    const char* reason = camera.degenerateReason();
    if (reason == nullptr) {
        // Clearing the flag once the camera works again lets a later failure be reported anew,
        // while a lasting one is logged only once.
        camera.degenerateLogged = false;
        return true;
    }
    if (!camera.degenerateLogged) {
        camera.degenerateLogged = true;
        Log::Warning(std::string("Camera draws nothing: ") + reason, &camera);
    }
    return false;
}

void RenderSystem::RenderFrame() {
    if (m_backend == nullptr) return;
    m_list.Clear();
    // Visibility is reset once for the frame and set by any pass that keeps the renderer, so
    // afterwards it means seen by at least one camera.
    for (Renderer* r : m_renderers) r->m_visible = false;
    CollectLights(m_list);

    // Sorting a copy leaves m_cameras in the order of registration, and the stable sort lets
    // cameras of equal depth draw in that order.
    m_cameraOrder = m_cameras;
    std::stable_sort(m_cameraOrder.begin(), m_cameraOrder.end(), [](const Camera* a, const Camera* b) {
        // Cameras drawing into textures go first, whatever their depth, so screen cameras that
        // show those textures get this frame's picture.
        if (TargetsTexture(a) != TargetsTexture(b)) return TargetsTexture(a);
        return a->depth < b->depth;
    });
    bool screenCleared = false;
    for (Camera* c : m_cameraOrder) {
        // Runs once, at the first camera that draws to the screen. The clear has to sit before
        // that camera's pass, or it would wipe out what the pass drew.
        if (!screenCleared && !TargetsTexture(c)) {
            // Not needed when that camera clears the whole screen itself.
            const Rect r = c->pixelRect();
            const bool covers = r.x <= 0.0f && r.y <= 0.0f && r.width >= static_cast<float>(Screen::width()) &&
                                r.height >= static_cast<float>(Screen::height());
            const bool clears = c->clearFlags == CameraClearFlags::Skybox || c->clearFlags == CameraClearFlags::SolidColor;
            // A camera that covers a 1280 x 720 screen from (0, 0) and clears colour makes the
            // extra clear redundant; one covering the left half does not. A degenerate camera adds
            // no pass, so its own clear cannot be counted on.
            if (!(covers && clears && c->degenerateReason() == nullptr)) ClearScreen(m_list);
            screenCleared = true;
        }
        BuildCameraPass(m_list, *c);
    }
    // With no camera on the screen the interface would otherwise be drawn over the previous frame.
    if (!screenCleared) ClearScreen(m_list);
    BuildOverlayPass(m_list);
    m_backend->Draw(m_list);
}

// Draws one camera at once from a list of its own, leaving the frame's list untouched. There is no
// screen clear, no overlay and no reset of visibility. The scratch arrays are still shared, so
// this must not be called while CollectRenderers is filling them.
void RenderSystem::RenderNow(Camera& camera) {
    if (m_backend == nullptr) return;
    m_nowList.Clear();
    CollectLights(m_nowList);
    BuildCameraPass(m_nowList, camera);
    m_backend->Draw(m_nowList);
}

bool RenderSystem::ReadPixels(RenderTexture* target, const PixelRect& area, Color32* out) {
    if (m_backend == nullptr) return false;
    // A null target means the screen, which backends know as handle 0. For a texture TextureHandle
    // may create the target here if it has none yet.
    const GpuHandle handle = target != nullptr ? TextureHandle(target) : 0;
    return m_backend->ReadPixels(handle, area, out);
}

void RenderSystem::CollectLights(DrawList& list) {
    // The limit counts from here, so lights already in the list do not use up places.
    const std::size_t first = list.lights.size();
    auto add = [&](const Light* l) {
        LightData d;
        const Transform* t = l->transform();
        if (l->type == LightType::Directional) {
            const Vector3 f = t->forward();
            d.position = Vector4(f.x, f.y, f.z, 0.0f);
        } else {
            const Vector3 p = t->position();
            d.position = Vector4(p.x, p.y, p.z, 1.0f);
        }
        d.color = l->color * l->intensity;
        d.range = l->range;
        list.lights.push_back(d);
    };
    // Directional lights take places first, in order of registration. What is left goes to the
    // others by intensity, without regard to distance: with one directional light and five others,
    // the three brightest of those are kept.
    for (const Light* l : m_lights)
        if (l->type == LightType::Directional && list.lights.size() - first < kMaxLights) add(l);
    if (list.lights.size() - first < kMaxLights) {
        auto& points = m_pointLights;
        points.clear();
        for (const Light* l : m_lights)
            if (l->type != LightType::Directional) points.push_back(l);
        // Stable, so lights of equal intensity keep their order and the chosen set does not
        // flicker between frames.
        std::stable_sort(points.begin(), points.end(), [](const Light* a, const Light* b) { return a->intensity > b->intensity; });
        for (const Light* l : points)
            if (list.lights.size() - first < kMaxLights) add(l);
    }
}

void RenderSystem::BuildCameraPass(DrawList& list, Camera& camera) {
    // Returning before anything is pushed means such a camera leaves no trace in the list, not
    // even its clear.
    if (!CameraCanDraw(camera)) return;
    DrawPass pass;
    pass.camera = &camera;
    RenderTexture* target = camera.targetTexture.get();
    pass.target = target != nullptr ? TextureHandle(target) : 0;
    pass.targetWidth = camera.targetWidth();
    pass.targetHeight = camera.targetHeight();
    pass.viewport = ToPixels(camera.pixelRect());
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            pass.clearColor = true;
            pass.clearDepth = true;
            break;
        case CameraClearFlags::Depth: pass.clearDepth = true; break;
        case CameraClearFlags::Nothing: break;
    }
    pass.clearValue = camera.backgroundColor;
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.cameraPosition = camera.transform()->position();
    // Ambient comes from the scene the camera's object belongs to, and from the active scene when
    // it belongs to none.
    pass.ambient = camera.gameObject()->scene() != nullptr ? ambientOf(*camera.gameObject()->scene())
                                                           : ambientOf(m_world.activeScene());
    pass.firstLight = 0;
    // Each camera pass uses all the lights in the list, so CollectLights has to run before any
    // pass is built.
    pass.lightCount = static_cast<std::uint32_t>(list.lights.size());
    pass.firstItem = static_cast<std::uint32_t>(list.items.size());
    // The pass is stored before its items are collected, and the calls below work on the stored
    // copy by reference. Adding another pass during those calls could move the vector and leave
    // the reference dangling.
    list.passes.push_back(pass);

    CollectRenderers(list, list.passes.back(), camera);
    AppendCanvas(list, list.passes.back(), &camera);
    // Counted last so the range takes in both the renderers and the canvas items drawn by this
    // camera.
    list.passes.back().itemCount = static_cast<std::uint32_t>(list.items.size()) - list.passes.back().firstItem;
}

void RenderSystem::ClearScreen(DrawList& list) {
    // The screen starts each frame black, so parts no camera covers never show an old frame.
    DrawPass pass;
    pass.targetWidth = Screen::width();
    pass.targetHeight = Screen::height();
    pass.viewport = PixelRect{0, 0, pass.targetWidth, pass.targetHeight};
    pass.clearColor = true;
    pass.clearDepth = true;
    pass.clearValue = Color::black();
    // The item range is empty; the pass exists only for its clears.
    pass.firstItem = static_cast<std::uint32_t>(list.items.size());
    list.passes.push_back(pass);
}

void RenderSystem::BuildOverlayPass(DrawList& list) {
    if (!m_canvasDrawer) return;
    DrawPass pass;
    pass.targetWidth = Screen::width();
    pass.targetHeight = Screen::height();
    pass.viewport = PixelRect{0, 0, pass.targetWidth, pass.targetHeight};
    // Colour is kept, since the interface lies over the cameras' picture, but old scene depth is
    // dropped.
    pass.clearDepth = true;
    pass.firstItem = static_cast<std::uint32_t>(list.items.size());
    list.passes.push_back(pass);
    AppendCanvas(list, list.passes.back(), nullptr);
    DrawPass& p = list.passes.back();
    p.itemCount = static_cast<std::uint32_t>(list.items.size()) - p.firstItem;
    // An interface that submitted nothing leaves no empty pass for the backend.
    if (p.itemCount == 0) list.passes.pop_back();
}

void RenderSystem::CollectRenderers(DrawList& list, DrawPass& pass, const Camera& camera) {
    // Culls, converts, sorts and copies. Items first refer to the scratch stream, because the draw
    // order is unknown until all renderers are in; only the final loop writes geometry into the
    // list, in sorted order.
    const Frustum frustum(pass.projection * pass.view);
    const Vector3 eye = pass.cameraPosition;
    const Vector3 forward = camera.transform()->forward();
    const auto& cull = camera.layerCullDistances();
    const float far = camera.farClipPlane;

    m_scratchItems.clear();
    m_sortScratch.clear();
    m_streamVertices.clear();
    m_streamIndices.clear();
    for (Renderer* r : m_renderers) {
        const int layer = r->gameObject()->layer();
        // The mask has one bit for each layer: layer 3 is drawn only if the bit of value 8 is set.
        if ((camera.cullingMask & (1 << layer)) == 0) continue;
        // Meshes: the object's matrix once, for the bounds and the draw.
        const Mesh* mesh = nullptr;
        Matrix4x4 model;
        Bounds b;
        if (r->kind() == RendererKind::Mesh) {
            const MeshFilter* filter = static_cast<const MeshRenderer*>(r)->filter();
            mesh = filter != nullptr ? filter->sharedMesh() : nullptr;
            // A missing or empty mesh is skipped before its bounds are used.
            if (mesh == nullptr || mesh->vertexCount() == 0) continue;
            model = r->transform()->localToWorldMatrix();
            b = mesh->bounds().Transformed(model);
        } else {
            b = r->bounds();
        }
        const float depth = Vector3::Dot(b.center - eye, forward);
        const float limit = cull[static_cast<std::size_t>(layer)];
        // A limit of zero means none, and one at or past the far plane adds nothing to the frustum
        // test. The distance is depth along the view direction to the centre of the bounds, so an
        // object does not pop in or out as the camera turns about its own forward axis.
        if (limit > 0.0f && limit < far && depth > limit) continue;
        if (!frustum.Overlaps(b)) continue;
        r->m_visible = true;
        switch (r->kind()) {
            case RendererKind::Mesh: AddMeshItems(*r, *mesh, model, depth); break;
            case RendererKind::Sprite: AddSpriteItems(static_cast<const SpriteRenderer&>(*r), depth); break;
            case RendererKind::Particles: AddParticleItems(static_cast<const ParticleSystemRenderer&>(*r), camera, depth); break;
        }
    }
    // The order is total, so a plain sort gives the same order every frame.
    std::sort(m_sortScratch.begin(), m_sortScratch.end(), SortEntry::Before);
    // Space for this pass is reserved in one go, so the loop below does not reallocate over and
    // over.
    list.items.reserve(list.items.size() + m_sortScratch.size());
    list.vertices.reserve(list.vertices.size() + m_streamVertices.size());
    list.indices.reserve(list.indices.size() + m_streamIndices.size());
    for (const SortEntry& e : m_sortScratch) {
        const DrawItem& item = m_scratchItems[e.item];
        // Items with a mesh buffer own no stream data and go in as they are. Stream items are
        // copied with their geometry, so items that end up next to each other also have adjoining
        // index ranges.
        if (item.mesh != 0) {
            list.items.push_back(item);
            continue;
        }
        AppendStreamItem(list, pass.firstItem, item, m_streamVertices.data() + item.baseVertex, e.vertexCount,
                         m_streamIndices.data() + item.firstIndex, item.indexCount);
    }
}

void RenderSystem::AppendStreamItem(DrawList& list, std::uint32_t passFirstItem, DrawItem item, const DrawVertex* vertices,
                                    std::uint32_t vertexCount, const std::uint32_t* indices, std::uint32_t indexCount) {
    // Appends one item's geometry and, where it can, lets it join the previous item. If that item
    // has baseVertex 0 and 4 vertices, a second quad in the same state keeps baseVertex 0 and its
    // indices 0, 1, 2 become 4, 5, 6. Otherwise it starts at its own base and its indices are
    // copied unchanged.
    const auto start = static_cast<std::uint32_t>(list.vertices.size());
    std::uint32_t shift = 0;
    item.baseVertex = start;
    // Only items of this pass are looked at, because a draw call cannot span two passes. The
    // previous item must also end exactly where the index array ends now.
    if (list.items.size() > passFirstItem) {
        const DrawItem& last = list.items.back();
        if (last.mesh == 0 && last.firstIndex + last.indexCount == list.indices.size() && SameDrawState(last, item)) {
            item.baseVertex = last.baseVertex;
            shift = start - last.baseVertex;
        }
    }
    list.vertices.insert(list.vertices.end(), vertices, vertices + vertexCount);
    item.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    item.indexCount = indexCount;
    list.indices.resize(list.indices.size() + indexCount);
    std::uint32_t* out = list.indices.data() + item.firstIndex;
    for (std::uint32_t i = 0; i < indexCount; ++i) out[i] = indices[i] + shift;
    list.items.push_back(item);
}

void RenderSystem::Push(const DrawItem& item, const Material* material, const Renderer& r, float depth) {
    // Without a material the queue follows from the blend mode, so blended items still come after
    // opaque ones.
    const int queue = material != nullptr ? material->renderQueue()
                                          : (item.blend == BlendMode::Opaque ? RenderQueue::Geometry : RenderQueue::Transparent);
    // Counts the vertices from the item's base to the end of the scratch stream. Push must
    // therefore come right after the item's vertices are written. For a streamed mesh each
    // sub-mesh's count spans the whole mesh.
    const std::uint32_t vertexCount = item.mesh == 0 ? static_cast<std::uint32_t>(m_streamVertices.size()) - item.baseVertex : 0;
    // The layer's value is stored in place of its id, since the value is what gives the layers
    // their order.
    m_sortScratch.push_back(SortEntry{queue, SortingLayer::GetLayerValueFromID(r.sortingLayerID), r.sortingOrder, item.shader,
                                      material != nullptr ? material->GetInstanceID() : 0, depth, r.GetInstanceID(),
                                      static_cast<std::uint32_t>(m_scratchItems.size()), vertexCount});
    m_scratchItems.push_back(item);
}

bool RenderSystem::Streamed(const Mesh& mesh, const Material* material) {
    // Stream vertices carry no normal and arrive already in world space, so only meshes whose
    // shader is marked batchable take this path. Placeholder meshes stay out of it and keep their
    // own buffer.
    const Shader* shader = material != nullptr ? material->shader.get() : nullptr;
    return !mesh.isPlaceholder && mesh.vertexCount() <= kStreamedMeshVertices && shader != nullptr && shader->batchable &&
           shader->isSupported();
}

void RenderSystem::AddMeshItems(const Renderer& r, const Mesh& mesh, const Matrix4x4& model, float depth) {
    // Filled by the first sub-mesh that needs it and reused by the rest. Since sub-meshes can have
    // different materials, one mesh may use both the buffer and the stream.
    GpuHandle handle = 0;
    std::uint32_t streamBase = ~0u;  // where the mesh's vertices went in the stream, once written
    const auto& materials = r.sharedMaterials();
    std::uint32_t first = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto count = static_cast<std::uint32_t>(mesh.GetTriangles(s).size());
        if (count > 0) {
            // Sub-meshes beyond the material list take the last material; none at all (or a
            // placeholder mesh) draws in the error colour.
            const Material* m = materials.empty() ? nullptr
                                                  : materials[std::min<std::size_t>(static_cast<std::size_t>(s), materials.size() - 1)].get();
            if (mesh.isPlaceholder) m = nullptr;
            DrawItem item = MaterialItem(m, nullptr);
            item.source = &r;
            if (Streamed(mesh, m)) {
                AddStreamedMesh(r, mesh, model, item, s, streamBase, m, depth);
            } else {
                // Asked for only when some sub-mesh is not streamed, so fully streamed meshes
                // never get a GPU buffer from here.
                if (handle == 0) handle = MeshHandle(mesh);
                item.mesh = handle;
                item.firstIndex = first;
                item.indexCount = count;
                item.model = model;
                Push(item, m, r, depth);
            }
        }
        // Advances for streamed sub-meshes too, because the buffer holds them all. With 36 and 12
        // indices the second starts at 36 whichever way the first was drawn.
        first += count;
    }
}

const Mesh::StreamCopy& RenderSystem::StreamCopyOf(const Mesh& mesh) {
    Mesh::StreamCopy& copy = mesh.streamCopy;
    // A finished copy has at least one entry in subMeshStart, so an empty one means it was never
    // built, even if the version numbers happen to match.
    if (copy.version == mesh.version() && !copy.subMeshStart.empty()) return copy;
    copy.version = mesh.version();
    const auto& pos = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    copy.vertices.resize(pos.size());
    for (std::size_t i = 0; i < pos.size(); ++i)
        copy.vertices[i] = DrawVertex{pos[i], i < uv.size() ? uv[i] : Vector2::zero(), i < col.size() ? Color32(col[i]) : Color32(255, 255, 255, 255)};
    copy.indices.clear();
    copy.subMeshStart.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        copy.subMeshStart.push_back(static_cast<std::uint32_t>(copy.indices.size()));
        for (int index : mesh.GetTriangles(s)) copy.indices.push_back(static_cast<std::uint32_t>(index));
    }
    // The closing entry lets any sub-mesh's count be read as the next start minus its own: sizes
    // 36 and 12 give 0, 36, 48.
    copy.subMeshStart.push_back(static_cast<std::uint32_t>(copy.indices.size()));
    return copy;
}

void RenderSystem::AddStreamedMesh(const Renderer& r, const Mesh& mesh, const Matrix4x4& model, const DrawItem& state, int subMesh,
                                   std::uint32_t& meshBase, const Material* material, float depth) {
    const Mesh::StreamCopy& copy = StreamCopyOf(mesh);
    // The vertices once for all the mesh's sub-meshes, in world space as the model matrix would
    // put them; each sub-mesh's item reaches back to them.
    if (meshBase == ~0u) {
        // Written back through the reference, so the mesh's later sub-meshes skip the transform
        // and share these vertices.
        meshBase = static_cast<std::uint32_t>(m_streamVertices.size());
        const std::size_t n = copy.vertices.size();
        m_streamVertices.resize(meshBase + n);
        DrawVertex* out = m_streamVertices.data() + meshBase;
        const DrawVertex* in = copy.vertices.data();
        const Matrix4x4& m = model;
        for (std::size_t i = 0; i < n; ++i) {
            // MultiplyPoint3x4, written out: this loop runs over every streamed vertex each frame.
            const Vector3& p = in[i].position;
            out[i].position = Vector3(m.m00 * p.x + m.m01 * p.y + m.m02 * p.z + m.m03, m.m10 * p.x + m.m11 * p.y + m.m12 * p.z + m.m13,
                                      m.m20 * p.x + m.m21 * p.y + m.m22 * p.z + m.m23);
            out[i].uv = in[i].uv;
            out[i].color = in[i].color;
        }
    }
    // The item keeps the identity model matrix it was given, as the vertices are already in world
    // space. Applying the matrix again would move them twice, and a matrix for each object would
    // stop different objects from merging.
    DrawItem item = state;
    item.mesh = 0;
    item.baseVertex = meshBase;
    item.firstIndex = static_cast<std::uint32_t>(m_streamIndices.size());
    const std::uint32_t first = copy.subMeshStart[static_cast<std::size_t>(subMesh)];
    item.indexCount = copy.subMeshStart[static_cast<std::size_t>(subMesh) + 1] - first;
    // Indices stay relative to the mesh's first vertex, which baseVertex supplies.
    m_streamIndices.insert(m_streamIndices.end(), copy.indices.begin() + first, copy.indices.begin() + first + item.indexCount);
    Push(item, material, r, depth);
}

// Marks where the item's vertices and indices will begin, so it must be called before any are
// appended.
void RenderSystem::BeginStreamItem(DrawItem& item) {
    item.mesh = 0;
    item.baseVertex = static_cast<std::uint32_t>(m_streamVertices.size());
    item.firstIndex = static_cast<std::uint32_t>(m_streamIndices.size());
}

void RenderSystem::AppendQuad(std::uint32_t itemBase, const Vector3 corners[4], const Vector2 uvs[4], Color32 color) {
    // Indices count from the item's first vertex, not from the start of the stream: the third quad
    // of an item has base 8 and adds 8, 9, 10, 8, 10, 11.
    const auto base = static_cast<std::uint32_t>(m_streamVertices.size()) - itemBase;
    for (int i = 0; i < 4; ++i) m_streamVertices.push_back(DrawVertex{corners[i], uvs[i], color});
    // Counter-clockwise seen from the camera side, clockwise from behind: sprites draw both faces.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m_streamIndices.push_back(i + base);
}

void RenderSystem::AddSpriteItems(const SpriteRenderer& r, float depth) {
    const Sprite* sprite = r.sprite();
    const Texture2D* tex = sprite != nullptr ? sprite->texture() : nullptr;
    // Without a sprite or a texture nothing is drawn, and no empty item is left behind.
    if (tex == nullptr) return;
    if (!m_spriteMaterial) {
        m_spriteMaterial = Material::Create(Shader::Find("Sprites/Default"));
        m_spriteMaterial->name("Sprites-Default");
    }
    const Material* material = r.sharedMaterial() != nullptr ? r.sharedMaterial() : m_spriteMaterial.get();
    DrawItem item = MaterialItem(material, nullptr);
    // The sprite's own texture replaces the material's, so one material can serve sprites from
    // different textures.
    item.texture = TextureHandle(tex);
    item.cull = CullMode::Off;
    item.source = &r;
    BeginStreamItem(item);

    Vector2 lo, hi;
    r.LocalCorners(lo, hi);
    // A flip mirrors about the object's origin, not about the middle of the sprite: corners at x
    // -0.25 and 0.75 become 0.25 and -0.75. This reverses the winding, which does no harm with
    // culling off.
    const float fx = r.flipX ? -1.0f : 1.0f, fy = r.flipY ? -1.0f : 1.0f;
    const Matrix4x4 m = r.transform()->localToWorldMatrix();
    const Rect& tr = sprite->textureRect();
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // Turns the sprite's pixel rectangle into texture coordinates: 32 pixels from x = 32 in a
    // texture 128 wide cover u 0.25 to 0.5.
    const Vector2 uv0(tr.xMin() / tw, tr.yMin() / th), uv1(tr.xMax() / tw, tr.yMax() / th);
    const Vector3 corners[4] = {m.MultiplyPoint3x4(Vector3(lo.x * fx, lo.y * fy, 0.0f)),
                                m.MultiplyPoint3x4(Vector3(lo.x * fx, hi.y * fy, 0.0f)),
                                m.MultiplyPoint3x4(Vector3(hi.x * fx, hi.y * fy, 0.0f)),
                                m.MultiplyPoint3x4(Vector3(hi.x * fx, lo.y * fy, 0.0f))};
    const Vector2 uvs[4] = {uv0, Vector2(uv0.x, uv1.y), uv1, Vector2(uv1.x, uv0.y)};
    // The colour goes into the vertices and not into the item, so sprites of different tints keep
    // the same draw state and can merge.
    AppendQuad(item.baseVertex, corners, uvs, Color32(r.color));
    item.indexCount = 6;
    Push(item, material, r, depth);
}

void RenderSystem::AddParticleItems(const ParticleSystemRenderer& r, const Camera& camera, float depth) {
    const ParticleSystem* ps = r.system();
    // Must come before BeginStreamItem and Push, so an idle system adds nothing to the sort.
    if (ps == nullptr || ps->particleCount() == 0) return;
    if (!m_particleMaterial) {
        m_particleMaterial = Material::Create(Shader::Find("Unlit/Transparent"));
        m_particleMaterial->name("Default-Particle");
        m_particleMaterial->mainTexture = SoftDiscTexture();
    }
    // A material set on the renderer wins; the shared default with the soft disc is only used when
    // there is none.
    const Material* material = r.sharedMaterial() != nullptr ? r.sharedMaterial() : m_particleMaterial.get();
    DrawItem item = MaterialItem(material, nullptr);
    item.cull = CullMode::Off;
    item.source = &r;
    BeginStreamItem(item);

    const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    // Local particles go through the object's matrix, world ones are used as stored. This matches
    // UpdateBounds, so the box used for culling fits what is drawn.
    const Matrix4x4 m = local ? r.transform()->localToWorldMatrix() : Matrix4x4::identity();
    // Quads are spanned by the camera's own axes, which turns them to face it whatever way the
    // object is rotated.
    const Vector3 right = camera.transform()->right(), up = camera.transform()->up();
    const Vector2 uvs[4] = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
    for (const ParticleSystem::Particle& p : ps->particles()) {
        const Vector3 c = m.MultiplyPoint3x4(p.position);
        const float h = ps->SizeOf(p) * 0.5f;
        const Vector3 rx = right * h, uy = up * h;
        const Vector3 corners[4] = {c - rx - uy, c - rx + uy, c + rx + uy, c + rx - uy};
        // All the particles share one item, so they are sorted against other renderers as a block,
        // by the centre of their box, and drawn among themselves in stored order.
        AppendQuad(item.baseVertex, corners, uvs, Color32(ps->ColorOf(p)));
    }
    item.indexCount = static_cast<std::uint32_t>(m_streamIndices.size()) - item.firstIndex;
    Push(item, material, r, depth);
}

Texture2D* RenderSystem::SoftDiscTexture() {
    // Made on first use and kept, so later calls return the same texture.
    if (!m_softDisc) {
        constexpr int kSize = 32;
        Texture2D* t = Texture2D::Create(kSize, kSize, TextureFormat::RGBA32, false);
        t->name("Default-ParticleTexture");
        t->wrapMode = TextureWrapMode::Clamp;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Samples at texel centres and maps them to -1 to 1: column 0 gives -0.96875 and
                // column 31 gives 0.96875, so the disc is symmetrical.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                // Falls from 1 at the centre to 0 at the rim and stays 0 in the corners. Squaring
                // it below softens the edge: halfway out the alpha is 0.25.
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                t->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, a * a));
            }
        t->Apply();
        m_softDisc = t;
    }
    return m_softDisc.get();
}

void RenderSystem::AppendCanvas(DrawList& list, DrawPass& pass, Camera* camera) {
    if (!m_canvasDrawer) return;
    // The context carries the list and pass to the drawer, which adds its items through Submit. A
    // null camera stands for the screen overlay.
    CanvasDrawContext ctx(*this, list, pass, camera);
    m_canvasDrawer(ctx);
}

DrawItem RenderSystem::MaterialItem(const Material* material, const Shader* fallback) {
    DrawItem item;
    // The fallback applies both when there is no material and when the material has no shader. If
    // it is null as well, ShaderHandle gives the error shader.
    const Shader* shader = material != nullptr && material->shader ? material->shader.get() : fallback;
    item.shader = ShaderHandle(shader);
    // Blending, depth writes and culling come from the shader only if it is supported. Otherwise
    // the defaults of DrawItem stay: opaque, writing depth, back faces culled.
    if (shader != nullptr && shader->isSupported()) {
        item.blend = shader->blend;
        item.depthWrite = shader->depthWrite;
        item.cull = shader->cull;
    }
    // With no material the colour stays white and the texture handle 0, which also draws as white.
    if (material != nullptr) {
        item.color = material->color;
        item.texture = TextureHandle(material->mainTexture.get());
        item.mainTexST = Vector4(material->mainTextureScale.x, material->mainTextureScale.y, material->mainTextureOffset.x,
                                 material->mainTextureOffset.y);
    }
    return item;
}

void CanvasDrawContext::Submit(const CanvasBatch& b) {
    // An empty batch would add an item that draws nothing and separates its neighbours.
    if (b.vertices.empty() || b.indices.empty()) return;
    if (!m_rs.m_uiShader) m_rs.m_uiShader = Shader::Find("UI/Default");
    DrawItem item = m_rs.MaterialItem(b.material, m_rs.m_uiShader.get());
    // Without a material the batch is blended by alpha whatever blend mode the interface shader
    // declares.
    if (b.material == nullptr) {
        item.blend = BlendMode::Alpha;
        item.depthWrite = false;
    }
    item.cull = CullMode::Off;
    // Set for batches with a material too, so interface items never hide each other through depth;
    // their order alone decides.
    item.depthWrite = false;
    item.color = item.color * b.color;
    // The batch's texture and the plain uv scale below replace whatever the material set, so only
    // its colour, shader and blending carry over.
    item.texture = m_rs.TextureHandle(b.texture);
    item.mainTexST = Vector4(1.0f, 1.0f, 0.0f, 0.0f);
    // Depth testing needs a position in the world, so a screen-space batch goes without it even if
    // it asks for it.
    item.depthTest = b.depthTest && b.space == CanvasSpace::World;
    item.screenSpace = b.space == CanvasSpace::Screen;
    item.scissor = b.clip;
    item.scissorRect = b.clipRect;
    item.stencil = b.stencil;
    // A mask writes the stencil where its graphic shows, not over its whole quad.
    if (b.stencil.enabled && b.stencil.passOp != StencilOp::Keep && b.stencil.writeMask != 0) item.alphaClip = kMaskAlphaClip;
    item.source = b.source;
    // Goes straight into the list, not through the sort, so batches draw in the order they are
    // submitted and after the camera's renderers. Consecutive batches in the same state still join
    // into one run.
    RenderSystem::AppendStreamItem(m_list, m_pass->firstItem, item, b.vertices.data(), static_cast<std::uint32_t>(b.vertices.size()),
                                   b.indices.data(), static_cast<std::uint32_t>(b.indices.size()));
}

}  // namespace platform
