/*
 * Checks how images turn their settings into shapes, sizes, hits and colours. A test puts an
 * element on the fixture's canvas, adds an Image or RawImage, changes its settings and compares
 * what it reports with figures worked out by hand. Many answers are read straight after a setter;
 * the scaler and the alpha fade need t.Step first, as they act when a frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace platform::uitest {
namespace {

// Shoelace formula: the cross products of neighbouring corners, the last paired with the first,
// add up to twice the signed area. The absolute value makes either winding give the same result,
// and an empty outline gives 0.
float Area(const std::vector<Vector2>& poly) {
    float a = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) * 0.5f;
}

class GraphicTest : public UiFixture {
protected:
    Sprite* MakeSprite(int w, int h, float ppu = 100) {
        return Sprite::Create(Texture2D::Create(w, h), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f}, ppu);
    }
};

TEST_F(GraphicTest, FillAmountIsClampedAndCutsTheDrawnArea) {
    RectTransform* rt = Element("bar", nullptr, {0, 0}, {100, 50});
    auto* img = Add<Image>(rt);
    img->type(Image::Type::Filled);
    img->fillAmount(1.5f);
    EXPECT_EQ(img->fillAmount(), 1.0f);
    img->fillAmount(-1);
    EXPECT_EQ(img->fillAmount(), 0.0f);
    EXPECT_TRUE(img->GetFilledOutline().empty());

    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float area;  // share of the 100 x 50 rectangle
    };
    // The last row shows that a radial fill cuts by angle, not by area: an eighth of a turn from
    // the vertical axis meets the long edge 25 units along, a triangle of 25 * 25 / 2 = 312.5, or
    // 0.0625 of 5000.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, 0.25f}, {Image::FillMethod::Vertical, 1, 0.6f, 0.6f},
        {Image::FillMethod::Radial360, 0, 0.25f, 0.25f},  {Image::FillMethod::Radial360, 2, 0.5f, 0.5f},
        {Image::FillMethod::Radial180, 0, 0.5f, 0.5f},    {Image::FillMethod::Radial360, 0, 0.125f, 0.0625f},
    };
    for (const Case& c : cases) {
        img->fillMethod(c.method);
        img->fillOrigin = c.origin;
        img->fillAmount(c.amount);
        EXPECT_NEAR(Area(img->GetFilledOutline()) / 5000.0f, c.area, 1e-3f)
            << "method " << static_cast<int>(c.method) << " amount " << c.amount;
    }
    img->fillMethod(Image::FillMethod::Horizontal);
    img->fillAmount(0.25f);
    auto left = img->GetFilledOutline();
    // A quarter of the 100 wide bar spans -50 to -25; entries 0 and 2 are opposite corners of that
    // strip.
    EXPECT_FLOAT_EQ(left[0].x, -50);
    EXPECT_FLOAT_EQ(left[2].x, -25);
    img->fillOrigin = 1;
    EXPECT_FLOAT_EQ(img->GetFilledOutline()[0].x, 25) << "filled from the right";
}

TEST_F(GraphicTest, NativeSizeFollowsSpritePixelsPerUnitAgainstTheCanvas) {
    RectTransform* rt = Element("icon", nullptr, {0, 0}, {10, 10});
    // With stretched anchors the size delta would be a difference from the canvas size, so the
    // native size can equal it only once the anchors meet.
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    auto* img = Add<Image>(rt);
    img->sprite(MakeSprite(64, 32));
    img->SetNativeSize();
    ExpectVec(rt->sizeDelta(), 64, 32);
    EXPECT_EQ(rt->anchorMax(), rt->anchorMin()) << "anchors collapse to a point";

    img->sprite(MakeSprite(64, 32, 200));  // twice the pixels per unit: half the size
    img->SetNativeSize();
    ExpectVec(rt->sizeDelta(), 32, 16);

    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->referencePixelsPerUnit = 50;
    t.Step();
    img->sprite(MakeSprite(64, 32));
    img->SetNativeSize();
    ExpectVec(rt->sizeDelta(), 32, 16);  // two sprite pixels per canvas unit now

    RectTransform* raw = Element("raw", nullptr, {0, 0}, {10, 10});
    auto* ri = Add<RawImage>(raw);
    ri->texture(Texture2D::Create(300, 200));
    ri->uvRect(Rect(0, 0, 0.5f, 0.25f));
    ri->SetNativeSize();
    // The part of the texture that is shown counts: 300 * 0.5 by 200 * 0.25.
    ExpectVec(raw->sizeDelta(), 150, 50);
}

TEST_F(GraphicTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    RectTransform* rt = Element("icon", nullptr, {0, 0}, {200, 100});
    auto* img = Add<Image>(rt);
    img->sprite(MakeSprite(64, 64));
    // The largest square in 200 x 100 is 100 x 100; a centred pivot splits the spare 100 units
    // evenly.
    ExpectRect(img->GetDrawingRect(true), -50, -50, 100, 100);
    rt->pivot({0, 0.5f});
    ExpectRect(img->GetDrawingRect(true), 0, -50, 100, 100);  // the slack goes where the pivot is not
    ExpectRect(img->GetDrawingRect(false), 0, -50, 200, 100);
}

TEST_F(GraphicTest, AlphaThresholdIgnoresTransparentPixels) {
    Texture2D* tex = Texture2D::Create(4, 4);
    std::vector<Color32> px(16, Color32(255, 255, 255, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) px[static_cast<std::size_t>(y * 4 + x)] = Color32(0, 0, 0, 0);  // left half clear
    tex->SetPixels32(px);
    tex->filterMode = FilterMode::Point;
    RectTransform* rt = Element("shape", nullptr, {0, 0}, {200, 200});
    auto* img = Add<Image>(rt);
    img->sprite(Sprite::Create(tex, Rect(0, 0, 4, 4), {0.5f, 0.5f}));
    EXPECT_EQ(HitAt({320, 300}), rt->gameObject());
    img->alphaHitTestMinimumThreshold = 0.5f;
    // The element spans 300 to 500 on screen, so x = 320 falls in pixel column 0 (20 / 200 * 4 =
    // 0.4), which is clear, and 480 in column 3, which is opaque.
    EXPECT_EQ(HitAt({320, 300}), nullptr);
    EXPECT_EQ(HitAt({480, 300}), rt->gameObject());
}

TEST_F(GraphicTest, ColourChangesMarkTheMeshAndCrossFadesRunOnRealTime) {
    RectTransform* rt = Element("box", nullptr, {0, 0}, {10, 10});
    auto* img = Add<Image>(rt);
    // Adding the image may already have marked it, so the mark is cleared before the colour is
    // set.
    img->ClearDirty();
    img->color(Color::red());
    EXPECT_TRUE(img->verticesDirty());
    Time::timeScale(0);
    // With scaled time stopped, the last argument lets the fade run on unscaled time: 0.1 of 0.2
    // seconds brings alpha to 0.5.
    img->CrossFadeAlpha(0.0f, 0.2f, true);
    t.Step(0.1f);
    EXPECT_NEAR(img->canvasRendererColor().a, 0.5f, 1e-4f);
    t.Step(0.1f);
    EXPECT_NEAR(img->canvasRendererColor().a, 0.0f, 1e-4f);
    EXPECT_NEAR(img->drawnColor().r, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace platform::uitest
