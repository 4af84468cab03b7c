#pragma once
// A sprite repeated to fill a size given in atlas pixels (dimensions): whole copies from the
// lower-left corner, the last row and column cut short (the picture cut, not squeezed).

#include "platform/sprite2d/BaseSprite.h"

namespace platform {

class TiledSprite : public BaseSprite {
    PLATFORM_OBJECT(TiledSprite, BaseSprite)
public:
    // Size in atlas pixels; zero on an axis takes the sprite's own size there.
    const Vector2& dimensions() const { return m_dimensions; }
    void dimensions(const Vector2& d);
    SpriteAnchor anchor() const { return m_anchor; }
    void anchor(SpriteAnchor a);

protected:
    void BuildQuads(SpriteMesh& mesh, const SpriteDefinition& sprite) const override;

private:
    Vector2 m_dimensions;
    SpriteAnchor m_anchor = SpriteAnchor::LowerLeft;
};

}  // namespace platform
