/*
 * Builds a block of repeated sprite quads, row by row from its lower-left corner. BuildQuads
 * divides atlas pixels by PixelsPerUnit to get mesh sizes, then cuts a tile's position and UV by
 * the same share.
 */
#include "platform/sprite2d/TiledSprite.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// No more copies than this along one axis, whatever the data says.
constexpr int kMaxTilesPerAxis = 256;
}

void TiledSprite::dimensions(const Vector2& d) { Change(m_dimensions, d); }

void TiledSprite::anchor(SpriteAnchor a) { Change(m_anchor, a); }

void TiledSprite::BuildQuads(SpriteMesh& mesh, const SpriteDefinition& sprite) const {
    const float ppu = PixelsPerUnit();
    const Vector2 dims(m_dimensions.x > 0.0f ? m_dimensions.x : sprite.rect.width,
                       m_dimensions.y > 0.0f ? m_dimensions.y : sprite.rect.height);
    const float w = dims.x / ppu;
    const float h = dims.y / ppu;
    const float tw = sprite.rect.width / ppu;
    const float th = sprite.rect.height / ppu;
    // The small subtraction keeps a rounding error from adding a sliver column: a ratio of 3.00001
    // still gives 3. Dimensions of 250 over a 100-pixel sprite give ceil(2.4999) = 3.
    const int nx = std::min(kMaxTilesPerAxis, static_cast<int>(std::ceil(dims.x / sprite.rect.width - 1e-4f)));
    const int ny = std::min(kMaxTilesPerAxis, static_cast<int>(std::ceil(dims.y / sprite.rect.height - 1e-4f)));
    const Vector2 off = AnchorOffset(m_anchor);
    const Vector2 origin(off.x * w, off.y * h);
    const Vector2 uv0 = UvMin(sprite);
    const Vector2 uv1 = UvMax(sprite);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const float x0 = static_cast<float>(i) * tw;
            const float y0 = static_cast<float>(j) * th;
            const float x1 = std::min(x0 + tw, w);
            const float y1 = std::min(y0 + th, h);
            if (x1 <= x0 || y1 <= y0) continue;
            // Share of the tile left after the cut. With 250 over 100, the third column keeps 0.5,
            // so its UV runs from uv0 halfway to uv1.
            const float fx = (x1 - x0) / tw;
            const float fy = (y1 - y0) / th;
            mesh.AddQuad(origin + Vector2(x0, y0), origin + Vector2(x1, y1), uv0,
                         Vector2(uv0.x + (uv1.x - uv0.x) * fx, uv0.y + (uv1.y - uv0.y) * fy), color());
        }
}

}  // namespace platform
