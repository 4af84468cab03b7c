#pragma once
// What the drawing benchmarks share: the offscreen window both sides draw in, and the plain GL
// program compiled from an engine shader's source for the baseline that calls GL itself.

#include <epoxy/gl.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/backend/GameWindow.h"

namespace bench {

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

inline GLuint CompileProgram(const std::string& vs, const std::string& fs) {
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
