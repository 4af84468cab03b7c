/*
 * Tells the type registry how the render types look in data: which fields, enum names and methods
 * can be used by name. Plain members are bound directly, while values behind accessors, inside
 * nested modules or kept in another form go through a getter and setter pair. Some setters do more
 * than store, such as making normals or switching a particle module on. The last step adds mesh
 * and image files and the conversion from texture to sprite.
 */
#include "platform/render/RenderTypes.h"

#include "platform/render/AssetStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshFiles.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/TypeBuilder.h"

namespace platform {

// A rectangle in data is [x, y, width, height].
template <>
struct JsonCodec<Rect> {
    // Goes through the four-number vector codec, so [10, 20, 64, 32] becomes x 10, y 20, width 64
    // and height 32. When that codec fails, out is left as it was.
    static bool Read(const nlohmann::json& j, Rect& out, SerializeContext& ctx) {
        Vector4 v;
        if (!JsonCodec<Vector4>::Read(j, v, ctx)) return false;
        out = Rect(v.x, v.y, v.z, v.w);
        return true;
    }
    static nlohmann::json Write(const Rect& r, SerializeContext& ctx) {
        return JsonCodec<Vector4>::Write(Vector4(r.x, r.y, r.width, r.height), ctx);
    }
};

void RegisterRenderTypes() {
    auto& r = TypeRegistry::Instance();
    // TextureFormat stands for the whole set: it is registered below with the rest, so finding it
    // means an earlier call has run. Taking that enum out of this function would remove the guard
    // against registering twice.
    if (r.FindEnum<TextureFormat>() != nullptr) return;
    r.Type<Texture>();
    r.Type<Texture2D>();
    r.Type<RenderTexture>();
    r.Type<Sprite>();
    r.Enum<TextureFormat>("TextureFormat", {{"Alpha8", 1}, {"RGB24", 3}, {"RGBA32", 4}, {"ARGB32", 5}});
    r.Enum<FilterMode>("FilterMode", {{"Point", 0}, {"Bilinear", 1}, {"Trilinear", 2}});
    r.Enum<TextureWrapMode>("TextureWrapMode", {{"Repeat", 0}, {"Clamp", 1}, {"Mirror", 2}, {"MirrorOnce", 3}});
    // The numbers must match the enum's declaration, where Default is 7 and does not follow on
    // from Depth. A value added to the enum needs an entry here to have a name in data.
    r.Enum<RenderTextureFormat>("RenderTextureFormat", {{"ARGB32", 0}, {"Depth", 1}, {"Default", 7}});
    // SolidColor and Color share the value 2, so data may use either name for the same clear mode.
    r.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", 1}, {"SolidColor", 2}, {"Color", 2}, {"Depth", 3}, {"Nothing", 4}});

    // The layer distances are copied to and from a vector, so that data holds them as a plain list
    // of numbers.
    r.Type<Camera>()
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture)
        .Property<std::vector<float>>(
            "layerCullDistances",
            [](const Camera& c) { return std::vector<float>(c.layerCullDistances().begin(), c.layerCullDistances().end()); },
            [](Camera& c, std::vector<float> v) { c.layerCullDistances(v); })
        .Method("Render", &Camera::Render)
        .Method("ResetAspect", &Camera::ResetAspect);

    r.Enum<PrimitiveType>("PrimitiveType", {{"Sphere", 0}, {"Capsule", 1}, {"Cylinder", 2}, {"Cube", 3}, {"Plane", 4}, {"Quad", 5}});
    r.Enum<ShadowCastingMode>("ShadowCastingMode", {{"Off", 0}, {"On", 1}, {"TwoSided", 2}, {"ShadowsOnly", 3}});
    r.Enum<LightType>("LightType", {{"Spot", 0}, {"Directional", 1}, {"Point", 2}});
    r.Enum<ParticleSystemSimulationSpace>("ParticleSystemSimulationSpace", {{"Local", 0}, {"World", 1}});

    r.Type<Shader>();
    // Data holds the shader as a name. Setting it looks the name up with Shader::Find in the
    // current world; an unknown name logs a warning and leaves the material with a null shader. A
    // material without a shader gives an empty name.
    r.Type<Material>()
        .Property<std::string>(
            "shader", [](const Material& m) { return m.shader ? m.shader->name() : std::string(); },
            [](Material& m, std::string name) { m.shader = Shader::Find(name); })
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .Property<int>(
            "renderQueue", [](const Material& m) { return m.renderQueue(); }, [](Material& m, int q) { m.renderQueue(q); });

