// Drawing through the engine against the bare floor it stands on, both on SDL's offscreen
// driver (Mesa's software renderer), in the same run:
//   a frame of 1,000 meshes with 50 materials and one light: the whole engine frame (cull, sort,
//     draw list, OpenGL backend) against a plain GL loop drawing the same vertex data with the
//     same shader and uniforms, objects pre-sorted by material and matrices computed once;
//   start-up to the first presented frame: the game's executable run headless to its first
//     presented frame and out, against a bare SDL2 + GL program presenting one cleared frame.
// Each iteration ends with glFinish, so the software renderer's work is inside the time. The
// software renderer draws on the calling thread and the allocator keeps what it freed, for both
// sides alike: on a machine shared with other builds, spare rasteriser threads and the heap
// shrinking and growing again every frame would otherwise swamp what is compared.

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BareGl.h"
#include "bench/RatioReporter.h"
#include "bench/StartupRun.h"
#include "platform/backend/GameWindow.h"
#include "platform/base/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

constexpr int kObjects = 1000;
constexpr int kMaterials = 50;
constexpr int kWidth = 320;
constexpr int kHeight = 240;

std::unique_ptr<GameWindow> OpenOffscreen() { return bench::OpenOffscreen(kWidth, kHeight); }

// The scene of the frame benchmark, built the same way for both sides.
struct Crowd {
    testing::TestWorld world{RegisterRenderTypes};
    std::unique_ptr<GameWindow> window = OpenOffscreen();
    std::vector<Material*> materials;
    std::vector<MeshRenderer*> renderers;
    Camera* camera = nullptr;
    Light* sun = nullptr;

    Crowd() {
        if (!window) return;
        window->PumpEvents(world.world());
        RenderSystem::Current().backend(&window->backend());
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform()->position(Vector3(0, 0, -45));
        camera->clearFlags = CameraClearFlags::SolidColor;
        sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->type = LightType::Directional;
        sun->transform()->eulerAngles(Vector3(45, 30, 0));
        for (int i = 0; i < kMaterials; ++i) {
            Material* m = Material::Create(Shader::Find("Diffuse"));
            m->color = Color::HSVToRGB(static_cast<float>(i) / kMaterials, 0.7f, 0.9f);
            materials.push_back(m);
        }
        for (int i = 0; i < kObjects; ++i) {
            GameObject* go = CreatePrimitive(i % 2 == 0 ? PrimitiveType::Cube : PrimitiveType::Sphere);
            go->transform()->position(Vector3(static_cast<float>(i % 10) * 2.5f - 11.25f, static_cast<float>((i / 10) % 10) * 2.5f - 11.25f,
                                              static_cast<float>(i / 100) * 2.5f));
            auto* r = go->GetComponent<MeshRenderer>();
            r->sharedMaterial(materials[static_cast<std::size_t>((i * 7) % kMaterials)]);
            renderers.push_back(r);
        }
        world.Step();  // uploads everything once
    }
    ~Crowd() {
        if (window) RenderSystem::Current().backend(nullptr);
    }
};

void BM_FrameEngine(benchmark::State& state) {
    Crowd c;
    if (!c.window) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    for (auto _ : state) {
        c.world.Step(1.0f / 60.0f);
        glFinish();
    }
    state.counters["draws"] = static_cast<double>(RenderSystem::Current().lastList().items.size());
}
BENCHMARK(BM_FrameEngine)->Unit(benchmark::kMillisecond);

struct BareMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
};

