/*
 * Turns the state of an image, a raw image or a text into quads and fans in a UiMesh. The three
 * Build methods empty the mesh first, so a caller can reuse one buffer and an early return leaves
 * nothing stale in it. Images branch by type into helpers that share two steps: pixel borders
 * become local units through the pixels-per-unit value, and sprite rectangles become texture
 * coordinates through UvsOf. Text is decoded and stripped of its tags before its lines are matched
 * to the layout, so a character's index in the stripped text also finds its colour.
 */
#include "platform/ui/CanvasMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Sprite texture coordinates as (xMin, yMin, xMax, yMax).
struct SpriteUvs {
    Vector4 outer{0.0f, 0.0f, 1.0f, 1.0f};
    // The area inside the borders. It equals the outer area until a sprite with a texture is read.
    Vector4 inner{0.0f, 0.0f, 1.0f, 1.0f};
    Vector4 border;  // pixels: left, bottom, right, top
    Vector2 size;    // pixels
};

// Divides the sprite's pixel rectangle by the texture size. On a texture 256 wide, a sprite from x
// 64 to 128 with borders of 8 gives outer 0.25 to 0.5 and inner 72/256 = 0.28125 to 120/256 =
// 0.46875. Without a sprite the defaults span the whole texture; without a texture the border and
// size are still filled in, since the geometry needs them.
SpriteUvs UvsOf(const Sprite* s) {
    SpriteUvs u;
    if (s == nullptr) return u;
    u.border = s->border();
    u.size = s->rect().size();
    const Texture2D* tex = s->texture();
    if (tex == nullptr) return u;
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    const Rect& r = s->textureRect();
    u.outer = Vector4(r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h);
    u.inner = Vector4((r.xMin() + u.border.x) / w, (r.yMin() + u.border.y) / h, (r.xMax() - u.border.z) / w,
                      (r.yMax() - u.border.w) / h);
    return u;
}

// Borders shrink together when the rectangle is smaller than the two of them.
Vector4 AdjustedBorders(Vector4 b, const Rect& r) {
    // The two axes are handled apart. With a width of 30 and side borders of 20 and 40, k is 0.5
    // and the borders become 10 and 20: they meet exactly and never cross, and the middle column
    // is left with no width.
    const float sumX = b.x + b.z;
    if (sumX > 0.0f && r.width < sumX) {
        const float k = r.width / sumX;
        b.x *= k;
        b.z *= k;
    }
    const float sumY = b.y + b.w;
    if (sumY > 0.0f && r.height < sumY) {
        const float k = r.height / sumY;
        b.y *= k;
        b.w *= k;
    }
    return b;
}

// Sprite pixels per local unit. The floor of 0.01 keeps a zero or negative multiplier from making
// the callers divide by zero or flip their borders.
float MultipliedPixelsPerUnit(const Image& img) {
    const float m = img.pixelsPerUnitMultiplier > 0.01f ? img.pixelsPerUnitMultiplier : 0.01f;
    return img.pixelsPerUnit() * m;
}

// One quad with the full outer texture area. The aspect is a parameter because the sliced and
// tiled fallbacks stretch over the rectangle whatever the image's own setting is.
void Simple(const Image& img, bool keepAspect, Color32 c, UiMesh& out) {
    const Rect r = img.GetDrawingRect(keepAspect);
    const SpriteUvs u = UvsOf(img.activeSprite());
    out.AddQuad(r.min(), r.max(), Vector2(u.outer.x, u.outer.y), Vector2(u.outer.z, u.outer.w), c);
}

// Drops cells without area. Collapsed borders and tiny rectangles produce such cells, so callers
// can emit their whole grid without testing it.
void AddIfVisible(UiMesh& out, Vector2 p0, Vector2 p1, Vector2 t0, Vector2 t1, Color32 c) {
    if (p1.x - p0.x <= 0.0f || p1.y - p0.y <= 0.0f) return;
    out.AddQuad(p0, p1, t0, t1, c);
}

