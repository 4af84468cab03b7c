#pragma once
// A shader program as data: its GLSL source and the fixed state it draws with (blending,
// depth writes, face culling, whether it takes the scene's lights). The built-in set is found
// by name; a game may make its own from source. The backend compiles it the first time
// something is drawn with it; a program that fails to compile or link is logged once with the
// driver's log, and materials using it draw in the error colour (magenta) instead.
//
// Built-in shaders:
//   "Unlit/Color"        material colour
//   "Unlit/Texture"      main texture times material colour
//   "Diffuse"            main texture times colour, lit per pixel by ambient and the lights
//   "Unlit/Transparent"  texture times colour times vertex colour, alpha blended (particles)
//   "Sprites/Default"    texture times colour times vertex colour, alpha blended, both faces
//   "UI/Default"         the interface: like sprites, never culled
//   "Hidden/InternalError"  magenta; what broken shaders, meshes and textures draw with

#include <string>
#include <string_view>

#include "platform/render/GpuResource.h"
#include "platform/render/RenderBackend.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

// Render queues: lower draws first. Up to kAlphaTestQueue is opaque (sorted front to back),
// above it transparent (sorted back to front).
struct RenderQueue {
    static constexpr int Background = 1000;
    static constexpr int Geometry = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int GeometryLast = 2500;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

class Shader : public Object {
    PLATFORM_OBJECT(Shader, Object)
public:
    Shader() = default;
    ~Shader() override;

    // A built-in shader of the current world by name; nullptr (and a warning) for an unknown name.
    static Shader* Find(std::string_view name);
    // A shader from GLSL 3.30 source, owned by the current world's asset store. The vertex
    // stage reads a_position, a_normal, a_uv, a_color (locations 0..3); see BuiltinShaders.cpp
    // for the uniforms the renderer sets.
    static Shader* Create(std::string name, std::string vertexSource, std::string fragmentSource);

    const std::string& vertexSource() const { return m_vertex; }
    const std::string& fragmentSource() const { return m_fragment; }

    int renderQueue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    CullMode cull = CullMode::Back;
    bool lit = false;
    // Multiplies vertex colours in (sprites, particles, the interface).
    bool vertexColors = false;
    // Draws the same when a mesh's vertices come already in world space with an identity
    // model matrix and no normals (it reads neither for itself): small meshes drawn with it go
    // into the frame's vertex stream and share draws with their neighbours. The built-in
    // unlit shaders are; a game's own are not unless it says so.
    bool batchable = false;

    // False once the backend refused the program.
    bool isSupported() const { return !gpu.failed; }

    mutable GpuSlot gpu;

private:
    friend struct BuiltinShaderMaker;
    std::string m_vertex;
    std::string m_fragment;
};

}  // namespace platform
