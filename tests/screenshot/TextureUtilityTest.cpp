// The picture operations every shot goes through: the size fitted to the screen, the logo's
// place and blend, and the resample.

#include <gtest/gtest.h>

#include <string>

#include "platform/device/InputTesting.h"
#include "platform/testing/TestWorld.h"
#include "screenshot/ScreenshotTypes.h"
#include "screenshot/TextureUtility.h"

using namespace platform;
using MobileScreenshot::TextureUtility;

namespace {

// One row of the size table: the screen, the size asked for and the size that must come back. The
// wanted sizes are whole numbers held as floats, so the test can compare them exactly.
struct FitCase {
    std::string name;
    int screenW, screenH;
    float requestW, requestH;
    float wantW, wantH;
};

// Gives each row a world of its own, so the log line looked for can't come from an earlier row.
class FitScreenshotSize : public ::testing::TestWithParam<FitCase> {
protected:
    platform::testing::TestWorld t{RegisterScreenshotTypes};
};

TEST_P(FitScreenshotSize, KeepsTheScreensShapeInStepsOfFivePercentAndMultiplesOfEight) {
    const FitCase& c = GetParam();
    // The screen must be set before the call, because GetFitScreenshotSize takes only the request
    // and gets the screen's size from the platform.
    platform::testing::SetScreenSize(c.screenW, c.screenH);
    const Vector2 got = TextureUtility::GetFitScreenshotSize(Vector2(c.requestW, c.requestH));
    EXPECT_EQ(got.x, c.wantW);
    EXPECT_EQ(got.y, c.wantH);
    // The wanted sizes go through int because std::to_string on a float would write 1880.000000
    // where the log has 1880.
    EXPECT_TRUE(t.log().Contains("Screen Size (" + std::to_string(c.screenW) + ", " + std::to_string(c.screenH) + "), Target Size (" +
                                 std::to_string(static_cast<int>(c.wantW)) + ", " + std::to_string(static_cast<int>(c.wantH)) + ")"));
}

// WideLandscape: 1920 / 2220 is about 0.865, which drops to the step 0.85; 2220 x 1080 becomes
// 1887 x 918, and cutting each side down to a multiple of eight gives 1880 x 912. Portrait sets
// the 1920 against the screen's long side: 1920 / 2340 is about 0.82, so 0.80, giving 864 x 1872.
// The scale stops at 1, so a request of 4000 does not enlarge the picture. For 99 on a 2000 wide
// screen the ratio is 0.0495, below the first step, and both sides become 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, FitScreenshotSize,
    ::testing::Values(FitCase{"WideLandscape", 2220, 1080, 1920, 1080, 1880, 912}, FitCase{"Portrait", 1080, 2340, 1920, 1080, 864, 1872},
                      FitCase{"LargeTablet", 3200, 1440, 1920, 1080, 1920, 864},
                      FitCase{"RequestAsLargeAsTheScreenIsOnlyCutToEights", 1366, 768, 1366, 768, 1360, 768},
                      FitCase{"RequestLargerThanTheScreen", 1366, 768, 4000, 100, 1360, 768},
                      FitCase{"RequestBelowOneTwentiethFitsToNothing", 2000, 1000, 99, 10, 0, 0}),
    [](const auto& info) { return info.param.name; });

class TextureUtilityTest : public ::testing::Test {
protected:
    platform::testing::TestWorld t{RegisterScreenshotTypes};

    // Every pixel gets the same colour, so a pixel that differs later was changed by the operation
    // under test. The default RGB24 suits pictures; logos ask for RGBA32 because their alpha takes
    // part in the blend.
    static Texture2D* Filled(int w, int h, Color32 c, TextureFormat f = TextureFormat::RGB24) {
        Texture2D* tex = Texture2D::Create(w, h, f, false);
        tex->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(w * h), c));
        return tex;
    }
};

// With a 3 x 3 logo on a 10 x 8 picture, 7 columns and 5 rows are free. Rows count from the
// bottom, so Upper means y = 5 and Lower means y = 0; the centre is half the free room rounded
// down, 7 / 2 = 3 and 5 / 2 = 2.
struct AnchorCase {
    std::string name;
    TextAnchor anchor;
    int wantX, wantY;  // where the logo's lower-left pixel lands on a 10 x 8 picture
};

class LogoPlacement : public ::testing::TestWithParam<AnchorCase> {
protected:
    platform::testing::TestWorld t{RegisterScreenshotTypes};
};

