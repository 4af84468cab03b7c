/*
 * Builds a sprite of any size from up to nine quads, stretching the middle ones and keeping the
 * borders.
 */
#include "platform/sprite2d/SlicedSprite.h"

namespace platform {

void SlicedSprite::dimensions(const Vector2& d) { Change(m_dimensions, d); }

void SlicedSprite::anchor(SpriteAnchor a) { Change(m_anchor, a); }

void SlicedSprite::useSpriteBorder(bool v) { Change(m_useSpriteBorder, v); }

void SlicedSprite::border(const Vector4& b) { Change(m_border, b); }

void SlicedSprite::centerVisible(bool v) { Change(m_centerVisible, v); }

Vector4 SlicedSprite::EffectiveBorder() const {
    if (!m_useSpriteBorder) return m_border;
    const SpriteDefinition* d = CurrentSprite();
    return d != nullptr ? d->border : Vector4();
}

// Each axis falls back by itself: dimensions (200, 0) on a 64 x 64 sprite give (200, 64).
Vector2 SlicedSprite::EffectiveDimensions() const {
    const SpriteDefinition* d = CurrentSprite();
    const Vector2 own = d != nullptr ? d->rect.size() : Vector2();
    return {m_dimensions.x > 0.0f ? m_dimensions.x : own.x, m_dimensions.y > 0.0f ? m_dimensions.y : own.y};
}

void SlicedSprite::BuildQuads(SpriteMesh& mesh, const SpriteDefinition& sprite) const {
    const float ppu = PixelsPerUnit();
    const Vector2 dims = EffectiveDimensions();
    const Vector4 b = EffectiveBorder();
    const float w = dims.x / ppu;
    const float h = dims.y / ppu;
    float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
    // Both borders shrink by one factor, which keeps their proportion. Borders of 30 and 10 on a
    // width of 20 give k = 0.5, so 15 and 5, and the middle column vanishes. The sum is tested
    // above zero to keep the division valid.
    if (left + right > w && left + right > 0.0f) {
        const float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > h && bottom + top > 0.0f) {
        const float k = h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Vector2 off = AnchorOffset(m_anchor);
    const float ox = off.x * w;
    const float oy = off.y * h;
    const float xs[4] = {ox, ox + left, ox + w - right, ox + w};
    const float ys[4] = {oy, oy + bottom, oy + h - top, oy + h};
    const Vector2 uv0 = UvMin(sprite);
    const Vector2 uv1 = UvMax(sprite);
    const Vector2 perPixel((uv1.x - uv0.x) / sprite.rect.width, (uv1.y - uv0.y) / sprite.rect.height);
    // Uses the full borders b, not the shrunk ones, so a shrunk corner still shows its whole
    // picture, only smaller.
    const float us[4] = {uv0.x, uv0.x + b.x * perPixel.x, uv1.x - b.z * perPixel.x, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + b.y * perPixel.y, uv1.y - b.w * perPixel.y, uv1.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !m_centerVisible) continue;
            // Also drops the middle row or column when the borders take up the full size.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;  // a border of nothing
            mesh.AddQuad(Vector2(xs[col], ys[row]), Vector2(xs[col + 1], ys[row + 1]), Vector2(us[col], vs[row]),
                         Vector2(us[col + 1], vs[row + 1]), color());
        }
}

}  // namespace platform