void Sliced(const Image& img, Color32 c, UiMesh& out) {
    if (!img.hasBorder()) {
        Simple(img, false, c, out);
        return;
    }
    const Rect r = img.rectTransform()->rect();
    const SpriteUvs u = UvsOf(img.activeSprite());
    // Only the geometry uses the shrunken borders. The texture cuts below keep the full ones, so a
    // squeezed corner still shows its whole picture.
    const Vector4 b = AdjustedBorders(u.border * (1.0f / MultipliedPixelsPerUnit(img)), r);
    // Four cuts per axis bound three columns and three rows. For x from 0 to 100 with borders 10
    // and 20 the cuts are 0, 10, 80 and 100. Position and texture cuts share their index, so the
    // corners keep their size while the middle stretches.
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const float us[4] = {u.outer.x, u.inner.x, u.inner.z, u.outer.z};
    const float vs[4] = {u.outer.y, u.inner.y, u.inner.w, u.outer.w};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // Cell (1, 1) is the centre; skipping it leaves just the frame.
            if (!img.fillCenter && x == 1 && y == 1) continue;
            AddIfVisible(out, Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), Vector2(us[x], vs[y]),
                         Vector2(us[x + 1], vs[y + 1]), c);
        }
}

// Tiles of `tile` length from `from` to `to` along one axis; the last one is cut, and its
// texture coordinate with it. Calls fn(start, end, share of a whole tile).
template <class Fn>
void Tiles(float from, float to, float tile, Fn&& fn) {
    // A tile length of zero or less would never advance the loop below.
    if (to - from <= 0.0f || tile <= 0.0f) return;
    // From 0 to 25 with a tile of 10 the calls are (0, 10, 1), (10, 20, 1) and (20, 25, 0.5). The
    // small tolerance stops rounding errors from adding a sliver of a tile at the end.
    for (float a = from; a < to - 1e-4f; a += tile) {
        const float b = std::min(a + tile, to);
        fn(a, b, (b - a) / tile);
    }
}

void Tiled(const Image& img, Color32 c, UiMesh& out) {
    const Sprite* s = img.activeSprite();
    // The tile size comes from the sprite's pixels, so without a sprite there is nothing to repeat
    // and a plain quad is drawn.
    if (s == nullptr) {
        Simple(img, false, c, out);
        return;
    }
    const Rect r = img.rectTransform()->rect();
    const SpriteUvs u = UvsOf(s);
    const float ppu = MultipliedPixelsPerUnit(img);
    const Vector4 b = AdjustedBorders(u.border * (1.0f / ppu), r);
    // Cuts 0 to 1 and 2 to 3 are the borders, 1 to 2 is the area to tile. The same four cuts per
    // axis serve the centre, the edges and the corners.
    const float x0 = r.xMin(), x1 = r.xMin() + b.x, x2 = r.xMax() - b.z, x3 = r.xMax();
    const float y0 = r.yMin(), y1 = r.yMin() + b.y, y2 = r.yMax() - b.w, y3 = r.yMax();
    float tileW = (u.size.x - u.border.x - u.border.z) / ppu;
    float tileH = (u.size.y - u.border.y - u.border.w) / ppu;
    // Borders that use up the whole sprite leave no centre to repeat, so a single tile spans the
    // gap.
    if (tileW <= 0.0f) tileW = x2 - x1;
    if (tileH <= 0.0f) tileH = y2 - y1;
    // A tiny sprite on a huge rectangle would make millions of quads: past a limit the tiles
    // grow instead (the picture is still tiled, only more coarsely).
    constexpr double kMaxTiles = 16000.0;
    if (tileW > 0.0f && tileH > 0.0f) {
        // The estimate counts centre tiles plus those on the four edges. For 1000 by 1000 tiles it
        // takes four doublings: 125 by 125 still gives 15625 + 500 = 16125, then 62.5 rounds up to
        // 63 by 63, which gives 4221. Both lengths double together, so the tile keeps its
        // proportions. The fixed number of rounds guarantees that the loop ends.
        for (int i = 0; i < 32; ++i) {
            const double nw = std::ceil((x2 - x1) / tileW), nh = std::ceil((y2 - y1) / tileH);
            if (nw * nh + 2.0 * (nw + nh) <= kMaxTiles) break;
            tileW *= 2.0f;
            tileH *= 2.0f;
        }
    }
    const Vector2 in0(u.inner.x, u.inner.y), in1(u.inner.z, u.inner.w);
    const Vector2 out0(u.outer.x, u.outer.y), out1(u.outer.z, u.outer.w);
    // Used to cut texture coordinates: a tile with a share of 0.5 ends half-way between the inner
    // coordinates, so the picture is cropped instead of squeezed.
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    if (img.fillCenter)
        Tiles(y1, y2, tileH, [&](float ya, float yb, float sy) {
            Tiles(x1, x2, tileW, [&](float xa, float xb, float sx) {
                AddIfVisible(out, Vector2(xa, ya), Vector2(xb, yb), in0, Vector2(lerp(in0.x, in1.x, sx), lerp(in0.y, in1.y, sy)), c);
            });
        });
    // Edges: tiled along their length, the border's full texture across.
    Tiles(y1, y2, tileH, [&](float ya, float yb, float sy) {
        // Left and right edges follow the rows of the centre, so their pattern is cut at the same
        // heights.
        const float v1 = lerp(in0.y, in1.y, sy);
        AddIfVisible(out, Vector2(x0, ya), Vector2(x1, yb), Vector2(out0.x, in0.y), Vector2(in0.x, v1), c);
        AddIfVisible(out, Vector2(x2, ya), Vector2(x3, yb), Vector2(in1.x, in0.y), Vector2(out1.x, v1), c);
    });
    Tiles(x1, x2, tileW, [&](float xa, float xb, float sx) {
        const float u1 = lerp(in0.x, in1.x, sx);
        AddIfVisible(out, Vector2(xa, y0), Vector2(xb, y1), Vector2(in0.x, out0.y), Vector2(u1, in0.y), c);
        AddIfVisible(out, Vector2(xa, y2), Vector2(xb, y3), Vector2(in0.x, in1.y), Vector2(u1, out1.y), c);
    });
    // The corners are drawn once and never tiled; they take the area between the outer and inner
    // texture coordinates.
    AddIfVisible(out, Vector2(x0, y0), Vector2(x1, y1), out0, in0, c);
    AddIfVisible(out, Vector2(x2, y0), Vector2(x3, y1), Vector2(in1.x, out0.y), Vector2(out1.x, in0.y), c);
    AddIfVisible(out, Vector2(x0, y2), Vector2(x1, y3), Vector2(out0.x, in1.y), Vector2(in0.x, out1.y), c);
    AddIfVisible(out, Vector2(x2, y2), Vector2(x3, y3), in1, out1, c);
}

