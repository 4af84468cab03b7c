#include "platform/render/RenderTypes.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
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
}

}  // namespace platform
