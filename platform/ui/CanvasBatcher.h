#pragma once
// Turns the enabled canvases into vertex batches, once a frame, at the start of the render
// phase (after layouts are rebuilt).
//
// Each graphic's mesh is kept in its own rect's space and rebuilt only when the graphic marks
// it (or when something it cannot mark changes: the fill settings set as plain fields, the
// canvas density, the font atlas). Every frame the batcher walks each root canvas in hierarchy
// order, places the kept meshes in canvas space, multiplies in the renderer tint and the alpha
// of the canvas groups above, clips them to the RectMask2D rectangles above (on the CPU, so it
// holds in every render mode) and gives the graphics under a Mask the stencil state that keeps
// them inside it. It then reorders what does not overlap so that graphics sharing a texture and
// stencil state draw together: a graphic only ever moves past graphics it does not touch, so
// the picture is the one hierarchy order draws.
//
// The result is one CanvasDraw per root canvas, and one per nested canvas that overrides
// sorting (which masks above it do not reach, as they do not reach its hits): vertices in the root canvas's space, the matrix that places that space in the world
// (screen pixels for an overlay), and batches. Overlay draws come in the order they are drawn
// (sorting layer, sorting order, the order the canvases were enabled, then hierarchy).
//
// The renderer asks for them pass by pass: after each camera's scene, the screen-space
// canvases of that camera and the world-space canvases on a layer it sees (by sorting layer
// and order, then the farthest first), depth-tested against the scene; after every camera,
// the overlays, in screen pixels.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Matrix4x4.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiMesh.h"

namespace platform {

class CanvasDrawContext;
class Font;
class FontAtlas;
class Graphic;
class RectTransform;
class RenderSystem;
class Texture;

struct CanvasDraw {
    // Triangles sharing a texture and stencil state: vertices [firstVertex, + vertexCount),
    // indices [firstIndex, + indexCount), counted from the batch's first vertex.
    //
    // Masks use the stencil buffer (cleared to 0 at the start of every pass): a mask's graphic
    // passes where the stencil equals its nesting depth and increments it there; what it masks
    // passes only where the stencil equals the depth one deeper; after its children the mask's
    // graphic decrements the stencil again, drawing no colour.
    struct Batch {
        const Texture* texture = nullptr;  // none: plain white
        StencilState stencil;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    Ref<Canvas> canvas;  // the root canvas, or the nested one that sorts itself
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;  // as drawn: a camera mode without a camera is an overlay
    Ref<Component> camera;  // the canvas's camera (camera and world modes), or none
    int layer = 0;          // the canvas object's layer (cameras' culling masks)
    int sortingLayerID = 0;
    int sortingOrder = 0;
    int renderOrder = 0;
    float planeDistance = 0.0f;
    Matrix4x4 localToWorld;  // root canvas space to world space
    // Changes whenever vertices, indices or batches do (a frame that changes nothing keeps
    // them, so the renderer need not upload them again).
    std::uint64_t version = 0;
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

class CanvasBatcher : public WorldSystem {
public:
    explicit CanvasBatcher(World& world);
    ~CanvasBatcher() override;
    static CanvasBatcher& Current() { return World::Current().System<CanvasBatcher>(); }

    // Walks every enabled root canvas and fills draws(); the frame calls it in its render phase.
    void Build();
    // What the last Build made, in drawing order (see above).
    const std::vector<const CanvasDraw*>& draws() const { return m_order; }
    // Hands the renderer the draws of one pass (a camera's, or the overlay pass).
    void Submit(CanvasDrawContext& ctx);

    // The glyphs of `font` at `pixelSize`, shared by every text of this world that uses them.
    FontAtlas& Atlas(const Font* font, int pixelSize);
    // The mesh kept for `g` since the last Build (in its rect's space), or nullptr.
    const UiMesh* MeshOf(const Graphic* g) const;
    // Meshes made afresh by the last Build (how tests see that nothing is rebuilt needlessly).
    int meshesBuilt() const { return m_meshesBuilt; }

    struct Entry;
    struct Item;

private:
    struct Walk;
    void BuildRoot(Canvas* root);
    std::size_t NewDraw(Canvas* root, Canvas* sorter);
    void Visit(RectTransform* rt, Walk w, bool isRoot);
    Entry* Refresh(Graphic* g, const Walk& w);
    // Queues `g` for drawing; answers what it covers in canvas space (empty: nothing).
    Rect AddItem(const Walk& w, Entry& e, Graphic& g, StencilState stencil, bool maskWrite);
    void Emit(CanvasDraw& draw, std::vector<Item>& items);
    void AssignDepths(std::vector<Item>& items);
    void Prune();
    // Appends the part of the triangles inside `clip`, indices counted from `batchFirst`.
    static void ClipTriangles(CanvasDraw& d, std::uint32_t batchFirst, const std::vector<UIVertex>& placed,
                              const std::vector<std::uint32_t>& indices, const Rect& clip);

    RenderSystem* m_render;

    std::unordered_map<int, std::unique_ptr<Entry>> m_entries;  // by the graphic's instance id
    std::map<std::pair<int, int>, std::unique_ptr<FontAtlas>> m_atlases;  // by font id and pixel size
    // One per draw, in the order the walk makes them; what was queued the frame before is kept
    // to tell whether anything changed.
    struct Slot;
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::size_t m_slotsUsed = 0;
    std::vector<const CanvasDraw*> m_order;
    std::vector<std::pair<const Texture*, StencilState>> m_keys;
    std::vector<const CanvasDraw*> m_pass;
    std::vector<UIVertex> m_placedForPass;
    std::vector<std::uint32_t> m_sequence;
    std::vector<UIVertex> m_scratch;
    std::vector<std::vector<std::uint32_t>> m_cells;
    std::vector<std::uint32_t> m_stamp;
    std::uint32_t m_frame = 0;
    int m_meshesBuilt = 0;
};

}  // namespace platform
