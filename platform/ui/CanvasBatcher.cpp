/*
 * Turns the active canvases into vertices, indices and batches once a frame and hands them to the
 * renderer. Build finds the root canvases; for each, Visit walks the transforms, Refresh brings a
 * graphic's mesh up to date and AddItem records where it is placed. Emit merges the items into
 * batches, but just for a draw whose items differ from last frame's. The render system then calls
 * Submit once the draws are ready, and it picks those that belong to the pass. Meshes, draws and
 * glyph atlases are kept between frames, which is what the change tests build on.
 */
#include "platform/ui/CanvasBatcher.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/base/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasMeshBuilder.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {

enum class Kind : std::uint8_t { Plain, Image, Raw, Text };

// What a mesh was made from that its graphic does not mark when it changes (plain fields,
// the canvas's density, what a destroyed sprite leaves behind).
struct Inputs {
    // Compared as addresses and not followed: a sprite and its texture, or a font.
    const void* p0 = nullptr;
    const void* p1 = nullptr;
    // The meaning of a place depends on the graphic's kind. Unused places stay 0 and so compare
    // equal.
    float f[7] = {};
    friend bool operator==(const Inputs& a, const Inputs& b) {
        return a.p0 == b.p0 && a.p1 == b.p1 && std::equal(std::begin(a.f), std::end(a.f), std::begin(b.f));
    }
};

Kind KindOf(const Graphic* g) {
    const std::type_info& t = typeid(*g);
    // The exact type is tried first as the cheap test; the cast catches derived classes, so a
    // subclass of Image is still built as an image.
    if (t == typeid(Image) || dynamic_cast<const Image*>(g) != nullptr) return Kind::Image;
    if (t == typeid(Text) || dynamic_cast<const Text*>(g) != nullptr) return Kind::Text;
    if (t == typeid(RawImage) || dynamic_cast<const RawImage*>(g) != nullptr) return Kind::Raw;
    return Kind::Plain;
}

// Canvas units to pixels: where text is rasterised for a sharp result. A world canvas has no
// fixed density; its scaler says how many pixels a unit should get.
float RasterScale(const Canvas* root) {
    if (root->renderMode != RenderMode::WorldSpace) return root->scaleFactor();
    const auto* scaler = root->gameObject()->GetComponent<CanvasScaler>();
    return scaler != nullptr && scaler->enabled() && scaler->dynamicPixelsPerUnit > 0.0f ? scaler->dynamicPixelsPerUnit : 1.0f;
}

// Atlas clamps larger sizes to this, so very big text shares its font's 512-pixel atlas.
constexpr int kMaxGlyphPixels = 512;

Matrix4x4 Compose(const Matrix4x4& parent, const Transform* t) {
    const Vector3& p = t->localPosition();
    const Quaternion& q = t->localRotation();
    const Vector3& s = t->localScale();
    const bool plain = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && s.x == 1.0f && s.y == 1.0f && s.z == 1.0f;
    if (plain) {
        // Most interface elements only move: a translation needs no matrix product.
        Matrix4x4 m = parent;
        // The last column of parent times a translation is the parent applied to that offset; the
        // other columns stay the parent's.
        m.m03 += parent.m00 * p.x + parent.m01 * p.y + parent.m02 * p.z;
        m.m13 += parent.m10 * p.x + parent.m11 * p.y + parent.m12 * p.z;
        m.m23 += parent.m20 * p.x + parent.m21 * p.y + parent.m22 * p.z;
        return m;
    }
    return parent * Matrix4x4::TRS(p, q, s);
}

// Where an element-space point lands in canvas space (x and y; the canvas plane is z = 0).
inline Vector2 PlaceXY(const Matrix4x4& m, float x, float y) {
    return Vector2(m.m00 * x + m.m01 * y + m.m03, m.m10 * x + m.m11 * y + m.m13);
}

inline Vector3 PlacePoint(const Matrix4x4& m, const Vector3& p) {
    return Vector3(m.m00 * p.x + m.m01 * p.y + m.m02 * p.z + m.m03, m.m10 * p.x + m.m11 * p.y + m.m12 * p.z + m.m13,
                   m.m20 * p.x + m.m21 * p.y + m.m22 * p.z + m.m23);
}

// The same placement (the bottom row of these matrices is always 0 0 0 1).
inline bool SamePlacement(const Matrix4x4& a, const Matrix4x4& b) {
    return a.m00 == b.m00 && a.m10 == b.m10 && a.m20 == b.m20 && a.m01 == b.m01 && a.m11 == b.m11 && a.m21 == b.m21 &&
           a.m02 == b.m02 && a.m12 == b.m12 && a.m22 == b.m22 && a.m03 == b.m03 && a.m13 == b.m13 && a.m23 == b.m23;
}

