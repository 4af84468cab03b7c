/*
 * Draws frame lists with OpenGL and keeps the meshes, textures, render targets and shader programs
 * they refer to. These live in tables inside Impl, and callers hold handles, which are table
 * positions plus one, so 0 means none. Draw uploads the frame's streamed vertices and indices,
 * then runs the passes in order; each pass binds its target, clears it if asked and draws its
 * items through setters that skip GL calls for state already set. Draw first forgets that recorded
 * state, so what changed between frames is sent again. A GL context must be current from
 * construction to destruction.
 */
#include "platform/backend/GlBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace platform {

namespace {

// One slot of the mesh table. The vertex array remembers the attribute layout and the index
// buffer, so drawing needs to bind just vao. A slot with live false is free for Store to fill
// again.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    bool live = false;
};

// Plain textures and render targets share one table, so a target can be sampled like any other
// texture. A framebuffer of 0 marks a slot that cannot be drawn into or read back.
struct GlTexture {
    GLuint texture = 0;
    GLuint framebuffer = 0;   // render targets only
    GLuint depthStencil = 0;  // render targets with depth
    int width = 0, height = 0;
    bool live = false;
};

// Uniform locations are looked up once, after linking. -1 means the linked program does not use
// that uniform; GL ignores writes to -1, so the checks in DrawPassItems save work rather than
// prevent errors.
struct GlProgram {
    GLuint program = 0;
    GLint model = -1, viewProj = -1, normalMatrix = -1, color = -1, mainTexST = -1, alphaClip = -1;
    GLint ambient = -1, lightCount = -1, lightPos = -1, lightColor = -1, lightRange = -1;
    std::uint64_t passSerial = 0;  // the pass whose camera and lights it holds
    bool screen = false;           // holding the pass's pixel projection instead of its camera's
    bool live = false;
};

// Fills the first free slot before the table grows, so handles come round again: with 1 and 3 live
// and 2 free, the next object gets handle 2. A handle must therefore be dropped once its object is
// destroyed.
template <class T>
GpuHandle Store(std::vector<T>& table, T value) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (!table[i].live) {
            table[i] = value;
            return static_cast<GpuHandle>(i + 1);
        }
    table.push_back(value);
    return static_cast<GpuHandle>(table.size());
}

// Null for handle 0, for one past the end and for a freed slot, so callers have one thing to test.
// The pointer is good until Store next grows the table.
template <class T>
T* Lookup(std::vector<T>& table, GpuHandle h) {
    if (h == 0 || h > table.size()) return nullptr;
    T& e = table[h - 1];
    return e.live ? &e : nullptr;
}

GLenum Compare(CompareFunction f) {
    switch (f) {
        case CompareFunction::Never: return GL_NEVER;
        case CompareFunction::Less: return GL_LESS;
        case CompareFunction::Equal: return GL_EQUAL;
        case CompareFunction::LessEqual: return GL_LEQUAL;
        case CompareFunction::Greater: return GL_GREATER;
        case CompareFunction::NotEqual: return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual: return GL_GEQUAL;
        case CompareFunction::Always: return GL_ALWAYS;
    }
    // Reached only by a value outside the enumeration; the test then lets everything through.
    return GL_ALWAYS;
}

// Increment and decrement stop at the ends of the stencil's range; GL's wrapping variants would
// turn 255 + 1 into 0.
GLenum Op(StencilOp o) {
    switch (o) {
        case StencilOp::Keep: return GL_KEEP;
        case StencilOp::Zero: return GL_ZERO;
        case StencilOp::Replace: return GL_REPLACE;
        case StencilOp::IncrementSaturate: return GL_INCR;
        case StencilOp::DecrementSaturate: return GL_DECR;
        case StencilOp::Invert: return GL_INVERT;
    }
    return GL_KEEP;
}

