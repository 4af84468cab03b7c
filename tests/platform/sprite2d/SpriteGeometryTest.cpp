/*
 * Checks the vertices, texture coordinates and winding that simple, sliced, tiled and clipped
 * sprites produce, using the fixture's 128 x 64 atlas at 100 pixels per unit. Setters mark a
 * sprite as changed and mesh() brings its geometry up to date, so the tests read through mesh()
 * after each change and use the build count to catch needless rebuilds. Expected values follow
 * from pixels: 32 pixels are 0.32 units, 0.25 of the atlas width and 0.5 of its height.
 */
#include <gtest/gtest.h>

#include "SpriteFixture.h"
#include "platform/sprite2d/ClippedSprite.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/SlicedSprite.h"
#include "platform/sprite2d/TiledSprite.h"
#include "platform/tween/ClassicTween.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/UiShortcuts.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

using testing::SpriteTest;
using testsupport::Near;

// The lower-left and upper-right corners of quad q, and of its texture rectangle.
struct Quad {
    Vector2 min, max, uvMin, uvMax;
};
// Relies on four vertices per quad, with the lower-left one first and the upper-right one last. In
// a flipped sprite the vertices keep their texture corners but swap sides, so min is then no
// longer the smaller x; use GetBounds for positions there.
Quad QuadOf(const SpriteMesh& m, int q) {
    const std::size_t b = static_cast<std::size_t>(q) * 4;
    return {Vector2(m.vertices[b]), Vector2(m.vertices[b + 3]), m.uv[b], m.uv[b + 3]};
}
// Positive when the first triangle winds clockwise as seen from a camera looking down +z.
float Winding(const SpriteMesh& m) {
    const Vector3 a = m.vertices[static_cast<std::size_t>(m.triangles[0])];
    const Vector3 b = m.vertices[static_cast<std::size_t>(m.triangles[1])];
    const Vector3 c = m.vertices[static_cast<std::size_t>(m.triangles[2])];
    // This is the negated z of the cross product of two edges. For (0,0), (0,1), (1,1) it gives
    // -(0 * 1 - 1 * 1) = 1, which is clockwise.
    return -((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

using SimpleSpriteTest = SpriteTest;

TEST_F(SimpleSpriteTest, QuadIsTheSpritesOwnSizeAroundItsAnchorWithItsAtlasRectangle) {
    auto* s = Make<SimpleSprite>();
    ASSERT_TRUE(s->SetSprite("Corner"));
    const SpriteMesh& m = s->mesh();
    ASSERT_EQ(m.quadCount(), 1);
    Quad q = QuadOf(m, 0);
    EXPECT_TRUE(Near(q.min, Vector2(0.0f, 0.0f)));
    EXPECT_TRUE(Near(q.max, Vector2(0.32f, 0.32f)));
    // Corner covers pixels 32 to 64 of 128 across and 0 to 32 of 64 up.
    EXPECT_TRUE(Near(q.uvMin, Vector2(0.25f, 0.0f)));
    EXPECT_TRUE(Near(q.uvMax, Vector2(0.5f, 0.5f)));
    EXPECT_GT(Winding(m), 0.0f);

    s->SetSprite("Square");
    // The sprite's own scale goes into the vertices: 0.32 * 2 = 0.64 wide, or 0.32 to each side of
    // the centre anchor.
    s->scale(Vector3(2.0f, 1.0f, 1.0f));
    q = QuadOf(s->mesh(), 0);
    EXPECT_TRUE(Near(q.min, Vector2(-0.32f, -0.16f)));
    EXPECT_TRUE(Near(q.max, Vector2(0.32f, 0.16f)));
    EXPECT_TRUE(Near(s->size(), Vector2(0.64f, 0.32f)));
}

TEST_F(SimpleSpriteTest, FlipMirrorsAboutTheAnchorAndKeepsTheFacesTowardTheCamera) {
    auto* s = Make<SimpleSprite>();
    s->SetSprite("Corner");
    s->FlipX(true);
    EXPECT_TRUE(s->FlipX());
    Vector2 min, max;
    s->GetBounds(min, max);
    EXPECT_TRUE(Near(min, Vector2(-0.32f, 0.0f)));
    EXPECT_TRUE(Near(max, Vector2(0.0f, 0.32f)));
    // Mirroring x alone would turn the triangles away from the camera, so a flip also has to
    // reverse their order.
    EXPECT_GT(Winding(s->mesh()), 0.0f);
    EXPECT_TRUE(Near(QuadOf(s->mesh(), 0).uvMin, Vector2(0.25f, 0.0f))) << "the picture is mirrored, not re-cut";
    s->FlipX(false);
    s->GetBounds(min, max);
    EXPECT_TRUE(Near(min, Vector2(0.0f, 0.0f)));
}

TEST_F(SimpleSpriteTest, AMissingNameLogsOneErrorNamingSpriteAndCollectionAndKeepsTheOldSprite) {
    auto* s = Make<SimpleSprite>();
    s->SetSprite("Tall");
    // The comma runs mesh() first, so a build still pending from SetSprite is counted before the
    // number is taken.
    const int builds = (s->mesh(), s->meshBuildCount());
    EXPECT_FALSE(s->SetSprite("Horn"));
    EXPECT_EQ(s->spriteName(), "Tall");
    ASSERT_EQ(t.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(t.log().Contains("\"Horn\"", LogLevel::Error));
    EXPECT_TRUE(t.log().Contains("\"Test\"", LogLevel::Error));
    // Ids run from 0 to 3 in the test atlas, and one out of range is refused just like an unknown
    // name.
    EXPECT_FALSE(s->SetSprite(17));
    EXPECT_EQ(s->spriteName(), "Tall");
    s->mesh();
    EXPECT_EQ(s->meshBuildCount(), builds) << "a refused change leaves the mesh as it was";
}

TEST_F(SimpleSpriteTest, MeshIsRebuiltOnlyWhenWhatItIsBuiltFromChanges) {
    auto* s = Make<SimpleSprite>();
    // Gets the first build out of the way, so that the count below covers later changes alone.
    s->mesh();
    const int built = s->meshBuildCount();
    s->mesh();
    s->color(Color::white());  // the colour it already has
    s->SetSprite("Square");    // the sprite it already shows
    s->mesh();
    t.Step();
    EXPECT_EQ(s->meshBuildCount(), built);
    s->color(Color(1, 0, 0, 0.5f));
    // Calling mesh() here is what performs the single rebuild counted next.
    EXPECT_TRUE(Near(s->mesh().colors[2], Color(1, 0, 0, 0.5f)));
    EXPECT_EQ(s->meshBuildCount(), built + 1);
}

TEST_F(SimpleSpriteTest, ColourTweensThroughTheExistingShortcutsOfBothEngines) {
    RegisterTweenTypes();
    auto* s = Make<SimpleSprite>();
    seq::ColorTo(s, Color(0, 0, 0, 1), 1.0f).SetEase(seq::Ease::Linear);
    // Halfway through a linear second from white to black, each colour channel is at 0.5 while
    // alpha stays 1.
    t.StepSeconds(0.5f, 0.05f);
    EXPECT_TRUE(Near(s->color(), Color(0.5f, 0.5f, 0.5f, 1), 0.02f));
    EXPECT_TRUE(Near(s->mesh().colors[0], s->color())) << "the mesh follows the tweened colour";

    auto* other = Make<SimpleSprite>("Other");
    classic::Tweens::To(other, 1.0f, classic::Params().Prop("color", Color(1, 1, 1, 0)).Ease(classic::EaseType::Linear));
    // Runs a little past the one-second duration, so the tween has ended and the colour rests on
    // its target.
    t.StepSeconds(1.1f, 0.05f);
    EXPECT_TRUE(Near(other->color(), Color(1, 1, 1, 0), 0.02f));
}

using SlicedSpriteTest = SpriteTest;

TEST_F(SlicedSpriteTest, CornersKeepTheirSizeAndTextureWhileTheMiddleStretches) {
    auto* s = Make<SlicedSprite>();
    s->SetSprite("Panel");
    s->anchor(SpriteAnchor::LowerLeft);
    // Dimensions are in atlas pixels: 100 x 32 gives 1.0 x 0.32 units. The 8-pixel borders stay
    // 0.08 wide, leaving the middle 0.08 to 0.92 across and 0.08 to 0.24 up.
    s->dimensions(Vector2(100.0f, 32.0f));
    const SpriteMesh& m = s->mesh();
    ASSERT_EQ(m.quadCount(), 9);
    const Quad lowerLeft = QuadOf(m, 0);
    EXPECT_TRUE(Near(lowerLeft.min, Vector2(0.0f, 0.0f)));
    EXPECT_TRUE(Near(lowerLeft.max, Vector2(0.08f, 0.08f)));
    EXPECT_TRUE(Near(lowerLeft.uvMin, Vector2(64.0f / 128, 0.0f)));
    EXPECT_TRUE(Near(lowerLeft.uvMax, Vector2(72.0f / 128, 8.0f / 64)));
    // The nine quads go row by row from the lower left, so 4 is the middle and 8 the upper right.
    // The middle's picture ends at pixel 64 + 32 - 8 = 88.
    const Quad middle = QuadOf(m, 4);
    EXPECT_TRUE(Near(middle.min, Vector2(0.08f, 0.08f)));
    EXPECT_TRUE(Near(middle.max, Vector2(0.92f, 0.24f)));
    EXPECT_TRUE(Near(middle.uvMax, Vector2(88.0f / 128, 24.0f / 64)));
    const Quad upperRight = QuadOf(m, 8);
    EXPECT_TRUE(Near(upperRight.max, Vector2(1.0f, 0.32f)));

    s->centerVisible(false);
    EXPECT_EQ(s->mesh().quadCount(), 8);
    s->anchor(SpriteAnchor::MiddleCenter);
    Vector2 min, max;
    s->GetBounds(min, max);
    EXPECT_TRUE(Near(min, Vector2(-0.5f, -0.16f)));
}

TEST_F(SlicedSpriteTest, BordersThatDoNotFitShrinkTogether) {
    auto* s = Make<SlicedSprite>();
    s->SetSprite("Panel");
    s->anchor(SpriteAnchor::LowerLeft);
    s->dimensions(Vector2(8.0f, 32.0f));  // 16 pixels of border across 8
    const SpriteMesh& m = s->mesh();
    Vector2 min, max;
    m.Bounds(min, max);
    EXPECT_TRUE(Near(max, Vector2(0.08f, 0.32f)));
    // The two side borders need 8 + 8 = 16 pixels and get 8, so each is halved to 4, or 0.04
    // units. Up the sprite they fit in 32 and keep their 8 pixels: each axis shrinks on its own.
    EXPECT_TRUE(Near(QuadOf(m, 0).max, Vector2(0.04f, 0.08f)));
}

using TiledSpriteTest = SpriteTest;

TEST_F(TiledSpriteTest, WholeCopiesThenTheLastOneCutShortInPictureAndQuad) {
    auto* s = Make<TiledSprite>();
    s->SetSprite("Square");
    // 80 / 32 = 2.5 copies across: two whole ones and a third cut to 16 pixels. Tiling starts at
    // the lower left here, although Square's own anchor is its centre.
    s->dimensions(Vector2(80.0f, 32.0f));
    const SpriteMesh& m = s->mesh();
    ASSERT_EQ(m.quadCount(), 3);
    EXPECT_TRUE(Near(QuadOf(m, 1).min, Vector2(0.32f, 0.0f)));
    const Quad last = QuadOf(m, 2);
    EXPECT_TRUE(Near(last.max, Vector2(0.80f, 0.32f)));
    EXPECT_TRUE(Near(last.uvMax, Vector2(16.0f / 128, 0.5f))) << "half the picture for half a copy";
}

struct ClipCase {
    const char* name;
    // Position and size as fractions of the sprite, not two corners: Rect(0.5, 0.5, 0.5, 0.5)
    // reaches from the middle to the upper-right corner.
    Rect clip;
    Vector2 min, max;      // quad, in world units (the 0.32-unit Square, centred)
    Vector2 uvMin, uvMax;  // the Square spans u 0..0.25, v 0..0.5
};

// SpriteTest is already a gtest Test, so the parameter comes from the interface class;
// TestWithParam would bring in a second Test base.
class ClippedSpriteCases : public SpriteTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClippedSpriteCases, QuadAndTextureCoordinatesFollowTheClipRectangle) {
    const ClipCase& c = GetParam();
    auto* s = Make<ClippedSprite>();
    s->SetSprite("Square");
    s->clipRect(c.clip);
    const SpriteMesh& m = s->mesh();
    // Equal corners in the table mean that nothing is visible. Such a mesh has no quads at all, so
    // QuadOf must not be called on it.
    if (c.max.x <= c.min.x) {
        EXPECT_TRUE(m.empty());
        return;
    }
    ASSERT_EQ(m.quadCount(), 1);
    const Quad q = QuadOf(m, 0);
    EXPECT_TRUE(Near(q.min, c.min));
    EXPECT_TRUE(Near(q.max, c.max));
    EXPECT_TRUE(Near(q.uvMin, c.uvMin));
    EXPECT_TRUE(Near(q.uvMax, c.uvMax));
}

// In the quarter-height case the top is -0.16 + 0.25 * 0.32 = -0.08 and v ends at 0.25 * 0.5 =
// 0.125. In the clamped case x 0.5 to 2.5 becomes 0.5 to 1 and y -1 to 0.5 becomes 0 to 0.5, for
// quad and picture alike.
INSTANTIATE_TEST_SUITE_P(
    Clips, ClippedSpriteCases,
    ::testing::Values(
        ClipCase{"Whole", Rect(0, 0, 1, 1), {-0.16f, -0.16f}, {0.16f, 0.16f}, {0, 0}, {0.25f, 0.5f}},
        ClipCase{"BottomQuarterOfAFillingBar", Rect(0, 0, 1, 0.25f), {-0.16f, -0.16f}, {0.16f, -0.08f}, {0, 0}, {0.25f, 0.125f}},
        ClipCase{"UpperRightQuarter", Rect(0.5f, 0.5f, 0.5f, 0.5f), {0, 0}, {0.16f, 0.16f}, {0.125f, 0.25f}, {0.25f, 0.5f}},
        ClipCase{"ClampedToTheSprite", Rect(0.5f, -1.0f, 2.0f, 1.5f), {0, -0.16f}, {0.16f, 0.0f}, {0.125f, 0}, {0.25f, 0.25f}},
        ClipCase{"EmptyDrawsNothing", Rect(0, 0, 1, 0), {0, 0}, {0, 0}, {0, 0}, {0, 0}}),
    [](const ::testing::TestParamInfo<ClipCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace platform
