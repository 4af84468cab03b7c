#pragma once
// A sprite of which only a part is drawn: the clip rectangle, in fractions of the sprite
// (x, y from its lower-left corner, width and height; 0..1, clamped), cuts both the quad and
// its texture coordinates, so what shows is the same part of the picture, not a squeezed one.
// A progress bar filling upward keeps x 0, y 0, width 1 and raises the height.

#include "platform/render/Rect.h"
#include "platform/sprite2d/BaseSprite.h"

namespace platform {

class ClippedSprite : public BaseSprite {
    PLATFORM_OBJECT(ClippedSprite, BaseSprite)
public:
    const Rect& clipRect() const { return m_clipRect; }
    void clipRect(const Rect& r);
    // Bottom-left and top-right corners of the clip rectangle.
    Vector2 clipBottomLeft() const { return m_clipRect.position(); }
    void clipBottomLeft(const Vector2& v) { clipRect(Rect(v.x, v.y, m_clipRect.xMax() - v.x, m_clipRect.yMax() - v.y)); }
    Vector2 clipTopRight() const { return {m_clipRect.xMax(), m_clipRect.yMax()}; }
    void clipTopRight(const Vector2& v) { clipRect(Rect(m_clipRect.x, m_clipRect.y, v.x - m_clipRect.x, v.y - m_clipRect.y)); }

protected:
    void BuildQuads(SpriteMesh& mesh, const SpriteDefinition& sprite) const override;

private:
    Rect m_clipRect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace platform