    // A mesh in data: a primitive by name, or its arrays (vertices first, then the rest).
    r.Type<Mesh>()
        .Property<PrimitiveType>(
            "primitive", [](const Mesh&) { return PrimitiveType::Cube; },
            [](Mesh& m, PrimitiveType p) { m.CopyFrom(*Primitives::Get(p)); })
        .Property<std::vector<Vector3>>(
            "vertices", [](const Mesh& m) { return m.vertices(); },
            [](Mesh& m, std::vector<Vector3> v) {
                // On a fresh mesh whose vertices come first there are no triangles yet, so the
                // test below does nothing and the normals are left to the triangles setter.
                m.vertices(std::move(v));
                // A mesh in data without normals gets smooth ones (its "normals" field, when it
                // comes later, replaces them).
                if (m.normals().empty() && !m.triangles().empty()) m.RecalculateNormals();
            })
        .Property<std::vector<Vector3>>(
            "normals", [](const Mesh& m) { return m.normals(); }, [](Mesh& m, std::vector<Vector3> v) { m.normals(std::move(v)); })
        .Property<std::vector<Vector2>>(
            "uv", [](const Mesh& m) { return m.uv(); }, [](Mesh& m, std::vector<Vector2> v) { m.uv(std::move(v)); })
        .Property<std::vector<Color>>(
            "colors", [](const Mesh& m) { return m.colors(); }, [](Mesh& m, std::vector<Color> v) { m.colors(std::move(v)); })
        .Property<std::vector<int>>(
            "triangles", [](const Mesh& m) { return m.triangles(); },
            [](Mesh& m, std::vector<int> v) {
                m.PendTriangles(std::move(v));
                // Normals that came before the triangles are kept, since new ones are made only
                // while there are none. If triangles() is still empty nothing is made here, and
                // the vertices setter runs the same test later.
                if (m.normals().empty() && !m.triangles().empty()) m.RecalculateNormals();
            });

    r.Type<MeshFilter>().Property<Ref<Mesh>>(
        "sharedMesh", [](const MeshFilter& f) { return Ref<Mesh>(f.sharedMesh()); }, [](MeshFilter& f, Ref<Mesh> m) { f.sharedMesh(m.get()); });

    // enabled goes through its setter so that a change reaches the world's RefreshComponent. The
    // shared materials are exposed rather than materials(), which would give the renderer its own
    // copies merely by being read. The sorting layer goes by name, and setting it looks up the ID.
    r.Type<Renderer>()
        .Property<bool>("enabled", [](const Renderer& x) { return x.enabled(); }, [](Renderer& x, bool v) { x.enabled(v); })
        .Property<std::vector<Ref<Material>>>(
            "sharedMaterials", [](const Renderer& x) { return x.sharedMaterials(); },
            [](Renderer& x, std::vector<Ref<Material>> v) { x.sharedMaterials(std::move(v)); })
        .Field("shadowCastingMode", &Renderer::shadowCastingMode)
        .Field("receiveShadows", &Renderer::receiveShadows)
        .Property<std::string>(
            "sortingLayerName", [](const Renderer& x) { return x.sortingLayerName(); },
            [](Renderer& x, std::string v) { x.sortingLayerName(v); })
        .Field("sortingOrder", &Renderer::sortingOrder);
    r.Type<MeshRenderer>();
    r.Type<SpriteRenderer>()
        .Property<Ref<Sprite>>(
            "sprite", [](const SpriteRenderer& x) { return Ref<Sprite>(x.sprite()); }, [](SpriteRenderer& x, Ref<Sprite> s) { x.sprite(s.get()); })
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    r.Type<ParticleSystemRenderer>();

