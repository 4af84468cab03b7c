#pragma once
// The glyphs of one font at one pixel size, drawn by FreeType on first use and packed in rows
// into one texture (white, coverage in alpha), so a whole run of text draws from one texture.
// When the texture is full it doubles in height; when it cannot grow any more it starts over.
// Either way the texture coordinates of earlier glyphs change, and `version` tells the texts
// that used them to look again.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Font.h"

namespace platform {

class FontAtlas {
public:
    struct Glyph {
        Rect uv;             // in the atlas texture (0..1)
        float left = 0.0f;   // from the pen to the bitmap's left edge, in pixels
        float top = 0.0f;    // from the baseline up to the bitmap's top edge
        float width = 0.0f;  // of the bitmap, in pixels
        float height = 0.0f;
        bool visible = false;  // blanks and missing glyphs draw nothing
    };

    FontAtlas(const Font* font, int pixelSize);
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    int pixelSize() const { return m_pixelSize; }
    bool hasFont() const { return static_cast<bool>(m_font); }
    const Glyph& GetGlyph(char32_t codepoint);
    Texture2D* texture() const { return m_texture.get(); }
    std::uint32_t version() const { return m_version; }
    // Hands glyphs drawn since the last call to the texture (once a frame, not once a glyph).
    void Flush();

    static constexpr int kStartSize = 256;
    static constexpr int kMaxSize = 4096;

private:
    Glyph Add(char32_t codepoint);
    bool Place(int w, int h, int& x, int& y);
    void Grow();
    void Restart();
    void Upload();

    Ref<Font> m_font;  // a destroyed font draws nothing more
    int m_pixelSize;
    int m_width = kStartSize;
    int m_height = kStartSize;
    std::vector<std::uint8_t> m_alpha;  // bottom row first, as the texture
    Ref<Texture2D> m_texture;
    std::uint32_t m_version = 1;
    bool m_pending = false;
    // Packing: glyphs fill a row left to right; a new row starts above the tallest one so far.
    int m_rowX = 0;
    int m_rowY = 0;
    int m_rowHeight = 0;
    std::array<Glyph, 128> m_ascii{};
    std::array<bool, 128> m_asciiKnown{};
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace platform
