// The interface canvas drawn through the engine against the same quads drawn directly, both on
// SDL's offscreen driver (Mesa's software renderer), in the same run:
//   a canvas of 500 images (nine-sliced buttons from one sprite) and 100 texts (labels on
//     every fifth button), 800 x 600: the whole engine frame (layouts, the canvas batcher, the
//     draw list, the OpenGL backend) against a plain GL loop drawing the very triangles the
//     canvas made, kept in a static buffer, with the same shader, textures and blending;
//   the same canvas while 25 buttons move and 5 labels change every frame (a game's heads-up
//     display), against the same plain loop.
// Each iteration ends with glFinish, so the software renderer's work is inside the time; the
// renderer draws on the calling thread for both sides (see bench::SteadySoftwareRenderer).

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BareGl.h"
#include "bench/RatioReporter.h"
#include "platform/backend/GameWindow.h"
#include "platform/base/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"

using namespace platform;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// The grid fills the screen exactly: 25 columns of 32 pixels make 800, and 20 rows of 30 make 600.
constexpr int kColumns = 25;
constexpr int kRows = 20;  // 500 buttons
constexpr int kLabelEvery = 5;  // 100 labels

// The scene both sides measure. The world is declared first, so it is built before the window and
// destroyed after it. If no window opens, the constructor stops early with window null and the
// lists empty, and callers must test for that before using anything else.
struct Hud {
    testing::TestWorld world{RegisterUiTypes};
    std::unique_ptr<GameWindow> window;
    std::vector<RectTransform*> buttons;
    std::vector<Text*> labels;

    Hud() {
        window = bench::OpenOffscreen(kWidth, kHeight);
        if (!window) return;
        window->PumpEvents(world.world());
        RenderSystem::Current().backend(&window->backend());
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->cullingMask = 0;  // the scene is empty: only the interface costs anything
        Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();

        Texture2D* tex = Texture2D::Create(32, 32, TextureFormat::RGBA32, false);
        std::vector<Color32> px(32 * 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // A six-pixel frame, which lies inside the eight-pixel slice borders given to the
                // sprite below. The centre is slightly transparent, so drawing it really blends.
                const bool edge = x < 6 || x >= 26 || y < 6 || y >= 26;
                px[static_cast<std::size_t>(y * 32 + x)] = edge ? Color32(40, 60, 120, 255) : Color32(90, 140, 220, 230);
            }
        tex->SetPixels32(px);
        tex->Apply();
        Sprite* sprite = Sprite::Create(tex, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, Vector4(8, 8, 8, 8));
        for (int i = 0; i < kColumns * kRows; ++i) {
            RectTransform* rt = RectTransform::Create("button", canvas->rectTransform());
            rt->anchorMin({0, 0});
            rt->anchorMax({0, 0});
            rt->pivot({0, 0});
            rt->sizeDelta({30, 28});
            // Button 37 is in column 12 of row 1, so it sits at (385, 31). The last, 499, starts
            // at (769, 571) and ends at (799, 599), still on the screen.
            rt->anchoredPosition({static_cast<float>(i % kColumns) * 32.0f + 1, static_cast<float>(i / kColumns) * 30.0f + 1});
            auto* img = rt->gameObject()->AddComponent<Image>();
            img->sprite(sprite);
            img->type(Image::Type::Sliced);
            buttons.push_back(rt);
            if (i % kLabelEvery != 0) continue;
            RectTransform* lr = RectTransform::Create("label", rt);
            // Anchors at opposite corners with no size of its own make the label cover its whole
            // button.
            lr->anchorMin({0, 0});
            lr->anchorMax({1, 1});
            lr->sizeDelta({0, 0});
            auto* label = lr->gameObject()->AddComponent<Text>();
            label->fontSize(11);
            label->alignment(TextAnchor::MiddleCenter);
            label->color(Color::white());
            label->text(std::to_string(i / kLabelEvery + 1));
            labels.push_back(label);
        }
        world.Step();  // lays out, builds every mesh and uploads every texture once
    }
    ~Hud() {
        // Runs before the members are destroyed, so the renderer is detached while the window that
        // owns it still exists.
        if (window) RenderSystem::Current().backend(nullptr);
    }
    // What a heads-up display changes in a frame: some things move, a few numbers count.
    void Animate(int frame) {
        for (int k = 0; k < 25; ++k) {
            // The 25 picks are distinct, because 19 shares no factor with 500. Button 19 is picked
            // in frame 0 through k = 1 and moves down, then in frame 19 through k = 0 and moves
            // up. Repeats 19 frames apart have opposite signs, so the layout hardly drifts.
            RectTransform* b = buttons[static_cast<std::size_t>((k * 19 + frame) % buttons.size())];
            Vector2 p = b->anchoredPosition();
            b->anchoredPosition({p.x, p.y + ((frame & 1) != 0 ? 1.0f : -1.0f)});
        }
        // Picks labels 0, 17, 34, 51 and 68 each time. The number differs from the frame before,
        // so their text really changes, and the remainder keeps it to three digits.
        for (int k = 0; k < 5; ++k) labels[static_cast<std::size_t>(k * 17 % labels.size())]->text(std::to_string(frame % 1000));
    }
};

// Shared by the still and animated runs. Building the scene and its first step happen before the
// timed loop, so set-up is not charged to a frame; the animation's own changes are inside it.
void EngineFrames(benchmark::State& state, bool animate) {
    Hud h;
    if (!h.window) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (animate) h.Animate(frame++);
        h.world.Step(1.0f / 60.0f);
        glFinish();
    }
    // The scene has one canvas, so the front entry is its draw as the last step left it. The
    // counters let the batches be compared with the number of runs in the bare version.
    const CanvasDraw* d = CanvasBatcher::Current().draws().front();
    state.counters["batches"] = static_cast<double>(d->batches.size());
    state.counters["vertices"] = static_cast<double>(d->vertices.size());
}

