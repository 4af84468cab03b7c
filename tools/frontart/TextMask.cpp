/*
 * Turns a line of text into a grid of coverage values and answers samples from it. The constructor
 * does all the FreeType work and releases the library again, so later sampling needs just the
 * stored mask. Plain samples are blended between pixels, while outline samples come from a second,
 * thickened mask that is built on first use and kept for the last radius asked for.
 */
#include "tools/frontart/TextMask.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace frontart {

std::string BoldFace() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }
std::string RegularFace() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

TextMask::TextMask(const std::string& fontFile, const std::string& text, int pixels, float spacing) {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(lib, fontFile.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(lib);
        throw std::runtime_error("cannot open the font " + fontFile);
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    // First pass: the line's width.
    float pen = 0.0f;
    for (unsigned char ch : text) {
        // A glyph that does not load is skipped here and in the drawing pass alike, so the
        // measured width matches what is drawn. Advances come in 1/64 pixel.
        if (FT_Load_Char(face, ch, FT_LOAD_DEFAULT) != 0) continue;
        pen += static_cast<float>(face->glyph->advance.x) / 64.0f + spacing;
    }
    // A margin all round leaves room for an outline.
    constexpr int kMargin = 12;
    m_w = static_cast<int>(std::ceil(pen)) + 2 * kMargin;
    m_h = static_cast<int>(std::ceil(pixels * 1.2f)) + 2 * kMargin;
    m_mask.assign(static_cast<std::size_t>(m_w * m_h), 0.0f);
    // Rows count upwards from the bottom. For 76 pixels the mask is 92 + 24 = 116 high and the
    // baseline is row 12 + 16 = 28.
    const int baseline = kMargin + static_cast<int>(pixels * 0.22f);
    pen = static_cast<float>(kMargin);
    for (unsigned char ch : text) {
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                const int x = static_cast<int>(pen) + g->bitmap_left + static_cast<int>(col);
                // FreeType's rows run downwards from bitmap_top, so the row is subtracted to turn
                // the glyph y up.
                const int y = baseline + g->bitmap_top - 1 - static_cast<int>(row);
                if (x < 0 || y < 0 || x >= m_w || y >= m_h) continue;
                float& m = m_mask[static_cast<std::size_t>(y * m_w + x)];
                // The larger value wins where neighbouring glyphs overlap, so a faint edge cannot
                // erase a solid stroke.
                m = std::max(m, g->bitmap.buffer[row * static_cast<unsigned>(g->bitmap.pitch) + col] / 255.0f);
            }
        pen += static_cast<float>(g->advance.x) / 64.0f + spacing;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

float TextMask::Pixel(const std::vector<float>& m, int x, int y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return 0.0f;
    return m[static_cast<std::size_t>(y * m_w + x)];
}

float TextMask::At(float x, float y) const {
    // Bilinear between pixel centres.
    const float fx = x - 0.5f, fy = y - 0.5f;
    // floor, unlike a cast, also rounds down below zero, which keeps the blend weights in 0..1 at
    // the left and lower edges.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const float a = Pixel(m_mask, x0, y0) * (1 - tx) + Pixel(m_mask, x0 + 1, y0) * tx;
    const float b = Pixel(m_mask, x0, y0 + 1) * (1 - tx) + Pixel(m_mask, x0 + 1, y0 + 1) * tx;
    return a * (1 - ty) + b * ty;
}

float TextMask::Outline(float x, float y, int radius) const {
    // Sampling a picture asks for the same radius at each point, so the costly growing runs once.
    // Changing the radius builds the mask anew.
    if (m_grownRadius != radius) {
        m_grown.assign(m_mask.size(), 0.0f);
        for (int py = 0; py < m_h; ++py)
            for (int px = 0; px < m_w; ++px) {
                float best = 0.0f;
                for (int dy = -radius; dy <= radius && best < 1.0f; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx) {
                        // Keeps the brush round: at radius 7 the offset (4, 5) counts, as 41 <=
                        // 49, but (5, 5) does not.
                        if (dx * dx + dy * dy > radius * radius) continue;
                        best = std::max(best, Pixel(m_mask, px + dx, py + dy));
                    }
                m_grown[static_cast<std::size_t>(py * m_w + px)] = best;
            }
        m_grownRadius = radius;
    }
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    return Pixel(m_grown, px, py);
}

}  // namespace frontart
