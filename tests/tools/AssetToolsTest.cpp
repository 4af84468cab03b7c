/*
 * Runs the atlas packer and the font maker on temporary folders and loads their output through the
 * platform's own loaders, so tool and loader are checked against each other. Pictures are
 * generated with a distinct value in each pixel and compared in the atlas one by one. The last
 * test points the data path at the repository's assets and checks that the names and characters
 * needed are there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Application.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/sprite2d/Sprite2DTypes.h"
#include "platform/sprite2d/SpriteCollection.h"
#include "platform/sprite2d/SpriteFont.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/testing/TestWorld.h"
#include "support/TempAssets.h"
#include "tools/atlaspacker/PackFolder.h"
#include "tools/fontmaker/MakeFont.h"

namespace tools {
namespace {

using platform::Color32;
using platform::Texture2D;
using platform::testing::TestWorld;
using testsupport::TempAssets;

// A picture whose rows differ, so a flipped or shifted copy shows: row y is (10 * y, seed, 0).
std::vector<std::uint8_t> Striped(int w, int h, std::uint8_t seed) {
    // The red value is 10 * y in one byte, so pictures may be at most 26 rows high: row 25 gives
    // 250, while row 26 would wrap from 260 to 4. The tallest picture here has 20 rows.
    Texture2D tex(w, h);
    std::vector<Color32> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.emplace_back(static_cast<std::uint8_t>(10 * y), seed, static_cast<std::uint8_t>(x), 255);
    tex.SetPixels32(px);
    return tex.EncodeToPNG();
}

// The world is declared before the assets, so it is built first and outlives them; the data path
// is restored while the world still stands.
class AtlasPackerTest : public ::testing::Test {
protected:
    AtlasPackerTest() : t(platform::RegisterSprite2DTypes) {}
    // The output path has no extension; the packer adds its own, such as .sprites. It lies under
    // the data path, so Load finds it as "Sprites/Hud/Hud".
    bool Pack(std::string& error) { return PackFolder({(assets.root() / "art").string(), (assets.root() / "Sprites/Hud/Hud").string()}, error); }
    TestWorld t;
    TempAssets assets;
};

TEST_F(AtlasPackerTest, AFolderOfPicturesBecomesACollectionWhoseSpritesShowThePicturesAsDrawn) {
    assets.WriteBytes("art/Gas.png", Striped(12, 20, 1));
    assets.WriteBytes("art/Brake.png", Striped(30, 8, 2));
    assets.WriteBytes("art/Wheel.png", Striped(16, 16, 3));
    // pixelsPerUnit applies to the whole collection, while entries under "sprites" are matched to
    // pictures by file name without .png. Wheel has none and must be packed all the same.
    assets.Write("art/sprites.json", R"({"pixelsPerUnit": 50, "sprites": {"Brake": {"border": [4, 2, 4, 2]}, "Gas": {"anchor": [0.5, 0]}}})");
    std::string error;
    ASSERT_TRUE(Pack(error)) << error;

    platform::SpriteCollection* c = platform::SpriteCollection::Load("Sprites/Hud/Hud");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Count(), 3);
    EXPECT_EQ(c->pixelsPerUnit(), 50.0f);
    const Texture2D* atlas = c->texture();
    struct Expect {
        const char* name;
        int w, h;
        std::uint8_t seed;
    };
    for (const Expect& e : {Expect{"Gas", 12, 20, 1}, Expect{"Brake", 30, 8, 2}, Expect{"Wheel", 16, 16, 3}}) {
        const platform::SpriteDefinition* d = c->GetDefinition(c->GetSpriteIdByName(e.name));
        ASSERT_NE(d, nullptr) << e.name;
        EXPECT_EQ(d->rect.width, e.w);
        EXPECT_EQ(d->rect.height, e.h);
        // Both loops stop at the first wrong pixel, so a bad picture gives one message rather than
        // hundreds.
        bool same = true;
        for (int y = 0; y < e.h && same; ++y)
            for (int x = 0; x < e.w && same; ++x) {
                // Picture pixel (x, y) lies at column rect.x + x of atlas row rect.y + y. For Gas,
                // row 3 must read (30, 1, x).
                const Color32 p = atlas->GetPixels32()[static_cast<std::size_t>((static_cast<int>(d->rect.y) + y) * atlas->width() +
                                                                                static_cast<int>(d->rect.x) + x)];
                same = p.r == 10 * y && p.g == e.seed && p.b == x;
            }
        EXPECT_TRUE(same) << e.name << " is not in the atlas as drawn";
    }
    EXPECT_EQ(c->GetDefinition(c->GetSpriteIdByName("Brake"))->border.z, 4.0f);
    EXPECT_EQ(c->GetDefinition(c->GetSpriteIdByName("Gas"))->anchor.y, 0.0f);
    EXPECT_EQ(t.log().Count(platform::LogLevel::Error), 0u);
}

TEST_F(AtlasPackerTest, SettingsForAPictureThatIsNotThereOrAFolderWithoutPicturesWriteNothing) {
    std::string error;
    // First case: settings but no picture, so the message must speak of the missing .png files.
    assets.Write("art/sprites.json", "{}");
    EXPECT_FALSE(Pack(error));
    EXPECT_NE(error.find("no .png"), std::string::npos) << error;
    assets.WriteBytes("art/Gas.png", Striped(4, 4, 1));
    // Second case: the entry says Gass while the picture is Gas. The message must name the file
    // looked for, so a misspelt entry is noticed.
    assets.Write("art/sprites.json", R"({"sprites": {"Gass": {"border": [1, 1, 1, 1]}}})");
    EXPECT_FALSE(Pack(error));
    EXPECT_NE(error.find("Gass.png"), std::string::npos) << error;
    // Covers both failures, since nothing between them removes a file.
    EXPECT_FALSE(std::filesystem::exists(assets.root() / "Sprites/Hud/Hud.sprites"));
}

TEST(FontMaker, GlyphsOfAFaceBecomeASpriteFontRightWayUpWithItsBox) {
    TestWorld t(platform::RegisterSprite2DTypes);
    TempAssets assets;
    FontRequest r;
    r.face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    r.output = (assets.root() / "Fonts/Sans").string();
    r.size = 24;
    // Both ends of a range belong to it: A and B, then the space alone.
    r.ranges = {{U'A', U'B'}, {U' ', U' '}};
    std::string error;
    ASSERT_TRUE(MakeFont(r, error)) << error;

    platform::SpriteFont* f = platform::SpriteFont::Load("Fonts/Sans");
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->lineHeight(), 24.0f);
    // Glyph 0 stands in for characters the font lacks; the label at the end relies on it.
    ASSERT_NE(f->Find(0), nullptr) << "the missing-character box";
    const platform::SpriteGlyph* a = f->Find(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->advance, a->rect.width * 0.8f);
    // A space has no ink, so its rectangle in the atlas is empty.
    EXPECT_EQ(f->Find(U' ')->rect.width, 0.0f);
    // An A is wide at its feet and narrow at its top: more ink in its bottom row than its top.
    const Texture2D* atlas = f->texture();
    // Counts the more than half opaque pixels in one row of the A, with row 0 at the bottom of its
    // rectangle.
    auto ink = [&](int row) {
        int n = 0;
        for (int x = 0; x < static_cast<int>(a->rect.width); ++x)
            n += atlas->GetPixels32()[static_cast<std::size_t>((static_cast<int>(a->rect.y) + row) * atlas->width() + static_cast<int>(a->rect.x) + x)].a > 128;
        return n;
    };
    EXPECT_GT(ink(0), ink(static_cast<int>(a->rect.height) - 1)) << "the glyph is upside down in the atlas";

    auto* text = platform::GameObject::Create("Label")->AddComponent<platform::TextMesh>();
    text->font(f);
    text->text("AB\xE2\x82\xAC");  // the euro sign is not among the characters made
    // Characters are counted, not bytes: the string has five bytes, three of them for the euro
    // sign, which is shown as the box.
    EXPECT_EQ(text->visibleCharacterCount(), 3);
}

// What the scripts wrote and the repository keeps must load as the game will load it.
TEST(CommittedSpriteAssets, CollectionsAndFontsUnderAssetsLoadWithTheNamesTheGameUses) {
    TestWorld t(platform::RegisterSprite2DTypes);
    platform::ApplicationSettings s = platform::Application::settings();
    const platform::ApplicationSettings saved = s;
    // Three steps up from this source file, past tests/tools and tests, lead to the repository's
    // root. Moving the file to another depth means changing the count.
    s.dataPath = (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets").string();
    platform::Application::Configure(s);

    platform::SpriteCollection* common = platform::SpriteCollection::Load("Sprites/Common/Common");
    ASSERT_NE(common, nullptr);
    // A name that is found has an id of zero or more.
    for (const char* name : {"DarkDot", "LightDot", "DarkStar", "LightStar", "Button", "Panel", "White"})
        EXPECT_GE(common->GetSpriteIdByName(name), 0) << name;
    EXPECT_TRUE(common->GetDefinition(common->GetSpriteIdByName("Button"))->hasBorder()) << "buttons are sliced";
    for (const char* face : {"Fonts/DejaVuSans", "Fonts/DejaVuSansBold"}) {
        platform::SpriteFont* f = platform::SpriteFont::Load(face);
        ASSERT_NE(f, nullptr) << face;
        // Going through a u32string leaves out the literal's closing zero, which a loop over the
        // literal itself would test as a character.
        for (char32_t c : std::u32string(U"0123456789:+-%TODAY\u00e9")) EXPECT_TRUE(f->HasCharacter(c)) << face << " " << static_cast<unsigned>(c);
    }
    // Also catches problems the loaders only log while still returning an object.
    EXPECT_EQ(t.log().Count(platform::LogLevel::Error), 0u);
    platform::Application::Configure(saved);
}

}  // namespace
}  // namespace tools