// The axis-aligned bounds, in canvas space, of a rectangle in an element's space.
Rect Place(const Matrix4x4& m, const Rect& r) {
    // A turned rectangle can have its extremes at any corner, so four points are placed. A 2 by 2
    // square turned by 45 degrees gets bounds of about 2.83 by 2.83.
    const Vector2 c[4] = {PlaceXY(m, r.xMin(), r.yMin()), PlaceXY(m, r.xMin(), r.yMax()), PlaceXY(m, r.xMax(), r.yMax()),
                          PlaceXY(m, r.xMax(), r.yMin())};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a size of zero, not a negative one: x 0..10 against 20..30
    // yields 20..20, which Empty reports.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool Empty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() && inner.yMax() <= outer.yMax();
}

// A state that draws where the stencil equals `ref` and then applies `op` there. With colorWrite
// off, just the stencil changes.
StencilState Stencil(std::uint8_t ref, StencilOp op, bool colorWrite) {
    StencilState s;
    s.enabled = true;
    s.compare = CompareFunction::Equal;
    s.reference = ref;
    s.passOp = op;
    s.colorWrite = colorWrite;
    return s;
}

// Multiplies two 0..255 values as fractions, rounding to the nearest: 128 by 128 gives (16384 +
// 127) / 255 = 64. A factor of 255 leaves c as it is.
std::uint8_t Scale(std::uint8_t c, std::uint32_t t) { return static_cast<std::uint8_t>((c * t + 127u) / 255u); }

UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t) {
    UIVertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    auto ch = [t](std::uint8_t x, std::uint8_t y) {
        // The difference is taken in float because it may be negative: from 200 to 100 at t = 0.25
        // gives 175.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    v.color = Color32(ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b), ch(a.color.a, b.color.a));
    return v;
}

// One side of the clip rectangle: keeps what lies on the inner side of `edge` along `axis`.
void ClipSide(const std::vector<UIVertex>& in, std::vector<UIVertex>& out, int axis, float edge, bool keepAbove) {
    // `in` and `out` must be different vectors, since the output is emptied before the input is
    // read.
    out.clear();
    auto value = [axis](const UIVertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    auto inside = [&](const UIVertex& v) { return keepAbove ? value(v) >= edge : value(v) <= edge; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const UIVertex& a = in[i];
        const UIVertex& b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        // An edge that changes sides adds its crossing point. The divisor cannot be zero, as two
        // corners on different sides differ in value. From 0 to 10 with the edge at 4, t is 0.4.
        if (ia != ib) out.push_back(Lerp(a, b, (edge - value(a)) / (value(b) - value(a))));
    }
}

}  // namespace

// One graphic's mesh in the element's own space, kept between frames together with what it was
// made from. Placement, tint and clipping are held by Item, so a change in those needs no new
// mesh.
struct CanvasBatcher::Entry {
    Ref<Graphic> graphic;
    Kind kind = Kind::Plain;
    UiMesh mesh;
    Rect bounds;
    Inputs inputs;
    FontAtlas* atlas = nullptr;
    std::uint32_t atlasVersion = 0;
    // The frame of the latest Refresh; Prune drops entries that lag too far behind.
    std::uint32_t seen = 0;
    std::uint32_t builtFrame = 0;
    bool built = false;
};

// One appearance of an entry in a draw. A graphic that masks gives two: one raises the stencil
// before its children and one lowers it after them.
struct CanvasBatcher::Item {
    Entry* entry;
    Matrix4x4 m;
    std::uint32_t tint[4];  // 0..255 per channel
    const Texture* texture;
    StencilState stencil;
    bool clipped;
    Rect clip;
    Rect bounds;  // in canvas space, after clipping and masking
    int depth;
    int key;

    // Same input as last frame (depth and key are worked out from these), and a mesh not made
    // afresh this frame (an entry is seen in the frame that rebuilds it).
    bool SameAs(const Item& o) const {
        // `o.entry` is compared as an address and not followed, because Prune may have freed it
        // since.
        return entry == o.entry && entry->builtFrame != entry->seen && texture == o.texture && stencil == o.stencil &&
               clipped == o.clipped && (!clipped || clip == o.clip) && bounds == o.bounds && SamePlacement(m, o.m) &&
               std::equal(std::begin(tint), std::end(tint), std::begin(o.tint));
    }
};

// Slots are handed out in walk order and reused by position. `items` is the list being built,
// `previous` the one before it, and `draw` keeps its contents when the two match.
struct CanvasBatcher::Slot {
    CanvasDraw draw;
    std::vector<Item> items;
    std::vector<Item> previous;
};

// What an element inherits from above. It is passed by value, so a change made at one element
// reaches its children and not its siblings.
struct CanvasBatcher::Walk {
    Canvas* root = nullptr;
    std::size_t draw = 0;
    Matrix4x4 m = Matrix4x4::identity();
    float alpha = 1.0f;
    bool clipped = false;
    Rect clip;
    // The number of masks in force, which is also the stencil value where masked children may
    // draw.
    std::uint8_t stencilDepth = 0;
    // Set when a mask is entered and read while stencilDepth is above 0.
    Rect maskBounds;
    // Reference pixels per unit of the nearest canvas (what an image's sprite density is against).
    float referencePixelsPerUnit = 100.0f;
    float rasterScale = 1.0f;
};

CanvasBatcher::CanvasBatcher(World& world) : m_render(&world.System<RenderSystem>()) {
    // Before the renderer's pass (order 0) and after the layouts (-1000).
    world.AddHook(FramePhase::Render, [this] { Build(); }, -500);
    // The render system was there before this one or was made just now, so it goes after it.
    m_render->SetCanvasDrawer([this](CanvasDrawContext& ctx) { Submit(ctx); });
}

// The drawer holds `this`, so the render system has to let go of it before the batcher is gone.
CanvasBatcher::~CanvasBatcher() { m_render->SetCanvasDrawer(nullptr); }

FontAtlas& CanvasBatcher::Atlas(const Font* font, int pixelSize) {
    // Clamped before the key is made, so requests for 600 and 700 pixels find the same atlas
    // instead of making two of 512.
    pixelSize = std::clamp(pixelSize, 1, kMaxGlyphPixels);
    auto key = std::make_pair(font != nullptr ? font->GetInstanceID() : 0, pixelSize);
    auto& slot = m_atlases[key];
    if (!slot) slot = std::make_unique<FontAtlas>(font, pixelSize);
    return *slot;
}

// Gives nullptr for a graphic not yet refreshed and for a text whose atlas was dropped. The
// pointer leads into the cache: a rebuild changes the mesh in place and Prune may free it.
const UiMesh* CanvasBatcher::MeshOf(const Graphic* g) const {
    if (g == nullptr) return nullptr;
    auto it = m_entries.find(g->GetInstanceID());
    return it != m_entries.end() && it->second->built ? &it->second->mesh : nullptr;
}

CanvasBatcher::Entry* CanvasBatcher::Refresh(Graphic* g, const Walk& w) {
    // The map holds entries by unique_ptr, so the Entry pointers kept in items stay good while the
    // map grows during the walk.
    auto& slot = m_entries[g->GetInstanceID()];
    // When the stored graphic is not this one, the old mesh is dropped and the kind worked out
    // anew.
    if (!slot || slot->graphic.get() != g) {
        slot = std::make_unique<Entry>();
        slot->graphic = g;
        slot->kind = KindOf(g);
    }
    Entry& e = *slot;
    e.seen = m_frame;
    Inputs in;
    switch (e.kind) {
        case Kind::Image: {
            const auto* img = static_cast<const Image*>(g);
            const Sprite* s = img->activeSprite();
            in.p0 = s;
            in.p1 = s != nullptr ? s->texture() : nullptr;
            in.f[0] = img->fillCenter ? 1.0f : 0.0f;
            in.f[1] = img->fillClockwise ? 1.0f : 0.0f;
            in.f[2] = static_cast<float>(img->fillOrigin);
            in.f[3] = img->pixelsPerUnitMultiplier;
            // What Image::pixelsPerUnit answers, from the canvas the walk is in (no search upwards).
            in.f[4] = (s != nullptr ? s->pixelsPerUnit() : 100.0f) / w.referencePixelsPerUnit;
            if (const Texture2D* t = s != nullptr ? s->texture() : nullptr) {
                in.f[5] = static_cast<float>(t->width());
                in.f[6] = static_cast<float>(t->height());
            }
            break;
        }
        case Kind::Text: {
            const auto* txt = static_cast<const Text*>(g);
            in.p0 = txt->font();
            in.f[0] = static_cast<float>(txt->fontStyle);
            in.f[1] = txt->supportRichText ? 1.0f : 0.0f;
            in.f[2] = static_cast<float>(txt->resizeTextMinSize);
            in.f[3] = static_cast<float>(txt->resizeTextMaxSize);
            // A text is rebuilt when the canvas scale changes, because its glyphs come from an
            // atlas of another pixel size then.
            in.f[4] = w.rasterScale;
            break;
        }
        // These have no extra inputs: once built, they are rebuilt when their vertices are marked
        // dirty.
        case Kind::Raw:
        case Kind::Plain: break;
    }
    // A text's glyphs moved when its atlas grew or started over.
    const bool atlasMoved = e.atlas != nullptr && e.atlas->version() != e.atlasVersion;
    // The cached mesh is kept only if nothing it depends on has changed: the graphic's own mark,
    // the inputs gathered above and the atlas positions.
    if (e.built && !g->verticesDirty() && in == e.inputs && !atlasMoved) return &e;
    switch (e.kind) {
        case Kind::Image: CanvasMeshBuilder::BuildImage(*static_cast<const Image*>(g), e.mesh); break;
        case Kind::Raw: CanvasMeshBuilder::BuildRawImage(*static_cast<const RawImage*>(g), e.mesh); break;
        case Kind::Text: {
            const auto* txt = static_cast<const Text*>(g);
            const float scale = w.rasterScale;
            const TextLayoutResult layout = txt->Layout();
            // Font size 14 at a scale of 1.5 takes its glyphs from the 21-pixel atlas.
            FontAtlas* atlas = &Atlas(txt->font(), static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * scale)));
            // Glyphs added while building may move the atlas's earlier ones; then build again.
            for (int attempt = 0; attempt < 3; ++attempt) {
                const std::uint32_t before = atlas->version();
                CanvasMeshBuilder::BuildText(*txt, layout, *atlas, scale, e.mesh);
                if (atlas->version() == before) break;
            }
            e.atlas = atlas;
            // A later growth of the atlas shows as a difference from this number, here on the next
            // Refresh and in the passes of BuildRoot.
            e.atlasVersion = atlas->version();
            break;
        }
        case Kind::Plain: {
            e.mesh.Clear();
            const Rect r = g->rectTransform()->rect();
            e.mesh.AddQuad(r.min(), r.max(), Vector2::zero(), Vector2::one(), Color32(g->color()));
            break;
        }
    }
    e.bounds = e.mesh.Bounds();
    e.inputs = in;
    e.built = true;
    // Equal to `seen` for the rest of this frame, which makes Item::SameAs report a change even if
    // the item has not moved.
    e.builtFrame = m_frame;
    // Cleared after the rebuild; a mark left standing would force another one on the next frame.
    g->ClearDirty();
    ++m_meshesBuilt;
    return &e;
}