TEST_P(LogoPlacement, SitsFlushAgainstTheChosenEdges) {
    const AnchorCase& c = GetParam();
    Texture2D big(10, 8, TextureFormat::RGB24, false), small(3, 3, TextureFormat::RGBA32, false);
    // Starting from -1 shows that GetIndex really writes both results, since 0 is a valid answer
    // for the left and lower anchors.
    int x = -1, y = -1;
    TextureUtility::GetIndex(c.anchor, small, big, 0, 0, x, y);
    EXPECT_EQ(x, c.wantX);
    EXPECT_EQ(y, c.wantY);
    // The offset is added after the anchor is resolved and is not clamped: UpperRight gives x = 7
    // + 2 = 9, where a logo 3 wide runs past the picture's edge. Whoever writes the pixels has to
    // do the cutting.
    TextureUtility::GetIndex(c.anchor, small, big, 2, 1, x, y);
    EXPECT_EQ(x, c.wantX + 2);
    EXPECT_EQ(y, c.wantY + 1);
}

INSTANTIATE_TEST_SUITE_P(NineAnchors, LogoPlacement,
                         ::testing::Values(AnchorCase{"UpperLeft", TextAnchor::UpperLeft, 0, 5},
                                           AnchorCase{"UpperCenter", TextAnchor::UpperCenter, 3, 5},
                                           AnchorCase{"UpperRight", TextAnchor::UpperRight, 7, 5},
                                           AnchorCase{"MiddleLeft", TextAnchor::MiddleLeft, 0, 2},
                                           AnchorCase{"MiddleCenter", TextAnchor::MiddleCenter, 3, 2},
                                           AnchorCase{"MiddleRight", TextAnchor::MiddleRight, 7, 2},
                                           AnchorCase{"LowerLeft", TextAnchor::LowerLeft, 0, 0},
                                           AnchorCase{"LowerCenter", TextAnchor::LowerCenter, 3, 0},
                                           AnchorCase{"LowerRight", TextAnchor::LowerRight, 7, 0},
                                           AnchorCase{"UnknownValueGoesLowerRight", static_cast<TextAnchor>(42), 7, 0}),
                         [](const auto& info) { return info.param.name; });

// One free column halves to 1 / 2 = 0, so the logo starts at the left edge. The offset of 8 then
// comes through whole, although only two columns of the picture remain from there.
TEST_F(TextureUtilityTest, ACentredLogoOnePixelNarrowerLeavesTheSpareColumnOnTheRight) {
    Texture2D big(10, 4, TextureFormat::RGB24, false), small(9, 4, TextureFormat::RGBA32, false);
    int x = -1, y = -1;
    TextureUtility::GetIndex(TextAnchor::MiddleCenter, small, big, 0, 0, x, y);
    EXPECT_EQ(x, 0);
    TextureUtility::GetIndex(TextAnchor::MiddleCenter, small, big, 8, 0, x, y);
    EXPECT_EQ(x, 8);
}

// The result is the same pointer and not a copy, so a caller that destroys the source after
// combining must first check that the two differ.
TEST_F(TextureUtilityTest, WithoutALogoTheSourceItselfComesBack) {
    Texture2D* source = Filled(4, 4, Color32(10, 20, 30, 255));
    EXPECT_EQ(TextureUtility::CombineTexture(source, nullptr, TextAnchor::LowerRight, 1.0f), source);
}

TEST_F(TextureUtilityTest, TheLogoBlendsInAtTheLowerRightAndTheSourceKeepsItsAlpha) {
    Texture2D* source = Filled(6, 4, Color32(0, 0, 255, 200), TextureFormat::RGBA32);
    Texture2D* logo = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    // Pixels run from the bottom row up and left to right, so the fourth entry is the top-right
    // one. On a 6 x 4 picture the logo starts at (4, 0), which puts that pixel at (5, 1).
    logo->SetPixels32({Color32(255, 0, 0, 255), Color32(255, 0, 0, 255), Color32(255, 0, 0, 255), Color32(255, 0, 0, 0)});
    Texture2D* out = TextureUtility::CombineTexture(source, logo, TextAnchor::LowerRight, 0.5f);
    ASSERT_NE(out, source);
    EXPECT_EQ(out->width(), 6);
    // The weight is the logo pixel's alpha times the opacity, 1.0 x 0.5, so red and blue both end
    // near 127.5; the tolerance of 1 allows either rounding.
    const Color32 blended = out->GetPixels32()[TextureUtility::LengthIndex(6, 4, 4, 0)];
    EXPECT_NEAR(blended.r, 128, 1);
    EXPECT_NEAR(blended.b, 128, 1);
    EXPECT_EQ(blended.a, 200) << "the logo's alpha never reaches the picture";
    // The logo's top-right pixel is transparent: the picture shows through there.
    EXPECT_EQ(out->GetPixels32()[TextureUtility::LengthIndex(6, 4, 5, 1)], Color32(0, 0, 255, 200));
    EXPECT_EQ(out->GetPixels32()[TextureUtility::LengthIndex(6, 4, 3, 0)], Color32(0, 0, 255, 200)) << "left of the logo";
    EXPECT_EQ(source->GetPixels32()[TextureUtility::LengthIndex(6, 4, 4, 0)], Color32(0, 0, 255, 200)) << "the source is untouched";
}

