// The sprite toolkit's drawing against the same quads drawn directly, both on SDL's offscreen
// driver (Mesa's software renderer), in the same run: 2,000 animated sprites (a four-frame clip
// at 12 frames a second, each sprite at its own point of the clip) and 50 text meshes whose text
// changes every frame, seen by one orthographic camera.
//   engine: the whole engine frame (animators, text layout, the drawn meshes refreshed, cull,
//     sort, draw list, OpenGL backend);
//   direct: a plain GL program that writes every quad of the frame (the animation's current
//     frame looked up from the time) into one vertex buffer and draws it with the sprite shader,
//     one draw per atlas; and, for comparison, the same buffer drawn one quad at a time, and
//     the engine frame with the toolkit's components at rest (the renderer's share alone).
// Each iteration ends with glFinish, so the software renderer's work is inside the time.

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BareGl.h"
#include "bench/RatioReporter.h"
#include "platform/backend/GameWindow.h"
#include "platform/base/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/Sprite2DTypes.h"
#include "platform/sprite2d/SpriteAnimator.h"
#include "platform/sprite2d/SpriteFont.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

constexpr int kSprites = 2000;
constexpr int kTexts = 50;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr float kFps = 12.0f;
constexpr int kFrames = 4;

// An atlas of four 16 x 16 frames and a font of digits, made in code, and the scene built from
// them; the same for both sides.
struct Scene {
    testing::TestWorld world{RegisterSprite2DTypes};
    std::unique_ptr<GameWindow> window = bench::OpenOffscreen(kWidth, kHeight);
    SpriteCollection* atlas = nullptr;
    SpriteFont* font = nullptr;
    std::vector<SimpleSprite*> sprites;
    std::vector<TextMesh*> texts;
    Camera* camera = nullptr;
    int frame = 0;

    Scene() {
        if (!window) return;
        window->PumpEvents(world.world());
        RenderSystem::Current().backend(&window->backend());
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 4.8f;  // 100 pixels a unit
        camera->transform()->position(Vector3(3.2f, 2.4f, -10));
        camera->clearFlags = CameraClearFlags::SolidColor;

        Texture2D* tex = Texture2D::Create(64, 16);
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 16; ++y) tex->SetPixel(x, y, Color::HSVToRGB(static_cast<float>(x / 16) / 4.0f, 0.8f, 1.0f));
        std::vector<SpriteDefinition> defs;
        for (int i = 0; i < kFrames; ++i) defs.push_back({"F" + std::to_string(i), Rect(16.0f * i, 0, 16, 16), Vector2(0.5f, 0.5f), Vector4()});
        atlas = SpriteCollection::Create(tex, defs, 100.0f, "Bench");
        SpriteAnimationClip clip;
        clip.name = "Spin";
        clip.fps = kFps;
        for (int i = 0; i < kFrames; ++i) clip.frames.push_back({atlas, "F" + std::to_string(i), i});
        SpriteAnimation* lib = SpriteAnimation::Create({clip}, "Bench");

        Texture2D* glyphs = Texture2D::Create(128, 16);
        SpriteFont::Metrics m;
        m.size = 12;
        m.lineHeight = 14;
        m.ascent = 11;
        m.pixelsPerUnit = 100;
        std::vector<SpriteGlyph> g = {{0, Rect(120, 0, 6, 10), Vector2(1, 0), 8}};
        for (int d = 0; d < 10; ++d) g.push_back({static_cast<char32_t>(U'0' + d), Rect(10.0f * d, 0, 8, 11), Vector2(0, 0), 9});
        font = SpriteFont::Create(glyphs, m, g, "Digits");

        for (int i = 0; i < kSprites; ++i) {
            GameObject* go = GameObject::Create("Sprite");
            go->transform()->position(Vector3(0.1f + static_cast<float>(i % 50) * 0.125f, 0.6f + static_cast<float>(i / 50) * 0.1f, 0));
            auto* s = go->AddComponent<SimpleSprite>();
            s->collection(atlas);
            auto* a = go->AddComponent<SpriteAnimator>();
            a->library = lib;
            a->PlayFromFrame("Spin", i % kFrames);
            a->UpdateAnimation(static_cast<float>(i % 7) / (7.0f * kFps));  // spread the frame changes
            sprites.push_back(s);
        }
        for (int i = 0; i < kTexts; ++i) {
            auto* t = GameObject::Create("Text")->AddComponent<TextMesh>();
            t->font(font);
            t->transform()->position(Vector3(0.1f + static_cast<float>(i % 5) * 1.25f, 0.05f + static_cast<float>(i / 5) * 0.05f, 0));
            texts.push_back(t);
        }
        Step();
    }
    ~Scene() {
        if (window) RenderSystem::Current().backend(nullptr);
    }
    // The texts a frame shows: a count that changes every frame.
    std::string TextOf(int i) const { return std::to_string(100000 + frame * 7 + i); }
    void Step() {
        ++frame;
        for (int i = 0; i < kTexts; ++i) texts[static_cast<std::size_t>(i)]->text(TextOf(i));
        world.Step(1.0f / 60.0f);
    }
};

