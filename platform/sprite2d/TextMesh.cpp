/*
 * Lays out a string as one quad per visible glyph. Setters mark the quads when a value changes,
 * and Build runs when mesh() is next read: it measures the lines, places the block by its anchor
 * and emits the quads. It also stores the text bounds, so those are current only after mesh() has
 * run.
 */
#include "platform/sprite2d/TextMesh.h"

#include <algorithm>
#include <vector>

#include "platform/ui/TextGenerator.h"

namespace platform {

void TextMesh::font(SpriteFont* f) {
    if (f == m_font.get()) return;
    m_font = f;
    MarkMeshDirty();
}

void TextMesh::text(const std::string& value) { Change(m_text, value); }

void TextMesh::color(const Color& c) { Change(m_color, c); }

void TextMesh::bottomColor(const Color& c) { Change(m_bottomColor, c); }

void TextMesh::useGradient(bool v) { Change(m_useGradient, v); }

void TextMesh::anchor(SpriteAnchor a) { Change(m_anchor, a); }

void TextMesh::alignment(TextAlignment a) { Change(m_alignment, a); }

void TextMesh::scale(const Vector3& s) { Change(m_scale, s); }

// Clamped because Build converts the limit to an unsigned size, where a negative number would
// become huge and lift the limit.
void TextMesh::maxChars(int n) { Change(m_maxChars, std::max(0, n)); }

void TextMesh::spacing(float v) { Change(m_spacing, v); }

void TextMesh::lineSpacing(float v) { Change(m_lineSpacing, v); }

// Rebuilds the quads at once even if nothing changed; the drawn mesh is still refreshed
// separately.
void TextMesh::Commit() {
    MarkMeshDirty();
    mesh();
}

Material* TextMesh::DrawMaterial() const {
    SpriteFont* f = font();
    return f != nullptr ? f->material() : nullptr;
}

void TextMesh::GetBounds(Vector2& min, Vector2& max) const {
    mesh();
    min = m_boundsMin;
    max = m_boundsMax;
}

// Counts quads, so line breaks and glyphs with an empty rectangle are left out.
int TextMesh::visibleCharacterCount() const { return mesh().quadCount(); }

void TextMesh::Build(SpriteMesh& mesh) const {
    m_boundsMin = m_boundsMax = Vector2();
    const SpriteFont* f = font();
    if (f == nullptr || f->texture() == nullptr) return;
    std::u32string chars = TextGenerator::DecodeUtf8(m_text);
    // The limit counts decoded characters, line breaks included, not UTF-8 bytes.
    if (chars.size() > static_cast<std::size_t>(m_maxChars)) chars.resize(static_cast<std::size_t>(m_maxChars));

    // Lines by their characters and widths, in font pixels.
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0.0f;
    };
    // Starting with one line keeps lines.back() valid and gives empty text a block one line high.
    std::vector<Line> lines(1);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'\n') {
            lines.back().end = i;
            lines.push_back(Line{i + 1, i + 1, 0.0f});
            continue;
        }
        const SpriteGlyph* g = f->GlyphFor(chars[i]);
        Line& line = lines.back();
        // Spacing goes between characters only: three advances of 10 with spacing 2 make 34.
        if (i > line.begin) line.width += m_spacing;
        line.width += g != nullptr ? g->advance : 0.0f;
        line.end = i + 1;
    }
    float blockWidth = 0.0f;
    for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width);
    const float step = f->lineHeight() + m_lineSpacing;
    // Extra line spacing is likewise left off the last line: two lines of height 38 with spacing 4
    // make 42 + 38 = 80.
    const float blockHeight = step * static_cast<float>(lines.size() - 1) + f->lineHeight();

    const Vector2 off = AnchorOffset(m_anchor);
    const float left = off.x * blockWidth;
    // An offset of (-0.5, -0.5) on a 100 by 80 block puts left at -50 and top at 40, centring it
    // on the origin.
    const float top = (off.y + 1.0f) * blockHeight;
    const Texture2D* tex = f->texture();
    const float tw = static_cast<float>(tex->width());
    const float th = static_cast<float>(tex->height());
    const float unit = 1.0f / f->pixelsPerUnit();
    const Vector2 s(m_scale.x * unit, m_scale.y * unit);
    const Color bottom = m_useGradient ? m_bottomColor : m_color;

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = left;
        if (m_alignment == TextAlignment::Center) x += (blockWidth - line.width) * 0.5f;
        else if (m_alignment == TextAlignment::Right) x += blockWidth - line.width;
        const float baseline = top - f->ascent() - step * static_cast<float>(li);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const SpriteGlyph* g = f->GlyphFor(chars[i]);
            if (g == nullptr) continue;
            if (g->rect.width > 0.0f && g->rect.height > 0.0f) {
                const Vector2 min(x + g->offset.x, baseline + g->offset.y);
                const Vector2 max = min + g->rect.size();
                mesh.AddQuad(Vector2::Scale(min, s), Vector2::Scale(max, s), Vector2(g->rect.x / tw, g->rect.y / th),
                               Vector2((g->rect.x + g->rect.width) / tw, (g->rect.y + g->rect.height) / th), bottom, m_color);
            }
            // The pen moves on even when no quad was added, so blanks keep their width.
            x += g->advance + m_spacing;
        }
    }
    // Bounds come from the measured block rather than the quads, so they include blanks. A
    // negative scale mirrors the corners, hence the swaps below.
    m_boundsMin = Vector2::Scale(Vector2(left, top - blockHeight), s);
    m_boundsMax = Vector2::Scale(Vector2(left + blockWidth, top), s);
    if (m_boundsMin.x > m_boundsMax.x) std::swap(m_boundsMin.x, m_boundsMax.x);
    if (m_boundsMin.y > m_boundsMax.y) std::swap(m_boundsMin.y, m_boundsMax.y);
}

}  // namespace platform
