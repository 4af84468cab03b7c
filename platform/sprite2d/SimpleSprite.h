#pragma once
// A sprite drawn as it is in the atlas: its own size (pixels over the collection's pixels per
// unit, times the scale), around its anchor.

#include "platform/sprite2d/BaseSprite.h"

namespace platform {

class SimpleSprite : public BaseSprite {
    PLATFORM_OBJECT(SimpleSprite, BaseSprite)
public:
    // Width and height in world units, scale included.
    Vector2 size() const;

protected:
    void BuildQuads(SpriteMesh& mesh, const SpriteDefinition& sprite) const override;
};

}  // namespace platform