void CanvasBatcher::Build() {
    // Must go up before the first Refresh, since entries are stamped with it.
    ++m_frame;
    m_meshesBuilt = 0;
    m_slotsUsed = 0;
    if (UiSystem* ui = UiSystem::CurrentOrNull()) {
        // The roots are copied out first, so the walk does not run over UiSystem's own list, and a
        // canvas destroyed in the meantime is passed over.
        std::vector<Ref<Canvas>> roots;
        for (Canvas* c : ui->canvases)
            if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.emplace_back(c);
        for (auto& r : roots)
            if (Canvas* c = r.get()) BuildRoot(c);
    }
    for (std::size_t i = m_slotsUsed; i < m_slots.size(); ++i) m_slots[i]->previous.clear();
    m_order.clear();
    // Slots are held by pointer, so these addresses outlast a growth of m_slots, and Submit can
    // read them after Build has returned.
    for (std::size_t i = 0; i < m_slotsUsed; ++i) m_order.push_back(&m_slots[i]->draw);
    // Overlays draw in this order; camera and world canvases are sorted by their renderer.
    std::stable_sort(m_order.begin(), m_order.end(), [](const CanvasDraw* a, const CanvasDraw* b) {
        // Layers are ordered by their layer value; the ID just identifies one.
        if (a->sortingLayerID != b->sortingLayerID)
            return SortingLayer::GetLayerValueFromID(a->sortingLayerID) < SortingLayer::GetLayerValueFromID(b->sortingLayerID);
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->renderOrder < b->renderOrder;
    });
    for (auto& [key, atlas] : m_atlases) atlas->Flush();
    // True on one frame in 64, so the caches are not searched every frame.
    if ((m_frame & 63u) == 0) Prune();
}

void CanvasBatcher::Prune() {
    // Forget the meshes of graphics that have not been drawn for a while (destroyed or hidden),
    // and the glyphs of fonts that are gone.
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = (!it->second->graphic || m_frame - it->second->seen > 120) ? m_entries.erase(it) : std::next(it);
    for (auto it = m_atlases.begin(); it != m_atlases.end();) {
        if (it->second->hasFont()) {
            ++it;
            continue;
        }
        for (auto& [id, e] : m_entries)
            if (e->atlas == it->second.get()) {
                // The entry outlives the atlas, so its pointer is cleared before the erase, and
                // the text is built again from another atlas when it is next visited.
                e->atlas = nullptr;
                e->built = false;
            }
        it = m_atlases.erase(it);
    }
}

// Opens the next slot and returns its index. `root` decides placement, camera and mode, `sorter`
// the sorting. While the hierarchy stays the same, a canvas gets the same slot each frame, so its
// items can be compared with the earlier ones.
std::size_t CanvasBatcher::NewDraw(Canvas* root, Canvas* sorter) {
    if (m_slotsUsed == m_slots.size()) m_slots.push_back(std::make_unique<Slot>());
    Slot& s = *m_slots[m_slotsUsed];
    // Swapping turns the last list into `previous` without a copy and reuses the older one's
    // memory.
    std::swap(s.items, s.previous);
    s.items.clear();
    CanvasDraw& d = s.draw;
    if (d.canvas.get() != sorter) {
        // Another canvas now has this place: what it drew before says nothing about this one.
        s.previous.clear();
        d.canvas = sorter;
    }
    d.camera = root->worldCamera;
    d.renderMode = root->renderMode;
    // A camera canvas without a camera is drawn as an overlay, in line with Canvas::isScreenSpace.
    if (d.renderMode == RenderMode::ScreenSpaceCamera && !d.camera) d.renderMode = RenderMode::ScreenSpaceOverlay;
    d.layer = root->gameObject()->layer();
    d.sortingLayerID = sorter->sortingLayerID;
    d.sortingOrder = sorter->sortingOrder;
    d.renderOrder = root->renderOrder();
    d.planeDistance = root->planeDistance;
    // The root's matrix serves nested draws too, because the walk places items in the root's
    // space.
    d.localToWorld = root->rectTransform()->localToWorldMatrix();
    return m_slotsUsed++;
}