void BM_CanvasEngine(benchmark::State& state) { EngineFrames(state, false); }
BENCHMARK(BM_CanvasEngine)->Unit(benchmark::kMillisecond);

void BM_CanvasEngineAnimated(benchmark::State& state) { EngineFrames(state, true); }
BENCHMARK(BM_CanvasEngineAnimated)->Unit(benchmark::kMillisecond);

// The baseline. A Hud is built for its GL context and for the geometry its first step produced;
// that geometry is copied into plain GL objects, and the timed loop calls GL alone.
void BM_CanvasBareGl(benchmark::State& state) {
    Hud h;
    if (!h.window) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    RenderSystem::Current().backend(nullptr);  // the engine draws nothing from here on
    // The triangles the canvas made, in screen pixels, in one static buffer.
    const CanvasDraw& d = *CanvasBatcher::Current().draws().front();
    std::vector<DrawVertex> vertices = d.vertices;
    // The canvas transform is applied to the copy once, here, so the loop can use an identity
    // model matrix.
    for (DrawVertex& v : vertices) v.position = d.localToWorld.MultiplyPoint3x4(v.position);
    // One draw call: the texture to bind, how many indices to draw, and where they start in the
    // index buffer, in bytes.
    struct Run {
        GLuint texture;
        GLsizei count;
        std::size_t offset;
    };
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::unordered_map<const Texture*, GLuint> textures;
    for (const CanvasDraw::Batch& b : d.batches) {
        auto tex = static_cast<const Texture2D*>(b.texture);
        GLuint& name = textures[tex];
        // A lookup of a new texture inserts 0, a name GL never generates, so 0 means not uploaded
        // yet. Batches that share a texture then share one GL object.
        if (name == 0) {
            glGenTextures(1, &name);
            glBindTexture(GL_TEXTURE_2D, name);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, tex->GetPixels32().data());
            // The default minifying filter expects mipmaps. Only level 0 is uploaded, so without
            // this the texture would be incomplete and sample as black.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        // The offset is taken before this batch's indices are added. If the first batch has 600
        // indices, the second starts at byte 2400.
        runs.push_back({name, static_cast<GLsizei>(b.indexCount), indices.size() * sizeof(std::uint32_t)});
        // Indices in a batch count from its own first vertex; adding firstVertex makes them
        // absolute, so 3 in a batch starting at vertex 100 becomes 103. Plain glDrawElements can
        // then draw from the single vertex buffer.
        for (std::uint32_t i = 0; i < b.indexCount; ++i) indices.push_back(b.firstVertex + d.indices[b.firstIndex + i]);
    }
    GLuint vao = 0, vbo = 0, ebo = 0;
    glGenVertexArrays(1, &vao);
    // Bound before the buffers are set up, because it records the index buffer and the attribute
    // layout. The loop restores both by binding it again.
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)), vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Array 1 stays disabled, so every vertex reads this one constant for attribute 1.
    glVertexAttrib3f(1, 0, 0, -1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(3);
    // Normalised, so colour bytes of 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, color)));

    const Shader* ui = Shader::Find("UI/Default");
    GLuint prog = bench::Compile(ui->vertexSource(), ui->fragmentSource());
    // Maps 0 to 800 across and 0 to 600 up onto the clip volume, which fits vertices already in
    // screen pixels.
    const Matrix4x4 pixels = Matrix4x4::Ortho(0, kWidth, 0, kHeight, -1, 1);
    const Matrix4x4 identity = Matrix4x4::identity();
    for (auto _ : state) {
        // State and uniforms are set again in each iteration, so the baseline pays for a complete
        // frame's set-up and not just for its draw calls.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.2f, 0.3f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(prog);
        glUniformMatrix4fv(glGetUniformLocation(prog, "u_viewProj"), 1, GL_FALSE, &pixels.m00);
        glUniformMatrix4fv(glGetUniformLocation(prog, "u_model"), 1, GL_FALSE, &identity.m00);
        glUniform4f(glGetUniformLocation(prog, "u_color"), 1, 1, 1, 1);
        glUniform4f(glGetUniformLocation(prog, "u_mainTexST"), 1, 1, 0, 0);
        glBindVertexArray(vao);
        // Runs keep the canvas's batch order. With blending on and no depth test, a label drawn
        // before its button would be covered by it.
        for (const Run& r : runs) {
            glBindTexture(GL_TEXTURE_2D, r.texture);
            glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(r.offset));
        }
        glFinish();
    }
    state.counters["batches"] = static_cast<double>(runs.size());
    // The GL objects are deleted while h, and with it the window's context, is still alive; h is
    // destroyed when the function returns.
    glDeleteProgram(prog);
    for (auto& [tex, name] : textures) glDeleteTextures(1, &name);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
    glDeleteVertexArrays(1, &vao);
}
BENCHMARK(BM_CanvasBareGl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::SteadySoftwareRenderer();
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("500 images and 100 texts, per frame: engine %.2f ms, the same quads drawn directly %.2f ms, ratio %.2f (goal <= 2)\n",
                reporter.Time("BM_CanvasEngine"), reporter.Time("BM_CanvasBareGl"), reporter.Ratio("BM_CanvasEngine", "BM_CanvasBareGl"));
    // The animated engine frame is divided by the still baseline, so this ratio also contains the
    // cost of rebuilding what changed.
    std::printf("the same while 25 images move and 5 texts change each frame: engine %.2f ms, ratio %.2f\n",
                reporter.Time("BM_CanvasEngineAnimated"), reporter.Ratio("BM_CanvasEngineAnimated", "BM_CanvasBareGl"));
    benchmark::Shutdown();
    return 0;
}
