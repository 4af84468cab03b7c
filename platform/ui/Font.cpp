/*
 * Measures and draws single characters through one FreeType face per font, or through fixed
 * proportions of the pixel size when there is no face. Advance and RasterizeGlyph load into the
 * face's one glyph slot and depend on its current size, so both go through SelectSize first.
 * LineHeight and Ascent scale the face's design units directly and need no size set. New fonts are
 * handed to the asset store, and callers get a plain pointer.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

#include "platform/render/AssetStore.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {
// The proportions of the default face, used when no face is available.
constexpr float kFallbackAdvance = 0.55f;
// Both are multiples of the pixel size: at 100 pixels a line is 116.4 high with 92.8 above the
// baseline.
constexpr float kFallbackLine = 1.164f;
constexpr float kFallbackAscent = 0.928f;

// Initialised on the first call and shared by all faces. A failure is remembered as null and not
// retried, so CreateFromFile then returns nullptr each time.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}
}  // namespace

// Owns the FreeType handle. It stays null when FT_New_Face fails, and the destructor then has
// nothing to release.
struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face != nullptr) FT_Done_Face(face);
    }
};

// Defined after Face because unique_ptr needs the complete type to delete it.
Font::Font() = default;
Font::~Font() = default;

Font* Font::CreateFromFile(const std::string& path) {
    FT_Library lib = Library();
    if (lib == nullptr || !std::filesystem::exists(path)) return nullptr;
    auto face = std::make_unique<Face>();
    // Index 0 picks the first face of a file that holds several. On failure the local unique_ptr
    // cleans up and nothing reaches the store.
    if (FT_New_Face(lib, path.c_str(), 0, &face->face) != 0) return nullptr;
    auto font = std::make_unique<Font>();
    font->m_face = std::move(face);
    // The name is the file name without folder or extension: "/a/Sans.ttf" gives "Sans".
    font->name(std::filesystem::path(path).stem().string());
    return AssetStore::Current().Adopt(std::move(font));
}

Font* Font::GetDefault() {
    UiSystem& ui = UiSystem::Current();
    // An empty handle leads to loading again, so a default font that has gone is replaced on the
    // next call.
    if (Font* f = ui.defaultFont.get()) return f;
    Font* f = CreateFromFile(kDefaultFontPath);
    if (f == nullptr) {
        f = AssetStore::Current().Adopt(std::make_unique<Font>());
        f->name("Fallback");
    }
    ui.defaultFont = f;
    return f;
}

bool Font::HasCharacter(char32_t codepoint) const {
    // Without a face, everything from the space (32) up counts as present. With one, glyph index 0
    // means the character is missing.
    if (m_face == nullptr) return codepoint >= 32;
    return FT_Get_Char_Index(m_face->face, codepoint) != 0;
}

float Font::Advance(char32_t codepoint, int pixelSize) const {
    if (pixelSize <= 0) return 0.0f;
    if (m_face == nullptr) return kFallbackAdvance * static_cast<float>(pixelSize);
    // Size in the upper 32 bits, character in the lower, so pairs cannot collide: size 16 and 'A'
    // give (16 << 32) | 65.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    if (auto it = m_advances.find(key); it != m_advances.end()) return it->second;
    SelectSize(pixelSize);
    float adv = 0.0f;
    if (FT_Load_Char(m_face->face, codepoint, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
        adv = static_cast<float>(m_face->face->glyph->advance.x) / 64.0f;
    // FreeType gives advances in 1/64 pixel, so 640 becomes 10.0. A failed load is stored as 0 too
    // and is not tried again.
    m_advances.emplace(key, adv);
    return adv;
}

// Needs a face and a positive size. m_sizeSet starts at 0, so the first call always reaches
// FreeType; width 0 there means the same as the height.
void Font::SelectSize(int pixelSize) const {
    if (m_sizeSet == pixelSize) return;
    FT_Set_Pixel_Sizes(m_face->face, 0, static_cast<FT_UInt>(pixelSize));
    m_sizeSet = pixelSize;
}

bool Font::RasterizeGlyph(char32_t codepoint, int pixelSize, GlyphBitmap& out) const {
    // Cleared first, so a false result leaves an empty bitmap rather than the previous glyph.
    out = GlyphBitmap();
    if (pixelSize <= 0) return false;
    if (m_face == nullptr) {
        if (codepoint <= 32) return false;
        // The box stands on the baseline, as its bearingY equals its height. Size 16 gives 7 by 11
        // pixels with bearingX 0; the minimum of 1 keeps tiny sizes visible.
        out.width = std::max(1, static_cast<int>(0.45f * static_cast<float>(pixelSize)));
        out.height = std::max(1, static_cast<int>(0.7f * static_cast<float>(pixelSize)));
        out.bearingX = static_cast<int>(0.05f * static_cast<float>(pixelSize));
        out.bearingY = out.height;
        out.coverage.assign(static_cast<std::size_t>(out.width * out.height), 255);
        return true;
    }
    SelectSize(pixelSize);
    if (FT_Load_Char(m_face->face, codepoint, FT_LOAD_RENDER) != 0) return false;
    const FT_GlyphSlot slot = m_face->face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // The copy below assumes one byte per pixel, so other pixel modes are refused. A character
    // without ink, such as a space, also ends here.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return false;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.bearingX = slot->bitmap_left;
    out.bearingY = slot->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Source rows lie pitch bytes apart, which can exceed the width, while coverage is packed.
        // With width 5 and pitch 8, row 2 is read from byte 16 and written at 10.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::copy(row, row + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return true;
}

// A face without scalable outlines can report 0 units per EM, which would divide by zero, so it
// uses the fixed proportion. Otherwise a height of 2400 units at 2000 per EM and size 20 gives 24
// pixels, unrounded.
float Font::LineHeight(int pixelSize) const {
    if (m_face == nullptr || m_face->face->units_per_EM == 0) return kFallbackLine * static_cast<float>(pixelSize);
    return static_cast<float>(m_face->face->height) * static_cast<float>(pixelSize) / static_cast<float>(m_face->face->units_per_EM);
}

// Same scaling as LineHeight, measured from the baseline up: 1800 units of 2000 at size 20 give
// 18.
float Font::Ascent(int pixelSize) const {
    if (m_face == nullptr || m_face->face->units_per_EM == 0) return kFallbackAscent * static_cast<float>(pixelSize);
    return static_cast<float>(m_face->face->ascender) * static_cast<float>(pixelSize) / static_cast<float>(m_face->face->units_per_EM);
}

}  // namespace platform
