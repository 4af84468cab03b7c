/*
 * Follows one PNG from disk through scene data into live components and back into written scene
 * text. The test writes the image under a temporary folder, points the application's data path at
 * it, builds two objects from JSON and then writes the first one out again. The application
 * settings are shared by the whole process, so they are saved first and put back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Application.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/runtime/SceneFileWriter.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiTypes.h"

namespace platform {
namespace {

using platform::testing::TestWorld;

// An image file under a temporary assets folder, referred to from scene data both where a
// texture and where a sprite is wanted.
TEST(ImageAssets, ImageFilesInDataFillTextureAndSpriteFieldsAndWriteBackTheirPath) {
    TestWorld t(RegisterUiTypes);
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("image-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Resources" / "UI");
    {
        Texture2D src(4, 2);
        auto png = src.EncodeToPNG();
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before the scene is built.
        std::ofstream(root / "Resources" / "UI" / "dot.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    ApplicationSettings saved = Application::settings();
    ApplicationSettings mine = saved;
    mine.dataPath = root.string();
    // Must come before the build: the asset paths in the scene text are relative to the data path.
    Application::Configure(mine);

    const std::string text = R"({"objects": [
        {"id": 1, "name": "Icon", "transform": {"id": 2, "type": "RectTransform"},
         "components": [{"id": 3, "type": "Image", "fields": {"sprite": {"asset": "Resources/UI/dot.png"}}}]},
        {"id": 4, "name": "Photo", "transform": {"id": 5, "type": "RectTransform"},
         "components": [{"id": 6, "type": "RawImage", "fields": {"texture": {"asset": "Resources/UI/dot.png"}}}]}
    ]})";
    std::vector<GameObject*> roots;
    ASSERT_TRUE(SceneFileReader::Build("Icons.json", text, &t.world().activeScene(), &roots));
    ASSERT_EQ(roots.size(), 2u);
    Image* image = roots[0]->GetComponent<Image>();
    RawImage* raw = roots[1]->GetComponent<RawImage>();
    ASSERT_NE(image->sprite(), nullptr);
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(image->sprite()->texture(), raw->texture()) << "one file, one texture";
    // The data names only the file, and the sprite made for it spans the full 4 pixel width.
    EXPECT_EQ(image->sprite()->rect().width, 4);
    EXPECT_FALSE(t.log().Contains("cannot", LogLevel::Warning));

    const std::string written = SceneFileWriter::Write(*roots[0]);
    EXPECT_NE(written.find("Resources/UI/dot.png"), std::string::npos) << written;

    Application::Configure(saved);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace platform