// Whether the scene could open its window; the benchmark is skipped when not.
bool Ready(const Scene& s, benchmark::State& state) {
    if (!s.window) state.SkipWithError("no offscreen OpenGL");
    return static_cast<bool>(s.window);
}

void BM_SpritesEngine(benchmark::State& state) {
    Scene s;
    if (!Ready(s, state)) return;
    for (auto _ : state) {
        s.Step();
        glFinish();
    }
    const DrawList& list = RenderSystem::Current().lastList();
    state.counters["items"] = static_cast<double>(list.items.size());
    state.counters["calls"] = static_cast<double>(DrawCallCount(list));
}
BENCHMARK(BM_SpritesEngine)->Unit(benchmark::kMillisecond);

// The renderer's share: the same drawn meshes and materials, the toolkit's components asleep
// (nothing animates or is laid out again), so only the engine's drawing of 2,050 meshes is left.
void BM_SpritesRendererOnly(benchmark::State& state) {
    Scene s;
    if (!Ready(s, state)) return;
    for (auto* sprite : s.sprites) sprite->gameObject()->GetComponent<SpriteAnimator>()->enabled(false);
    for (auto _ : state) {
        s.world.Step(1.0f / 60.0f);
        glFinish();
    }
}
BENCHMARK(BM_SpritesRendererOnly)->Unit(benchmark::kMillisecond);

GLuint UploadTexture(const Texture2D& t) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.GetPixels32().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return id;
}

