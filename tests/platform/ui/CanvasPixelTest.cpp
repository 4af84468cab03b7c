// What the canvas really draws, through the OpenGL backend on the offscreen driver. Each test
// keeps its picture under <build>/screenshots.

#include <gtest/gtest.h>

#include <functional>

#include "platform/backend/GlFixture.h"
#include "platform/device/InputTesting.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"

namespace platform::uitest {
namespace {

constexpr int kW = 400, kH = 300;

class CanvasPixelTest : public testing::GlFixture {
protected:
    CanvasPixelTest() : GlFixture(RegisterUiTypes, kW, kH) {
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    // An element of `size` whose lower-left corner is at screen pixel `at`.
    RectTransform* Element(const std::string& name, Vector2 at, Vector2 size, RectTransform* parent = nullptr) {
        RectTransform* rt = RectTransform::Create(name, parent != nullptr ? parent : canvas->rectTransform());
        rt->anchorMin({0, 0});
        rt->anchorMax({0, 0});
        rt->pivot({0, 0});
        rt->sizeDelta(size);
        rt->anchoredPosition(at);
        return rt;
    }
    Image* Box(const std::string& name, Vector2 at, Vector2 size, Color c, RectTransform* parent = nullptr) {
        auto* img = Element(name, at, size, parent)->gameObject()->AddComponent<Image>();
        img->color(c);
        return img;
    }
    // A texture painted by `fn(x, y)`, for sprites whose parts can be told apart on screen.
    static Texture2D* Painted(int w, int h, const std::function<Color(int, int)>& fn) {
        Texture2D* tex = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
        std::vector<Color32> px(static_cast<std::size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y * w + x)] = Color32(fn(x, y));
        tex->SetPixels32(px);
        tex->filterMode = FilterMode::Point;
        tex->Apply();
        return tex;
    }
    static Color Px(const Texture2D& shot, float x, float y) { return shot.GetPixel(static_cast<int>(x), static_cast<int>(y)); }
    // Each screen pixel shows its colour.
    struct Expect {
        float x, y;
        Color color;
    };
    static void ExpectPixels(const Texture2D& shot, std::initializer_list<Expect> expected) {
        for (const Expect& e : expected) EXPECT_TRUE(Near(Px(shot, e.x, e.y), e.color)) << "at " << e.x << ", " << e.y;
    }
    Canvas* canvas = nullptr;
};

TEST_F(CanvasPixelTest, SlicedImageKeepsItsCornersAndStretchesTheRest) {
    // 32 pixels square: 8-pixel red corners, green edges between them, a blue centre.
    Texture2D* tex = Painted(32, 32, [](int x, int y) {
        const bool edgeX = x < 8 || x >= 24, edgeY = y < 8 || y >= 24;
        return edgeX && edgeY ? Color::red() : (edgeX || edgeY) ? Color::green() : Color::blue();
    });
    auto* img = Box("panel", {40, 40}, {320, 200}, Color::white());
    img->sprite(Sprite::Create(tex, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, Vector4(8, 8, 8, 8)));
    img->type(Image::Type::Sliced);
    Texture2D* shot = Frame();
    Keep(*shot, "canvas-sliced");
    // Corners stay 8 pixels square at this size; everything between them stretches.
    const Color red = Color::red(), green = Color::green(), blue = Color::blue(), none = Color::black();
    ExpectPixels(*shot, {{44, 44, red}, {355, 44, red}, {44, 235, red}, {355, 235, red},
                         {52, 44, green}, {200, 44, green}, {44, 52, green}, {44, 140, green}, {355, 140, green}, {200, 235, green},
                         {52, 52, blue}, {200, 140, blue}, {38, 140, none}});
}

TEST_F(CanvasPixelTest, RadialFillOfAQuarterCoversOneQuadrant) {
    auto* img = Box("timer", {100, 50}, {200, 200}, Color::white());
    img->type(Image::Type::Filled);
    img->fillMethod(Image::FillMethod::Radial360);
    img->fillOrigin = 0;  // from the bottom, clockwise
    img->fillAmount(0.25f);
    Texture2D* shot = Frame();
    Keep(*shot, "canvas-radial-quarter");
    // The centre is at (200, 150); the lower-left quadrant is filled, the others not.
    const Color filled = Color::white(), empty = Color::black();
    ExpectPixels(*shot, {{150, 100, filled}, {195, 55, filled}, {105, 145, filled},
                         {250, 100, empty}, {150, 200, empty}, {250, 200, empty}, {205, 145, empty}});
}

TEST_F(CanvasPixelTest, TextInksOnlyInsideItsRectangleInItsColours) {
    const Rect box(60, 110, 280, 80);
    auto* label = Element("label", box.position(), box.size())->gameObject()->AddComponent<Text>();
    label->fontSize(32);
    label->alignment(TextAnchor::MiddleCenter);
    label->color(Color::white());
    label->text("Park <color=red>here</color>, then stop the truck");
    Texture2D* shot = Frame();
    Keep(*shot, "canvas-text");
    int inside = 0, outside = 0, red = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color c = shot->GetPixel(x, y);
            const bool ink = c.r + c.g + c.b > 0.3f;
            if (!ink) continue;
            (box.Contains(Vector2(x + 0.5f, y + 0.5f)) ? inside : outside)++;
            if (c.r > 0.5f && c.g < 0.2f && c.b < 0.2f) ++red;
        }
    EXPECT_GT(inside, 800) << "two wrapped lines of 32-pixel letters";
    EXPECT_EQ(outside, 0);
    EXPECT_GT(red, 50) << "the tagged word is red";
}

TEST_F(CanvasPixelTest, MasksClipTheirChildren) {
    // A stencil mask whose own graphic is hidden, and a rectangle mask, each over a large child.
    auto* window = Box("window", {40, 100}, {100, 100}, Color::white());
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic(false);
    Box("content", {-60, -60}, {220, 220}, Color::green(), window->rectTransform());
    RectTransform* view = Element("view", {260, 100}, {100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    Box("list", {-60, -60}, {220, 220}, Color::blue(), view);
    Texture2D* shot = Frame();
    Keep(*shot, "canvas-masks");
    // Inside each mask its child shows; just outside, where the child reaches too, nothing does.
    const Color green = Color::green(), blue = Color::blue(), none = Color::black();
    ExpectPixels(*shot, {{45, 105, green}, {135, 195, green}, {35, 150, none}, {90, 205, none},
                         {265, 105, blue}, {355, 195, blue}, {255, 150, none}, {310, 95, none}});
}

TEST_F(CanvasPixelTest, ARoundMaskClipsItsChildToItsCircleNotItsQuad) {
    // A disc sprite, opaque inside its circle and clear outside, masks a larger child; a second,
    // shown, mask clips its child the same way and is itself seen where the child is not.
    Texture2D* disc = Painted(64, 64, [](int x, int y) {
        const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
        return dx * dx + dy * dy <= 32.0f * 32.0f ? Color::white() : Color(1, 1, 1, 0);
    });
    Sprite* round = Sprite::Create(disc, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100);
    auto* hidden = Box("hidden mask", {40, 100}, {128, 128}, Color::white());
    hidden->sprite(round);
    hidden->gameObject()->AddComponent<Mask>()->showMaskGraphic(false);
    Box("content", {-40, -40}, {208, 208}, Color::green(), hidden->rectTransform());
    auto* shown = Box("shown mask", {220, 100}, {128, 128}, Color::red());
    shown->sprite(round);
    shown->gameObject()->AddComponent<Mask>();
    Box("half", {64, -40}, {104, 208}, Color::blue(), shown->rectTransform());
    Texture2D* shot = Frame();
    Keep(*shot, "canvas-round-mask");
    // Centre 104, 164 and 284, 164, radius 64: inside the circle the child shows; in the quad's
    // corners, outside the circle, nothing does (neither the child nor the hidden mask).
    const Color green = Color::green(), blue = Color::blue(), red = Color::red(), none = Color::black();
    ExpectPixels(*shot, {{104, 164, green}, {104, 104, green}, {44, 164, green}, {150, 190, green},
                         {44, 104, none}, {164, 224, none}, {50, 220, none}, {160, 108, none},
                         {250, 164, red}, {300, 164, blue}, {340, 164, blue}, {224, 104, none}, {344, 224, none}, {336, 212, none}});
}

TEST_F(CanvasPixelTest, GroupAlphaAndSortingDecideWhatShowsOnTop) {
    RectTransform* panel = Element("panel", {0, 0}, {kW, kH});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha(0.5f);
    Box("faded", {20, 20}, {100, 100}, Color::white(), panel);
    Box("under", {150, 20}, {100, 100}, Color::red());
    Box("over", {200, 70}, {100, 100}, Color::green());  // later sibling: on top
    // A second overlay canvas sorted above the first, whatever the order they were made in.
    auto* top = GameObject::Create("Popup")->AddComponent<Canvas>();
    top->sortingOrder = 1;
    canvas->sortingOrder = 0;
    RectTransform* popup = RectTransform::Create("popup", top->rectTransform());
    popup->sizeDelta({60, 60});
    popup->anchoredPosition({-20, -30});  // (150, 90) to (210, 150): over "under" and "over"
    popup->gameObject()->AddComponent<Image>()->color(Color::blue());
    Texture2D* shot = Frame();
    Keep(*shot, "canvas-alpha-and-sorting");
    EXPECT_TRUE(Near(Px(*shot, 70, 70), Color(0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(Near(Px(*shot, 160, 30), Color::red()));
    EXPECT_TRUE(Near(Px(*shot, 240, 100), Color::green()));
    EXPECT_TRUE(Near(Px(*shot, 175, 105), Color::blue()));
    EXPECT_TRUE(Near(Px(*shot, 205, 140), Color::blue()));
    top->sortingOrder = -1;
    shot = Frame();
    EXPECT_TRUE(Near(Px(*shot, 175, 105), Color::red())) << "sorted below, the popup is hidden where the boxes are";
    EXPECT_TRUE(Near(Px(*shot, 205, 140), Color::green()));
    EXPECT_TRUE(Near(Px(*shot, 175, 140), Color::blue()));
}

TEST_F(CanvasPixelTest, RawImagesShowTheirUvRectangleOfATextureOrOfACamerasPicture) {
    // Left texel red, right texel green: the left half of the uv square is all red.
    auto* half = Element("half", {20, 100}, {100, 100})->gameObject()->AddComponent<RawImage>();
    half->texture(Painted(2, 1, [](int x, int) { return x == 0 ? Color::red() : Color::green(); }));
    half->uvRect(Rect(0, 0, 0.5f, 1));
    // A second camera draws a blue cube on yellow into a texture the canvas shows.
    RenderTexture* target = RenderTexture::Create(64, 64);
    auto* texCam = GameObject::Create("Preview Camera")->AddComponent<Camera>();
    texCam->targetTexture = target;
    texCam->clearFlags = CameraClearFlags::SolidColor;
    texCam->backgroundColor = Color::yellow();
    texCam->transform()->position(Vector3(100, 0, 0));
    camera->cullingMask = 0;
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->position(Vector3(100, 0, 3));
    Material* blue = Material::Create(Shader::Find("Unlit/Color"));
    blue->color = Color::blue();
    cube->GetComponent<MeshRenderer>()->sharedMaterial(blue);
    auto* preview = Element("preview", {250, 100}, {100, 100})->gameObject()->AddComponent<RawImage>();
    preview->texture(target);
    Texture2D* shot = Frame();
    Keep(*shot, "canvas-raw-images");
    const Color red = Color::red(), cubeBlue = Color::blue(), yellow = Color::yellow();
    ExpectPixels(*shot, {{25, 105, red}, {70, 150, red}, {115, 195, red}, {300, 150, cubeBlue}, {255, 105, yellow}, {345, 195, yellow}});
}

TEST_F(CanvasPixelTest, RenderModesDrawOverTheSceneBeforeTheCameraAndInTheWorld) {
    // A camera canvas ten units in front, a red cube nearer than it hiding part of it, a world
    // canvas behind everything, and the overlay over all.
    camera->transform()->position(Vector3(0, 0, -10));
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->position(Vector3(-1.5f, 0, -5));
    Material* red = Material::Create(Shader::Find("Unlit/Color"));
    red->color = Color::red();
    cube->GetComponent<MeshRenderer>()->sharedMaterial(red);

    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10;
    Box("camera panel", {100, 50}, {200, 200}, Color::green());

    auto* world = GameObject::Create("Sign")->AddComponent<Canvas>();
    world->renderMode = RenderMode::WorldSpace;
    RectTransform* sign = world->rectTransform();
    sign->sizeDelta({400, 100});
    sign->localScale(Vector3(0.01f, 0.01f, 0.01f));  // 4 by 1 units
    sign->position(Vector3(-10, 3, 10));  // left of the camera canvas, which would cover it
    RectTransform* board = RectTransform::Create("board", sign);
    board->anchorMin({0, 0});
    board->anchorMax({1, 1});
    board->sizeDelta({0, 0});
    board->gameObject()->AddComponent<Image>()->color(Color::blue());

    auto* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
    RectTransform* badge = RectTransform::Create("badge", overlay->rectTransform());
    badge->sizeDelta({20, 20});
    badge->anchoredPosition({60, 0});  // screen (260, 150): over the camera panel
    badge->gameObject()->AddComponent<Image>()->color(Color::white());

    Texture2D* shot = Frame();
    Keep(*shot, "canvas-render-modes");
    EXPECT_TRUE(Near(Px(*shot, 240, 100), Color::green())) << "the camera canvas";
    EXPECT_TRUE(Near(At(*shot, cube->transform()->position()), Color::red())) << "the nearer cube hides the camera canvas";
    EXPECT_TRUE(Near(At(*shot, Vector3(-10, 3.2f, 10)), Color::blue())) << "the world canvas where the camera sees it";
    EXPECT_TRUE(Near(Px(*shot, 260, 150), Color::white())) << "the overlay over everything";
    EXPECT_TRUE(Near(Px(*shot, 20, 20), Color::black()));
}

}  // namespace
}  // namespace platform::uitest