// Acts on the texture bound at the moment, so callers bind first. GL's default minifying filter
// expects mipmaps, and none are uploaded here: without a filter set, the texture would be
// incomplete and could not be sampled.
void SetSampling(const TextureUpload& t) {
    const GLint filter = t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = GL_REPEAT;
    if (t.wrap == TextureWrapMode::Clamp) wrap = GL_CLAMP_TO_EDGE;
    else if (t.wrap == TextureWrapMode::Mirror || t.wrap == TextureWrapMode::MirrorOnce) wrap = GL_MIRRORED_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Column-major 3x3 inverse transpose of the model's upper part (normals under non-uniform scale).
void NormalMatrix(const Matrix4x4& m, float out[9]) {
    const float a = m.m00, b = m.m01, c = m.m02, d = m.m10, e = m.m11, f = m.m12, g = m.m20, h = m.m21, i = m.m22;
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    // A model flattened to zero on an axis has no inverse; the factor 0 then gives zeros where a
    // division would give infinities.
    const float s = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
    // Inverse transpose = cofactor matrix / det, stored column by column.
    out[0] = A * s;
    out[1] = B * s;
    out[2] = C * s;
    out[3] = -(b * i - c * h) * s;
    out[4] = (a * i - c * g) * s;
    out[5] = -(a * h - b * g) * s;
    out[6] = (b * f - c * e) * s;
    out[7] = -(a * f - c * d) * s;
    out[8] = (a * e - b * d) * s;
}

}  // namespace

// Holds what outlives a frame: the resource tables, the 1 x 1 white texture, the stream buffers
// with their sizes in bytes, the pass counter and the record of GL state.
struct GlBackend::Impl {
    std::vector<GlMesh> meshes;
    std::vector<GlTexture> textures;
    std::vector<GlProgram> programs;
    GLuint white = 0;
    GLuint streamVao = 0, streamVbo = 0, streamEbo = 0;
    std::size_t streamVboSize = 0, streamEboSize = 0;
    std::uint64_t passSerial = 0;

    // State last set, so that repeats cost nothing.
    GLuint boundProgram = 0, boundTexture = 0, boundVao = 0;
    // -1 stands for unknown. It differs from both 0 and 1, so the first switch after a reset
    // reaches GL.
    int blend = -1, cull = -1, depthTest = -1, depthWrite = -1, scissor = -1;
    StencilState stencil;
    bool stencilKnown = false;
    PixelRect scissorRect{-1, -1, -1, -1};

