/*
 * Lays out text with a small hand-made font and checks glyph positions, colours, alignment,
 * missing characters and rebuilds, then loads fonts from files. Text, colour and anchor setters
 * take effect when the mesh is next asked for, or at once through Commit. Positions are worked out
 * in font pixels, from offsets, advances and line height, and divided by the 10 pixels per unit of
 * the test font.
 */
#include <gtest/gtest.h>

#include "SpriteFixture.h"
#include "platform/sprite2d/SpriteFont.h"
#include "platform/sprite2d/TextMesh.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

using testing::TempAssets;
using testing::TestWorld;
using testsupport::Near;

// A font of three glyphs and the missing-glyph box, 10 font pixels per unit: lines 16 pixels
// apart, baseline 12 below the top of a line.
SpriteFont* MakeFont() {
    Texture2D* tex = Texture2D::Create(64, 32);
    SpriteFont::Metrics m;
    m.size = 16;
    m.lineHeight = 16;
    m.ascent = 12;
    m.pixelsPerUnit = 10;
    m.missingGlyph = 0;
    // Each entry is character code, atlas rectangle, offset from the pen and advance. The blank
    // has an empty rectangle, so it moves the pen without a quad, and code 0 is the box that
    // missingGlyph names.
    return SpriteFont::Create(tex, m,
                              {{U'A', Rect(0, 0, 10, 12), Vector2(1, 0), 12},
                               {U'B', Rect(10, 0, 10, 12), Vector2(1, 0), 11},
                               {U' ', Rect(), Vector2(), 5},
                               {0, Rect(32, 0, 8, 10), Vector2(1, 0), 10}});
}

class TextMeshTest : public ::testing::Test {
protected:
    TextMeshTest() : t(RegisterSprite2DTypes) {
        text = GameObject::Create("Label")->AddComponent<TextMesh>();
        text->font(MakeFont());
    }
    // Goes through mesh(), so it also sees changes that have not been committed.
    Vector2 Min(int q) const { return Vector2(text->mesh().vertices[static_cast<std::size_t>(q) * 4]); }
    TestWorld t;
    TextMesh* text;
};

TEST_F(TextMeshTest, CommitLaysGlyphsAlongTheBaselineWithTheTopColourAboveTheBottomColour) {
    text->text("A B");
    text->color(Color(1, 0, 0, 1));
    text->bottomColor(Color(0, 0, 1, 1));
    text->useGradient(true);
    text->Commit();
    const SpriteMesh& m = text->mesh();
    ASSERT_EQ(m.quadCount(), 2) << "a blank advances the pen and draws nothing";
    // Lower-left anchor: the block's bottom at 0, the baseline 4 pixels up.
    EXPECT_TRUE(Near(Min(0), Vector2(0.1f, 0.4f)));
    // A's right edge is 1 + 10 = 11 pixels and its top 4 + 12 = 16.
    EXPECT_TRUE(Near(Vector2(m.vertices[3]), Vector2(1.1f, 1.6f)));
    // The pen stands at 12 + 5 = 17, and B's offset adds 1: 18 pixels, or 1.8 units.
    EXPECT_TRUE(Near(Min(1), Vector2(1.8f, 0.4f))) << "after A's advance of 12 and the blank's 5";
    EXPECT_TRUE(Near(m.uv[4], Vector2(10.0f / 64, 0.0f)));
    // Vertices 0 and 1 are the lower pair of a quad, 2 and 3 the upper pair.
    for (int v : {0, 1}) EXPECT_TRUE(Near(m.colors[static_cast<std::size_t>(v)], Color(0, 0, 1, 1)));
    for (int v : {2, 3}) EXPECT_TRUE(Near(m.colors[static_cast<std::size_t>(v)], Color(1, 0, 0, 1))) << "top colour on top";

    text->useGradient(false);
    for (const Color& c : text->mesh().colors) EXPECT_TRUE(Near(c, Color(1, 0, 0, 1))) << "no gradient: all top colour";
    Vector2 min, max;
    text->GetBounds(min, max);
    // B ends at pixel 17 + 1 + 10 = 28, and the one line is 16 high.
    EXPECT_TRUE(Near(max, Vector2(2.8f, 1.6f)));
}

