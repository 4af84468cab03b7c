#pragma once
// A bitmap font for text meshes: one atlas texture of pre-drawn glyphs and, per character, its
// rectangle in the atlas, where it sits relative to the pen on the baseline, and how far the pen
// moves on. Written by the font maker (tools/) from a TrueType face:
//   Fonts/DejaVuSans.font
//   {"texture": "DejaVuSans.atlas.png", "size": 32, "lineHeight": 38, "ascent": 30, "pixelsPerUnit": 32,
//    "missingGlyph": 0,
//    "glyphs": [{"id": 65, "rect": [x, y, w, h], "offset": [x, y], "advance": 22}]}
// All measures are atlas pixels; `offset` is the glyph rectangle's lower-left corner relative to
// the pen (y up). `missingGlyph` names the glyph drawn for characters the font lacks (the maker
// draws a box for it). A file that is missing or malformed is reported with the place of the
// fault and yields no font.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Ref.h"

namespace platform {

class DataFileReader;
class Material;

struct SpriteGlyph {
    char32_t id = 0;
    Rect rect;        // atlas pixels; empty for blanks
    Vector2 offset;   // from the pen to the rectangle's lower-left corner
    float advance = 0.0f;
};

class SpriteFont : public Object {
    PLATFORM_OBJECT(SpriteFont, Object)
public:
    Texture2D* texture() const { return m_texture.get(); }
    // What its sprites draw with: the sprite shader on the atlas, made on first use.
    Material* material() const;
    int size() const { return m_size; }
    float lineHeight() const { return m_lineHeight; }
    // From the top of a line to its baseline.
    float ascent() const { return m_ascent; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    const std::vector<SpriteGlyph>& glyphs() const { return m_glyphs; }

    // The glyph of a character, nullptr when the font lacks it.
    const SpriteGlyph* Find(char32_t id) const;
    // The glyph to draw for a character: its own, or the missing-glyph box.
    const SpriteGlyph* GlyphFor(char32_t id) const;
    bool HasCharacter(char32_t id) const { return Find(id) != nullptr; }

    struct Metrics {
        int size = 0;
        float lineHeight = 0.0f;
        float ascent = 0.0f;
        float pixelsPerUnit = 100.0f;
        char32_t missingGlyph = 0;
    };
    // A font made in code (tests): the same checks as the file loader.
    static SpriteFont* Create(Texture2D* texture, const Metrics& metrics, std::vector<SpriteGlyph> glyphs,
                              std::string_view label = "code");
    static Object* LoadFile(const std::string& filePath, const std::string& assetPath);
    // The one at an asset path ("Fonts/DejaVuSans");
    // an error naming the path when there is none (or it is malformed).
    static SpriteFont* Load(std::string_view assetPath);

private:
    static bool Check(DataFileReader& in, Texture2D* texture, const Metrics& m, const std::vector<SpriteGlyph>& glyphs);
    static std::unique_ptr<SpriteFont> Make(std::string name, Texture2D* texture, const Metrics& m, std::vector<SpriteGlyph> glyphs);
    Ref<Texture2D> m_texture;
    mutable Ref<Material> m_material;
    int m_size = 0;
    float m_lineHeight = 0.0f;
    float m_ascent = 0.0f;
    float m_pixelsPerUnit = 100.0f;
    char32_t m_missing = 0;
    std::vector<SpriteGlyph> m_glyphs;
    std::unordered_map<char32_t, int> m_byId;
};

}  // namespace platform