// The logo's own pixels are opaque, so only the opacity of 0 cancels it. A new texture still comes
// back, unlike the case with no logo at all.
TEST_F(TextureUtilityTest, AnInvisibleLogoLeavesACopyEqualToTheSource) {
    Texture2D* source = Filled(5, 3, Color32(40, 80, 120, 255));
    Texture2D* logo = Filled(2, 2, Color32(255, 255, 255, 255), TextureFormat::RGBA32);
    Texture2D* out = TextureUtility::CombineTexture(source, logo, TextAnchor::UpperLeft, 0.0f);
    ASSERT_NE(out, source);
    EXPECT_EQ(out->GetPixels32(), source->GetPixels32());
}

// Centring gives a start of (2 - 4) / 2 = -1 on both axes, so the logo covers -1 to 2 and the
// whole picture turns white. Logo pixels outside the picture must be skipped, or they would be
// written to wrong indices.
TEST_F(TextureUtilityTest, ALogoLargerThanThePictureIsCutAtItsEdges) {
    Texture2D* source = Filled(2, 2, Color32(0, 0, 0, 255));
    Texture2D* logo = Filled(4, 4, Color32(255, 255, 255, 255), TextureFormat::RGBA32);
    Texture2D* out = TextureUtility::CombineTexture(source, logo, TextAnchor::MiddleCenter, 1.0f);
    for (const Color32& p : out->GetPixels32()) EXPECT_EQ(p, Color32(255, 255, 255, 255));
}

TEST_F(TextureUtilityTest, AResampleSamplesEachPixelsLowerLeftCornerWithTheEdgesClamped) {
    // Two columns, black then white, doubled in width: the corners fall on texel centres and
    // between them, and the left edge does not wrap round to the white column.
    Texture2D* source = Texture2D::Create(2, 1, TextureFormat::RGB24, false);
    source->SetPixels32({Color32(0, 0, 0, 255), Color32(255, 255, 255, 255)});
    Texture2D* out = TextureUtility::ScaleTexture(source, 4, 1);
    ASSERT_EQ(out->width(), 4);
    EXPECT_EQ(out->format(), TextureFormat::RGB24);
    const auto& px = out->GetPixels32();
    // Output column x samples the source at x / 4 * 2 - 0.5 texels: -0.5, 0, 0.5 and 1. The first
    // is clamped to black, where wrapping would mix in white; the third lies halfway and gives
    // about 128.
    EXPECT_EQ(px[0].r, 0);
    EXPECT_EQ(px[1].r, 0);
    EXPECT_NEAR(px[2].r, 128, 1);
    EXPECT_EQ(px[3].r, 255);
    EXPECT_EQ(source->width(), 2);
}

TEST_F(TextureUtilityTest, ASizeWithFractionsIsTruncated) {
    Texture2D* source = Filled(8, 8, Color32(1, 2, 3, 255));
    Texture2D* out = TextureUtility::ScaleTexture(source, Vector2(1280.9f, 720.2f));
    EXPECT_EQ(out->width(), 1280);
    EXPECT_EQ(out->height(), 720);
    Texture2D* filled = TextureUtility::CreateColorTexture(Color(1, 0, 0, 1), Vector2(3.7f, 2.2f));
    EXPECT_EQ(filled->width(), 3);
    EXPECT_EQ(filled->format(), TextureFormat::RGB24);
    // The size 3.7 x 2.2 becomes 3 x 2, six pixels, so index 5 is the last one and shows that the
    // fill reaches the end.
    EXPECT_EQ(filled->GetPixels32()[5], Color32(255, 0, 0, 255));
}

}  // namespace