    // Changes the record only and makes no GL call. Afterwards 0 and -1 do not say what GL has,
    // just that the next real value must be sent.
    void ResetState() {
        boundProgram = boundTexture = boundVao = 0;
        blend = cull = depthTest = depthWrite = scissor = -1;
        stencilKnown = false;
        scissorRect = PixelRect{-1, -1, -1, -1};
    }
    void Program(GLuint p) {
        if (p != boundProgram) glUseProgram(boundProgram = p);
    }
    void Texture(GLuint t) {
        if (t != boundTexture) glBindTexture(GL_TEXTURE_2D, boundTexture = t);
    }
    void Vao(GLuint v) {
        if (v != boundVao) glBindVertexArray(boundVao = v);
    }
    // Opaque switches blending off. A mode other than Opaque and Alpha adds the source, scaled by
    // its alpha, to what is already there.
    void Blend(BlendMode b) {
        const int v = static_cast<int>(b);
        if (v == blend) return;
        blend = v;
        if (b == BlendMode::Opaque) {
            glDisable(GL_BLEND);
            return;
        }
        glEnable(GL_BLEND);
        // Alpha has its own factors so that a render target keeps its coverage: half-transparent
        // over opaque gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 =
        // 0.75.
        if (b == BlendMode::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    void Cull(CullMode c) {
        const int v = static_cast<int>(c);
        if (v == cull) return;
        cull = v;
        if (c == CullMode::Off) {
            glDisable(GL_CULL_FACE);
            return;
        }
        glEnable(GL_CULL_FACE);
        glCullFace(c == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    void Depth(bool test, bool write) {
        if (static_cast<int>(test) != depthTest) {
            depthTest = test;
            if (test) glEnable(GL_DEPTH_TEST);
            else glDisable(GL_DEPTH_TEST);
        }
        if (static_cast<int>(write) != depthWrite) {
            depthWrite = write;
            glDepthMask(write ? GL_TRUE : GL_FALSE);
        }
    }
    // The rectangle is compared only while the test is on, since GL does not use it otherwise. GL
    // rejects a negative size, so that is sent as 0 and nothing is drawn.
    void Scissor(bool on, const PixelRect& r) {
        if (static_cast<int>(on) != scissor) {
            scissor = on;
            if (on) glEnable(GL_SCISSOR_TEST);
            else glDisable(GL_SCISSOR_TEST);
        }
        if (on && !(r == scissorRect)) {
            scissorRect = r;
            glScissor(r.x, r.y, std::max(0, r.width), std::max(0, r.height));
        }
    }
    // Sets the colour mask as well, so a mask's shape can go into the stencil without being seen.
    // Switching the stencil off must open the colour mask again, or items after such a shape would
    // stay invisible.
    void Stencil(const StencilState& s) {
        if (stencilKnown && s == stencil) return;
        stencilKnown = true;
        stencil = s;
        if (!s.enabled) {
            glDisable(GL_STENCIL_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            return;
        }
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(Compare(s.compare), s.reference, s.readMask);
        glStencilMask(s.writeMask);
        // The stored value changes only where both the stencil and the depth test pass; a failure
        // of either keeps it.
        glStencilOp(GL_KEEP, GL_KEEP, Op(s.passOp));
        const GLboolean c = s.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(c, c, c, c);
    }

    // The vertex array is bound first because the index buffer binding is part of it; otherwise
    // the array bound before would take over this mesh's indices. Both buffers are replaced whole,
    // so an update may change the counts.
    void UploadMesh(GlMesh& g, const MeshUpload& up) {
        Vao(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(up.vertexCount * sizeof(MeshVertex)), up.vertices, GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(up.indexCount * sizeof(std::uint32_t)), up.indices, GL_STATIC_DRAW);
    }

    void DrawPassItems(const DrawList& list, const DrawPass& pass);
};

// Makes the white texel for items without a live texture, the vertex layout of the stream and the
// GL settings that stay the same afterwards. The stream buffers have no storage yet; Draw gives
// them some when first needed.
GlBackend::GlBackend() : m(std::make_unique<Impl>()) {
    const Color32 white(255, 255, 255, 255);
    glGenTextures(1, &m->white);
    glBindTexture(GL_TEXTURE_2D, m->white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    SetSampling(TextureUpload{});

    glGenVertexArrays(1, &m->streamVao);
    glGenBuffers(1, &m->streamVbo);
    glGenBuffers(1, &m->streamEbo);
    glBindVertexArray(m->streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, m->streamVbo);
    // Bound while streamVao is, so the vertex array keeps it as its index buffer. Draw relies on
    // this when it uploads indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m->streamEbo);
    const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(3);
    // Normalized: a colour byte of 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, color)));
    // Streamed vertices carry no normal, so attribute 1 stays disabled in streamVao and reads this
    // constant. The value belongs to the context, not to the vertex array.
    glVertexAttrib3f(1, 0.0f, 0.0f, -1.0f);
    glBindVertexArray(0);
    // The game's triangles are clockwise from the front.
    glFrontFace(GL_CW);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// Passes each slot to Destroy; freed ones drop out in Lookup, so nothing is deleted twice. The
// context must still be current.
GlBackend::~GlBackend() {
    for (std::size_t i = 0; i < m->meshes.size(); ++i) Destroy(GpuKind::Mesh, static_cast<GpuHandle>(i + 1));
    for (std::size_t i = 0; i < m->textures.size(); ++i) Destroy(GpuKind::Texture, static_cast<GpuHandle>(i + 1));
    for (std::size_t i = 0; i < m->programs.size(); ++i) Destroy(GpuKind::Shader, static_cast<GpuHandle>(i + 1));
    glDeleteTextures(1, &m->white);
    glDeleteBuffers(1, &m->streamVbo);
    glDeleteBuffers(1, &m->streamEbo);
    glDeleteVertexArrays(1, &m->streamVao);
}

// glGetString returns null on failure, and a std::string cannot be made from null.
std::string GlBackend::rendererName() const {
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return r != nullptr ? r : "";
}

// Position, normal, uv and colour sit at attributes 0 to 3, matching the stream, so one shader can
// draw both. glVertexAttribPointer records the buffer bound at the time of the call, so vbo is
// bound before it; the data can follow later and be replaced without setting the layout again.
GpuHandle GlBackend::CreateMesh(const MeshUpload& up) {
    GlMesh g;
    g.live = true;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    m->Vao(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    m->UploadMesh(g, up);
    return Store(m->meshes, g);
}

// Leaves the handle as it is, so items that refer to the mesh stay valid. A handle that is 0 or
// destroyed is ignored.
void GlBackend::UpdateMesh(GpuHandle h, const MeshUpload& up) {
    if (GlMesh* g = Lookup(m->meshes, h)) m->UploadMesh(*g, up);
}

GpuHandle GlBackend::CreateTexture(const TextureUpload& up) {
    GlTexture t;
    t.live = true;
    glGenTextures(1, &t.texture);
    // Stored while its size is still 0 x 0: UpdateTexture finds it by handle, sees a different
    // size and allocates the storage.
    const GpuHandle h = Store(m->textures, t);
    UpdateTexture(h, up);
    return h;
}

// A new size needs glTexImage2D, since glTexSubImage2D cannot resize. Null pixels take that path
// too and leave storage with undefined contents. The texture name stays the same either way, so a
// framebuffer or item that uses it need not be told.
void GlBackend::UpdateTexture(GpuHandle h, const TextureUpload& up) {
    GlTexture* t = Lookup(m->textures, h);
    if (t == nullptr) return;
    m->Texture(t->texture);
    // Same size (a video's next picture): the storage stays and only the pixels move.
    if (t->width == up.width && t->height == up.height && up.pixels != nullptr)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, up.width, up.height, GL_RGBA, GL_UNSIGNED_BYTE, up.pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, up.width, up.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, up.pixels);
    SetSampling(up);
    t->width = up.width;
    t->height = up.height;
}

// Returns a handle even when the framebuffer cannot be completed. The slot then keeps its texture
// but has framebuffer 0: passes into it are skipped and ReadPixels returns false, while items can
// still name it as their texture.
GpuHandle GlBackend::CreateRenderTarget(int width, int height, bool depth) {
    GlTexture t;
    t.live = true;
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.texture);
    m->Texture(t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    TextureUpload sampling;
    // Without clamping, filtering at one edge would mix in pixels from the opposite edge.
    sampling.wrap = TextureWrapMode::Clamp;
    SetSampling(sampling);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    // Interface masks use the stencil, so every target with depth gets one.
    if (depth) {
        glGenRenderbuffers(1, &t.depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthStencil);
    }
    // Asked before the unbinding below, because the check concerns the framebuffer bound now.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("A render texture of " + std::to_string(width) + " x " + std::to_string(height) + " could not be made (framebuffer status " +
                   std::to_string(status) + ")");
        glDeleteFramebuffers(1, &t.framebuffer);
        t.framebuffer = 0;
    }
    return Store(m->textures, t);
}

// Returns 0 on failure, with the reasons appended to what log already holds. Both stages are
// compiled before either result is tested, so one call can report errors in both.
GpuHandle GlBackend::CreateShader(const ShaderSource& source, std::string& log) {
    auto stage = [&](GLenum kind, const std::string& text, const char* what) -> GLuint {
        GLuint s = glCreateShader(kind);
        const char* p = text.c_str();
        glShaderSource(s, 1, &p, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char buffer[2048] = {};
            glGetShaderInfoLog(s, sizeof buffer - 1, nullptr, buffer);
            log += std::string(what) + " stage: " + buffer;
            glDeleteShader(s);
            return 0;
        }
        return s;
    };
    GLuint vs = stage(GL_VERTEX_SHADER, source.vertex, "vertex");
    GLuint fs = stage(GL_FRAGMENT_SHADER, source.fragment, "fragment");
    if (vs == 0 || fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        if (fs != 0) glDeleteShader(fs);
        return 0;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    // GL keeps an attached shader until its program is deleted, so these can be released here
    // whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(prog, sizeof buffer - 1, nullptr, buffer);
        log += std::string("link: ") + buffer;
        glDeleteProgram(prog);
        return 0;
    }
    GlProgram p;
    p.live = true;
    p.program = prog;
    p.model = glGetUniformLocation(prog, "u_model");
    p.viewProj = glGetUniformLocation(prog, "u_viewProj");
    p.normalMatrix = glGetUniformLocation(prog, "u_normalMatrix");
    p.color = glGetUniformLocation(prog, "u_color");
    p.mainTexST = glGetUniformLocation(prog, "u_mainTexST");
    p.alphaClip = glGetUniformLocation(prog, "u_alphaClip");
    p.ambient = glGetUniformLocation(prog, "u_ambient");
    p.lightCount = glGetUniformLocation(prog, "u_lightCount");
    p.lightPos = glGetUniformLocation(prog, "u_lightPos");
    p.lightColor = glGetUniformLocation(prog, "u_lightColor");
    p.lightRange = glGetUniformLocation(prog, "u_lightRange");
    // glUniform1i writes to the program in use, so this one is bound first. The sampler reads
    // texture unit 0, the unit Draw activates, and as the program keeps the value it is set just
    // once.
    m->Program(prog);
    glUniform1i(glGetUniformLocation(prog, "u_mainTex"), 0);
    return Store(m->programs, p);
}

// The object is unbound before it is deleted. GL may give its name to the next object made, and a
// record still holding that name would make the setter skip a bind the new object needs. Resetting
// the slot frees it for Store; an unknown handle does nothing.
void GlBackend::Destroy(GpuKind kind, GpuHandle h) {
    switch (kind) {
        case GpuKind::Mesh:
            if (GlMesh* g = Lookup(m->meshes, h)) {
                if (m->boundVao == g->vao) m->Vao(0);
                glDeleteBuffers(1, &g->vbo);
                glDeleteBuffers(1, &g->ebo);
                glDeleteVertexArrays(1, &g->vao);
                *g = GlMesh{};
            }
            break;
        case GpuKind::Texture:
            if (GlTexture* t = Lookup(m->textures, h)) {
                if (m->boundTexture == t->texture) m->Texture(0);
                if (t->framebuffer != 0) glDeleteFramebuffers(1, &t->framebuffer);
                if (t->depthStencil != 0) glDeleteRenderbuffers(1, &t->depthStencil);
                glDeleteTextures(1, &t->texture);
                *t = GlTexture{};
            }
            break;
        case GpuKind::Shader:
            if (GlProgram* p = Lookup(m->programs, h)) {
                if (m->boundProgram == p->program) m->Program(0);
                glDeleteProgram(p->program);
                *p = GlProgram{};
            }
            break;
    }
}

// Passes run in list order, so one can fill a render target that a later one samples. A list
// without streamed vertices still runs its passes, for their clears and meshes.
void GlBackend::Draw(const DrawList& list) {
    m->ResetState();
    glActiveTexture(GL_TEXTURE0);
    if (!list.vertices.empty()) {
        // The whole frame's stream at once; a larger buffer only when it has outgrown the last.
        glBindVertexArray(m->streamVao);
        // Bound directly above, so the record is set by hand to match.
        m->boundVao = m->streamVao;
        const std::size_t vbytes = list.vertices.size() * sizeof(DrawVertex);
        const std::size_t ibytes = list.indices.size() * sizeof(std::uint32_t);
        glBindBuffer(GL_ARRAY_BUFFER, m->streamVbo);
        // Growing to double leaves room: when 30000 bytes outgrow a buffer of 20000, the new one
        // has 60000, and later frames up to that size need no new storage.
        if (vbytes > m->streamVboSize) {
            m->streamVboSize = vbytes * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->streamVboSize), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), list.vertices.data());
        if (ibytes > m->streamEboSize) {
            m->streamEboSize = ibytes * 2;
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->streamEboSize), nullptr, GL_STREAM_DRAW);
        }
        // Reaches the stream's own index buffer because streamVao is bound above.
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), list.indices.data());
    }
    for (const DrawPass& pass : list.passes) m->DrawPassItems(list, pass);
    // Puts back plain state after the last item, whose scissor or closed depth mask would
    // otherwise limit a later clear.
    m->Stencil(StencilState{});
    m->Scissor(false, {});
    m->Depth(true, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A pass whose target is gone or has no framebuffer is skipped whole, clears included. Target 0 is
// the window.
void GlBackend::Impl::DrawPassItems(const DrawList& list, const DrawPass& pass) {
    GLuint fbo = 0;
    if (pass.target != 0) {
        GlTexture* t = Lookup(textures, pass.target);
        if (t == nullptr || t->framebuffer == 0) return;
        fbo = t->framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);

    // Clears touch the camera's own rectangle only.
    GLbitfield clear = 0;
    if (pass.clearColor) clear |= GL_COLOR_BUFFER_BIT;
    if (pass.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    if (pass.clearStencil) clear |= GL_STENCIL_BUFFER_BIT;
    if (clear != 0) {
        // A clear of the whole target needs no scissor (and the driver clears it quicker).
        const bool whole = pass.viewport == PixelRect{0, 0, pass.targetWidth, pass.targetHeight};
        // glClear pays no heed to the viewport but obeys the scissor. With a target of 1280 x 720,
        // a view of {0, 0, 640, 720} clears the left half and leaves the right alone.
        Scissor(!whole, pass.viewport);
        Stencil(StencilState{});
        // Write masks limit a clear as well: with depth writes left off by the last item, the
        // depth buffer would keep its old values. The depth test has no effect on a clear, so its
        // setting is carried over, with unknown taken as off.
        Depth(depthTest == 1, true);
        glStencilMask(0xFF);
        // The stencil mask was just changed outside Stencil(), so the record no longer holds and
        // the next call must send its state in full.
        stencilKnown = false;
        const Color& c = pass.clearValue;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(clear);
    }

    // Counted up before use, so the first pass is 1 and a fresh program, at 0, does not pass for
    // up to date.
    ++passSerial;
    const Matrix4x4 viewProj = pass.projection * pass.view;
    // Lets screen items use pixels of the whole target. The shift takes off the viewport's corner
    // first: with x 100 and width 200, pixel 150 becomes 50, a quarter of the way across, which is
    // -0.5 in clip space.
    const Matrix4x4 screenProj =
        Matrix4x4::Ortho(0.0f, static_cast<float>(pass.viewport.width), 0.0f, static_cast<float>(pass.viewport.height), -1e6f, 1e6f) *
        Matrix4x4::Translate(Vector3(static_cast<float>(-pass.viewport.x), static_cast<float>(-pass.viewport.y), 0.0f));
    float lightPos[16] = {}, lightColor[12] = {}, lightRange[4] = {};
    // The uniform arrays hold four lights. Of six in a pass the first four are used, and places
    // left over stay 0.
    const int lightCount = static_cast<int>(std::min<std::uint32_t>(pass.lightCount, 4));
    for (int i = 0; i < lightCount; ++i) {
        const LightData& l = list.lights[pass.firstLight + static_cast<std::uint32_t>(i)];
        std::memcpy(lightPos + 4 * i, &l.position, sizeof(float) * 4);
        lightColor[3 * i] = l.color.r;
        lightColor[3 * i + 1] = l.color.g;
        lightColor[3 * i + 2] = l.color.b;
        lightRange[i] = l.range;
    }

    const std::uint32_t end = pass.firstItem + pass.itemCount;
    // DrawRun sets next before either continue below, so a run with a missing shader or mesh is
    // skipped and the loop still moves on. It has to return more than k, or the loop would not
    // end.
    for (std::uint32_t k = pass.firstItem, next = k; k < end; k = next) {
        // The first item of a run supplies the matrices, colours and state for the whole run.
        const DrawItem& item = list.items[k];
        // Items that follow each other with the same state from the stream draw as one call.
        std::uint32_t indexCount = 0;
        next = DrawRun(list, k, end, indexCount);
        GlProgram* p = Lookup(programs, item.shader);
        if (p == nullptr) continue;
        GLuint vao = streamVao;
        if (item.mesh != 0) {
            GlMesh* g = Lookup(meshes, item.mesh);
            if (g == nullptr) continue;
            vao = g->vao;
        }
        Program(p->program);
        // A program keeps its uniforms while others are in use, so switching back and forth within
        // a pass does not send the camera again. A change between world and screen space does, as
        // both projections go into the same uniform.
        if (p->passSerial != passSerial || p->screen != item.screenSpace) {
            // Camera and lights are set once per program and pass.
            p->passSerial = passSerial;
            p->screen = item.screenSpace;
            glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, item.screenSpace ? &screenProj.m00 : &viewProj.m00);
            // The light count stands for lighting as a whole: a program that does not use it gets
            // no ambient or light values.
            if (p->lightCount >= 0) {
                glUniform3f(p->ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
                glUniform1i(p->lightCount, lightCount);
                glUniform4fv(p->lightPos, 4, lightPos);
                glUniform3fv(p->lightColor, 4, lightColor);
                glUniform1fv(p->lightRange, 4, lightRange);
            }
        }
        glUniformMatrix4fv(p->model, 1, GL_FALSE, &item.model.m00);
        if (p->normalMatrix >= 0) {
            float nm[9];
            NormalMatrix(item.model, nm);
            glUniformMatrix3fv(p->normalMatrix, 1, GL_FALSE, nm);
        }
        glUniform4f(p->color, item.color.r, item.color.g, item.color.b, item.color.a);
        glUniform4f(p->mainTexST, item.mainTexST.x, item.mainTexST.y, item.mainTexST.z, item.mainTexST.w);
        if (p->alphaClip >= 0) glUniform1f(p->alphaClip, item.alphaClip);
        GlTexture* t = Lookup(textures, item.texture);
        // A texture handle of 0 or of a destroyed texture draws white, whereas a missing shader or
        // mesh drops the item.
        Texture(t != nullptr ? t->texture : white);
        Blend(item.blend);
        Cull(item.cull);
        Depth(item.depthTest, item.depthWrite);
        Scissor(item.scissor, item.scissorRect);
        Stencil(item.stencil);
        Vao(vao);
        // With an index buffer bound, GL reads this pointer as a byte offset into it: firstIndex 6
        // is byte 24.
        const auto* offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(item.firstIndex) * sizeof(std::uint32_t));
        // A mesh has its own buffers, so its indices are used as they are. The stream is shared,
        // and baseVertex is added to each index: index 2 with base 100 reads vertex 102.
        if (item.mesh != 0)
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, offset);
        else
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, const_cast<void*>(offset),
                                     static_cast<GLint>(item.baseVertex));
    }
}

// out needs room for area.width * area.height colours, and rows arrive from the bottom up. The
// result is false for a target without a framebuffer, in which case out is untouched, or when GL
// reports an error.
bool GlBackend::ReadPixels(GpuHandle target, const PixelRect& area, Color32* out) {
    GLuint fbo = 0;
    if (target != 0) {
        GlTexture* t = Lookup(m->textures, target);
        if (t == nullptr || t->framebuffer == 0) return false;
        fbo = t->framebuffer;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // The window's new picture is in the back buffer until it is presented. A render target reads
    // from its colour attachment instead, and GL_BACK would be an error there.
    if (fbo == 0) glReadBuffer(GL_BACK);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace platform