// One buffer of all quads and one draw per atlas (the floor), or, with `perQuad`, every quad
// drawn by itself from the same buffer (what a program that draws each object in turn pays).
void DrawDirect(benchmark::State& state, bool perQuad) {
    Scene s;
    if (!Ready(s, state)) return;
    RenderSystem::Current().backend(nullptr);  // the engine draws nothing from here on
    const Shader* shader = Shader::Find("Sprites/Default");
    GLuint prog = bench::Compile(shader->vertexSource(), shader->fragmentSource());
    GLuint atlas = UploadTexture(*s.atlas->texture());
    GLuint font = UploadTexture(*s.font->texture());

    // What a hand-written program keeps: each sprite's corners and the clip's texture rectangles.
    struct Quad {
        Vector3 lo, hi;
        float phase;
    };
    std::vector<Quad> quads;
    for (int i = 0; i < kSprites; ++i) {
        const Vector3 p = s.sprites[static_cast<std::size_t>(i)]->transform()->position();
        quads.push_back({p - Vector3(0.08f, 0.08f, 0), p + Vector3(0.08f, 0.08f, 0), static_cast<float>(i % kFrames) + static_cast<float>(i % 7) / 7.0f});
    }
    std::vector<Vector2> uv0, uv1;
    for (const SpriteDefinition& d : s.atlas->sprites()) {
        uv0.push_back(s.atlas->UvMin(d));
        uv1.push_back(s.atlas->UvMax(d));
    }
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    GLuint vao = 0, vbo = 0, ebo = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    glDisableVertexAttribArray(1);
    glVertexAttrib3f(1, 0, 0, -1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, color)));
    const Matrix4x4 viewProj = s.camera->projectionMatrix() * s.camera->worldToCameraMatrix();
    const Color32 white(255, 255, 255, 255);
    auto quad = [&](const Vector3& lo, const Vector3& hi, const Vector2& a, const Vector2& b) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({Vector3(lo.x, lo.y, 0), Vector2(a.x, a.y), white});
        vertices.push_back({Vector3(hi.x, lo.y, 0), Vector2(b.x, a.y), white});
        vertices.push_back({Vector3(lo.x, hi.y, 0), Vector2(a.x, b.y), white});
        vertices.push_back({Vector3(hi.x, hi.y, 0), Vector2(b.x, b.y), white});
        for (std::uint32_t k : {0u, 2u, 1u, 2u, 3u, 1u}) indices.push_back(base + k);
    };
    double time = 0.0;
    for (auto _ : state) {
        ++s.frame;
        time += 1.0 / 60.0;
        vertices.clear();
        indices.clear();
        for (const Quad& q : quads) {
            const int f = static_cast<int>(q.phase + time * kFps) % kFrames;
            quad(q.lo, q.hi, uv0[static_cast<std::size_t>(f)], uv1[static_cast<std::size_t>(f)]);
        }
        const auto spriteIndices = static_cast<GLsizei>(indices.size());
        // The texts' glyphs, one quad a digit along the line.
        for (int i = 0; i < kTexts; ++i) {
            const Vector3 at = s.texts[static_cast<std::size_t>(i)]->transform()->position();
            float x = at.x;
            for (char c : s.TextOf(i)) {
                const SpriteGlyph* g = s.font->GlyphFor(static_cast<char32_t>(c));
                const Vector3 lo(x + g->offset.x / 100.0f, at.y + g->offset.y / 100.0f, 0);
                const Vector3 hi = lo + Vector3(g->rect.width / 100.0f, g->rect.height / 100.0f, 0);
                quad(lo, hi, Vector2(g->rect.x / 128.0f, g->rect.y / 16.0f),
                     Vector2((g->rect.x + g->rect.width) / 128.0f, (g->rect.y + g->rect.height) / 16.0f));
                x += g->advance / 100.0f;
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.19f, 0.3f, 0.47f, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(prog);
        glUniformMatrix4fv(glGetUniformLocation(prog, "u_viewProj"), 1, GL_FALSE, &viewProj.m00);
        const Matrix4x4 identity = Matrix4x4::identity();
        glUniformMatrix4fv(glGetUniformLocation(prog, "u_model"), 1, GL_FALSE, &identity.m00);
        glUniform4f(glGetUniformLocation(prog, "u_color"), 1, 1, 1, 1);
        glUniform4f(glGetUniformLocation(prog, "u_mainTexST"), 1, 1, 0, 0);
        glBindVertexArray(vao);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STREAM_DRAW);
        const GLint uModel = glGetUniformLocation(prog, "u_model");
        auto draw = [&](GLsizei first, GLsizei count) {
            if (!perQuad) {
                glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * 4));
                return;
            }
            for (GLsizei q = first; q < first + count; q += 6) {
                glUniformMatrix4fv(uModel, 1, GL_FALSE, &identity.m00);
                glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, reinterpret_cast<void*>(static_cast<std::uintptr_t>(q) * 4));
            }
        };
        glBindTexture(GL_TEXTURE_2D, atlas);
        draw(0, spriteIndices);
        glBindTexture(GL_TEXTURE_2D, font);
        draw(spriteIndices, static_cast<GLsizei>(indices.size()) - spriteIndices);
        glFinish();
    }
    glDeleteProgram(prog);
    glDeleteTextures(1, &atlas);
    glDeleteTextures(1, &font);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
    glDeleteVertexArrays(1, &vao);
}
void BM_SpritesDirect(benchmark::State& state) { DrawDirect(state, false); }
BENCHMARK(BM_SpritesDirect)->Unit(benchmark::kMillisecond);

void BM_SpritesDirectPerQuad(benchmark::State& state) { DrawDirect(state, true); }
BENCHMARK(BM_SpritesDirectPerQuad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::SteadySoftwareRenderer();
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("2,000 animated sprites and 50 text meshes per frame: engine %.2f ms, direct (one buffer) %.2f ms, ratio %.2f (goal <= 2)\n",
                reporter.Time("BM_SpritesEngine"), reporter.Time("BM_SpritesDirect"), reporter.Ratio("BM_SpritesEngine", "BM_SpritesDirect"));
    std::printf("  the same quads drawn one by one: %.2f ms, engine against it %.2f\n", reporter.Time("BM_SpritesDirectPerQuad"),
                reporter.Ratio("BM_SpritesEngine", "BM_SpritesDirectPerQuad"));
    std::printf("  the renderer alone drawing the toolkit's meshes: %.2f ms, %.2f of the direct floor\n", reporter.Time("BM_SpritesRendererOnly"),
                reporter.Ratio("BM_SpritesRendererOnly", "BM_SpritesDirect"));
    benchmark::Shutdown();
    return 0;
}
