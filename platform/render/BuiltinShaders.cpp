// GLSL of the built-in shaders. Every program sees the same inputs:
//   attributes  a_position (0), a_normal (1), a_uv (2), a_color (3, 0..1)
//   uniforms    u_model, u_viewProj (mat4), u_normalMatrix (mat3), u_color, u_mainTexST
//               (uv * xy + zw), u_mainTex (unit 0), and for lit programs u_ambient,
//               u_lightCount, u_lightPos[4] (w 0: a direction the light travels), u_lightColor[4],
//               u_lightRange[4].

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/BuiltinShaders.h"
#include "platform/render/Shader.h"

namespace platform {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform vec4 u_mainTexST;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_normal;
out vec3 v_worldPos;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv * u_mainTexST.xy + u_mainTexST.zw;
    v_color = a_color;
    gl_Position = u_viewProj * world;
}
)";

constexpr const char* kFragmentHead = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec3 v_normal;
in vec3 v_worldPos;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
out vec4 o_color;
)";

constexpr const char* kColor = "void main() { o_color = u_color; }\n";
constexpr const char* kTexture = "void main() { o_color = texture(u_mainTex, v_uv) * u_color; }\n";
constexpr const char* kVertexColored = "void main() { o_color = texture(u_mainTex, v_uv) * u_color * v_color; }\n";
// The interface's: a mask that writes the stencil discards what is (almost) transparent, so its
// shape is the graphic's and not its whole quad; everything else draws with u_alphaClip 0.
constexpr const char* kInterface = R"(uniform float u_alphaClip;
void main() {
    vec4 c = texture(u_mainTex, v_uv) * u_color * v_color;
    if (c.a < u_alphaClip) discard;
    o_color = c;
}
)";
constexpr const char* kError = "void main() { o_color = vec4(1.0, 0.0, 1.0, 1.0); }\n";

constexpr const char* kDiffuse = R"(uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPos[4];
uniform vec3 u_lightColor[4];
uniform float u_lightRange[4];
void main() {
    vec3 n = normalize(v_normal);
    vec3 light = u_ambient;
    for (int i = 0; i < u_lightCount; ++i) {
        vec3 toLight;
        float attenuation = 1.0;
        if (u_lightPos[i].w == 0.0) {
            toLight = -u_lightPos[i].xyz;
        } else {
            vec3 d = u_lightPos[i].xyz - v_worldPos;
            float dist = length(d);
            toLight = d / max(dist, 1e-4);
            float fall = clamp(1.0 - dist / max(u_lightRange[i], 1e-4), 0.0, 1.0);
            attenuation = fall * fall;
        }
        light += u_lightColor[i] * max(dot(n, toLight), 0.0) * attenuation;
    }
    vec4 albedo = texture(u_mainTex, v_uv) * u_color;
    o_color = vec4(albedo.rgb * light, albedo.a);
}
)";

std::unique_ptr<Shader> Built(const char* fragmentBody) {
    auto s = std::make_unique<Shader>();
    BuiltinShaderMaker::SetSource(*s, kVertex, std::string(kFragmentHead) + fragmentBody);
    return s;
}

void Transparent(Shader& s, CullMode cull) {
    s.renderQueue = RenderQueue::Transparent;
    s.blend = BlendMode::Alpha;
    s.depthWrite = false;
    s.cull = cull;
    s.vertexColors = true;
}

std::unique_ptr<Shader> Unlit(const char* fragmentBody) {
    auto s = Built(fragmentBody);
    s->batchable = true;
    return s;
}

}  // namespace

std::unique_ptr<Shader> BuiltinShaderMaker::Make(std::string_view name) {
    if (name == "Unlit/Color") return Unlit(kColor);
    if (name == "Unlit/Texture") return Unlit(kTexture);
    if (name == "Diffuse") {
        auto s = Built(kDiffuse);
        s->lit = true;
        return s;
    }
    if (name == "Unlit/Transparent" || name == "Sprites/Default" || name == "UI/Default") {
        auto s = Unlit(name == "UI/Default" ? kInterface : kVertexColored);
        Transparent(*s, CullMode::Off);
        return s;
    }
    if (name == "Hidden/InternalError") return Built(kError);
    return nullptr;
}

}  // namespace platform