// Walks the canvas, settles the text atlases and then emits. The comparison has to come last, as a
// late rebuild changes an item's mesh and perhaps its texture.
void CanvasBatcher::BuildRoot(Canvas* root) {
    Walk w;
    w.root = root;
    w.referencePixelsPerUnit = root->referencePixelsPerUnit;
    w.rasterScale = RasterScale(root);
    // Groups above the root still fade it. The search starts at the parent because Visit applies
    // the root's own groups.
    if (Transform* p = root->transform()->parent()) w.alpha = CanvasGroup::CombinedAlpha(p->gameObject());
    const std::size_t first = m_slotsUsed;
    w.draw = NewDraw(root, root);
    Visit(root->rectTransform(), w, true);
    // Glyphs added late in the walk may have moved those of texts met earlier.
    for (int pass = 0; pass < 3; ++pass) {
        bool again = false;
        for (std::size_t i = first; i < m_slotsUsed; ++i)
            for (Item& it : m_slots[i]->items)
                if (Entry* e = it.entry; e->atlas != nullptr && e->atlasVersion != e->atlas->version()) {
                    e->built = false;
                    // The root's walk will do here: the entries are texts, and the one input they
                    // take from it is the raster scale. A rebuild may add glyphs and move others
                    // again, hence the repeated passes.
                    if (Graphic* g = e->graphic.get()) Refresh(g, w);
                    it.texture = e->atlas->texture();
                    again = true;
                }
        if (!again) break;
    }
    for (std::size_t i = first; i < m_slotsUsed; ++i) {
        Slot& s = *m_slots[i];
        bool same = s.items.size() == s.previous.size();
        for (std::size_t k = 0; same && k < s.items.size(); ++k) same = s.items[k].SameAs(s.previous[k]);
        // An unchanged draw keeps its vertices, batches and version from before.
        if (same) continue;
        Emit(s.draw, s.items);
        ++s.draw.version;
    }
}

