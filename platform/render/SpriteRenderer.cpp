/*
 * Turns the sprite's pixel sizes into a local quad with the pivot at the origin, then mirrors it
 * and transforms it to the world for bounds().
 */
#include "platform/render/SpriteRenderer.h"

#include <utility>

#include "platform/runtime/Transform.h"

namespace platform {

void SpriteRenderer::LocalCorners(Vector2& lowerLeft, Vector2& upperRight) const {
    const Sprite* s = sprite();
    if (s == nullptr) {
        lowerLeft = upperRight = Vector2::zero();
        return;
    }
    const float ppu = s->pixelsPerUnit() > 0.0f ? s->pixelsPerUnit() : 100.0f;
    lowerLeft = Vector2(-s->pivot().x / ppu, -s->pivot().y / ppu);
    upperRight = lowerLeft + s->rect().size() / ppu;
}

Bounds SpriteRenderer::bounds() const {
    Vector2 lo, hi;
    LocalCorners(lo, hi);
    // A flip mirrors the quad around the pivot.
    if (flipX) std::swap(lo.x, hi.x), lo.x = -lo.x, hi.x = -hi.x;
    // Swapping before negating keeps lo below hi: -1 and 3 become 3 and -1, then -3 and 1.
    if (flipY) std::swap(lo.y, hi.y), lo.y = -lo.y, hi.y = -hi.y;
    Bounds local;
    local.SetMinMax(Vector3(lo.x, lo.y, 0.0f), Vector3(hi.x, hi.y, 0.0f));
    return local.Transformed(transform()->localToWorldMatrix());
}

}  // namespace platform
