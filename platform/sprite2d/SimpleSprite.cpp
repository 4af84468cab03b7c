/*
 * Draws the whole sprite as one quad around its anchor.
 */
#include "platform/sprite2d/SimpleSprite.h"

#include <cmath>

namespace platform {

Vector2 SimpleSprite::size() const {
    const SpriteDefinition* d = CurrentSprite();
    if (d == nullptr) return {};
    const Vector2 s = SpriteSize(*d);
    // A flip makes the scale negative, but a size must not be.
    return {s.x * std::fabs(scale().x), s.y * std::fabs(scale().y)};
}

void SimpleSprite::BuildQuads(SpriteMesh& mesh, const SpriteDefinition& sprite) const {
    const Vector2 size = SpriteSize(sprite);
    // Size (2, 1) with anchor (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
    const Vector2 min(-sprite.anchor.x * size.x, -sprite.anchor.y * size.y);
    mesh.AddQuad(min, min + size, UvMin(sprite), UvMax(sprite), color());
}

}  // namespace platform
