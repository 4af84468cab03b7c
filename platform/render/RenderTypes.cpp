#include "platform/render/RenderTypes.h"

#include "platform/render/AssetStore.h"
#include "platform/render/Camera.h"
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
    if (r.FindEnum<TextureFormat>() != nullptr) return;
    r.Type<Texture>();
    r.Type<Texture2D>();
    r.Type<RenderTexture>();
    r.Type<Sprite>();
    r.Enum<TextureFormat>("TextureFormat", {{"Alpha8", 1}, {"RGB24", 3}, {"RGBA32", 4}, {"ARGB32", 5}});
    r.Enum<FilterMode>("FilterMode", {{"Point", 0}, {"Bilinear", 1}, {"Trilinear", 2}});
    r.Enum<TextureWrapMode>("TextureWrapMode", {{"Repeat", 0}, {"Clamp", 1}, {"Mirror", 2}, {"MirrorOnce", 3}});
    r.Enum<RenderTextureFormat>("RenderTextureFormat", {{"ARGB32", 0}, {"Depth", 1}, {"Default", 7}});
    r.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", 1}, {"SolidColor", 2}, {"Color", 2}, {"Depth", 3}, {"Nothing", 4}});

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

    // Image files referred to from data: {"asset": "Resources/UI/Icon.png"} is a texture, or, where
    // a sprite is wanted, the whole texture as a sprite with its pivot in the centre.
    for (const char* ext : {".png", ".jpg", ".jpeg"})
        Assets::RegisterLoader(ext, [](const std::string& filePath, const std::string&) -> Object* {
            return AssetStore::Current().LoadTextureFile(filePath);
        });
    Assets::RegisterConverter(Texture2D::StaticType(), Sprite::StaticType(), [](Object* from) -> Object* {
        auto* tex = static_cast<Texture2D*>(from);
        return Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                              Vector2(0.5f, 0.5f));
    });
}

}  // namespace platform
