#pragma once
// What the drawing benchmarks' bare baselines share: an offscreen window for the engine side
// and a GL program compiled without the engine, for the side that calls GL itself.

#include <epoxy/gl.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/GameWindow.h"

namespace bench {

// The software renderer draws on the calling thread and the allocator keeps what it freed, for
// both sides of a comparison alike: on a machine shared with other builds, spare rasteriser
// threads and the heap shrinking and growing again every frame would otherwise swamp what is
// compared. Call before the first window opens.
inline void SteadySoftwareRenderer() {
    setenv("LP_NUM_THREADS", "0", 0);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

inline std::unique_ptr<platform::GameWindow> OpenOffscreen(int width, int height) {
    platform::WindowOptions o;
    o.offscreen = true;
    o.width = width;
    o.height = height;
    o.vsync = false;
    std::string error;
    auto w = platform::GameWindow::Open(o, error);
    if (!w) std::fprintf(stderr, "no offscreen OpenGL: %s\n", error.c_str());
    return w;
}

inline GLuint Compile(const std::string& vs, const std::string& fs) {
    auto stage = [](GLenum kind, const std::string& text) {
        GLuint s = glCreateShader(kind);
        const char* p = text.c_str();
        glShaderSource(s, 1, &p, nullptr);
        glCompileShader(s);
        return s;
    };
    GLuint prog = glCreateProgram();
    GLuint v = stage(GL_VERTEX_SHADER, vs), f = stage(GL_FRAGMENT_SHADER, fs);
    glAttachShader(prog, v);
    glAttachShader(prog, f);
    glLinkProgram(prog);
    glDeleteShader(v);
    glDeleteShader(f);
    return prog;
}

}  // namespace bench