TEST_F(TextMeshTest, LinesAlignWithinTheBlockAndTheAnchorPlacesTheBlock) {
    text->text("AB\nA");
    text->alignment(TextAlignment::Center);
    text->anchor(SpriteAnchor::MiddleCenter);
    text->Commit();
    ASSERT_EQ(text->mesh().quadCount(), 3);
    // Block 23 x 32 pixels centred: left edge -11.5, top 16; line 2 is 12 wide, centred.
    EXPECT_TRUE(Near(Min(0), Vector2(-1.05f, 0.4f)));
    // The second line starts at -6, plus the offset of 1 gives -5. Its baseline is one line height
    // below the first: 4 - 16 = -12.
    EXPECT_TRUE(Near(Min(2), Vector2(-0.5f, -1.2f)));
    text->alignment(TextAlignment::Right);
    text->anchor(SpriteAnchor::UpperRight);
    // The block now ends at x 0 with its top at y 0. A's line starts at -12, plus the offset gives
    // -11, and the second baseline lies at -12 - 16 = -28.
    EXPECT_TRUE(Near(Min(2), Vector2(-1.1f, -2.8f)));
}

TEST_F(TextMeshTest, MissingCharactersShowTheBoxAndLongTextsStopAtMaxChars) {
    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // \xAC escape. The three bytes of the euro sign count as one character.
    text->text("A\xE2\x82\xAC" "B");  // A, the euro sign (not in the font), B
    EXPECT_EQ(text->visibleCharacterCount(), 3);
    EXPECT_TRUE(Near(text->mesh().uv[4], Vector2(0.5f, 0.0f))) << "the box glyph";
    // 12 for A, 10 for the box and B's offset of 1 make 23 pixels.
    EXPECT_TRUE(Near(Min(2), Vector2(2.3f, 0.4f))) << "after the box's advance of 10";
    text->maxChars(4);
    text->text("ABABAB");
    EXPECT_EQ(text->visibleCharacterCount(), 4);
}

TEST_F(TextMeshTest, SettingTextMarksTheMeshAndCommitBuildsItAtOnce) {
    text->text("AB");
    text->Commit();
    const int built = text->meshBuildCount();
    text->text("AB");
    // Would build here if setting the same text had marked the mesh.
    text->mesh();
    EXPECT_EQ(text->meshBuildCount(), built) << "the same text changes nothing";
    text->text("BA");
    // The count is read without calling mesh(), since that call would itself do the pending build.
    EXPECT_EQ(text->meshBuildCount(), built) << "not before it is needed";
    text->Commit();
    EXPECT_EQ(text->meshBuildCount(), built + 1);
    EXPECT_TRUE(Near(Min(0), Vector2(0.1f, 0.4f)));
}

TEST(SpriteFontFile, GlyphsLoadFromTheFileAndAFontWithoutItsBoxIsRefused) {
    TestWorld t(RegisterSprite2DTypes);
    TempAssets assets;
    assets.WritePng("Fonts/Small.atlas.png", 32, 32);
    // Glyph ids are character codes: 65 is A, and 0 is the box.
    assets.Write("Fonts/Small.font", R"({"texture": "Small.atlas.png", "size": 16, "lineHeight": 18, "ascent": 14, "missingGlyph": 0,
        "glyphs": [{"id": 0, "rect": [0, 0, 8, 10], "offset": [1, 0], "advance": 10},
                   {"id": 65, "rect": [8, 0, 9, 12], "offset": [0, -1], "advance": 11}]})");
    SpriteFont* f = SpriteFont::Load("Fonts/Small");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lineHeight(), 18.0f);
    ASSERT_NE(f->Find(U'A'), nullptr);
    EXPECT_EQ(f->Find(U'A')->advance, 11.0f);
    // Z is not in the font, so GlyphFor falls back to the very glyph stored under 0.
    EXPECT_EQ(f->GlyphFor(U'Z'), f->Find(0));

    // Same header as the good font, but no glyph 0 for missingGlyph to refer to.
    assets.Write("Fonts/NoBox.font", R"({"texture": "Small.atlas.png", "size": 16, "lineHeight": 18, "ascent": 14, "missingGlyph": 0,
        "glyphs": [{"id": 65, "rect": [8, 0, 9, 12], "offset": [0, -1], "advance": 11}]})");
    EXPECT_EQ(SpriteFont::Load("Fonts/NoBox"), nullptr);
    // The count covers the whole test, so it also shows that the first font loaded without an
    // error.
    EXPECT_EQ(t.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(t.log().Contains("at missingGlyph", LogLevel::Error));
}

}  // namespace
}  // namespace platform
