/*
 * Draws the part of a sprite that its clip rectangle leaves.
 */
#include "platform/sprite2d/ClippedSprite.h"

#include "platform/base/Mathf.h"

namespace platform {

void ClippedSprite::clipRect(const Rect& r) { Change(m_clipRect, r); }

// Position and texture are cut by the same fractions. A sprite 2 units high with anchor y 0.5,
// clipped to y 0 and height 0.25, gives a quad from -1 to -0.5.
void ClippedSprite::BuildQuads(SpriteMesh& mesh, const SpriteDefinition& sprite) const {
    const float x0 = Mathf::Clamp01(m_clipRect.xMin());
    const float y0 = Mathf::Clamp01(m_clipRect.yMin());
    const float x1 = Mathf::Clamp01(m_clipRect.xMax());
    const float y1 = Mathf::Clamp01(m_clipRect.yMax());
    if (x1 <= x0 || y1 <= y0) return;  // nothing of the sprite is left
    const Vector2 size = SpriteSize(sprite);
    // Taken from the whole sprite, so clipping does not move what remains.
    const Vector2 origin(-sprite.anchor.x * size.x, -sprite.anchor.y * size.y);
    const Vector2 uv0 = UvMin(sprite);
    const Vector2 uv1 = UvMax(sprite);
    auto at = [](float a, float b, float t) { return a + (b - a) * t; };
    mesh.AddQuad(Vector2(origin.x + size.x * x0, origin.y + size.y * y0), Vector2(origin.x + size.x * x1, origin.y + size.y * y1),
                 Vector2(at(uv0.x, uv1.x, x0), at(uv0.y, uv1.y, y0)), Vector2(at(uv0.x, uv1.x, x1), at(uv0.y, uv1.y, y1)), color());
}

}  // namespace platform
