#include "platform/render/RenderTypes.h"

#include "platform/render/AssetStore.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/TypeBuilder.h"

namespace platform {

void RegisterRenderTypes() {
    auto& r = TypeRegistry::Instance();
    if (r.FindEnum<TextureFormat>() != nullptr) return;
    r.Type<Texture2D>();
    r.Type<Sprite>();
    r.Enum<TextureFormat>("TextureFormat", {{"Alpha8", 1}, {"RGB24", 3}, {"RGBA32", 4}, {"ARGB32", 5}});
    r.Enum<FilterMode>("FilterMode", {{"Point", 0}, {"Bilinear", 1}, {"Trilinear", 2}});
    r.Enum<TextureWrapMode>("TextureWrapMode", {{"Repeat", 0}, {"Clamp", 1}, {"Mirror", 2}, {"MirrorOnce", 3}});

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