void Filled(const Image& img, Color32 c, UiMesh& out) {
    const std::vector<Vector2> outline = img.GetFilledOutline();
    // Fewer than three points enclose no area, as when nothing is filled.
    if (outline.size() < 3) return;
    const Rect r = img.GetDrawingRect(img.preserveAspect());
    const SpriteUvs u = UvsOf(img.activeSprite());
    std::vector<UIVertex> fan;
    fan.reserve(outline.size());
    // A point's texture coordinate is its relative place in the drawing rectangle, so a partial
    // fill uncovers the picture without stretching it. With x at -50 and a width of 200, a point
    // at 50 gets sx = 0.5. A side of zero length yields 0 instead of a division by zero.
    for (const Vector2& p : outline) {
        const float sx = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
        const float sy = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
        fan.push_back({Vector3(p.x, p.y, 0.0f),
                       Vector2(u.outer.x + (u.outer.z - u.outer.x) * sx, u.outer.y + (u.outer.w - u.outer.y) * sy), c});
    }
    out.AddFan(fan);
}

// Returns the digit's value for either letter case, or -1, which ParseColor takes as a malformed
// colour.
int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Strips blanks and quotes from both ends, so the value in color="red" reads as red. The quotes
// need not match.
std::u32string_view Trim(std::u32string_view v) {
    while (!v.empty() && (v.front() == U' ' || v.front() == U'"' || v.front() == U'\'')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == U' ' || v.back() == U'"' || v.back() == U'\'')) v.remove_suffix(1);
    return v;
}

// The match is exact and in lower case. Any other name, such as B, is not markup and its brackets
// stay in the text.
bool IsMarkupTag(std::u32string_view name) {
    static const std::u32string_view kTags[] = {U"b", U"i", U"color", U"size", U"material", U"quad"};
    return std::find(std::begin(kTags), std::end(kTags), name) != std::end(kTags);
}

}  // namespace

// The colour is converted once here and passed down, so the vertices of one image share it.
void CanvasMeshBuilder::BuildImage(const Image& image, UiMesh& out) {
    out.Clear();
    const Color32 c(image.color());
    switch (image.type()) {
        case Image::Type::Simple: Simple(image, image.preserveAspect(), c, out); break;
        case Image::Type::Sliced: Sliced(image, c, out); break;
        case Image::Type::Tiled: Tiled(image, c, out); break;
        case Image::Type::Filled: Filled(image, c, out); break;
    }
}