BareMesh Upload(const Mesh& m) {
    std::vector<MeshVertex> v(m.vertices().size());
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = MeshVertex{m.vertices()[i], m.normals()[i], m.uv()[i], Color32(255, 255, 255, 255)};
    std::vector<std::uint32_t> idx;
    for (int t : m.triangles()) idx.push_back(static_cast<std::uint32_t>(t));
    BareMesh b;
    b.count = static_cast<GLsizei>(idx.size());
    glGenVertexArrays(1, &b.vao);
    glBindVertexArray(b.vao);
    glGenBuffers(1, &b.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &b.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    return b;
}

void BM_FrameBareGl(benchmark::State& state) {
    Crowd c;
    if (!c.window) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    RenderSystem::Current().backend(nullptr);  // the engine draws nothing from here on
    const Shader* diffuse = Shader::Find("Diffuse");
    GLuint prog = bench::Compile(diffuse->vertexSource(), diffuse->fragmentSource());
    BareMesh cube = Upload(*Primitives::Get(PrimitiveType::Cube));
    BareMesh sphere = Upload(*Primitives::Get(PrimitiveType::Sphere));
    GLuint white = 0;
    const Color32 px(255, 255, 255, 255);
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    // What a hand-written program keeps: objects grouped by material, matrices made once.
    struct Obj {
        const BareMesh* mesh;
        Matrix4x4 model;
        float normal[9];
    };
    std::vector<std::vector<Obj>> byMaterial(kMaterials);
    for (int i = 0; i < kObjects; ++i) {
        Obj o{i % 2 == 0 ? &cube : &sphere, c.renderers[static_cast<std::size_t>(i)]->transform()->localToWorldMatrix(), {}};
        const Matrix4x4& m = o.model;
        const float n[9] = {m.m00, m.m10, m.m20, m.m01, m.m11, m.m21, m.m02, m.m12, m.m22};  // rigid: the rotation itself
        std::copy(n, n + 9, o.normal);
        byMaterial[static_cast<std::size_t>((i * 7) % kMaterials)].push_back(o);
    }
    const Matrix4x4 viewProj = c.camera->projectionMatrix() * c.camera->worldToCameraMatrix();
    const Vector3 dir = c.sun->transform()->forward();
    const float lightPos[16] = {dir.x, dir.y, dir.z, 0.0f};
    const float lightColor[12] = {1, 1, 1};
    const float lightRange[4] = {10};
    const GLint uModel = glGetUniformLocation(prog, "u_model"), uNormal = glGetUniformLocation(prog, "u_normalMatrix");
    const GLint uColor = glGetUniformLocation(prog, "u_color"), uST = glGetUniformLocation(prog, "u_mainTexST");
    glFrontFace(GL_CW);
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.2f, 0.3f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glUseProgram(prog);
        glBindTexture(GL_TEXTURE_2D, white);
        glUniformMatrix4fv(glGetUniformLocation(prog, "u_viewProj"), 1, GL_FALSE, &viewProj.m00);
        glUniform3f(glGetUniformLocation(prog, "u_ambient"), 0.2f, 0.2f, 0.2f);
        glUniform1i(glGetUniformLocation(prog, "u_lightCount"), 1);
        glUniform4fv(glGetUniformLocation(prog, "u_lightPos"), 4, lightPos);
        glUniform3fv(glGetUniformLocation(prog, "u_lightColor"), 4, lightColor);
        glUniform1fv(glGetUniformLocation(prog, "u_lightRange"), 4, lightRange);
        for (int m = 0; m < kMaterials; ++m) {
            const Color& col = c.materials[static_cast<std::size_t>(m)]->color;
            for (const Obj& o : byMaterial[static_cast<std::size_t>(m)]) {
                glUniformMatrix4fv(uModel, 1, GL_FALSE, &o.model.m00);
                glUniformMatrix3fv(uNormal, 1, GL_FALSE, o.normal);
                glUniform4f(uColor, col.r, col.g, col.b, col.a);
                glUniform4f(uST, 1, 1, 0, 0);
                glBindVertexArray(o.mesh->vao);
                glDrawElements(GL_TRIANGLES, o.mesh->count, GL_UNSIGNED_INT, nullptr);
            }
        }
        glFinish();
    }
    glDeleteProgram(prog);
    glDeleteTextures(1, &white);
    for (BareMesh* b : {&cube, &sphere}) {
        glDeleteBuffers(1, &b->vbo);
        glDeleteBuffers(1, &b->ebo);
        glDeleteVertexArrays(1, &b->vao);
    }
}
BENCHMARK(BM_FrameBareGl)->Unit(benchmark::kMillisecond);

// Start-up is timed as whole processes, from exec to exit after the first presented frame:
// the game's executable headless on its first scene, against this program run as a bare window.
void BM_StartupEngine(benchmark::State& state) {
    bench::RepeatStartup(state, {GAME_EXE, "--headless", "--frames", "1", "--size", "320x240", "--assets", GAME_ASSETS},
                         "the game did not start");
}
BENCHMARK(BM_StartupEngine)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartupBareSdlGl(benchmark::State& state) {
    bench::RepeatStartup(state, {"/proc/self/exe", "--bare-window"}, "the bare window did not start");
}
BENCHMARK(BM_StartupBareSdlGl)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor: an SDL2 window with a GL 3.3 core context on the offscreen driver, one cleared
// frame presented.
int BareWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* w = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext ctx = w != nullptr ? SDL_GL_CreateContext(w) : nullptr;
    if (ctx == nullptr) return 1;
    glClearColor(0.2f, 0.3f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(w);
    glFinish();
    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--bare-window") return BareWindow();
    bench::SteadySoftwareRenderer();
    platform::ScopedLogCapture quiet;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("1,000 meshes, 50 materials, one light, per frame: engine %.2f ms, bare GL %.2f ms, ratio %.2f (goal <= 1.3)\n",
                reporter.Time("BM_FrameEngine"), reporter.Time("BM_FrameBareGl"), reporter.Ratio("BM_FrameEngine", "BM_FrameBareGl"));
    std::printf("start-up to the first presented frame: engine %.2f ms, bare SDL2 + GL %.2f ms, ratio %.2f (goal <= 1.5)\n",
                reporter.Time("BM_StartupEngine"), reporter.Time("BM_StartupBareSdlGl"),
                reporter.Ratio("BM_StartupEngine", "BM_StartupBareSdlGl"));
    std::printf("  processor time of the same runs (user + system): engine %.2f ms, bare %.2f ms, ratio %.2f\n",
                reporter.Counter("BM_StartupEngine", "cpu_ms"), reporter.Counter("BM_StartupBareSdlGl", "cpu_ms"),
                reporter.CounterRatio("BM_StartupEngine", "BM_StartupBareSdlGl", "cpu_ms"));
    benchmark::Shutdown();
    return 0;
}