    r.Type<Light>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);

    auto ps = r.Type<ParticleSystem>();
    // Most of these values sit inside modules such as main and shape, which a pointer to a member
    // of ParticleSystem cannot reach, so small functions step through the module. In data they lie
    // flat, directly on the particle system.
    ps.Property<float>("duration", [](const ParticleSystem& p) { return p.main.duration; }, [](ParticleSystem& p, float v) { p.main.duration = v; })
        .Property<bool>("loop", [](const ParticleSystem& p) { return p.main.loop; }, [](ParticleSystem& p, bool v) { p.main.loop = v; })
        .Property<float>("startLifetime", [](const ParticleSystem& p) { return p.main.startLifetime; }, [](ParticleSystem& p, float v) { p.main.startLifetime = v; })
        .Property<float>("startSpeed", [](const ParticleSystem& p) { return p.main.startSpeed; }, [](ParticleSystem& p, float v) { p.main.startSpeed = v; })
        .Property<float>("startSize", [](const ParticleSystem& p) { return p.main.startSize; }, [](ParticleSystem& p, float v) { p.main.startSize = v; })
        .Property<Color>("startColor", [](const ParticleSystem& p) { return p.main.startColor; }, [](ParticleSystem& p, Color v) { p.main.startColor = v; })
        .Property<float>("gravityModifier", [](const ParticleSystem& p) { return p.main.gravityModifier; }, [](ParticleSystem& p, float v) { p.main.gravityModifier = v; })
        .Property<ParticleSystemSimulationSpace>(
            "simulationSpace", [](const ParticleSystem& p) { return p.main.simulationSpace; },
            [](ParticleSystem& p, ParticleSystemSimulationSpace v) { p.main.simulationSpace = v; })
        .Property<bool>("playOnAwake", [](const ParticleSystem& p) { return p.main.playOnAwake; }, [](ParticleSystem& p, bool v) { p.main.playOnAwake = v; })
        .Property<int>("maxParticles", [](const ParticleSystem& p) { return p.main.maxParticles; }, [](ParticleSystem& p, int v) { p.main.maxParticles = v; })
        .Property<float>("emissionRate", [](const ParticleSystem& p) { return p.emissionRate(); }, [](ParticleSystem& p, float v) { p.emissionRate(v); })
        .Property<float>("shapeAngle", [](const ParticleSystem& p) { return p.shape.angle; }, [](ParticleSystem& p, float v) { p.shape.angle = v; })
        .Property<float>("shapeRadius", [](const ParticleSystem& p) { return p.shape.radius; }, [](ParticleSystem& p, float v) { p.shape.radius = v; })
        .Property<float>(
            "endSize", [](const ParticleSystem& p) { return p.sizeOverLifetime.enabled ? p.sizeOverLifetime.endSize : 1.0f; },
            [](ParticleSystem& p, float v) {
                // Setting an end size also turns the module on; otherwise the getter would go on
                // giving 1. Even setting 1 leaves the module enabled.
                p.sizeOverLifetime.enabled = true;
                p.sizeOverLifetime.endSize = v;
            })
        // Colours spread evenly over a particle's life, alpha included.
        .Property<std::vector<Color>>(
            "colorOverLifetime",
            [](const ParticleSystem& p) {
                std::vector<Color> out;
                if (!p.colorOverLifetime.enabled) return out;
                // Evaluating at the key's time, rather than taking the key's colour, brings in the
                // alpha, which the setter stores in separate keys. The times themselves are not
                // given: keys at 0, 0.2 and 1 come out as three colours, which the setter would
                // place at 0, 0.5 and 1.
                for (const auto& k : p.colorOverLifetime.color.colorKeys()) out.push_back(p.colorOverLifetime.color.Evaluate(k.time));
                return out;
            },
            [](ParticleSystem& p, std::vector<Color> colors) {
                // An empty list leaves the gradient and its switch as they are; it does not turn
                // the module off.
                if (colors.empty()) return;
                std::vector<GradientColorKey> ck;
                std::vector<GradientAlphaKey> ak;
                for (std::size_t i = 0; i < colors.size(); ++i) {
                    // The first colour lands at 0 and the last at 1, so three colours get 0, 0.5
                    // and 1. A single colour is placed at 0, which avoids dividing zero by zero.
                    const float t = colors.size() == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(colors.size() - 1);
                    ck.emplace_back(colors[i], t);
                    // Alpha gets a key at the same time as its colour, so the two lists stay
                    // aligned.
                    ak.emplace_back(colors[i].a, t);
                }
                p.colorOverLifetime.color.SetKeys(std::move(ck), std::move(ak));
                p.colorOverLifetime.enabled = true;
            })
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);

    // Image files referred to from data: {"asset": "Resources/UI/Icon.png"} is a texture, or, where
    // a sprite is wanted, the whole texture as a sprite with its pivot in the centre. Mesh files
    // (.obj) are meshes. A file that is missing or unreadable stands in as magenta.
    RegisterMeshAndImageFiles();
    // The cast relies on the converter being registered for Texture2D as its source type. The
    // rectangle covers the texture from corner to corner: one of 300 by 200 gives (0, 0, 300,
    // 200), with the pivot as a fraction of that size.
    Assets::RegisterConverter(Texture2D::StaticType(), Sprite::StaticType(), [](Object* from) -> Object* {
        auto* tex = static_cast<Texture2D*>(from);
        return Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                              Vector2(0.5f, 0.5f));
    });
}

}  // namespace platform