void CanvasMeshBuilder::BuildRawImage(const RawImage& image, UiMesh& out) {
    out.Clear();
    const Rect r = image.rectTransform()->rect();
    const Rect& uv = image.uvRect();
    // The uv rectangle is stored as origin and size, so the far corner is their sum: x 0.25 with
    // width 0.5 ends at 0.75.
    out.AddQuad(r.min(), r.max(), Vector2(uv.x, uv.y), Vector2(uv.x + uv.width, uv.y + uv.height), Color32(image.color()));
}

void CanvasMeshBuilder::BuildText(const Text& text, const TextLayoutResult& layout, FontAtlas& atlas, float rasterScale,
                                  UiMesh& out) {
    out.Clear();
    const Font* font = text.font();
    // A raster scale of zero or less has no inverse, and without a font there are no metrics to
    // place lines with.
    if (font == nullptr || layout.lines.empty() || rasterScale <= 0.0f) return;
    std::u32string source = TextGenerator::DecodeUtf8(text.text());
    ColoredText colored;
    if (text.supportRichText) {
        colored = ParseColorTags(source, text.color());
    } else {
        // The size has to be read before the string is moved away in the next statement.
        colored.colors.assign(source.size(), text.color());
        colored.text = std::move(source);
    }
    // The size the layout settled on, which the metrics below must share for the lines to fall
    // where they were measured.
    const int size = layout.fontSize;
    const Rect r = text.rectTransform()->rect();
    const float ascent = font->Ascent(size);
    const float step = font->LineHeight(size) * text.lineSpacing();
    // Alignment values run in rows of three: 0 to 2 top, 3 to 5 middle, the rest bottom. Value 4
    // gives row 1. The column is not needed here because line.x already holds the horizontal
    // offset.
    const int row = static_cast<int>(text.alignment()) / 3;
    // The upper edge of the text block, with y growing upwards. In a rectangle from 0 to 100 and a
    // layout height of 40 it lies at 100, 70 or 40 for top, middle and bottom.
    const float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + layout.height * 0.5f : r.yMin() + layout.height;
    // Glyph measures come in raster pixels; this factor turns them into local units.
    const float inv = 1.0f / rasterScale;
    // Glyph corners on whole pixels of the raster, so letters stay sharp on an aligned canvas.
    auto snap = [rasterScale, inv](float v) { return std::round(v * rasterScale) * inv; };
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // Lines are pieces of the text in order, with only blanks and breaks left out between.
        std::size_t at = colored.text.find(line.text, cursor);
        // A line that cannot be found is still drawn; its colours are then taken from the current
        // position on.
        if (at == std::u32string::npos) at = cursor;
        // With top 100, ascent 16 and step 20, the first baselines are 84 and 64.
        const float baseline = top - ascent - step * static_cast<float>(i);
        float pen = r.xMin() + line.x;
        for (std::size_t k = 0; k < line.text.size(); ++k) {
            const char32_t ch = line.text[k];
            const FontAtlas::Glyph& g = atlas.GetGlyph(ch);
            // Blanks have no quad but still move the pen below.
            if (g.visible) {
                // At a raster scale of 2, x 10.3 becomes 20.6 pixels, rounds to 21 and lands on
                // 10.5. The pen itself stays unrounded, so rounding errors do not add up along the
                // line. Vertically the baseline is rounded, not the glyph, so the letters of a
                // line stand on one level.
                const float x0 = snap(pen + g.left * inv);
                const float y1 = snap(baseline) + g.top * inv;
                const std::size_t ci = at + k;
                // The index may run past the end after a failed search, and the text's own colour
                // then stands in.
                const Color32 c(ci < colored.colors.size() ? colored.colors[ci] : text.color());
                out.AddQuad(Vector2(x0, y1 - g.height * inv), Vector2(x0 + g.width * inv, y1), g.uv.min(), g.uv.max(), c);
            }
            pen += font->Advance(ch, size);
        }
        // Searching on from the end of this line lets equal lines find their own place: in "ab",
        // break, "ab" the second search starts at 2 and finds 3. The limit matters after a failed
        // search, when the sum can exceed the text.
        cursor = std::min(colored.text.size(), at + line.text.size());
    }
}

