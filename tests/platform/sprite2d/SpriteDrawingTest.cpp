/*
 * Steps a world whose render system draws into a null backend, then inspects the draw list and the
 * meshes that were handed over. Setters on a sprite leave the drawn mesh alone until the next
 * frame, so the tests change data, step, and compare the mesh's version and colours. Sprites and
 * text are both checked for the atlas their renderer's material uses.
 */
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/TextMesh.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

using testsupport::Near;

// The toolkit camera of the item tests, drawing into a null backend.
class SpriteDrawingTest : public testing::ItemTest {
protected:
    SpriteDrawingTest() { RenderSystem::Current().backend(&backend); }
    // This body runs before the backend member is destroyed, so the render system is not left
    // pointing at a dead object.
    ~SpriteDrawingTest() override { RenderSystem::Current().backend(nullptr); }

    // Names of the objects drawn last frame, in draw order.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        // Items whose source is not a component have no object name and are skipped.
        for (const DrawItem& i : backend.lastList().items)
            if (auto* c = dynamic_cast<const Component*>(i.source)) out.push_back(c->gameObject()->name());
        return out;
    }
    NullBackend backend;
};

TEST_F(SpriteDrawingTest, SpritesAreDrawnByTheirRendererWithTheirCollectionsAtlasAndFollowTheirData) {
    auto* s = Make<SimpleSprite>("Pedal");
    s->transform()->position(Vector3(2, 2, 0));
    t.Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Pedal"}));
    MeshRenderer* r = s->renderer();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial(), collection->material());
    EXPECT_EQ(r->sharedMaterial()->mainTexture.get(), collection->texture());
    Mesh* drawn = s->gameObject()->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(drawn->vertexCount(), 4);

    s->color(Color(1, 0, 0, 0.5f));
    // Read after the colour was set but before the step, so the later increase can come only from
    // the frame itself.
    const unsigned version = drawn->version();
    EXPECT_TRUE(Near(drawn->colors()[0], Color::white())) << "the drawn mesh waits for the frame";
    t.Step();
    EXPECT_TRUE(Near(drawn->colors()[0], Color(1, 0, 0, 0.5f)));
    const unsigned after = drawn->version();
    EXPECT_GT(after, version);
    // Three idle frames must leave the version alone; a rebuild in each frame would raise it.
    t.StepFrames(3);
    EXPECT_EQ(drawn->version(), after) << "nothing changed, nothing rebuilt";

    r->enabled(false);
    t.Step();
    EXPECT_TRUE(Drawn().empty()) << "the renderer's switch hides it";
}

TEST_F(SpriteDrawingTest, TextMeshesDrawWithTheirFontsAtlas) {
    Texture2D* tex = Texture2D::Create(16, 16);
    SpriteFont::Metrics m;
    m.size = 8;
    m.lineHeight = 8;
    m.ascent = 6;
    auto* font = SpriteFont::Create(tex, m, {{0, Rect(0, 0, 4, 6), Vector2(), 5}, {U'1', Rect(4, 0, 4, 6), Vector2(), 5}});
    auto* text = GameObject::Create("Timer")->AddComponent<TextMesh>();
    text->font(font);
    text->transform()->position(Vector3(1, 1, 0));
    text->text("11");
    t.Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Timer"}));
    EXPECT_EQ(text->renderer()->sharedMaterial()->mainTexture.get(), tex);
    // Two glyphs of four vertices each.
    EXPECT_EQ(text->drawnMesh()->vertexCount(), 8);
}

}  // namespace
}  // namespace platform
