/*
 * Loads sprite collections from JSON and PNG files written into a temporary assets folder, once
 * with good data and then with a table of broken files. The good case reads names, rectangles,
 * anchors and texture coordinates, then builds a scene object that refers to the same asset path.
 * Each broken case expects a null collection and a last log line naming both the asset and the
 * place in the data. The world is created before any load because its log is what the tests count.
 */
#include <gtest/gtest.h>

#include "SpriteFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

using testing::TempAssets;
using testing::TestWorld;
using testsupport::Near;

// Pedal spells out its fields, while Wheel leaves out anchor and border so that the defaults come
// into play. The texture name is relative to the folder of the collection, Sprites/Hud here.
constexpr const char* kGood = R"({"texture": "Hud.atlas.png", "pixelsPerUnit": 64,
  "sprites": [{"name": "Pedal", "rect": [0, 0, 32, 64], "anchor": [0.5, 0], "border": [4, 4, 4, 4]},
              {"name": "Wheel", "rect": [32, 0, 32, 32]}]})";

TEST(SpriteCollectionFile, LoadsSpritesByNameWithTheirAtlasPlaceAndIsFoundFromSceneData) {
    TestWorld t(RegisterSprite2DTypes);
    TempAssets assets;
    assets.WritePng("Sprites/Hud/Hud.atlas.png", 64, 64);
    assets.Write("Sprites/Hud/Hud.sprites", kGood);

    SpriteCollection* c = SpriteCollection::Load("Sprites/Hud/Hud");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Count(), 2);
    EXPECT_EQ(c->pixelsPerUnit(), 64.0f);
    // Ids are positions in the file's sprite list, and -1 stands for a name that is not in it.
    EXPECT_EQ(c->GetSpriteIdByName("Wheel"), 1);
    EXPECT_EQ(c->GetSpriteIdByName("Horn"), -1);
    const SpriteDefinition* pedal = c->GetDefinition(0);
    EXPECT_TRUE(Near(pedal->anchor, Vector2(0.5f, 0.0f)));
    EXPECT_EQ(pedal->border.x, 4.0f);
    const SpriteDefinition* wheel = c->GetDefinition(1);
    EXPECT_TRUE(Near(wheel->anchor, Vector2(0.5f, 0.5f))) << "the centre unless the file says otherwise";
    // Wheel starts at pixel 32 of 64 and is 32 square, so u runs from 0.5 to 1 and v from 0 to
    // 0.5.
    EXPECT_TRUE(Near(c->UvMin(*wheel), Vector2(0.5f, 0.0f)));
    EXPECT_TRUE(Near(c->UvMax(*wheel), Vector2(1.0f, 0.5f)));

    std::vector<GameObject*> roots;
    // spriteName comes before collection on purpose: the name cannot be looked up while it is
    // being read and has to be kept until the collection is set.
    ASSERT_TRUE(SceneFileReader::Build("Hud.json", R"({"objects": [{"id": 1, "name": "Gas", "transform": {"id": 2},
        "components": [{"id": 3, "type": "SimpleSprite",
                        "fields": {"spriteName": "Wheel", "collection": {"asset": "Sprites/Hud/Hud"}}}]}]})",
                                       &t.world().activeScene(), &roots));
    auto* sprite = roots.at(0)->GetComponent<SimpleSprite>();
    EXPECT_EQ(sprite->collection(), c) << "one file, one collection";
    EXPECT_EQ(sprite->spriteName(), "Wheel") << "the name is looked up once the collection is there, in any field order";
    EXPECT_EQ(t.log().Count(LogLevel::Error) + t.log().Count(LogLevel::Warning), 0u);
}

struct BadFile {
    const char* name;
    const char* text;   // nullptr: no file at all
    const char* place;  // what the collection's error line must name
    // Total of error lines in the log, which is 2 where the image loader complains before the
    // collection does.
    std::size_t errors = 1;
};

class SpriteCollectionBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(SpriteCollectionBadFile, OneErrorNamingTheFileAndThePlaceAndNoCollection) {
    const BadFile& c = GetParam();
    TestWorld t(RegisterSprite2DTypes);
    TempAssets assets;
    // The atlas is written for every case, so a failure comes from the case's own text. Its 64
    // pixels are also the limit the rectangles are held to.
    assets.WritePng("Sprites/Hud/Hud.atlas.png", 64, 64);
    if (c.text != nullptr) assets.Write("Sprites/Hud/Hud.sprites", c.text);

    EXPECT_EQ(SpriteCollection::Load("Sprites/Hud/Hud"), nullptr);
    // A fatal check, because the next step takes the last log line and the list must not be empty.
    ASSERT_EQ(t.log().Count(LogLevel::Error), c.errors) << ::testing::PrintToString(t.log().Lines());
    // The collection reports after the texture it tried to load, so its own line is the last one.
    const std::string line = t.log().Lines().back();
    EXPECT_NE(line.find("Sprites/Hud/Hud"), std::string::npos) << line;
    EXPECT_NE(line.find(c.place), std::string::npos) << line;
}

// Places count sprites from 0 and point at the offending entry: the second A is sprites[1]. The
// rectangle at x 60 ends at 60 + 8 = 68, past the 64-pixel atlas, and borders of 5 + 5 = 10 do not
// fit a width of 8.
INSTANTIATE_TEST_SUITE_P(
    Files, SpriteCollectionBadFile,
    ::testing::Values(
        BadFile{"Missing", nullptr, "cannot be found"},
        BadFile{"NotJson", R"({"texture": "Hud.atlas.png", "sprites": [)", "line 1"},
        BadFile{"NoSpriteList", R"({"texture": "Hud.atlas.png"})", "at sprites:"},
        BadFile{"NoTexture", R"({"sprites": []})", "at texture:"},
        // The image's own error, then the collection's.
        BadFile{"TextureFileMissing", R"({"texture": "Gone.png", "sprites": []})", "at texture: the atlas \"Sprites/Hud/Gone.png\"", 2},
        BadFile{"RectangleOfThreeNumbers", R"({"texture": "Hud.atlas.png", "sprites": [{"name": "A", "rect": [0, 0, 8]}]})", "sprites[0].rect"},
        BadFile{"RectangleOutsideTheAtlas", R"({"texture": "Hud.atlas.png", "sprites": [{"name": "A", "rect": [0, 0, 8, 8]},
                                                                               {"name": "B", "rect": [60, 0, 8, 8]}]})",
                "sprites[1].rect"},
        BadFile{"NameTwice", R"({"texture": "Hud.atlas.png", "sprites": [{"name": "A", "rect": [0, 0, 8, 8]},
                                                                {"name": "A", "rect": [8, 0, 8, 8]}]})",
                "sprites[1].name"},
        BadFile{"BordersWiderThanTheSprite", R"({"texture": "Hud.atlas.png", "sprites": [{"name": "A", "rect": [0, 0, 8, 8], "border": [5, 0, 5, 0]}]})",
                "sprites[0].border"},
        BadFile{"NameNotText", R"({"texture": "Hud.atlas.png", "sprites": [{"name": 7, "rect": [0, 0, 8, 8]}]})", "sprites[0].name"}),
    [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace platform
