#include "platform/ui/FontAtlas.h"

#include <algorithm>

#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"

namespace platform {

namespace {
// Empty texels around every glyph, so bilinear sampling never reads a neighbour.
constexpr int kGap = 1;
}  // namespace

FontAtlas::FontAtlas(const Font* font, int pixelSize) : m_font(font), m_pixelSize(std::max(1, pixelSize)) {
    m_alpha.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
    // The texture exists from the start, so batches can name it before its first glyph.
    Upload();
}

const FontAtlas::Glyph& FontAtlas::GetGlyph(char32_t codepoint) {
    if (codepoint < 128) {
        if (!m_asciiKnown[codepoint]) {
            m_ascii[codepoint] = Add(codepoint);
            m_asciiKnown[codepoint] = true;
        }
        return m_ascii[codepoint];
    }
    if (auto it = m_glyphs.find(codepoint); it != m_glyphs.end()) return it->second;
    return m_glyphs.emplace(codepoint, Add(codepoint)).first->second;
}

FontAtlas::Glyph FontAtlas::Add(char32_t codepoint) {
    Glyph g;
    GlyphBitmap bm;
    const Font* font = m_font.get();
    if (font == nullptr || !font->RasterizeGlyph(codepoint, m_pixelSize, bm)) return g;
    int x = 0, y = 0;
    if (!Place(bm.width, bm.height, x, y)) return g;
    for (int r = 0; r < bm.height; ++r) {
        // FreeType gives the top row first; the texture keeps the bottom row first.
        const std::uint8_t* src = bm.coverage.data() + static_cast<std::ptrdiff_t>(r) * bm.width;
        std::uint8_t* dst = m_alpha.data() + static_cast<std::ptrdiff_t>(y + bm.height - 1 - r) * m_width + x;
        std::copy(src, src + bm.width, dst);
    }
    m_pending = true;
    g.visible = true;
    g.left = static_cast<float>(bm.bearingX);
    g.top = static_cast<float>(bm.bearingY);
    g.width = static_cast<float>(bm.width);
    g.height = static_cast<float>(bm.height);
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    g.uv = Rect(static_cast<float>(x) / w, static_cast<float>(y) / h, g.width / w, g.height / h);
    return g;
}

bool FontAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 2 * kGap > kMaxSize || h + 2 * kGap > kMaxSize) return false;
    for (;;) {
        if (m_rowX + w + 2 * kGap > m_width) {
            m_rowY += m_rowHeight;
            m_rowX = 0;
            m_rowHeight = 0;
        }
        if (m_rowY + h + 2 * kGap <= m_height) break;
        if (m_height < kMaxSize) {
            Grow();
        } else {
            Restart();
        }
    }
    x = m_rowX + kGap;
    y = m_rowY + kGap;
    m_rowX += w + 2 * kGap;
    m_rowHeight = std::max(m_rowHeight, h + 2 * kGap);
    return true;
}

void FontAtlas::Grow() {
    // Rows are kept from the bottom up, so doubling the height leaves every glyph in place;
    // only their v coordinates shrink.
    const float ratio = static_cast<float>(m_height) / static_cast<float>(m_height * 2);
    m_height *= 2;
    m_alpha.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
    auto rescale = [ratio](Glyph& g) {
        g.uv.y *= ratio;
        g.uv.height *= ratio;
    };
    for (std::size_t i = 0; i < m_ascii.size(); ++i)
        if (m_asciiKnown[i]) rescale(m_ascii[i]);
    for (auto& [cp, g] : m_glyphs) rescale(g);
    ++m_version;
    m_pending = true;
}

void FontAtlas::Restart() {
    // Full at the largest size: drop every glyph; texts ask again for those they still show.
    m_height = kStartSize;
    m_alpha.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
    m_asciiKnown.fill(false);
    m_glyphs.clear();
    m_rowX = m_rowY = m_rowHeight = 0;
    ++m_version;
    m_pending = true;
}

void FontAtlas::Flush() {
    if (!m_pending && m_texture) return;
    Upload();
    m_pending = false;
}

void FontAtlas::Upload() {
    Texture2D* tex = m_texture.get();
    if (tex == nullptr) {
        tex = Texture2D::Create(m_width, m_height, TextureFormat::RGBA32, false);
        tex->name("Font Texture");
        tex->filterMode = FilterMode::Bilinear;
        tex->wrapMode = TextureWrapMode::Clamp;
        m_texture = tex;
    } else if (tex->width() != m_width || tex->height() != m_height) {
        tex->Reinitialize(m_width, m_height);
    }
    std::vector<Color32> px(m_alpha.size());
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = Color32(255, 255, 255, m_alpha[i]);
    tex->SetPixels32(px);
    tex->Apply(false);
}

}  // namespace platform
