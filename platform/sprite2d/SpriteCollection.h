#pragma once
// A sprite collection: one atlas texture and the sprites cut from it, each with a name, its
// rectangle in the atlas, an anchor and nine-slice borders. Sprites are found by name or by id
// (their place in the collection), so a component can keep an id and survive renaming in data.
//
// A collection is a data file beside its atlas, written by the atlas packer (tools/):
//   Sprites/Common/Common.sprites
//   {"texture": "Common.atlas.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "Button", "rect": [0, 0, 64, 32], "anchor": [0.5, 0.5], "border": [8, 8, 8, 8]}]}
// `rect` is x, y, width and height in atlas pixels from the image's lower-left corner; `anchor`
// is the sprite's origin within its rectangle (0..1, the centre by default); `border` is left,
// bottom, right and top in pixels (none by default). The texture path is relative to the file;
// the atlas is named apart from the collection (Common.atlas.png), so that "Sprites/Common/Common"
// names the collection alone.
// A file that is missing or malformed is reported with the place of the fault and yields no
// collection at all.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/base/Vector4.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Ref.h"

namespace platform {

class DataFileReader;
class Material;

struct SpriteDefinition {
    std::string name;
    Rect rect;                            // atlas pixels
    Vector2 anchor = Vector2(0.5f, 0.5f); // within the rectangle, 0..1
    Vector4 border;                       // left, bottom, right, top in pixels

    bool hasBorder() const { return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f; }
};

class SpriteCollection : public Object {
    PLATFORM_OBJECT(SpriteCollection, Object)
public:
    SpriteCollection() = default;

    Texture2D* texture() const { return m_texture.get(); }
    // What its sprites draw with: the sprite shader on the atlas, made on first use.
    Material* material() const;
    // Atlas pixels per world unit: a 100-pixel sprite of a collection at 100 is one unit wide.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    int Count() const { return static_cast<int>(m_sprites.size()); }
    const std::vector<SpriteDefinition>& sprites() const { return m_sprites; }

    // -1 when there is no sprite of that name.
    int GetSpriteIdByName(std::string_view name) const;
    // nullptr for an id outside the collection.
    const SpriteDefinition* GetDefinition(int id) const;
    bool IsValidSpriteId(int id) const { return id >= 0 && id < Count(); }

    // The corners of a sprite's rectangle in texture coordinates (0..1, v up).
    Vector2 UvMin(const SpriteDefinition& d) const;
    Vector2 UvMax(const SpriteDefinition& d) const;

    // Builds a collection in code (tests, tools): the same checks as the file loader; nullptr
    // (and one error naming `label`) when a definition does not fit the texture.
    static SpriteCollection* Create(Texture2D* texture, std::vector<SpriteDefinition> sprites, float pixelsPerUnit = 100.0f,
                                    std::string_view label = "code");

    // The loader behind {"asset": "Sprites/Common/Common"} (a .sprites file).
    static Object* LoadFile(const std::string& filePath, const std::string& assetPath);
    // The one at an asset path ("Sprites/Common/Common");
    // an error naming the path when there is none (or it is malformed).
    static SpriteCollection* Load(std::string_view assetPath);

private:
    static bool Check(DataFileReader& in, Texture2D* texture, const std::vector<SpriteDefinition>& sprites, float pixelsPerUnit);
    static std::unique_ptr<SpriteCollection> Make(std::string name, Texture2D* texture, std::vector<SpriteDefinition> sprites,
                                                  float pixelsPerUnit);
    Ref<Texture2D> m_texture;
    mutable Ref<Material> m_material;
    float m_pixelsPerUnit = 100.0f;
    std::vector<SpriteDefinition> m_sprites;
    std::unordered_map<std::string, int> m_byName;
};

}  // namespace platform
