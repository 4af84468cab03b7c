/*
 * Builds small interface scenes, steps the world once and inspects the draw lists the batcher made
 * from them: batch counts, vertices, textures, stencil states and canvas order. The scenes come
 * from helpers that add elements under the fixture's canvas, and Frame steps the world and hands
 * back the first canvas's draw. Results are read before the next step, because a new frame brings
 * new draws. Counts of rebuilt meshes belong to the latest step, so a test that checks them steps
 * once per change.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "UiFixture.h"
#include "platform/device/InputTesting.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "support/MathAssertions.h"

namespace platform::uitest {
namespace {

using testsupport::Near;

class CanvasBatcherTest : public UiFixture {
protected:
    // Without a texture argument the sprite gets a texture of its own, which keeps it from sharing
    // a batch with other sprites. Pass one sprite or one texture around to let images merge.
    Sprite* MakeSprite(Texture2D* tex = nullptr) {
        if (tex == nullptr) tex = Texture2D::Create(16, 16);
        return Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())), {0.5f, 0.5f});
    }
    Image* MakeImage(const std::string& name, RectTransform* parent, Vector2 pos, Vector2 size, Sprite* sprite = nullptr) {
        auto* img = Add<Image>(Element(name, parent, pos, size));
        img->sprite(sprite);
        return img;
    }
    CanvasBatcher& batcher() { return CanvasBatcher::Current(); }
    // Steps the world before it looks, so changes made since the last call are in the result. It
    // returns the draw that comes first in canvas order, which is enough for scenes with a single
    // canvas.
    const CanvasDraw& Frame() {
        t.Step();
        EXPECT_FALSE(batcher().draws().empty());
        return *batcher().draws().front();
    }
    // The vertices of one batch.
    static std::vector<UIVertex> Vertices(const CanvasDraw& d, const CanvasDraw::Batch& b) {
        std::vector<UIVertex> out;
        // Indices count from the batch's own firstVertex, so that offset has to be added. A vertex
        // shared by two triangles is listed twice: a quad gives six entries, not four.
        for (std::uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) out.push_back(d.vertices[b.firstVertex + d.indices[i]]);
        return out;
    }
    static Rect BoundsOf(const std::vector<UIVertex>& vs) {
        UiMesh m;
        m.vertices = vs;
        return m.Bounds();
    }
};

TEST_F(CanvasBatcherTest, GraphicsSharingATextureDrawTogetherUnlessSomethingBetweenOverlapsThem) {
    // In hierarchy order buttons and labels alternate, which would take six batches. The buttons
    // are 150 wide and 200 apart, so none overlaps a neighbour's label and the labels can all wait
    // until the buttons are drawn.
    Sprite* button = MakeSprite();
    for (int i = 0; i < 3; ++i) {
        Image* img = MakeImage("button", nullptr, {-200.0f + 200.0f * i, 0}, {150, 60}, button);
        auto* label = Add<Text>(Element("label", img->rectTransform(), {0, 0}, {140, 50}));
        label->text("Play");
        label->alignment(TextAnchor::MiddleCenter);
    }
    const CanvasDraw& d = Frame();
    ASSERT_EQ(d.batches.size(), 2u) << "three buttons, then three labels";
    EXPECT_EQ(d.batches[0].texture, button->texture());
    EXPECT_NE(d.batches[1].texture, button->texture());
    // The canvas origin is its centre, which is pixel (400, 300) on a screen of 800 x 600.
    EXPECT_TRUE(Near(d.localToWorld.MultiplyPoint3x4(Vector3(0, 0, 0)), Vector3(400, 300, 0))) << "canvas space to screen pixels";

    // A badge with the button's texture over the first label must draw after the labels.
    MakeImage("badge", nullptr, {-200, 0}, {20, 20}, button);
    const CanvasDraw& d2 = Frame();
    ASSERT_EQ(d2.batches.size(), 3u);
    EXPECT_EQ(d2.batches[2].texture, button->texture());
    EXPECT_TRUE(Near(BoundsOf(Vertices(d2, d2.batches[2])).center(), Vector2(-200, 0), 1e-3f));
}

// Small scenes of overlapping images with three textures: the batched draw must paint exactly
// what drawing every image in hierarchy order paints.
TEST_F(CanvasBatcherTest, ReorderingForBatchesNeverChangesThePicture) {
    Texture2D* textures[3] = {Texture2D::Create(4, 4), Texture2D::Create(4, 4), Texture2D::Create(4, 4)};
    // The fixed seed makes the same scene on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-300, 300), size(10, 160);
    std::vector<Image*> images;
    RectTransform* parent = canvasRect();
    for (int i = 0; i < 150; ++i) {
        Image* img = MakeImage("img", parent, {pos(rng), pos(rng) * 0.7f}, {size(rng), size(rng)}, MakeSprite(textures[rng() % 3]));
        // Red holds the index itself, which stays below 150 and fits in a byte, so no two images
        // share a colour and a wrong order shows up as a wrong pixel. Green and blue wrap around
        // at 256.
        img->color(Color32(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13), 255));
        images.push_back(img);
        if (i % 10 == 9) parent = img->rectTransform();  // some depth in the hierarchy too
        // Images 10 to 19 hang under image 9 and 20 to 29 under image 19. At 29 both conditions
        // hold, and this later line wins, so the next group starts at the canvas again.
        if (i % 30 == 29) parent = canvasRect();
    }
    // Paints pixel centres on a coarse grid, triangle after triangle, as a GPU would in order.
    auto paint = [](const CanvasDraw& d) {
        std::vector<Color32> px(80 * 60);
        for (const CanvasDraw::Batch& b : d.batches)
            for (std::uint32_t t = b.firstIndex; t + 2 < b.firstIndex + b.indexCount; t += 3) {
                const UIVertex& a = d.vertices[b.firstVertex + d.indices[t]];
                const UIVertex& c = d.vertices[b.firstVertex + d.indices[t + 1]];
                const UIVertex& e = d.vertices[b.firstVertex + d.indices[t + 2]];
                for (int y = 0; y < 60; ++y)
                    for (int x = 0; x < 80; ++x) {
                        // Samples lie 10 units apart, from X = -394.7 in column 0 to 395.3 in
                        // column 79, and so span the 800 x 600 canvas.
                        const float X = -400 + 10 * x + 5.3f, Y = -300 + 10 * y + 5.3f;
                        // The sign tells on which side of the edge from p to q the sample lies,
                        // and 0 means it is on the edge.
                        auto side = [&](const UIVertex& p, const UIVertex& q) {
                            return (q.position.x - p.position.x) * (Y - p.position.y) - (q.position.y - p.position.y) * (X - p.position.x);
                        };
                        const float s0 = side(a, c), s1 = side(c, e), s2 = side(e, a);
                        // Accepts both windings by asking for three equal signs. A later triangle
                        // overwrites an earlier one, which is how order becomes visible, and one
                        // corner's colour will do because an image has a single colour.
                        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) px[y * 80 + x] = a.color;
                    }
            }
        return px;
    };
    const CanvasDraw& batched = Frame();
    EXPECT_LT(batched.batches.size(), 60u) << "reordering merges most of the 150 images";
    // Painted before the sprites change below, since the next frame no longer holds this
    // arrangement.
    const std::vector<Color32> picture = paint(batched);
    Sprite* one = MakeSprite(textures[0]);
    // With one texture for all, nothing is left to reorder: the images fit into one batch in
    // hierarchy order. Their colours stay, so this frame is the reference picture.
    for (Image* img : images) img->sprite(one);
    const CanvasDraw& ordered = Frame();
    ASSERT_EQ(ordered.batches.size(), 1u);
    const std::vector<Color32> expected = paint(ordered);
    // Differences are counted, so a wrong order gives one failure with a number instead of
    // thousands of messages.
    int differ = 0;
    for (std::size_t i = 0; i < picture.size(); ++i)
        if (picture[i].r != expected[i].r || picture[i].g != expected[i].g || picture[i].b != expected[i].b) ++differ;
    EXPECT_EQ(differ, 0);

}

TEST_F(CanvasBatcherTest, GroupAlphaAndTheRendererTintScaleVertexColoursWithoutRebuildingMeshes) {
    RectTransform* panel = Element("panel", nullptr, {0, 0}, {400, 400});
    auto* group = Add<CanvasGroup>(panel);
    group->alpha(0.5f);
    Image* inner = MakeImage("inner", panel, {0, 0}, {50, 50});
    inner->color(Color(1, 0.5f, 1, 1));
    Image* apart = MakeImage("apart", panel, {100, 0}, {50, 50});
    auto* own = Add<CanvasGroup>(apart->rectTransform());
    own->alpha(0.8f);
    own->ignoreParentGroups(true);
    // Steps the world, then returns the alpha of the first vertex within 30 units of the point, or
    // -1 if there is none. The images reach 25 units from their centres and stand 100 apart, so
    // the two cannot be confused.
    auto alphaOf = [&](Vector2 at) {
        t.Step();
        const CanvasDraw& d = *batcher().draws().front();
        for (const UIVertex& v : d.vertices)
            if (std::fabs(v.position.x - at.x) < 30 && std::fabs(v.position.y - at.y) < 30) return static_cast<int>(v.color.a);
        return -1;
    };
    // 0.5 * 255 = 127.5, rounded to 128. The other image gets 0.8 * 255 = 204, where its parent's
    // alpha would have halved that to 102.
    EXPECT_EQ(alphaOf({0, 0}), 128);
    EXPECT_EQ(alphaOf({100, 0}), 204) << "a group that ignores its parents";
    const CanvasDraw& d = *batcher().draws().front();
    // Vertex 0 belongs to `inner`, which comes first in the hierarchy. Its green is 0.5 and still
    // reads 128, so the group scales alpha and leaves the colour channels alone.
    EXPECT_EQ(d.vertices[0].color.g, 128) << "the graphic's own colour stays";

    inner->CrossFadeAlpha(0.5f, 0, true);
    // With the group back at 1, the 128 below has to come from the fade on the graphic's renderer.
    group->alpha(1);
    EXPECT_EQ(alphaOf({0, 0}), 128);
    EXPECT_EQ(batcher().meshesBuilt(), 0) << "fades reuse the mesh";

    group->alpha(0);
    EXPECT_EQ(alphaOf({0, 0}), -1) << "an invisible graphic is left out";
    EXPECT_EQ(alphaOf({100, 0}), 204);
}

struct ChangeCase {
    const char* name;
    void (*change)(Image* image, Text* text, Canvas* canvas);
    // How many meshes the step right after the change may build.
    int rebuilt;
};

// googletest finds this by its name and prints the case name in failure messages, where it would
// otherwise dump the struct's bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// The fixture is no parameterised test itself, so the parameter interface is added beside it to
// make TEST_P work.
class MeshRebuildTest : public CanvasBatcherTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(MeshRebuildTest, OnlyTheGraphicsWhoseDataChangedAreRebuilt) {
    Image* image = MakeImage("bar", nullptr, {-100, 0}, {100, 20}, MakeSprite());
    // A horizontally filled image, so that the fill amount and fill origin cases really change its
    // shape.
    image->type(Image::Type::Filled);
    image->fillMethod(Image::FillMethod::Horizontal);
    auto* text = Add<Text>(Element("label", nullptr, {100, 0}, {100, 40}));
    text->text("Score");
    t.Step();
    // The first step builds one mesh for the image and one for the text.
    EXPECT_EQ(batcher().meshesBuilt(), 2);
    t.Step();
    EXPECT_EQ(batcher().meshesBuilt(), 0) << "nothing changed";
    GetParam().change(image, text, canvas);
    t.Step();
    EXPECT_EQ(batcher().meshesBuilt(), GetParam().rebuilt);
    // A change is paid for once: the step after the rebuild must find nothing left to do.
    t.Step();
    EXPECT_EQ(batcher().meshesBuilt(), 0);
}

// Moving or disabling a graphic costs no rebuild, while a new size does. FillOriginField assigns a
// plain field with no setter to announce it, so the step itself has to notice the difference.
// CanvasDensity touches both graphics but may rebuild just one of them.
const ChangeCase kChanges[] = {
    {"Colour", [](Image* i, Text*, Canvas*) { i->color(Color::red()); }, 1},
    {"FillAmount", [](Image* i, Text*, Canvas*) { i->fillAmount(0.5f); }, 1},
    {"FillOriginField", [](Image* i, Text*, Canvas*) { i->fillOrigin = 1; }, 1},
    {"Sprite", [](Image* i, Text*, Canvas*) { i->sprite(nullptr); }, 1},
    {"Size", [](Image* i, Text*, Canvas*) { i->rectTransform()->sizeDelta({120, 20}); }, 1},
    {"Position", [](Image* i, Text*, Canvas*) { i->rectTransform()->anchoredPosition({0, 50}); }, 0},
    {"Text", [](Image*, Text* x, Canvas*) { x->text("Score 10"); }, 1},
    {"Alignment", [](Image*, Text* x, Canvas*) { x->alignment(TextAnchor::MiddleRight); }, 1},
    {"CanvasDensity", [](Image*, Text*, Canvas* c) { c->scaleFactor(2); }, 1},
    {"Disabled", [](Image* i, Text*, Canvas*) { i->enabled(false); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Changes, MeshRebuildTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

TEST_F(CanvasBatcherTest, RectMask2DClipsWhatItsChildrenDrawToItsRectangle) {
    // The view spans -50 to 50 on both axes, which is the clip rectangle for what follows.
    RectTransform* view = Element("view", nullptr, {0, 0}, {100, 100});
    Add<RectMask2D>(view);
    Sprite* s = MakeSprite();
    // Spans x from 0 to 100, so the mask cuts it at 50, half way through its texture, hence the u
    // of 0.5 below.
    MakeImage("half out", view, {50, 0}, {100, 100}, s);
    MakeImage("gone", view, {300, 0}, {50, 50}, s);
    Image* free = MakeImage("free", view, {0, 120}, {40, 40}, s);
    // Lies at y from 100 to 140, wholly above the view, so its vertices appear only if the mask is
    // ignored.
    free->maskable = false;
    const CanvasDraw& d = Frame();
    ASSERT_EQ(d.batches.size(), 1u);
    float maxX = -1e9f, uAtEdge = -1;
    bool sawFree = false;
    for (const UIVertex& v : Vertices(d, d.batches[0])) {
        // Tells the free image's vertices from the clipped ones, which end at y = 50.
        if (v.position.y > 90) {
            sawFree = true;
            continue;
        }
        EXPECT_LE(v.position.x, 50.0f + 1e-3f);
        EXPECT_GE(v.position.x, 0.0f - 1e-3f);
        if (v.position.x > maxX) maxX = v.position.x, uAtEdge = v.uv.x;
    }
    EXPECT_FLOAT_EQ(maxX, 50.0f);
    EXPECT_NEAR(uAtEdge, 0.5f, 1e-4f) << "the cut goes through the texture as well";
    EXPECT_TRUE(sawFree) << "a graphic that is not maskable ignores the mask";

    // A nested canvas that sorts itself is drawn whole, as it is hit.
    RectTransform* popupRect = Element("popup", view, {0, 0}, {300, 300});
    auto* popup = Add<Canvas>(popupRect);
    popup->overrideSorting = true;
    Add<Image>(popupRect);
    t.Step();
    const CanvasDraw* popupDraw = nullptr;
    // Searches by canvas, so the check does not depend on where the popup falls in the draw order.
    for (const CanvasDraw* pd : batcher().draws())
        if (pd->canvas.get() == popup) popupDraw = pd;
    ASSERT_NE(popupDraw, nullptr);
    EXPECT_FLOAT_EQ(BoundsOf(Vertices(*popupDraw, popupDraw->batches[0])).width, 300);
    // Hidden again, so the last part sees the mask's own content and nothing from the popup.
    popupRect->gameObject()->SetActive(false);

    // A mask inside a mask clips to both.
    RectTransform* inner = Element("inner", view, {40, 0}, {60, 60});
    Add<RectMask2D>(inner);
    // A texture of its own puts this image in a second batch, which is why back() finds it below.
    MakeImage("deep", inner, {0, 0}, {200, 200}, MakeSprite());
    const CanvasDraw& d2 = Frame();
    ASSERT_EQ(d2.batches.size(), 2u);
    const Rect deep = BoundsOf(Vertices(d2, d2.batches.back()));
    EXPECT_FLOAT_EQ(deep.xMin(), 10);
    EXPECT_FLOAT_EQ(deep.xMax(), 50);
    EXPECT_FLOAT_EQ(deep.yMin(), -30);
    EXPECT_FLOAT_EQ(deep.yMax(), 30);
}

TEST_F(CanvasBatcherTest, MaskWritesTheStencilAroundWhatItsChildrenDraw) {
    // Each image gets its own texture, so nothing merges and the batches can be compared one by
    // one.
    Image* window = MakeImage("window", nullptr, {0, 0}, {200, 200}, MakeSprite());
    auto* mask = Add<Mask>(window->rectTransform());
    MakeImage("content", window->rectTransform(), {0, 0}, {300, 100}, MakeSprite());
    MakeImage("outside", window->rectTransform(), {300, 0}, {50, 50}, MakeSprite());
    Image* deeper = MakeImage("deeper", window->rectTransform(), {50, 50}, {50, 50}, MakeSprite());
    Add<Mask>(deeper->rectTransform());
    MakeImage("deepest", deeper->rectTransform(), {0, 0}, {20, 20}, MakeSprite());
    MakeImage("after", nullptr, {0, 0}, {40, 40}, MakeSprite());

    const CanvasDraw& d = Frame();
    using Op = StencilOp;
    struct Expect {
        bool test;  // passes only where the stencil equals the reference
        int ref;
        Op op;
        bool color;
    };
    // A mask raises the stencil where it draws, and its children pass where the stencil equals
    // their depth: window raises 0 to 1, content tests 1, deeper raises 1 to 2 and deepest tests
    // 2. Two passes without colour then lower it again, the inner mask first, so that "after"
    // finds a clean stencil and needs no test.
    const Expect expect[] = {{true, 0, Op::IncrementSaturate, true}, {true, 1, Op::Keep, true},
                             {true, 1, Op::IncrementSaturate, true}, {true, 2, Op::Keep, true},
                             {true, 2, Op::DecrementSaturate, false}, {true, 1, Op::DecrementSaturate, false},
                             {false, 0, Op::Keep, true}};
    ASSERT_EQ(d.batches.size(), std::size(expect));
    for (std::size_t i = 0; i < d.batches.size(); ++i) {
        const StencilState& s = d.batches[i].stencil;
        // An image outside any mask may have the stencil off or use another comparison; both count
        // as no test.
        EXPECT_EQ(s.enabled && s.compare == CompareFunction::Equal, expect[i].test) << "batch " << i;
        EXPECT_EQ(s.reference, expect[i].ref) << "batch " << i;
        EXPECT_EQ(s.passOp, expect[i].op) << "batch " << i;
        EXPECT_EQ(s.colorWrite, expect[i].color) << "batch " << i;
    }
    EXPECT_EQ(d.batches[1].indexCount, 6u) << "what lies wholly outside the mask is not drawn at all";

    // The mask must still write the stencil for its children, so the batch stays and merely loses
    // its colour output.
    mask->showMaskGraphic(false);
    EXPECT_FALSE(Frame().batches[0].stencil.colorWrite) << "the shape masks without being seen";
}

TEST_F(CanvasBatcherTest, CanvasesDrawBySortingOrderThenTheOrderTheyWereEnabled) {
    MakeImage("first", nullptr, {0, 0}, {10, 10});
    auto* second = GameObject::Create("Second")->AddComponent<Canvas>();
    MakeImage("on second", second->rectTransform(), {0, 0}, {10, 10});
    auto* third = GameObject::Create("Third")->AddComponent<Canvas>();
    // Enabled after the other two root canvases so far, yet drawn first because of its lower
    // order.
    third->sortingOrder = -1;
    MakeImage("on third", third->rectTransform(), {0, 0}, {10, 10});
    RectTransform* popupRect = Element("popup", nullptr, {0, 0}, {50, 50});
    auto* popup = Add<Canvas>(popupRect);
    // Lets a nested canvas sort by its own order among the root canvases instead of staying at its
    // parent's place.
    popup->overrideSorting = true;
    popup->sortingOrder = 5;
    MakeImage("on popup", popupRect, {0, 0}, {10, 10});
    auto* world = GameObject::Create("World")->AddComponent<Canvas>();
    world->renderMode = RenderMode::WorldSpace;
    MakeImage("in world", world->rectTransform(), {0, 0}, {10, 10});
    t.Step();
    const auto& draws = batcher().draws();
    std::vector<std::string> names;
    for (const CanvasDraw* d : draws) names.push_back(d->canvas->gameObject()->name());
    // Order -1 comes first and 5 last. The three canvases at 0 keep the order in which they were
    // enabled, whether they belong to the screen or to the world.
    EXPECT_EQ(names, (std::vector<std::string>{"Third", "Canvas", "Second", "World", "popup"}));
    EXPECT_EQ(draws[3]->renderMode, RenderMode::WorldSpace);
    EXPECT_EQ(draws[0]->renderMode, RenderMode::ScreenSpaceOverlay);
    // Four vertices are one quad, the popup's single image.
    EXPECT_EQ(draws[4]->vertices.size(), 4u) << "the nested canvas draws its own graphics, not its parent's";

    second->renderMode = RenderMode::ScreenSpaceCamera;  // without a camera it stays an overlay
    t.Step();
    // Written as "not the second canvas, or an overlay", so the other canvases pass whatever their
    // mode is.
    for (const CanvasDraw* d : batcher().draws())
        EXPECT_TRUE(d->canvas.get() != second || d->renderMode == RenderMode::ScreenSpaceOverlay);
}

TEST_F(CanvasBatcherTest, TextIsRasterisedAtTheDensityItIsShownAt) {
    auto* label = Add<Text>(Element("label", nullptr, {0, 0}, {200, 40}));
    label->fontSize(10);
    label->text("Speed");
    canvas->scaleFactor(2);  // a screen canvas: its scale factor
    // Font size 10 at scale factor 2 calls for glyphs of 20 pixels, so the label must use the
    // texture of that atlas.
    EXPECT_EQ(Frame().batches[0].texture, batcher().Atlas(label->font(), 20).texture());
    canvas->renderMode = RenderMode::WorldSpace;  // a world canvas: what its scaler asks for
    canvas->gameObject()->AddComponent<CanvasScaler>()->dynamicPixelsPerUnit = 3;
    // 10 * 3 = 30: in world space the scaler's density counts, and the scale factor of 2 set
    // earlier no longer multiplies in.
    EXPECT_EQ(Frame().batches[0].texture, batcher().Atlas(label->font(), 30).texture());
}

}  // namespace
}  // namespace platform::uitest
