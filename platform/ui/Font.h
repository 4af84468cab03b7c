#pragma once
// A typeface for interface text, measured through FreeType: glyph advances and line height at
// a pixel size. Without a font file (or when one cannot be read) it falls back to fixed
// metrics, so layouts still work on a machine without fonts.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

// A character's coverage as FreeType draws it: one byte per pixel, top row first; the bearing
// is from the pen on the baseline to the bitmap's upper-left corner (y grows upward).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int bearingX = 0;
    int bearingY = 0;
    std::vector<std::uint8_t> coverage;
};

class Font : public Object {
    PLATFORM_OBJECT(Font, Object)
public:
    Font();
    ~Font() override;

    // The file at `path`, owned by the world's asset store; nullptr when it cannot be read.
    static Font* CreateFromFile(const std::string& path);
    // The game's default face (DejaVu Sans from the system, else fixed metrics), one per world.
    static Font* GetDefault();
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    bool hasFace() const { return m_face != nullptr; }
    // Horizontal advance of a character at `pixelSize`, in pixels.
    float Advance(char32_t codepoint, int pixelSize) const;
    // Distance between baselines at `pixelSize`.
    float LineHeight(int pixelSize) const;
    float Ascent(int pixelSize) const;
    bool HasCharacter(char32_t codepoint) const;
    // The character drawn anti-aliased at `pixelSize`; false when nothing can be drawn (no such
    // glyph, a size of 0). Without a face a solid box stands in for every visible character.
    bool RasterizeGlyph(char32_t codepoint, int pixelSize, GlyphBitmap& out) const;

private:
    void SelectSize(int pixelSize) const;
    struct Face;
    std::unique_ptr<Face> m_face;
    mutable std::unordered_map<std::uint64_t, float> m_advances;
    mutable int m_sizeSet = 0;
};

}  // namespace platform
