// What the toolkit's sprites and text look like when the OpenGL backend draws them, read back
// through the offscreen driver. Each test keeps its picture under <build>/screenshots.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/GlFixture.h"
#include "platform/base/Application.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/SlicedSprite.h"
#include "platform/sprite2d/Sprite2DTypes.h"
#include "platform/sprite2d/SpriteFont.h"
#include "platform/sprite2d/TextMesh.h"

namespace platform::testing {
namespace {

// A 400 x 200 screen seen by an orthographic camera of size 2: x from -4 to 4 and y from -2 to
// 2 in world units, 50 pixels a unit, over a black background.
class SpritePixelTest : public GlFixture {
protected:
    SpritePixelTest() : GlFixture(RegisterSprite2DTypes, 400, 200) {
        camera->orthographic = true;
        camera->orthographicSize = 2.0f;
        camera->transform()->position(Vector3(0, 0, -10));
        saved = Application::settings();
        ApplicationSettings s = saved;
        s.dataPath = (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets").string();
        Application::Configure(s);
    }
    ~SpritePixelTest() override { Application::Configure(saved); }

    // An atlas of two sprites: "Red", 8 x 8 solid red; "Frame", 16 x 16, a 4-pixel green rim
    // around a blue middle, its borders the rim.
    SpriteCollection* TestAtlas() {
        Texture2D* tex = Texture2D::Create(32, 16);
        tex->filterMode = FilterMode::Point;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) {
                Color c = Color::clear();
                if (x < 8 && y < 8) c = Color::red();
                if (x >= 16) c = (x < 20 || x >= 28 || y < 4 || y >= 12) ? Color::green() : Color::blue();
                tex->SetPixel(x, y, c);
            }
        tex->Apply();
        return SpriteCollection::Create(tex, {{"Red", Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f), Vector4()},
                                              {"Frame", Rect(16, 0, 16, 16), Vector2(0.5f, 0.5f), Vector4(4, 4, 4, 4)}},
                                        8.0f, "Pixels");
    }
    ApplicationSettings saved;
};

TEST_F(SpritePixelTest, ASpriteASlicedSpriteAndATextMeshAreDrawnWhereTheyShouldBe) {
    SpriteCollection* atlas = TestAtlas();
    // A 1-unit red square centred on (-3, 1).
    auto* red = GameObject::Create("Red")->AddComponent<SimpleSprite>();
    red->SetSprite(atlas, "Red");
    red->transform()->position(Vector3(-3, 1, 0));
    // The frame sliced to 48 x 24 atlas pixels (6 x 3 units), centred on (1, 0.5): its rim stays
    // 4 pixels, half a unit, where stretching would make the sides 1.5 units thick.
    auto* frame = GameObject::Create("Frame")->AddComponent<SlicedSprite>();
    frame->SetSprite(atlas, "Frame");
    frame->dimensions(Vector2(48, 24));
    frame->transform()->position(Vector3(1, 0.5f, 0));
    // "WW" from the game's font, an em a unit high, its lower-left corner at (-3.8, -1.8).
    SpriteFont* font = SpriteFont::Load("Fonts/DejaVuSans");
    ASSERT_NE(font, nullptr);
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->font(font);
    text->text("WW");
    text->color(Color(1, 1, 0.5f, 1));
    text->transform()->position(Vector3(-3.8f, -1.8f, 0));

    Texture2D* shot = Frame();
    Keep(*shot, "sprite-sliced-text");
    EXPECT_TRUE(Near(At(*shot, {-3, 1, 0}), Color::red()));
    EXPECT_TRUE(Near(At(*shot, {-2.4f, 1, 0}), Color::black())) << "nothing beyond the square's edge";
    // Frame: x from -2 to 4, y from -1 to 2.
    EXPECT_TRUE(Near(At(*shot, {-1.8f, -0.8f, 0}), Color::green())) << "the lower-left corner";
    EXPECT_TRUE(Near(At(*shot, {-1.25f, 0.5f, 0}), Color::blue())) << "inside the rim, a stretched rim would still be green";
    EXPECT_TRUE(Near(At(*shot, {3.8f, 1.8f, 0}), Color::green())) << "the upper-right corner";
    EXPECT_TRUE(Near(At(*shot, {1, 0.5f, 0}), Color::blue()));
    EXPECT_TRUE(Near(At(*shot, {4.2f, 0.5f, 0}), Color::black()));

    // The text inks its own box and nothing around it.
    Vector2 lo, hi;
    text->GetBounds(lo, hi);
    const Vector3 a = camera->WorldToScreenPoint(Vector3(-3.8f + lo.x, -1.8f + lo.y, 0));
    const Vector3 b = camera->WorldToScreenPoint(Vector3(-3.8f + hi.x, -1.8f + hi.y, 0));
    int inside = 0, outside = 0, area = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 150; ++x) {
            const Color c = shot->GetPixel(x, y);
            const bool inked = c.r > 0.5f && c.g > 0.5f && c.b < 0.4f;
            const bool within = x >= static_cast<int>(a.x) - 1 && x <= static_cast<int>(b.x) + 1 && y >= static_cast<int>(a.y) - 1 &&
                                y <= static_cast<int>(b.y) + 1;
            if (within) ++area;
            (within ? inside : outside) += inked ? 1 : 0;
        }
    EXPECT_GT(inside, area / 40) << "the glyphs' strokes in the text's box (which has room for the line's ascent and descent)";
    EXPECT_EQ(outside, 0) << "no ink outside the text's box";
}

