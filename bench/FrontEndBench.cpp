// Start-up to the splash's first drawn frame, as whole processes from exec to exit, both on
// SDL's offscreen driver (Mesa's software renderer) at 1280 x 720, in the same run:
//   the game's executable, headless: settings, types, the build list, the splash scene with its
//     logo pictures decoded and uploaded, the services it brings up, one frame drawn and shown;
//   the floor it stands on: a bare SDL2 + OpenGL program that decodes one of the splash's logo
//     pictures, uploads it as one texture and presents one frame drawing it over the screen.

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "bench/BareGl.h"
#include "bench/RatioReporter.h"
#include "bench/StartupRun.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void BM_StartupSplash(benchmark::State& state) {
    bench::RepeatStartup(state, {GAME_EXE, "--headless", "--frames", "1", "--size", "1280x720", "--assets", GAME_ASSETS}, "the game did not start");
}
BENCHMARK(BM_StartupSplash)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartupBareTexture(benchmark::State& state) {
    bench::RepeatStartup(state, {"/proc/self/exe", "--bare-texture", std::string(GAME_ASSETS) + "/Resources/Splash/StudioLogo.png"},
           "the bare window did not start");
}
BENCHMARK(BM_StartupBareTexture)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor: a window, a context, one decoded picture as a texture, one frame drawing it.
int BareTexture(const char* picture) {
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
    int pw = 0, ph = 0, channels = 0;
    stbi_set_flip_vertically_on_load(1);
    unsigned char* px = stbi_load(picture, &pw, &ph, &channels, 4);
    if (px == nullptr) return 1;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pw, ph, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    stbi_image_free(px);
    const GLuint prog = bench::Compile(
        "#version 330 core\nout vec2 v_uv;\nvoid main() { vec2 p = vec2(gl_VertexID & 1, gl_VertexID >> 1);\n"
        "  v_uv = p; gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0); }\n",
        "#version 330 core\nin vec2 v_uv;\nuniform sampler2D u_tex;\nout vec4 o;\nvoid main() { o = texture(u_tex, v_uv); }\n");
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.97f, 0.97f, 0.98f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(prog);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(w);
    glFinish();
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(prog);
    glDeleteTextures(1, &tex);
    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--bare-texture") return BareTexture(argv[2]);
    bench::SteadySoftwareRenderer();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("start-up to the splash's first drawn frame: game %.2f ms, bare SDL2 + GL with one texture %.2f ms, ratio %.2f (goal <= 1.5)\n",
                reporter.Time("BM_StartupSplash"), reporter.Time("BM_StartupBareTexture"),
                reporter.Ratio("BM_StartupSplash", "BM_StartupBareTexture"));
    std::printf("  processor time of the same runs (user + system): game %.2f ms, bare %.2f ms, ratio %.2f\n",
                reporter.Counter("BM_StartupSplash", "cpu_ms"), reporter.Counter("BM_StartupBareTexture", "cpu_ms"),
                reporter.CounterRatio("BM_StartupSplash", "BM_StartupBareTexture", "cpu_ms"));
    benchmark::Shutdown();
    return 0;
}
