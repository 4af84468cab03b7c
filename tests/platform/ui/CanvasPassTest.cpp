/*
 * Steps whole frames with canvases in the three render modes and inspects the draw list that
 * reaches the backend. The fixture installs a recording backend, the tests build canvases and call
 * t.Step(), and ItemsOf then picks out what one canvas drew in one pass. Nothing is in the list
 * for a new canvas until that step has run.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

namespace platform::uitest {
namespace {

// The interface drawn through the renderer, into a backend that keeps the list.
class CanvasPassTest : public UiFixture {
protected:
    NullBackend backend;
    void SetUp() override {
        UiFixture::SetUp();
        RenderSystem::Current().backend(&backend);
    }
    // Detaches the backend while it still exists: it is a member of the fixture and is destroyed
    // after TearDown, and the render system would be left with a dangling pointer.
    void TearDown() override { RenderSystem::Current().backend(nullptr); }

    Canvas* MakeCanvas(const std::string& name, RenderMode mode, Camera* cam, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->layer(layer);
        auto* c = go->AddComponent<Canvas>();
        c->renderMode = mode;
        c->worldCamera = cam;
        // One image per canvas gives it something to draw, and makes one item per pass the
        // expected count.
        Add<Image>(Element("image", c->rectTransform(), {0, 0}, {10, 10}));
        return c;
    }
    // The items of the pass of `cam` (nullptr: the overlay pass) that `canvas` drew.
    std::vector<const DrawItem*> ItemsOf(const Camera* cam, const Canvas* canvas) const {
        std::vector<const DrawItem*> out;
        // The returned pointers lead into the backend's own list, so use them before stepping
        // another frame.
        const DrawList& list = backend.lastList();
        for (const DrawPass& p : list.passes)
            if (p.camera == cam)
                for (std::uint32_t i = p.firstItem; i < p.firstItem + p.itemCount; ++i)
                    if (list.items[i].source == canvas) out.push_back(&list.items[i]);
        return out;
    }
};

TEST_F(CanvasPassTest, EachRenderModeDrawsInItsPass) {
    auto* seesAll = GameObject::Create("Main Camera")->AddComponent<Camera>();
    auto* seesLittle = GameObject::Create("Side Camera")->AddComponent<Camera>();
    // The mask has one bit per layer: 1 is bit 0, while the world canvas on layer 5 needs bit 5,
    // which is 32, and 1 & 32 is 0.
    seesLittle->cullingMask = 1;  // the default layer only
    seesLittle->depth = 1;
    Add<Image>(Element("on the overlay", nullptr, {0, 0}, {100, 50}));
    Canvas* inFront = MakeCanvas("In front", RenderMode::ScreenSpaceCamera, seesLittle);
    Canvas* world = MakeCanvas("Sign", RenderMode::WorldSpace, nullptr, 5);
    world->transform()->position(Vector3(0, 0, 10));
    t.Step();

    auto overlay = ItemsOf(nullptr, canvas);
    ASSERT_EQ(overlay.size(), 1u);
    EXPECT_TRUE(overlay[0]->screenSpace);
    EXPECT_FALSE(overlay[0]->depthTest);
    // Screen-space vertices arrive in pixels: the 100 x 50 image in the middle of 800 x 600.
    const DrawList& list = backend.lastList();
    for (std::uint32_t i = 0; i < overlay[0]->indexCount; ++i) {
        // Indices are relative to the item's base vertex, so both offsets are needed to reach the
        // right vertex in the shared list. The image then spans 400 ± 50 by 300 ± 25 pixels.
        const Vector3& p = list.vertices[overlay[0]->baseVertex + list.indices[overlay[0]->firstIndex + i]].position;
        EXPECT_TRUE(p.x >= 350 && p.x <= 450 && p.y >= 275 && p.y <= 325) << p.x << ", " << p.y;
    }
    EXPECT_TRUE(ItemsOf(seesAll, canvas).empty());

    EXPECT_EQ(ItemsOf(seesLittle, inFront).size(), 1u) << "a camera canvas draws with its camera";
    EXPECT_TRUE(ItemsOf(seesAll, inFront).empty());
    EXPECT_TRUE(ItemsOf(nullptr, inFront).empty());

    ASSERT_EQ(ItemsOf(seesAll, world).size(), 1u) << "a world canvas draws with every camera that sees its layer";
    EXPECT_TRUE(ItemsOf(seesLittle, world).empty());
    EXPECT_FALSE(ItemsOf(seesAll, world)[0]->screenSpace);
    EXPECT_TRUE(ItemsOf(seesAll, world)[0]->depthTest) << "the scene in front hides it";
}

TEST_F(CanvasPassTest, MaskedGraphicsCarryTheirStencilStateToTheBackend) {
    auto* window = Add<Image>(Element("window", nullptr, {0, 0}, {100, 100}));
    Add<Mask>(window->rectTransform())->showMaskGraphic(false);
    Add<Image>(Element("content", window->rectTransform(), {0, 0}, {300, 300}));
    t.Step();
    auto items = ItemsOf(nullptr, canvas);
    // The window's graphic is drawn first to raise the stencil from 0 to 1, the content passes
    // where it equals 1, and a last item lowers it again. Hiding the mask graphic turns off its
    // colour, not its stencil write.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->stencil.passOp, StencilOp::IncrementSaturate);
    EXPECT_FALSE(items[0]->stencil.colorWrite);
    EXPECT_EQ(items[1]->stencil.compare, CompareFunction::Equal);
    EXPECT_EQ(items[1]->stencil.reference, 1);
    EXPECT_EQ(items[2]->stencil.passOp, StencilOp::DecrementSaturate);
}

}  // namespace
}  // namespace platform::uitest