// Copies characters one by one and keeps a stack of open colours whose top applies. For
// a<color=red>b</color>c the text is abc, coloured base, red, base. Both lists grow together, so
// they have the same length. Other markup tags are removed without touching the colour.
CanvasMeshBuilder::ColoredText CanvasMeshBuilder::ParseColorTags(std::u32string_view s, const Color& base) {
    ColoredText out;
    out.text.reserve(s.size());
    out.colors.reserve(s.size());
    std::vector<Color> stack;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'<') {
            const std::size_t close = s.find(U'>', i);
            // A bracket that is never closed is ordinary text, as in "<3".
            if (close != std::u32string_view::npos) {
                std::u32string_view inner = s.substr(i + 1, close - i - 1);
                const bool closing = !inner.empty() && inner.front() == U'/';
                if (closing) inner.remove_prefix(1);
                std::size_t end = 0;
                while (end < inner.size() && inner[end] != U'=' && inner[end] != U' ') ++end;
                const std::u32string_view name = inner.substr(0, end);
                if (IsMarkupTag(name)) {
                    if (name == U"color") {
                        if (closing) {
                            // A closing tag without an opening one is dropped and changes nothing.
                            if (!stack.empty()) stack.pop_back();
                        } else {
                            // An unreadable colour pushes the current one again, so that its
                            // closing tag removes its own entry and not the one around it.
                            Color c = stack.empty() ? base : stack.back();
                            Color parsed;
                            if (end < inner.size() && inner[end] == U'=' && ParseColor(Trim(inner.substr(end + 1)), parsed)) {
                                c = parsed;
                                // Only a freshly parsed colour is multiplied; an inherited one
                                // already carries the base alpha and would fade twice.
                                c.a *= base.a;
                            }
                            stack.push_back(c);
                        }
                    }
                    // The loop's own increment then steps past the closing bracket.
                    i = close;
                    continue;
                }
            }
        }
        out.text.push_back(s[i]);
        out.colors.push_back(stack.empty() ? base : stack.back());
    }
    return out;
}

// Writes the result only on success; on false the caller's colour is unchanged.
bool CanvasMeshBuilder::ParseColor(std::u32string_view v, Color& out) {
    if (!v.empty() && v.front() == U'#') {
        v.remove_prefix(1);
        const std::size_t n = v.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        int d[8] = {};
        for (std::size_t i = 0; i < n; ++i)
            if ((d[i] = HexDigit(v[i])) < 0) return false;
        // Alpha stays 1 when the value has only three channels.
        float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        const bool shortForm = n <= 4;
        for (std::size_t k = 0; k < (shortForm ? n : n / 2); ++k) {
            // Multiplying by 17 doubles a digit: #f80 gives 255, 136 and 0, the same as #ff8800.
            // In the long form two digits make a channel, so 80 is 8 * 16 + 0 = 128.
            const int value = shortForm ? d[k] * 17 : d[2 * k] * 16 + d[2 * k + 1];
            ch[k] = static_cast<float>(value) / 255.0f;
        }
        out = Color(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
    struct Named {
        std::u32string_view name;
        std::uint32_t rgb;
    };
    static const Named kNames[] = {
        {U"aqua", 0x00ffff},     {U"black", 0x000000}, {U"blue", 0x0000ff},   {U"brown", 0xa52a2a},
        {U"cyan", 0x00ffff},     {U"darkblue", 0x0000a0}, {U"fuchsia", 0xff00ff}, {U"green", 0x008000},
        {U"grey", 0x808080},     {U"gray", 0x808080},  {U"lightblue", 0xadd8e6}, {U"lime", 0x00ff00},
        {U"magenta", 0xff00ff},  {U"maroon", 0x800000}, {U"navy", 0x000080},  {U"olive", 0x808000},
        {U"orange", 0xffa500},   {U"purple", 0x800080}, {U"red", 0xff0000},   {U"silver", 0xc0c0c0},
        {U"teal", 0x008080},     {U"white", 0xffffff}, {U"yellow", 0xffff00},
    };
    // Names are listed in lower case, so Red and RED match as well. Only the letters A to Z are
    // folded.
    std::u32string lower(v);
    for (char32_t& c : lower)
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    for (const Named& n : kNames)
        if (n.name == lower) {
            // Takes the channels from the high byte down: orange, 0xffa500, becomes 255, 165 and 0
            // over 255. Named colours are opaque.
            out = Color(static_cast<float>((n.rgb >> 16) & 0xff) / 255.0f, static_cast<float>((n.rgb >> 8) & 0xff) / 255.0f,
                        static_cast<float>(n.rgb & 0xff) / 255.0f, 1.0f);
            return true;
        }
    return false;
}

}  // namespace platform
