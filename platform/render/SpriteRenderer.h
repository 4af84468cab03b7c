#pragma once
// Draws a sprite as a quad in the object's plane: its rectangle of the texture, sized by the
// sprite's pixels per unit around its pivot, tinted by `color` (what sprite tweens animate)
// and mirrored by the flips. Sprites are transparent: they draw after opaque geometry, by
// sorting layer, then sorting order, then back to front. Without a material of its own it
// draws with "Sprites/Default".

#include "platform/base/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Ref.h"

namespace platform {

class SpriteRenderer : public Renderer {
    PLATFORM_OBJECT(SpriteRenderer, Renderer)
public:
    SpriteRenderer() : Renderer(RendererKind::Sprite) {}

    Sprite* sprite() const { return m_sprite.get(); }
    void sprite(Sprite* s) { m_sprite = s; }
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The quad's corners in the object's space: lower left and upper right (before flips).
    void LocalCorners(Vector2& lowerLeft, Vector2& upperRight) const;
    Bounds bounds() const override;

private:
    Ref<Sprite> m_sprite;
};

}  // namespace platform
