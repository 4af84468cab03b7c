#pragma once
// What every sprite of a collection shares: which sprite it shows (by id, or set by name), its
// colour, scale and flips. The kinds below build different quads from it: SimpleSprite (the
// sprite as drawn in the atlas), SlicedSprite (nine-slice to any size), TiledSprite (repeated to
// any size) and ClippedSprite (a part of the sprite).
//
// The component holds data; its quads are rebuilt only when something they are built from
// changes (see SpriteMeshComponent for how they reach the renderer). Colour can be tweened: color()/color(c) is what the
// tween shortcuts read and write, and "color" is a registered property for the older engines.
//
// In data: {"type": "SimpleSprite", "fields": {"collection": {"asset": "Sprites/Common/Common"},
//           "spriteName": "Button", "color": [1, 1, 1, 0.6]}}

#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/SpriteCollection.h"
#include "platform/sprite2d/SpriteMesh.h"
#include "platform/sprite2d/SpriteMeshComponent.h"

namespace platform {

// Where the origin of a sized sprite or a text block lies.
enum class SpriteAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

// The offset, in units of the block's size, that puts `anchor` at the origin: a block from
// (offset.x * w, offset.y * h) to ((offset.x + 1) * w, (offset.y + 1) * h).
Vector2 AnchorOffset(SpriteAnchor anchor);

class BaseSprite : public SpriteMeshComponent {
    PLATFORM_OBJECT(BaseSprite, SpriteMeshComponent)
public:
    SpriteCollection* collection() const { return m_collection.get(); }
    // Keeps the sprite id when the new collection has it, else shows its first sprite.
    void collection(SpriteCollection* c);
    int spriteId() const { return m_spriteId; }
    // An id outside the collection is refused with an error; the sprite stays.
    void spriteId(int id);
    // The name of the sprite shown ("" without one).
    std::string spriteName() const;

    // Shows the named sprite. A name missing from the collection logs one error naming the
    // sprite and the collection; the old sprite stays. True when the sprite was found.
    bool SetSprite(std::string_view name);
    bool SetSprite(int id) { return SetSpriteById(id); }
    bool SetSprite(SpriteCollection* newCollection, std::string_view name);
    bool SetSprite(SpriteCollection* newCollection, int id);
    const SpriteDefinition* CurrentSprite() const;

    const Color& color() const { return m_color; }
    void color(const Color& c);
    const Vector3& scale() const { return m_scale; }
    void scale(const Vector3& s);
    // A flip mirrors the sprite about its anchor (the scale's sign on that axis).
    bool FlipX() const { return m_scale.x < 0.0f; }
    void FlipX(bool flip);
    bool FlipY() const { return m_scale.y < 0.0f; }
    void FlipY(bool flip);

    // Local-space rectangle the quads cover.
    void GetBounds(Vector2& min, Vector2& max) const;

    // The loaded sprite name waiting for a collection (data sets both, in any order).
    void pendingSpriteName(const std::string& name);

protected:
    // Fills `mesh` (already cleared) for the current sprite, before scaling; called only with a
    // valid sprite.
    virtual void BuildQuads(SpriteMesh& mesh, const SpriteDefinition& sprite) const = 0;
    void Build(SpriteMesh& mesh) const final;
    Material* DrawMaterial() const override;
    // The sprite's size in world units before scaling, and its texture rectangle.
    Vector2 SpriteSize(const SpriteDefinition& s) const;
    Vector2 UvMin(const SpriteDefinition& s) const;
    Vector2 UvMax(const SpriteDefinition& s) const;
    float PixelsPerUnit() const;

private:
    bool SetSpriteById(int id);
    void ResolvePending();
    Ref<SpriteCollection> m_collection;
    int m_spriteId = 0;
    std::string m_pendingName;
    Color m_color = Color::white();
    Vector3 m_scale = Vector3(1.0f, 1.0f, 1.0f);
};

}  // namespace platform
