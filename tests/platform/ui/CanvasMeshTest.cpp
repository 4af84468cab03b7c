/*
 * Builds canvas meshes straight from image, raw image and text components and compares their
 * vertices, uvs, colours and areas with numbers worked out by hand. No frame is stepped: a test
 * sets up a component, calls Build for a fresh mesh, and has to call it again after a change,
 * because a mesh is a snapshot. The image fixture supplies sprites and images, and the text
 * fixture derives from it and adds a layout and a glyph atlas in front of the mesh builder. Quads
 * have four vertices of their own, with vertex 0 at the lower left and vertex 2 at the upper right
 * in the image tests. The last tests call the colour tag parser and the atlas directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "UiFixture.h"
#include "platform/ui/CanvasMeshBuilder.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextGenerator.h"
#include "support/MathAssertions.h"

namespace platform::uitest {
namespace {

using testsupport::Near;

// Adds half the absolute cross product of each triangle, so winding does not matter and
// overlapping triangles count twice. A total equal to the rectangle's area therefore speaks
// against both gaps and overlaps. Writing t + 2 < size, not t < size - 2, keeps an empty mesh from
// wrapping the unsigned size; it gives 0.
float TriangleArea(const UiMesh& m) {
    float a = 0.0f;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vector3& p = m.vertices[m.indices[t]].position;
        const Vector3& q = m.vertices[m.indices[t + 1]].position;
        const Vector3& r = m.vertices[m.indices[t + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// Collects the distinct column positions by exact float comparison. Neighbouring quads have to
// agree on their shared edge to the last bit, or the set gains an extra entry and the comparisons
// below fail.
std::set<float> Xs(const UiMesh& m) {
    std::set<float> s;
    for (const auto& v : m.vertices) s.insert(v.position.x);
    return s;
}

class CanvasMeshTest : public UiFixture {
protected:
    // A 32 x 32 texture: a sprite of all of it, 100 pixels per unit like the canvas.
    Sprite* MakeSprite(Vector4 border = Vector4(), int size = 32, Rect part = Rect(0, 0, 32, 32)) {
        // The default part stays 32 x 32 whatever the size is, so a caller that passes another
        // size passes a matching part too, as the one-pixel sprite does with Rect(0, 0, 1, 1).
        return Sprite::Create(Texture2D::Create(size, size), part, {0.5f, 0.5f}, 100, border);
    }
    Image* MakeImage(Vector2 size, Image::Type type, Sprite* sprite) {
        auto* img = Add<Image>(Element("image", nullptr, {0, 0}, size));
        img->sprite(sprite);
        img->type(type);
        return img;
    }
    UiMesh Build(const Image* img) {
        UiMesh m;
        CanvasMeshBuilder::BuildImage(*img, m);
        return m;
    }
};

TEST_F(CanvasMeshTest, SimpleImageSpansItsRectangleAndItsSpritesPartOfTheTexture) {
    // The part starts at texel 16, 32 and is 32 x 16, so in a texture of 64 u runs from 16/64 =
    // 0.25 to 48/64 = 0.75 and v from 32/64 = 0.5 to 48/64 = 0.75.
    Image* img = MakeImage({200, 100}, Image::Type::Simple, MakeSprite(Vector4(), 64, Rect(16, 32, 32, 16)));
    img->color(Color(1, 0, 0, 0.5f));
    UiMesh m = Build(img);
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.indices.size(), 6u);
    EXPECT_TRUE(Near(m.vertices[0].position, Vector3(-100, -50, 0)));
    EXPECT_TRUE(Near(m.vertices[2].position, Vector3(100, 50, 0)));
    EXPECT_TRUE(Near(m.vertices[0].uv, Vector2(0.25f, 0.5f)));
    EXPECT_TRUE(Near(m.vertices[2].uv, Vector2(0.75f, 0.75f)));
    EXPECT_EQ(m.vertices[1].color.r, 255);
    // An alpha of 0.5 is 127.5 in bytes and has to round up; cutting off the fraction would give
    // 127.
    EXPECT_EQ(m.vertices[1].color.a, 128);

    img->preserveAspect(true);  // a 2:1 sprite in a 2:1 box fills it; in a square box it is centred
    img->rectTransform()->sizeDelta({100, 100});
    // The width of 100 is the limit here: at 2:1 the height becomes 50, which leaves 25 units free
    // above and below and puts the edges at -25 and 25.
    m = Build(img);
    EXPECT_TRUE(Near(m.vertices[0].position, Vector3(-50, -25, 0)));
    EXPECT_TRUE(Near(m.vertices[2].position, Vector3(50, 25, 0)));
}

TEST_F(CanvasMeshTest, SlicedImageKeepsItsCornersAtBorderSize) {
    // The border's first and third numbers are widths, the second and fourth heights. Sprite and
    // canvas both have 100 pixels per unit, so 8 pixels of border become 8 canvas units.
    Image* img = MakeImage({200, 100}, Image::Type::Sliced, MakeSprite(Vector4(8, 4, 8, 4)));
    UiMesh m = Build(img);
    // Three columns by three rows make nine quads, and they share no vertices.
    EXPECT_EQ(m.vertices.size(), 9u * 4u);
    EXPECT_EQ(Xs(m), (std::set<float>{-100, -92, 92, 100})) << "corner columns are 8 units wide at any width";
    // The lower-left corner quad shows exactly the lower-left border of the sprite.
    EXPECT_TRUE(Near(m.vertices[0].position, Vector3(-100, -50, 0)));
    EXPECT_TRUE(Near(m.vertices[2].position, Vector3(-92, -46, 0)));
    EXPECT_TRUE(Near(m.vertices[2].uv, Vector2(8.0f / 32, 4.0f / 32)));
    EXPECT_NEAR(TriangleArea(m), 200 * 100, 1e-2f);

    img->fillCenter = false;
    m = Build(img);
    EXPECT_EQ(m.vertices.size(), 8u * 4u);
    // The hole is 200 - 2 * 8 = 184 wide and 100 - 2 * 4 = 92 high, so 20000 - 16928 = 3072 units
    // of area remain.
    EXPECT_NEAR(TriangleArea(m), 200 * 100 - 184 * 92, 1e-2f) << "the centre is left open";

    img->pixelsPerUnitMultiplier = 2;  // twice the density: borders half as wide
    EXPECT_EQ(Xs(Build(img)), (std::set<float>{-100, -96, 96, 100}));

    img->pixelsPerUnitMultiplier = 1;
    img->rectTransform()->sizeDelta({10, 100});  // narrower than both borders: they share the width
    // Two borders of 8 need 16 units but only 10 are there, so each shrinks to 8 * 10 / 16 = 5 and
    // they meet at 0. Without the shrinking the columns would cross.
    EXPECT_EQ(Xs(Build(img)), (std::set<float>{-5, 0, 5}));
}

TEST_F(CanvasMeshTest, TiledImageRepeatsTheSpriteAndCutsTheLastTile) {
    Image* img = MakeImage({80, 32}, Image::Type::Tiled, MakeSprite());
    // Vertex positions are relative to the pivot, so a pivot in the lower-left corner makes the
    // columns start at 0 and tile edges can be read as plain multiples of 32.
    img->rectTransform()->pivot({0, 0});
    UiMesh m = Build(img);
    // 32-unit tiles: two whole and one half across, one up.
    EXPECT_EQ(Xs(m), (std::set<float>{0, 32, 64, 80}));
    EXPECT_EQ(m.vertices.size(), 3u * 4u);
    // Takes u from a vertex on the right edge. The last tile starts at 64 and has 16 of its 32
    // units left, hence 0.5. If no vertex lay at exactly 80, the value would stay 0 and the check
    // would fail.
    float cutU = 0.0f;
    for (const auto& v : m.vertices)
        if (v.position.x == 80) cutU = v.uv.x;
    EXPECT_FLOAT_EQ(cutU, 0.5f) << "the cut tile shows half the sprite";
    EXPECT_NEAR(TriangleArea(m), 80 * 32, 1e-2f);

    img->sprite(MakeSprite(Vector4(8, 8, 8, 8)));  // a 16-unit centre between 8-unit borders
    img->rectTransform()->sizeDelta({48, 48});
    m = Build(img);
    // Between the borders 48 - 2 * 8 = 32 units are left, which hold two centre tiles of 16, split
    // at 24.
    EXPECT_EQ(Xs(m), (std::set<float>{0, 8, 24, 40, 48}));
    EXPECT_NEAR(TriangleArea(m), 48 * 48, 1e-2f);
    // The comparisons are strict, so with these columns and equal rows just the point 24, 24
    // qualifies, where four centre tiles meet. Tiles to its left end there at u = 24/32 and tiles
    // to its right begin at 8/32.
    for (const auto& v : m.vertices)
        if (v.position.x > 8 && v.position.x < 40 && v.position.y > 8 && v.position.y < 40) {
            EXPECT_GE(v.uv.x, 8.0f / 32 - 1e-6f);  // centre tiles sample only the sprite's centre
            EXPECT_LE(v.uv.x, 24.0f / 32 + 1e-6f);
        }

    img->sprite(MakeSprite(Vector4(), 1, Rect(0, 0, 1, 1)));  // one-pixel tiles on a large area
    img->rectTransform()->sizeDelta({2000, 2000});
    // Tiles of one unit would take 2000 * 2000 = 4 million quads; the limit allows 16000 quads of
    // four vertices.
    EXPECT_LE(Build(img).vertices.size(), 4u * 16000u) << "tiles grow rather than making millions of quads";
}

// What origin means depends on the method: 1 is the right edge for Horizontal but the top for
// Vertical, and 2 is the top for Radial360 but the top-right corner for Radial90. The amount is
// the part of the sweep and can differ from the share of the area.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Rect covers;  // in the 100 x 50 rectangle centred on its pivot: every vertex lies inside
    float share;  // of the rectangle's area
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name on a
// failure instead of the raw bytes of the struct. It has to stay in the namespace of the type.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FilledImageTest : public CanvasMeshTest, public ::testing::WithParamInterface<FillCase> {};

// Area and bounds are both needed: the area alone would accept the right amount in the wrong
// place, and the bounds alone would accept a part that is too small.
TEST_P(FilledImageTest, CoversTheFilledPartWithTheSpriteMappedAcrossTheWholeRectangle) {
    const FillCase& c = GetParam();
    Image* img = MakeImage({100, 50}, Image::Type::Filled, MakeSprite());
    img->fillMethod(c.method);
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount(c.amount);
    UiMesh m = Build(img);
    ASSERT_FALSE(m.empty());
    EXPECT_NEAR(TriangleArea(m) / 5000.0f, c.share, 1e-3f);
    for (const auto& v : m.vertices) {
        EXPECT_GE(v.position.x, c.covers.xMin() - 1e-3f);
        EXPECT_LE(v.position.x, c.covers.xMax() + 1e-3f);
        EXPECT_GE(v.position.y, c.covers.yMin() - 1e-3f);
        EXPECT_LE(v.position.y, c.covers.yMax() + 1e-3f);
        // Texture coordinates follow the position, so the picture is cut, not squeezed.
        EXPECT_TRUE(Near(v.uv, Vector2((v.position.x + 50) / 100, (v.position.y + 25) / 50), 1e-4f));
    }
}

// The radial sweep uses true angles, not angles stretched to the rectangle. Half of Radial90 from
// the top right is 45 degrees: the cut runs from 50, 25 down to 0, -25, and the triangle it leaves
// has an area of 50 * 50 / 2 = 1250, a quarter of 5000. Horizontal at 0.3 from the right starts at
// 50 - 30 = 20.
const FillCase kFills[] = {
    {"Radial360FromTheBottomClockwiseQuarter", Image::FillMethod::Radial360, 0, true, 0.25f, Rect(-50, -25, 50, 25), 0.25f},
    {"Radial360FromTheBottomAnticlockwiseQuarter", Image::FillMethod::Radial360, 0, false, 0.25f, Rect(0, -25, 50, 25), 0.25f},
    {"Radial360FromTheTopClockwiseQuarter", Image::FillMethod::Radial360, 2, true, 0.25f, Rect(0, 0, 50, 25), 0.25f},
    {"Radial360FromTheLeftClockwiseHalf", Image::FillMethod::Radial360, 3, true, 0.5f, Rect(-50, 0, 100, 25), 0.5f},
    {"Radial360ThreeQuarters", Image::FillMethod::Radial360, 0, true, 0.75f, Rect(-50, -25, 100, 50), 0.75f},
    {"Radial180FromTheBottomHalf", Image::FillMethod::Radial180, 0, true, 0.5f, Rect(-50, -25, 50, 50), 0.5f},
    {"Radial90FromTheBottomLeftWhole", Image::FillMethod::Radial90, 0, true, 1.0f, Rect(-50, -25, 100, 50), 1.0f},
    {"Radial90FromTheTopRightHalfWay", Image::FillMethod::Radial90, 2, true, 0.5f, Rect(0, -25, 50, 50), 0.25f},
    {"HorizontalFromTheRight", Image::FillMethod::Horizontal, 1, true, 0.3f, Rect(20, -25, 30, 50), 0.3f},
    {"VerticalFromTheTop", Image::FillMethod::Vertical, 1, true, 0.5f, Rect(-50, 0, 100, 25), 0.5f},
};

// The name field becomes part of the test's name, so it has to be unique and made of letters and
// digits, without blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(Fills, FilledImageTest, ::testing::ValuesIn(kFills),
                         [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

TEST_F(CanvasMeshTest, EmptyFillDrawsNothingAndRawImageShowsItsUvRectangle) {
    Image* img = MakeImage({100, 50}, Image::Type::Filled, MakeSprite());
    img->fillAmount(0);
    EXPECT_TRUE(Build(img).empty());

    auto* raw = Add<RawImage>(Element("raw", nullptr, {0, 0}, {40, 20}));
    raw->texture(Texture2D::Create(8, 8));
    raw->uvRect(Rect(0.25f, 0.5f, 0.5f, 0.25f));
    UiMesh m;
    CanvasMeshBuilder::BuildRawImage(*raw, m);
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_TRUE(Near(m.vertices[0].uv, Vector2(0.25f, 0.5f)));
    EXPECT_TRUE(Near(m.vertices[2].uv, Vector2(0.75f, 0.75f)));
    EXPECT_TRUE(Near(m.vertices[2].position, Vector3(20, 10, 0)));
}

class TextMeshTest : public CanvasMeshTest {
protected:
    Text* MakeText(const std::string& s, Vector2 size, int fontSize = 20) {
        auto* txt = Add<Text>(Element("label", nullptr, {0, 0}, size));
        txt->fontSize(fontSize);
        txt->text(s);
        return txt;
    }
    // Hides the image version of Build inside this fixture and its tests. The layout comes first
    // because best fit can change the font size, and the atlas has to be made for the size the
    // layout chose, times the scale: 20 at scale 2 gives glyphs of 40 pixels.
    UiMesh Build(const Text* txt, float scale = 1.0f) {
        TextLayoutResult layout = txt->Layout();
        atlas = std::make_unique<FontAtlas>(txt->font(), static_cast<int>(std::lround(layout.fontSize * scale)));
        UiMesh m;
        CanvasMeshBuilder::BuildText(*txt, layout, *atlas, scale, m);
        return m;
    }
    // Outlives Build so that a test can ask which pixel size was used. Each Build replaces it, so
    // it describes the latest mesh and no earlier one.
    std::unique_ptr<FontAtlas> atlas;
};

struct AlignCase {
    const char* name;
    TextAnchor anchor;
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class TextAlignmentTest : public TextMeshTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignmentTest, GlyphsStayInsideTheRectangleOnTheAlignedSide) {
    Text* txt = MakeText("Park the truck\nbetween the lines", {300, 120});
    txt->alignment(GetParam().anchor);
    UiMesh m = Build(txt);
    ASSERT_FALSE(m.empty());
    const Rect b = m.Bounds();
    EXPECT_GE(b.xMin(), -150.0f);
    EXPECT_LE(b.xMax(), 150.0f);
    EXPECT_GE(b.yMin(), -60.0f);
    EXPECT_LE(b.yMax(), 60.0f);
    // Relies on the anchors being numbered row by row from the upper left: 5 is then column 5 % 3
    // = 2 and row 5 / 3 = 1, the middle right. A different order in the enum would pick the wrong
    // slack below.
    const int col = static_cast<int>(GetParam().anchor) % 3, row = static_cast<int>(GetParam().anchor) / 3;
    const float slackLeft = b.xMin() + 150.0f, slackRight = 150.0f - b.xMax();
    const float slackTop = 60.0f - b.yMax(), slackBottom = b.yMin() + 60.0f;
    // Room is left only on the side away from the alignment (within a glyph's bearing).
    const float horizontal[3] = {slackLeft, std::fabs(slackLeft - slackRight), slackRight};
    // For the middle row the two slacks are subtracted, because centred text may have plenty of
    // room as long as it is equal on both sides.
    const float vertical[3] = {slackTop, std::fabs(slackTop - slackBottom), slackBottom};
    EXPECT_LT(horizontal[col], 4.0f);
    EXPECT_LT(vertical[row], 8.0f);
}

// These six pairs use each column twice and each row twice.
const AlignCase kAligns[] = {{"UpperLeft", TextAnchor::UpperLeft},     {"MiddleCenter", TextAnchor::MiddleCenter},
                             {"LowerRight", TextAnchor::LowerRight},   {"UpperCenter", TextAnchor::UpperCenter},
                             {"MiddleRight", TextAnchor::MiddleRight}, {"LowerLeft", TextAnchor::LowerLeft}};

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignmentTest, ::testing::ValuesIn(kAligns),
                         [](const ::testing::TestParamInfo<AlignCase>& i) { return std::string(i.param.name); });

TEST_F(TextMeshTest, GlyphsFollowTheLayoutsLinesSpacingAndSize) {
    Text* txt = MakeText("A\nA", {300, 300});
    UiMesh m = Build(txt);
    ASSERT_EQ(m.vertices.size(), 8u) << "blanks and line breaks draw nothing";
    // Both glyphs are the same letter, so the offset of its ink from the baseline cancels out and
    // the difference is the line distance alone. It is positive because y grows upwards.
    const float gap = m.vertices[0].position.y - m.vertices[4].position.y;
    EXPECT_NEAR(gap, txt->font()->LineHeight(20), 1.0f);
    txt->lineSpacing(2);
    m = Build(txt);
    EXPECT_NEAR(m.vertices[0].position.y - m.vertices[4].position.y, 2 * gap, 1.0f);
    // The glyph of the second line starts where the pen does: the layout's metrics place it.
    txt->text("WW");
    m = Build(txt);
    // As with the lines, equal letters cancel their left bearing, which leaves the advance.
    EXPECT_NEAR(m.vertices[4].position.x - m.vertices[0].position.x, txt->font()->Advance(U'W', 20), 1.0f);

    // Best fit: the glyphs come from the atlas at the size the layout chose.
    txt->text("Level complete");
    txt->rectTransform()->sizeDelta({60, 100});
    txt->resizeTextForBestFit(true);
    const int fitted = txt->fontSizeUsedForBestFit();
    ASSERT_LT(fitted, 40);
    m = Build(txt);
    EXPECT_EQ(atlas->pixelSize(), fitted);
    EXPECT_LE(m.Bounds().xMax(), 30.0f);

    // A canvas at twice the density rasterises twice as large, drawn at the same size.
    txt->resizeTextForBestFit(false);
    txt->rectTransform()->sizeDelta({300, 100});
    txt->text("H");
    const Rect one = Build(txt, 1.0f).Bounds();
    const Rect two = Build(txt, 2.0f).Bounds();
    // The atlas is the one from the second Build, at 20 * 2 = 40 pixels. The bounds stay in canvas
    // units, so the height may differ by rounding but must not double.
    EXPECT_EQ(atlas->pixelSize(), 40);
    EXPECT_NEAR(two.height, one.height, 1.0f);
}

TEST_F(TextMeshTest, ColourTagsColourTheirGlyphs) {
    Text* txt = MakeText("ab<color=red>cd</color><color=#00FF0080>e</color>f", {300, 60});
    txt->color(Color(0, 0, 1, 1));
    UiMesh m = Build(txt);
    ASSERT_EQ(m.vertices.size(), 6u * 4u) << "tags draw no glyphs";
    // Glyphs come in text order with four vertices each, so a and b are 0 and 1, c and d 2 and 3,
    // e 4 and f 5. The first vertex stands for the whole glyph.
    auto glyph = [&](int i) { return m.vertices[static_cast<std::size_t>(i) * 4].color; };
    EXPECT_EQ(glyph(0).b, 255);
    EXPECT_EQ(glyph(2).r, 255);
    EXPECT_EQ(glyph(3).b, 0);
    EXPECT_EQ(glyph(4).g, 255);
    EXPECT_EQ(glyph(4).a, 128);
    EXPECT_EQ(glyph(5).b, 255) << "the colour ends with its tag";

    txt->supportRichText = false;  // markup is then plain text, drawn in the text's colour
    m = Build(txt);
    // The markup has 50 characters and no blanks, against six glyphs when the tags are read.
    EXPECT_GT(m.vertices.size(), 20u * 4u);
    for (const auto& v : m.vertices) EXPECT_EQ(v.color.b, 255);

    // A colour that spans a wrapped line keeps colouring the next line.
    txt->supportRichText = true;
    txt->text("<color=red>one two three four five six</color>");
    txt->rectTransform()->sizeDelta({80, 300});
    m = Build(txt);
    // Guards the check below: if the text fitted on one line, the loop would say nothing about
    // wrapping. The text's own colour is blue with no red, so 255 can come from the tag alone.
    ASSERT_GT(txt->Layout().lines.size(), 1u);
    for (const auto& v : m.vertices) EXPECT_EQ(v.color.r, 255);
}

// The parser returns one colour per remaining character. If it removed other characters than the
// layout does, colours and laid-out characters would no longer line up, so both have to agree even
// on an unclosed tag, a stray closing tag, a tag without a value and bare angle brackets.
TEST(RichTextColours, MarkupIsRemovedAsTheLayoutRemovesIt) {
    const char32_t* texts[] = {U"plain", U"<b>bold</b> and <i>it</i>", U"<color=red>There is no more item in stack:</color>",
                               U"<size=20>big</size><unknown>kept</unknown>", U"a < b > c", U"<color=#FF0000FF>x</color> <color>y",
                               U"</color>stray close", U"<color=\"yellow\">quoted</color>"};
    for (const char32_t* s : texts) {
        auto parsed = CanvasMeshBuilder::ParseColorTags(s, Color::white());
        EXPECT_EQ(parsed.text, TextGenerator::StripRichText(s)) << TextGenerator::EncodeUtf8(s);
        EXPECT_EQ(parsed.colors.size(), parsed.text.size());
    }
    auto quoted = CanvasMeshBuilder::ParseColorTags(U"<color=\"yellow\">q</color>", Color::white());
    EXPECT_TRUE(Near(quoted.colors[0], Color(1, 1, 0, 1)));
    // Closing the inner tag returns to the outer colour, so c is red again. The base colour's
    // alpha of 0.5 remains in all three.
    auto nested = CanvasMeshBuilder::ParseColorTags(U"<color=red>a<color=blue>b</color>c</color>", Color(1, 1, 1, 0.5f));
    EXPECT_TRUE(Near(nested.colors[0], Color(1, 0, 0, 0.5f)));
    EXPECT_TRUE(Near(nested.colors[1], Color(0, 0, 1, 0.5f)));
    EXPECT_TRUE(Near(nested.colors[2], Color(1, 0, 0, 0.5f)));

    struct ColourCase {
        const char32_t* text;
        bool ok;
        Color color;
    };
    // Short forms double each digit, so the 8 in #F008 is 0x88 = 136. Letter case does not matter,
    // five digits or a non-hex digit are refused, and a name has to match as a whole: reddish is
    // not red.
    const ColourCase colours[] = {
        {U"#FF8000", true, Color(1, 128.0f / 255, 0, 1)}, {U"#ff800040", true, Color(1, 128.0f / 255, 0, 64.0f / 255)},
        {U"#F00", true, Color(1, 0, 0, 1)},               {U"#F008", true, Color(1, 0, 0, 136.0f / 255)},
        {U"Orange", true, Color(1, 165.0f / 255, 0, 1)},  {U"#12345", false, Color()},
        {U"#GG0000", false, Color()},                     {U"reddish", false, Color()},
    };
    for (const ColourCase& c : colours) {
        Color out;
        EXPECT_EQ(CanvasMeshBuilder::ParseColor(c.text, out), c.ok) << TextGenerator::EncodeUtf8(c.text);
        // The colour counts just where parsing should succeed. The tolerance of 0.001 is below one
        // byte step, 1/255 or about 0.004, so a channel that is off by one fails.
        EXPECT_TRUE(!c.ok || Near(out, c.color, 1e-3f)) << TextGenerator::EncodeUtf8(c.text);
    }
}

TEST_F(TextMeshTest, AtlasPacksGlyphsApartAndKeepsThemWhenItGrows) {
    FontAtlas a(Font::GetDefault(), 48);
    std::vector<Rect> seen;
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        const FontAtlas::Glyph& g = a.GetGlyph(c);
        ASSERT_TRUE(g.visible);
        for (const Rect& r : seen) EXPECT_FALSE(r.Overlaps(g.uv)) << "glyphs share no texels";
        // The uvs are fractions of the texture's size, so these rectangles can be compared with
        // each other just as long as the atlas does not grow within the loop.
        seen.push_back(g.uv);
    }
    EXPECT_FALSE(a.GetGlyph(U' ').visible);
    a.Flush();
    // Ink where the glyph is: the middle of an "I" is opaque.
    auto inkAt = [&](const FontAtlas::Glyph& g) {
        // The texture is fetched on each call and its current size turns the uvs into texels, so
        // the same lambda works before and after growth, given a glyph with current uvs.
        Texture2D* tex = a.texture();
        return tex->GetPixel(static_cast<int>((g.uv.x + g.uv.width * 0.5f) * tex->width()),
                             static_cast<int>((g.uv.y + g.uv.height * 0.5f) * tex->height())).a;
    };
    // A copy, not a reference, because the comparison at the end needs the uvs from before the
    // growth.
    const FontAtlas::Glyph before = a.GetGlyph(U'I');
    EXPECT_GT(inkAt(before), 0.9f);

    const std::uint32_t version = a.version();
    // Requests new characters until the height changes. The upper bound ends the loop even if the
    // atlas never grows, and the assertion after it then reports that.
    for (char32_t c = 0x400; a.texture()->height() == FontAtlas::kStartSize && c < 0x4FF; ++c) {
        a.GetGlyph(c);
        a.Flush();
    }
    ASSERT_GT(a.texture()->height(), FontAtlas::kStartSize) << "a full atlas grows";
    EXPECT_GT(a.version(), version) << "texts hear that uvs moved";
    const FontAtlas::Glyph& after = a.GetGlyph(U'I');
    // The glyph keeps its texels while the height doubles, so 40 texels of a height H go from 40/H
    // to 40/(2H). The ink check that follows shows that the pixels are found at the new uvs.
    EXPECT_FLOAT_EQ(after.uv.height, before.uv.height * 0.5f);
    EXPECT_GT(inkAt(after), 0.9f);
}

}  // namespace
}  // namespace platform::uitest