// Records an entry in the current draw and returns its visible bounds in canvas space, empty when
// nothing is left; Visit limits a mask's children to them. `maskWrite` marks the two items of a
// mask, which bring their own stencil state.
Rect CanvasBatcher::AddItem(const Walk& w, Entry& e, Graphic& g, StencilState stencil, bool maskWrite) {
    const Rect placed = Place(w.m, e.bounds);
    Rect vis = placed;
    // A graphic that is not maskable ignores both the clip rectangle and the stencil masks above
    // it.
    const bool clipped = w.clipped && g.maskable;
    if (clipped) vis = Intersect(vis, w.clip);
    if (g.maskable && w.stencilDepth > 0) {
        vis = Intersect(vis, w.maskBounds);
        // Under two nested masks the item draws where the stencil holds 2, the area both masks
        // share.
        if (!maskWrite) stencil = Stencil(w.stencilDepth, StencilOp::Keep, true);
    }
    if (Empty(vis) || e.mesh.empty()) return Rect();
    const Color& rc = g.canvasRendererColor();
    const float alpha = Mathf::Clamp01(rc.a * w.alpha);
    // Nothing to see; a mask's shape still counts, seen or not.
    if (!maskWrite && (alpha <= 0.0f || g.color().a <= 0.0f)) return vis;
    Item it{};
    it.entry = &e;
    it.m = w.m;
    const float tint[4] = {rc.r, rc.g, rc.b, alpha};
    // Adding 0.5 rounds to the nearest step: a tint of 0.5 becomes 128.
    for (int k = 0; k < 4; ++k) it.tint[k] = static_cast<std::uint32_t>(std::clamp(tint[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    it.texture = e.kind == Kind::Text && e.atlas != nullptr ? e.atlas->texture() : g.mainTexture();
    it.stencil = stencil;
    // Tested with the uncut bounds, since `vis` has already been cut to the clip. An item wholly
    // inside needs no clipping in Emit.
    it.clipped = clipped && !Inside(placed, w.clip);
    it.clip = w.clip;
    it.bounds = vis;
    m_slots[w.draw]->items.push_back(it);
    return vis;
}

// Goes depth first, an element before its children and siblings in order, which is the drawing
// order that overlapping items keep. An inactive object ends the walk for its whole subtree.
void CanvasBatcher::Visit(RectTransform* rt, Walk w, bool isRoot) {
    GameObject* go = rt->gameObject();
    if (!go->activeSelf()) return;
    // The root's own transform is left out because canvas space is its space; localToWorld brings
    // it in when the draw is submitted.
    if (!isRoot) w.m = Compose(w.m, rt);
    const UiParts& parts = rt->parts();
    for (Canvas* cv : parts.canvases) {
        if (!cv->enabled()) continue;
        w.referencePixelsPerUnit = cv->referencePixelsPerUnit;
        if (!isRoot && cv->overrideSorting) {
            // A nested canvas that sorts itself draws apart, and is masked from above neither
            // in its drawing nor in its hits.
            w.draw = NewDraw(w.root, cv);
            w.stencilDepth = 0;
            w.clipped = false;
        }
    }
    if (!parts.groups.empty()) {
        float a = 1.0f;
        bool ignoreAbove = false;
        for (CanvasGroup* g : parts.groups)
            if (g->enabled()) {
                a *= g->alpha();
                ignoreAbove = ignoreAbove || g->ignoreParentGroups();
            }
        // With 0.5 from above and 0.5 here the element gets 0.25, or 0.5 when a group here ignores
        // its parents.
        w.alpha = ignoreAbove ? a : w.alpha * a;
    }
    Mask* mask = nullptr;
    for (const auto& f : parts.filters) {
        if (f.image != nullptr || !f.owner->enabled()) continue;
        if (auto* m = dynamic_cast<Mask*>(f.owner)) {
            if (m->MaskEnabled()) mask = m;
        } else if (dynamic_cast<RectMask2D*>(f.owner) != nullptr) {
            const Rect r = Place(w.m, rt->rect());
            // Changed in `w` before the graphic is added, so the rectangle cuts the element's own
            // graphic as well as its children. Nested rectangles leave what they share.
            w.clip = w.clipped ? Intersect(w.clip, r) : r;
            w.clipped = true;
        }
    }
    Graphic* g = parts.graphic != nullptr && parts.graphic->enabled() ? parts.graphic : nullptr;
    Entry* e = g != nullptr ? Refresh(g, w) : nullptr;
    Walk below = w;
    bool pushed = false;
    // At depth 255 the 8-bit stencil count is full, so a further mask is drawn as a plain graphic
    // and adds no masking.
    if (e != nullptr && mask != nullptr && w.stencilDepth < 255) {
        // Passes where the stencil equals the depth above and raises it by one. An outer mask
        // leaves 1 in its shape, and a mask inside it leaves 2 where the two overlap.
        const StencilState write = Stencil(w.stencilDepth, StencilOp::IncrementSaturate, mask->showMaskGraphic());
        const Rect shape = AddItem(w, *e, *g, write, true);
        pushed = !Empty(shape);
        below.stencilDepth = static_cast<std::uint8_t>(w.stencilDepth + 1);
        // Children show only where the mask is; without a shape, nowhere.
        below.maskBounds = shape;
        if (!pushed) return;
    } else if (e != nullptr) {
        AddItem(w, *e, *g, StencilState{}, false);
    }
    for (const auto& child : rt->children())
        if (auto* c = RectTransform::Of(child->transform())) Visit(c, below, false);
    if (pushed) {
        // The same shape drawn once more, without colour, takes the stencil back down, so the
        // siblings that follow find the value this element found.
        AddItem(below, *e, *g, Stencil(below.stencilDepth, StencilOp::DecrementSaturate, false), true);
    }
}

// Rebuilds a draw from its items: numbers their texture and stencil pairs, assigns depths, orders
// the items so that equal keys meet, then appends the meshes and opens a batch where the key
// changes.
void CanvasBatcher::Emit(CanvasDraw& d, std::vector<Item>& items) {
    d.vertices.clear();
    d.indices.clear();
    d.batches.clear();
    const std::size_t n = items.size();
    if (n == 0) return;
    // Items that share a texture and stencil state can share a batch.
    std::vector<std::pair<const Texture*, StencilState>>& keys = m_keys;
    keys.clear();
    for (Item& it : items) {
        std::size_t k = 0;
        while (k < keys.size() && !(keys[k].first == it.texture && keys[k].second == it.stencil)) ++k;
        if (k == keys.size()) keys.emplace_back(it.texture, it.stencil);
        // Keys count up by first appearance: textures A, B, A with equal stencils become 0, 1, 0.
        it.key = static_cast<int>(k);
    }
    AssignDepths(items);
    // By depth, then within a depth by key (the key the last depth ended with first), keeping
    // hierarchy order among equals.
    std::vector<std::uint32_t>& order = m_sequence;
    order.resize(n);
    // Indices are sorted and the items left in hierarchy order, because the next frame compares
    // the list place by place.
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return items[a].depth < items[b].depth; });
    int lastKey = -1;
    for (std::size_t s = 0; s < n;) {
        std::size_t e = s;
        while (e < n && items[order[e]].depth == items[order[s]].depth) ++e;
        const int first = lastKey;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(s), order.begin() + static_cast<std::ptrdiff_t>(e),
                         [&](std::uint32_t a, std::uint32_t b) {
                             // The key that ended the last depth sorts as -1. If depth 0 ended
                             // with key 1 and depth 1 holds keys 0 and 1, key 1 goes first and its
                             // batch carries on.
                             const int ka = items[a].key == first ? -1 : items[a].key;
                             const int kb = items[b].key == first ? -1 : items[b].key;
                             return ka < kb;
                         });
        lastKey = items[order[e - 1]].key;
        s = e;
    }
    int batchKey = -1;
    for (std::uint32_t idx : order) {
        const Item& it = items[idx];
        const UiMesh& mesh = it.entry->mesh;
        if (it.key != batchKey || d.batches.empty()) {
            // A batch opens only once something is in it (a wholly clipped item adds nothing).
            if (!d.batches.empty() && d.batches.back().indexCount == 0) d.batches.pop_back();
            CanvasDraw::Batch b;
            b.texture = it.texture;
            b.stencil = it.stencil;
            b.firstVertex = static_cast<std::uint32_t>(d.vertices.size());
            b.firstIndex = static_cast<std::uint32_t>(d.indices.size());
            d.batches.push_back(b);
            batchKey = it.key;
        }
        CanvasDraw::Batch& batch = d.batches.back();
        const auto base = static_cast<std::uint32_t>(d.vertices.size());
        // Placed straight into the draw unless it must be clipped first.
        std::vector<UIVertex>& placed = it.clipped ? m_scratch : d.vertices;
        const std::size_t at = it.clipped ? 0 : base;
        placed.resize(at + mesh.vertices.size());
        const Matrix4x4& m = it.m;
        // With values up to 255 the AND is 255 just when the four are, and the mesh colours can be
        // copied as they are.
        const bool opaqueWhite = (it.tint[0] & it.tint[1] & it.tint[2] & it.tint[3]) == 255u;
        for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
            const UIVertex& src = mesh.vertices[v];
            UIVertex& dst = placed[at + v];
            dst.position = PlacePoint(m, src.position);
            dst.uv = src.uv;
            dst.color = opaqueWhite ? src.color
                                    : Color32(Scale(src.color.r, it.tint[0]), Scale(src.color.g, it.tint[1]),
                                              Scale(src.color.b, it.tint[2]), Scale(src.color.a, it.tint[3]));
        }
        if (!it.clipped) {
            const std::size_t first = d.indices.size();
            // Indices count from the batch's first vertex, as Submit hands out vertices from
            // there. With the batch at 100 and this item at 104, mesh index 2 becomes 6.
            const std::uint32_t offset = base - batch.firstVertex;
            d.indices.resize(first + mesh.indices.size());
            for (std::size_t i = 0; i < mesh.indices.size(); ++i) d.indices[first + i] = offset + mesh.indices[i];
        } else {
            ClipTriangles(d, batch.firstVertex, placed, mesh.indices, it.clip);
        }
        // Counted again after each item, since a batch grows while the key stays the same.
        batch.vertexCount = static_cast<std::uint32_t>(d.vertices.size()) - batch.firstVertex;
        batch.indexCount = static_cast<std::uint32_t>(d.indices.size()) - batch.firstIndex;
    }
    if (!d.batches.empty() && d.batches.back().indexCount == 0) d.batches.pop_back();
}