// The game's own art: a panel with a start button, its label, a grade of two stars out of three
// and the page dots of a pager, as a menu would put them.
TEST_F(SpritePixelTest, TheCommonCollectionDrawsAMenuPanelAsThePicturesShowIt) {
    SpriteCollection* common = SpriteCollection::Load("Sprites/Common/Common");
    SpriteFont* bold = SpriteFont::Load("Fonts/DejaVuSansBold");
    ASSERT_NE(common, nullptr);
    ASSERT_NE(bold, nullptr);
    camera->backgroundColor = Color(0.15f, 0.35f, 0.55f, 1);
    auto sliced = [&](const char* name, const char* sprite, Vector2 pixels, Vector3 at, Color color) {
        auto* s = GameObject::Create(name)->AddComponent<SlicedSprite>();
        s->SetSprite(common, sprite);
        s->dimensions(pixels);
        s->color(color);
        s->transform()->position(at);
        return s;
    };
    sliced("Panel", "Panel", Vector2(700, 380), Vector3(0, 0, 1), Color::white());
    sliced("StartButton", "Button", Vector2(300, 90), Vector3(0, -0.9f, 0.5f), Color(0.35f, 0.8f, 0.3f, 1));
    auto* label = GameObject::Create("StartLabel")->AddComponent<TextMesh>();
    label->font(bold);
    label->text("START");
    label->anchor(SpriteAnchor::MiddleCenter);
    label->scale(Vector3(0.5f, 0.5f, 1));
    label->color(Color::white());
    label->transform()->position(Vector3(0, -0.9f, 0));
    const char* stars[] = {"LightStar", "LightStar", "DarkStar"};
    for (int i = 0; i < 3; ++i) {
        auto* s = GameObject::Create("Star")->AddComponent<SimpleSprite>();
        s->SetSprite(common, stars[i]);
        s->scale(Vector3(1.4f, 1.4f, 1));
        s->transform()->position(Vector3(-1.0f + i * 1.0f, 0.6f, 0));
    }
    for (int i = 0; i < 4; ++i) {
        auto* d = GameObject::Create("Dot")->AddComponent<SimpleSprite>();
        d->SetSprite(common, i == 1 ? "LightDot" : "DarkDot");
        d->scale(Vector3(0.5f, 0.5f, 1));
        d->transform()->position(Vector3(-0.45f + i * 0.3f, -1.55f, 0));
    }
    Texture2D* shot = Frame();
    Keep(*shot, "common-menu-panel");
    EXPECT_TRUE(Near(At(*shot, {-1.0f, 0.55f, 0}), Color(1.0f, 0.82f, 0.18f), 0.05f)) << "a lit star";
    EXPECT_TRUE(Near(At(*shot, {1.0f, 0.55f, 0}), Color(0.3f, 0.3f, 0.33f), 0.05f)) << "the unearned star";
    EXPECT_TRUE(Near(At(*shot, {-1.3f, -0.9f, 0}), Color(0.35f, 0.8f, 0.3f), 0.05f)) << "the button's face, tinted";
    EXPECT_TRUE(Near(At(*shot, {-3.0f, -1.0f, 0}), Color(0.96f, 0.97f, 1.0f), 0.05f)) << "the panel";
    EXPECT_TRUE(Near(At(*shot, {-3.9f, 1.9f, 0}), Color(0.15f, 0.35f, 0.55f), 0.05f)) << "the background past the panel's corner";
}

}  // namespace
}  // namespace platform::testing
