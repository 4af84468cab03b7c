/*
 * Checks textures by encoding and decoding them in memory, cutting sprites from them, and loading
 * a sprite by resource path from a temporary assets folder. Every test sets up a TestWorld with
 * the render types before it creates anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/base/Application.h"
#include "platform/render/AssetStore.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

TEST(TextureTest, EncodedImagesDecodeBottomRowFirst) {
    TestWorld t(RegisterRenderTypes);
    Texture2D* tex = Texture2D::Create(2, 2);
    tex->SetPixel(0, 0, Color::red());    // lower left
    tex->SetPixel(1, 1, Color::blue());   // upper right
    tex->SetPixel(1, 0, Color::white());
    tex->SetPixel(0, 1, Color::black());
    std::vector<std::uint8_t> png = tex->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    // Starts at another size, so the width of 2 shows that loading resizes the texture.
    Texture2D* back = Texture2D::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(png));
    EXPECT_EQ(back->width(), 2);
    EXPECT_EQ(back->GetPixel(0, 0), Color::red());
    EXPECT_EQ(back->GetPixel(1, 1), Color::blue());
    EXPECT_FALSE(back->LoadImage({1, 2, 3})) << "not an image";
    EXPECT_EQ(back->width(), 2) << "a failed decode leaves the texture as it was";
    std::vector<std::uint8_t> jpg = tex->EncodeToJPG(90);
    // Only success is checked, since JPEG does not keep exact pixels.
    EXPECT_TRUE(back->LoadImage(jpg));
}

TEST(TextureTest, SpritesCheckTheirRectangleAgainstTheTexture) {
    TestWorld t(RegisterRenderTypes);
    Texture2D* tex = Texture2D::Create(64, 32);
    // The pivot is given as a fraction and kept in pixels: 0.5 and 0.25 of 32 are 16 and 8. At 50
    // pixels per unit, 32 pixels are 0.64 units.
    Sprite* s = Sprite::Create(tex, Rect(0, 0, 32, 32), {0.5f, 0.25f}, 50, Vector4(4, 4, 4, 4));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pivot(), Vector2(16, 8));
    EXPECT_EQ(s->boundsSize(), Vector2(0.64f, 0.64f));
    // Starting at 40 and 32 wide it would end at 72, past the width of 64.
    EXPECT_EQ(Sprite::Create(tex, Rect(40, 0, 32, 32), {0.5f, 0.5f}), nullptr);
    EXPECT_TRUE(t.log().Contains("outside the texture", LogLevel::Error));
    Object::DestroyImmediate(tex);
    EXPECT_EQ(s->texture(), nullptr) << "the sprite's texture reads as gone";
    t.Step();
}

TEST(TextureTest, ResourcePathsLoadOnceFromTheAssetsFolder) {
    TestWorld t(RegisterRenderTypes);
    // The process id keeps test runs at the same time out of each other's folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("ui-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Resources" / "UI");
    {
        Texture2D src(3, 2);
        auto png = src.EncodeToPNG();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(root / "Resources" / "UI" / "dot.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                                        static_cast<std::streamsize>(png.size()));
    }
    // The settings outlive this test, so they are kept here and put back at the end.
    ApplicationSettings settings = Application::settings();
    ApplicationSettings mine = settings;
    mine.dataPath = root.string();
    Application::Configure(mine);
    Sprite* s = AssetStore::Current().LoadSprite("UI/dot");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rect().width, 3);
    EXPECT_EQ(AssetStore::Current().LoadSprite("UI/dot"), s);
    EXPECT_EQ(AssetStore::Current().LoadTexture("UI/missing"), nullptr);
    Application::Configure(settings);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace platform