void CanvasBatcher::ClipTriangles(CanvasDraw& d, std::uint32_t batchFirst, const std::vector<UIVertex>& placed,
                                  const std::vector<std::uint32_t>& indices, const Rect& clip) {
    std::vector<UIVertex> a, b;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        a = {placed[indices[t]], placed[indices[t + 1]], placed[indices[t + 2]]};
        // The four cuts pass the polygon back and forth between the two buffers, so the result
        // ends up in `a`.
        ClipSide(a, b, 0, clip.xMin(), true);
        ClipSide(b, a, 0, clip.xMax(), false);
        ClipSide(a, b, 1, clip.yMin(), true);
        ClipSide(b, a, 1, clip.yMax(), false);
        // Fewer than three corners means the triangle lies outside the clip.
        if (a.size() < 3) continue;
        const auto base = static_cast<std::uint32_t>(d.vertices.size()) - batchFirst;
        d.vertices.insert(d.vertices.end(), a.begin(), a.end());
        // The remaining polygon is convex and is drawn as a fan from its first corner: five
        // corners give 0-1-2, 0-2-3 and 0-3-4.
        for (std::uint32_t i = 1; i + 1 < a.size(); ++i) d.indices.insert(d.indices.end(), {base, base + i, base + i + 1});
    }
}

