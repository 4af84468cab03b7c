#pragma once
// The one interface between the renderer and a graphics API, and the flat draw list it hands
// over once a frame.
//
// The renderer (RenderSystem) turns the scene into a DrawList: passes (one per camera, then one
// for the screen-space interface), each with its target, viewport, clears, view and
// projection, lights, and a run of items already in draw order. An item names GPU objects by
// handle (a mesh buffer or a range of the frame's vertex stream, a shader, a texture) with the
// little state that varies per draw (matrix, colour, texture offset and scale, blending, depth,
// culling, scissor and stencil). Backends draw the list as it stands; they sort nothing and
// decide nothing about what is visible.
//
// The stream is laid out in draw order, and items that follow each other with the same state
// share a base vertex and adjoining index ranges (see DrawsTogether), so a backend may draw
// such a run with one call: the picture is the same, as triangles of one call land in order.
//
// Two implementations: the OpenGL one in platform/backend (an SDL2 window or the offscreen
// driver) and NullBackend (tests that need no pixels; it keeps the last list for inspection).
// No graphics API call is made anywhere else.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "platform/render/GpuResource.h"
#include "platform/render/Texture.h"

namespace platform {

class Object;

// A vertex of a mesh buffer.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
};
static_assert(sizeof(MeshVertex) == 36);

// A vertex of the frame's stream: sprites, particles and the interface, written each frame.
struct DrawVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};
static_assert(sizeof(DrawVertex) == 24);

enum class BlendMode : std::uint8_t { Opaque, Alpha, Additive };
enum class CullMode : std::uint8_t { Off, Back, Front };
enum class CompareFunction : std::uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp : std::uint8_t { Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert };

// Stencil use of one draw (interface masks). Off draws as if there were no stencil buffer.
struct StencilState {
    bool enabled = false;
    CompareFunction compare = CompareFunction::Always;
    std::uint8_t reference = 0;
    std::uint8_t readMask = 0xFF;
    std::uint8_t writeMask = 0xFF;
    StencilOp passOp = StencilOp::Keep;
    // False draws into the stencil only (a mask whose graphic is not shown).
    bool colorWrite = true;

    friend bool operator==(const StencilState&, const StencilState&) = default;
};

// A rectangle of whole pixels, origin at the lower left of the target.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct DrawItem {
    // A mesh buffer and its index range, or (mesh 0) a range of the frame's stream: indices
    // [firstIndex, firstIndex + indexCount) of DrawList::indices, relative to baseVertex.
    GpuHandle mesh = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t baseVertex = 0;

    GpuHandle shader = 0;
    GpuHandle texture = 0;  // 0: white
    // Object to world; identity for stream vertices, which are written in world space.
    Matrix4x4 model = Matrix4x4::identity();
    Color color = Color::white();
    Vector4 mainTexST = Vector4(1.0f, 1.0f, 0.0f, 0.0f);  // uv * xy + zw

    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    // Positions are target pixels from the lower left (screen-space interface), not world.
    bool screenSpace = false;
    bool scissor = false;
    PixelRect scissorRect;
    StencilState stencil;
    // Texels whose alpha falls below this are discarded, by shaders that read u_alphaClip (the
    // interface's): a mask then writes the stencil only where its graphic is.
    float alphaClip = 0.0f;

    // What asked for the draw (a renderer, a canvas), for tests and tools; valid in the frame.
    const Object* source = nullptr;
};

// Whether two items draw with the same state: program, texture, matrix, colours, blending,
// depth, culling, scissor, stencil and alpha clip. Geometry and source do not count.
bool SameDrawState(const DrawItem& a, const DrawItem& b);
// Whether `next` can be drawn in one call with `run` (its last item or a run of them ending
// there): both from the stream, the same state and base vertex, and `next`'s indices straight
// after `run`'s.
inline bool DrawsTogether(const DrawItem& run, std::uint32_t runEnd, const DrawItem& next) {
    return run.mesh == 0 && next.mesh == 0 && next.baseVertex == run.baseVertex && next.firstIndex == runEnd && SameDrawState(run, next);
}

// A light as shaders see it: position (w 1) or direction the light travels (w 0).
struct LightData {
    Vector4 position;
    Color color;  // colour times intensity
    float range = 10.0f;
};

struct DrawPass {
    GpuHandle target = 0;  // a render texture's handle, 0 for the screen
    int targetWidth = 0;
    int targetHeight = 0;
    PixelRect viewport;
    bool clearColor = false;
    bool clearDepth = false;
    bool clearStencil = true;
    Color clearValue;
    Matrix4x4 view = Matrix4x4::identity();
    Matrix4x4 projection = Matrix4x4::identity();
    Vector3 cameraPosition;
    Color ambient;
    std::uint32_t firstLight = 0;
    std::uint32_t lightCount = 0;
    std::uint32_t firstItem = 0;
    std::uint32_t itemCount = 0;
    // The camera the pass draws (for tests and tools); null for the interface overlay.
    const Object* camera = nullptr;
};

// One frame's drawing. Vectors keep their capacity from frame to frame.
struct DrawList {
    std::vector<DrawPass> passes;
    std::vector<DrawItem> items;
    std::vector<LightData> lights;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        passes.clear();
        items.clear();
        lights.clear();
        vertices.clear();
        indices.clear();
    }
};

// The end of the run of items from `first` (before `end`) that draw as one call, and the index
// count of that call.
std::uint32_t DrawRun(const DrawList& list, std::uint32_t first, std::uint32_t end, std::uint32_t& indexCount);
// The draw calls of a whole list, each run one.
int DrawCallCount(const DrawList& list);

struct MeshUpload {
    const MeshVertex* vertices = nullptr;
    std::uint32_t vertexCount = 0;
    const std::uint32_t* indices = nullptr;
    std::uint32_t indexCount = 0;
};

struct TextureUpload {
    int width = 0;
    int height = 0;
    const Color32* pixels = nullptr;  // bottom row first; null leaves the contents undefined
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
};

struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
};

class RenderBackend {
public:
    RenderBackend();
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Unique for the process; GpuSlots record it.
    std::uint32_t serial() const { return m_serial; }
    // The live backend with that serial, or nullptr.
    static RenderBackend* Find(std::uint32_t serial);

    virtual const char* name() const = 0;

    virtual GpuHandle CreateMesh(const MeshUpload& mesh) = 0;
    virtual void UpdateMesh(GpuHandle handle, const MeshUpload& mesh) = 0;
    virtual GpuHandle CreateTexture(const TextureUpload& texture) = 0;
    virtual void UpdateTexture(GpuHandle handle, const TextureUpload& texture) = 0;
    // A texture that passes can draw into; its handle serves both as a target and as a texture.
    virtual GpuHandle CreateRenderTarget(int width, int height, bool depth) = 0;
    // 0 when the program does not compile or link; `log` then holds the driver's words.
    virtual GpuHandle CreateShader(const ShaderSource& source, std::string& log) = 0;
    virtual void Destroy(GpuKind kind, GpuHandle handle) = 0;

    // Draws the passes in order.
    virtual void Draw(const DrawList& list) = 0;
    // Copies pixels of a target (0: the screen as drawn this frame) into `out`, bottom row
    // first; false when the backend has no pixels to give.
    virtual bool ReadPixels(GpuHandle target, const PixelRect& area, Color32* out) = 0;

private:
    std::uint32_t m_serial;
};

}  // namespace platform
