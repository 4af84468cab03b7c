#pragma once
// A sprite stretched to any size with its corners kept: the borders (left, bottom, right, top,
// in atlas pixels) stay as drawn, the edges stretch along one axis and the centre along both.
// The size is given in atlas pixels (dimensions), so a 64-pixel button sliced to 200 x 64 keeps
// its rounded ends. When the borders do not fit the size they shrink together.

#include "platform/base/Vector4.h"
#include "platform/sprite2d/BaseSprite.h"

namespace platform {

class SlicedSprite : public BaseSprite {
    PLATFORM_OBJECT(SlicedSprite, BaseSprite)
public:
    // Size in atlas pixels; zero on an axis takes the sprite's own size there.
    const Vector2& dimensions() const { return m_dimensions; }
    void dimensions(const Vector2& d);
    SpriteAnchor anchor() const { return m_anchor; }
    void anchor(SpriteAnchor a);
    // The sprite's own borders (from its collection), or the ones given here.
    bool useSpriteBorder() const { return m_useSpriteBorder; }
    void useSpriteBorder(bool v);
    const Vector4& border() const { return m_border; }
    void border(const Vector4& b);
    bool centerVisible() const { return m_centerVisible; }
    void centerVisible(bool v);

    // The borders in use, in atlas pixels.
    Vector4 EffectiveBorder() const;
    // The size in atlas pixels that is drawn (dimensions, or the sprite's own size).
    Vector2 EffectiveDimensions() const;

protected:
    void BuildQuads(SpriteMesh& mesh, const SpriteDefinition& sprite) const override;

private:
    Vector2 m_dimensions;
    SpriteAnchor m_anchor = SpriteAnchor::MiddleCenter;
    bool m_useSpriteBorder = true;
    Vector4 m_border;
    bool m_centerVisible = true;
};

}  // namespace platform