// Gathers and submits the draws of one pass. Without a camera these are the overlays, in the order
// Build left; with one, the canvases bound to it and the world canvases on layers it shows.
void CanvasBatcher::Submit(CanvasDrawContext& ctx) {
    Camera* cam = ctx.camera();
    m_pass.clear();
    for (const CanvasDraw* d : m_order) {
        if (d->batches.empty()) continue;
        switch (d->renderMode) {
            case RenderMode::ScreenSpaceOverlay:
                if (cam == nullptr) m_pass.push_back(d);
                break;
            case RenderMode::ScreenSpaceCamera:
                if (cam != nullptr && d->camera.get() == cam) m_pass.push_back(d);
                break;
            case RenderMode::WorldSpace:
                // The culling mask has one bit per layer: layer 5 is tested with 32.
                if (cam != nullptr && (cam->cullingMask & (1 << d->layer)) != 0) m_pass.push_back(d);
                break;
        }
    }
    if (cam != nullptr) {
        // Like other see-through things: by sorting layer and order, then the farthest first.
        const Vector3 eye = cam->transform()->position();
        const Vector3 forward = cam->transform()->forward();
        auto distance = [&](const CanvasDraw* d) {
            const Vector3 at(d->localToWorld.m03, d->localToWorld.m13, d->localToWorld.m23);
            // Measured along the viewing direction, so a canvas off to the side counts by its
            // depth and not by its straight-line distance from the eye.
            return Vector3::Dot(at - eye, forward);
        };
        std::stable_sort(m_pass.begin(), m_pass.end(), [&](const CanvasDraw* a, const CanvasDraw* b) {
            const int la = SortingLayer::GetLayerValueFromID(a->sortingLayerID), lb = SortingLayer::GetLayerValueFromID(b->sortingLayerID);
            if (la != lb) return la < lb;
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            // Draws at equal distance keep their order from Build, as the sort is stable.
            return distance(a) > distance(b);
        });
    }
    for (const CanvasDraw* d : m_pass) {
        // Canvas space to the pass's space: the world for a camera, screen pixels for overlays.
        m_placedForPass.resize(d->vertices.size());
        for (std::size_t i = 0; i < d->vertices.size(); ++i) {
            m_placedForPass[i] = d->vertices[i];
            m_placedForPass[i].position = PlacePoint(d->localToWorld, d->vertices[i].position);
        }
        for (const CanvasDraw::Batch& b : d->batches) {
            CanvasBatch out;
            out.space = cam != nullptr ? CanvasSpace::World : CanvasSpace::Screen;
            out.vertices = std::span<const DrawVertex>(m_placedForPass.data() + b.firstVertex, b.vertexCount);
            out.indices = std::span<const std::uint32_t>(d->indices.data() + b.firstIndex, b.indexCount);
            out.texture = b.texture;
            out.stencil = b.stencil;
            out.depthTest = cam != nullptr;
            out.source = d->canvas.get();
            ctx.Submit(out);
        }
    }
}

void CanvasBatcher::AssignDepths(std::vector<Item>& items) {
    // An item draws after every earlier item it overlaps: at the same depth when it could
    // share their batch, one deeper when not.
    const std::size_t n = items.size();
    auto visit = [&](std::size_t i, std::size_t j) {
        // Items that do not overlap put no limit on each other. A text over an image gets depth 1,
        // while a second image clear of both stays at 0 and can join the first one's batch.
        if (!items[i].bounds.Overlaps(items[j].bounds)) return;
        items[i].depth = std::max(items[i].depth, items[j].depth + (items[i].key == items[j].key ? 0 : 1));
    };
    // For 64 items this is at most 2016 comparisons, done without setting up the grid.
    if (n <= 64) {
        for (std::size_t i = 0; i < n; ++i) {
            items[i].depth = 0;
            for (std::size_t j = 0; j < i; ++j) visit(i, j);
        }
        return;
    }
    // A grid over the items' extent keeps the search to neighbours.
    Rect all = items[0].bounds;
    for (const Item& it : items)
        all = Rect::MinMaxRect(std::min(all.xMin(), it.bounds.xMin()), std::min(all.yMin(), it.bounds.yMin()),
                               std::max(all.xMax(), it.bounds.xMax()), std::max(all.yMax(), it.bounds.yMax()));
    constexpr int kCells = 32;
    // The lower limit keeps the cell size above zero, and so the division in `cell`, when the
    // items have no extent.
    const float cw = std::max(all.width, 1e-3f) / kCells, ch = std::max(all.height, 1e-3f) / kCells;
    if (m_cells.size() != static_cast<std::size_t>(kCells * kCells)) m_cells.resize(kCells * kCells);
    for (auto& c : m_cells) c.clear();
    // m_stamp[j] == i says that j was already compared with i; a pair sharing several cells would
    // otherwise be compared once per cell. The starting value matches no index.
    m_stamp.assign(n, ~0u);
    // The far edge would land one cell too far: with an extent of 320 and cells of 10, 320 gives
    // 32 and is held at 31.
    auto cell = [](float v, float origin, float size) { return std::clamp(static_cast<int>((v - origin) / size), 0, kCells - 1); };
    for (std::size_t i = 0; i < n; ++i) {
        Item& it = items[i];
        it.depth = 0;
        const int x0 = cell(it.bounds.xMin(), all.x, cw), x1 = cell(it.bounds.xMax(), all.x, cw);
        const int y0 = cell(it.bounds.yMin(), all.y, ch), y1 = cell(it.bounds.yMax(), all.y, ch);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (std::uint32_t j : m_cells[static_cast<std::size_t>(y * kCells + x)])
                    if (m_stamp[j] != i) {
                        m_stamp[j] = static_cast<std::uint32_t>(i);
                        visit(i, j);
                    }
        // Entered after its own search, so an item meets just the earlier ones, whose depths are
        // final by then.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) m_cells[static_cast<std::size_t>(y * kCells + x)].push_back(static_cast<std::uint32_t>(i));
    }
}

}  // namespace platform
