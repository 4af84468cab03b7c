/*
 * Checks a texture region and turns it into a sprite that the asset store owns, so callers get a
 * plain pointer they must not delete.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Log.h"
#include "platform/render/AssetStore.h"

namespace platform {

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                       const Vector4& border) {
    if (texture == nullptr || texture->IsDestroyed()) {
        Log::Error("Sprite.Create: the texture is missing");
        return nullptr;
    }
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.xMax() > static_cast<float>(texture->width()) || rect.yMax() > static_cast<float>(texture->height())) {
        Log::Error("Could not create sprite: the rectangle lies outside the texture");
        return nullptr;
    }
    auto s = std::make_unique<Sprite>();
    s->m_texture = texture;
    s->m_rect = rect;
    // Scaled to pixels here: a pivot of (0.5, 0) in a 64 by 32 rectangle is kept as (32, 0).
    s->m_pivot = Vector2(pivot.x * rect.width, pivot.y * rect.height);
    // Zero or less falls back to 100, so boundsSize never divides by zero.
    s->m_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->m_border = border;
    s->name(texture->name());
    return AssetStore::Current().Adopt(std::move(s));
}

}  // namespace platform
