// Capture and storage without drawing: where shots go and what they are called, the listing,
// the capture lock, writing and deleting. The pictures themselves are checked in the drawing
// tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/TimeManager.h"
#include "platform/base/Files.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/LocalTime.h"
#include "platform/device/InputTesting.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "screenshot/MobileScreenshotAutoShow.h"
#include "screenshot/MobileScreenshotBrowerButton.h"
#include "screenshot/MobileScreenshotManager.h"
#include "screenshot/MobileScreenshotScrollView.h"
#include "screenshot/ScreenshotTypes.h"
#include "screenshot/ShotFolder.h"

using namespace platform;
using namespace MobileScreenshot;

namespace {

// Checks the manager's file handling and its capture lock, with the clock held at this moment so
// that names can be compared letter by letter. The static half turns clock, product name and
// format into a path, creates the folder, writes a texture and lists what is there. The instance
// half runs on Bare, a manager with neither preview nor gallery, or on Instance(), which comes
// from the template with both. A camera capture returns its record at once; a screen capture
// reports through its callback after a step. Each test builds its own TestWorld and ShotFolder.
constexpr LocalDateTime kTaken{2026, 12, 17, 16, 11, 30};

class ManagerTest : public ::testing::Test {
protected:
    ManagerTest() {
        LocalTime::SetClock([] { return kTaken; });
        platform::testing::SetScreenSize(1280, 720);
    }
    ~ManagerTest() override { LocalTime::SetClock(nullptr); }

    platform::testing::TestWorld t{RegisterScreenshotTypes};
    // Built after the world and removed before it, as members are torn down in reverse order.
    gallery_test::ShotFolder folder;

    // Ends in a slash, as the manager's own folder does, because file names are appended directly.
    std::string ShotDir() const { return (folder.root() / "data" / "Truck Parking").string() + "/"; }
    // A manager on its own, without preview or gallery.
    MobileScreenshotManager* Bare() { return GameObject::Create("Shots")->AddComponent<MobileScreenshotManager>(); }
    Camera* SomeCamera() { return GameObject::Create("Camera")->AddComponent<Camera>(); }
};

TEST_F(ManagerTest, ShotsAreNamedByTheirLocalTimeInTheProductsFolder) {
    EXPECT_EQ(MobileScreenshotManager::GetFullFileName("jpg"), ShotDir() + "20261217161130.jpg");
    EXPECT_TRUE(t.log().Contains("ScreenShot Folder: " + ShotDir()));
    // Asking for a name already creates the folder; no shot has been written here.
    EXPECT_TRUE(std::filesystem::is_directory(ShotDir()));
}

struct FormatCase {
    // The name becomes the end of the test's name, so it must be unique and hold no spaces.
    std::string name, format, extension;
};

class PictureFormats : public ManagerTest, public ::testing::WithParamInterface<FormatCase> {};

// The comparison minds case and knows only jpg: JPG, PNG and bmp all end as .png, and an empty
// format counts as jpg.
TEST_P(PictureFormats, OnlyEmptyOrExactlyJpgGiveJpgFiles) {
    const std::string name = MobileScreenshotManager::GetFullFileName(GetParam().format);
    EXPECT_EQ(Files::Extension(name), GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFormats,
                         ::testing::Values(FormatCase{"Empty", "", ".jpg"}, FormatCase{"Jpg", "jpg", ".jpg"},
                                           FormatCase{"UpperCaseJpg", "JPG", ".png"}, FormatCase{"Png", "png", ".png"},
                                           FormatCase{"UpperCasePng", "PNG", ".png"}, FormatCase{"AnythingElse", "bmp", ".png"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ManagerTest, OnAndroidShotsGoToTheSharedPicturesFolder) {
    gallery_test::ShotFolder android(RuntimePlatform::Android, "/storage/emulated/0/Android/data/com.game/files");
    const std::string data = Application::persistentDataPath();
    // What stands before the first Android in the data path is kept, here up to
    // /storage/emulated/0/, and the pictures path is joined to it.
    const std::string shared = data.substr(0, data.find("Android")) + "Pictures/Screenshots/Truck Parking/";
    EXPECT_EQ(MobileScreenshotManager::GetScreenshotFolder(), shared);
}

TEST_F(ManagerTest, AFolderThatCannotBeMadeFallsBackToTheDataFolderOncePerRun) {
    // A file where the product's folder should be: the folder cannot be created.
    std::filesystem::create_directories(folder.root() / "data");
    // The unnamed stream closes at the end of the statement, so the file is on disk before the
    // folder is asked for.
    std::ofstream(folder.root() / "data" / "Truck Parking") << "in the way";
    const std::string data = Application::persistentDataPath();
    EXPECT_EQ(MobileScreenshotManager::GetScreenshotFolder(), data + "/");
    EXPECT_TRUE(t.log().Contains("ScreenShot --> Save Folder:" + ShotDir() + " Access Denied! --> Use Self persistentDataPath Folder:" + data,
                                 LogLevel::Error));
    // With the obstacle gone the product's folder could be made, so the unchanged answer shows
    // that the first result is remembered.
    std::filesystem::remove(folder.root() / "data" / "Truck Parking");
    EXPECT_EQ(MobileScreenshotManager::GetScreenshotFolder(), data + "/") << "resolved once, then kept";
}

TEST_F(ManagerTest, InvalidCharactersLeaveTheProductName) {
    // Nine forbidden characters between ten letters; they are dropped, not replaced.
    EXPECT_EQ(MobileScreenshotManager::RemoveInvlidFileNameChar("a\\b/c:d*e?f\"g|h<i>j"), "abcdefghij");
    // The separator is taken from the path itself, not from the system the test runs on.
    EXPECT_EQ(MobileScreenshotManager::FolderSeparatedStr("C:\\shots\\x.jpg"), "\\");
    EXPECT_EQ(MobileScreenshotManager::FolderSeparatedStr("/shots/x.jpg"), "/");
}

TEST_F(ManagerTest, EveryFileOfTheFolderIsListedNewestFirstPngBeforeJpgOfTheSameSecond) {
    const std::string dir = MobileScreenshotManager::GetScreenshotFolder();
    for (const char* name : {"20261217161130.jpg", "20261217161130.png", "20251231235959.jpg", "notes.txt", "20261217090000.jpg"})
        Files::WriteAllText(dir + name, "x");
    std::vector<std::string> names;
    for (const std::string& path : MobileScreenshotManager::LoadScreenshotPaths()) names.push_back(Files::FileName(path));
    // The order is plain descending text order: n comes after the digits, so notes.txt leads, and
    // png comes after jpg, so it stands first within a second. Nothing is filtered by extension.
    EXPECT_EQ(names, (std::vector<std::string>{"notes.txt", "20261217161130.png", "20261217161130.jpg", "20261217090000.jpg",
                                               "20251231235959.jpg"}));
}

TEST_F(ManagerTest, AShotIsWrittenAsJpgOrAsPngWhenThePathSaysPngAnywhere) {
    Texture2D* tex = Texture2D::Create(8, 8, TextureFormat::RGB24, false);
    const std::string dir = MobileScreenshotManager::GetScreenshotFolder();
    ScreenshotDataPtr jpg = MobileScreenshotManager::TextureToFile(tex, dir + "a.jpg");
    ASSERT_EQ(jpg->path, dir + "a.jpg");
    EXPECT_EQ(jpg->tex.get(), tex);
    EXPECT_TRUE(t.log().Contains("Save Screenshot " + dir + "a.jpg"));
    auto bytes = Files::ReadAllBytes(dir + "a.jpg");
    ASSERT_TRUE(bytes && bytes->size() > 3);
    // A JPG file begins with FF D8; a PNG file begins with 89 and then the letters PNG, which is
    // why the second byte is checked below.
    EXPECT_EQ((*bytes)[0], 0xFF) << "a JPG file";
    // The whole path is searched for png, not just its ending, so the folder name decides here.
    ScreenshotDataPtr png = MobileScreenshotManager::TextureToFile(tex, dir + "png-shots/b.jpg");
    ASSERT_FALSE(png->path.empty()) << "the missing folder is made";
    bytes = Files::ReadAllBytes(png->path);
    ASSERT_TRUE(bytes && bytes->size() > 3);
    EXPECT_EQ((*bytes)[1], 'P') << "PNG bytes under a .jpg name, since the folder says png";
}

TEST_F(ManagerTest, AWriteThatCannotHappenGivesARecordWithoutAPath) {
    Texture2D* tex = Texture2D::Create(8, 8, TextureFormat::RGB24, false);
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(MobileScreenshotManager::TextureToFile(tex, "")));
    EXPECT_TRUE(t.log().Contains("invalid file path", LogLevel::Info));
    const std::string dir = MobileScreenshotManager::GetScreenshotFolder();
    std::filesystem::create_directories(dir + "taken.jpg");  // a folder where the file should go
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(MobileScreenshotManager::TextureToFile(tex, dir + "taken.jpg")));
    // The blocked write logs the one error; the empty path above was logged only as information.
    EXPECT_EQ(t.log().Count(LogLevel::Error), 1u);
}

TEST_F(ManagerTest, TwoCamerasShotsInOneSecondShareTheirFileAndTheLaterReplacesTheEarlier) {
    MobileScreenshotManager* m = Bare();
    Camera* camera = SomeCamera();
    ScreenshotDataPtr first = m->GetScreenshot(camera, nullptr);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(first));
    EXPECT_FALSE(m->inProcess) << "no preview: the lock goes at once";
    ScreenshotDataPtr second = m->GetScreenshot(camera, nullptr);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(second));
    EXPECT_EQ(first->path, second->path);
    // Two separate records are equal by value, while the check of the current record below
    // compares pointers and so singles out the later one.
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(MobileScreenshotManager::LoadScreenshotPaths().size(), 1u);
    EXPECT_EQ(m->currnetScreenshotData, second);
}

TEST_F(ManagerTest, ACaptureWhileAnotherRunsIsIgnored) {
    MobileScreenshotManager* m = Bare();
    Camera* camera = SomeCamera();
    auto* button = GameObject::Create("Button")->AddComponent<Button>();
    // The cast picks the camera overload; with no camera it gives up before touching the lock or
    // the button.
    EXPECT_EQ(m->GetScreenshot(static_cast<Camera*>(nullptr), button), nullptr);
    EXPECT_FALSE(m->inProcess) << "no camera takes no lock";
    EXPECT_TRUE(button->enabled());

    int calls = 0;
    m->GetScreenshot(button, [&](const ScreenshotDataPtr&) { ++calls; });
    EXPECT_TRUE(m->inProcess);
    EXPECT_FALSE(button->enabled()) << "the button that started the capture waits for it";
    EXPECT_EQ(m->GetScreenshot(camera, nullptr), nullptr);
    // Adding 100 marks a call that should not happen: had this capture run too, calls would be
    // 101.
    m->GetScreenshot(nullptr, [&](const ScreenshotDataPtr&) { calls += 100; });
    t.Step();
    EXPECT_EQ(calls, 1) << "only the first capture called back";
    EXPECT_FALSE(m->inProcess);
    EXPECT_TRUE(button->enabled());
    EXPECT_FALSE(ScreenshotData::IsNullOrEmpty(m->currnetScreenshotData));
}

TEST_F(ManagerTest, SetUpFitsTheTargetSizeOnceAndClosesTheGalleryAndPreview) {
    MobileScreenshotManager* m = MobileScreenshotManager::Instance();
    ASSERT_NE(m, nullptr) << "made from its template";
    EXPECT_EQ(m->gameObject()->name(), "MobileScreenshotManager(Clone)");
    EXPECT_EQ(m->screenshotTargetSize, Vector2(1280, 720));
    ASSERT_TRUE(m->scrollViewCanvas && m->screenshotAutoShow);
    EXPECT_FALSE(m->scrollViewCanvas->gameObject()->activeSelf());
    EXPECT_FALSE(m->screenshotAutoShow->gameObject()->activeSelf());
    // A square does not match the 16:9 screen, so a second fitting would show.
    m->screenshotTargetSize = Vector2(100, 100);
    m->Init();
    EXPECT_EQ(m->screenshotTargetSize, Vector2(100, 100)) << "a second set-up changes nothing";
    EXPECT_EQ(MobileScreenshotManager::Instance(), m);
}

TEST_F(ManagerTest, ClearingDeletesEveryShotAndTheBadgeButLeavesAClosedGallerysRecords) {
    MobileScreenshotManager* m = MobileScreenshotManager::Instance();
    ASSERT_NE(m, nullptr);
    const std::string dir = MobileScreenshotManager::GetScreenshotFolder();
    gallery_test::ShotFolder::WritePicture(dir + "20261217161130.png", Color32(200, 40, 40, 255));
    gallery_test::ShotFolder::WritePicture(dir + "20261217161131.png", Color32(40, 200, 40, 255));
    m->Show(0);
    m->Hide();
    ASSERT_EQ(m->dataList.size(), 2u);
    MobileScreenshotBrowerButton::FreshElementCount(3);
    m->ClearAllScreenshots();
    EXPECT_TRUE(MobileScreenshotManager::LoadScreenshotPaths().empty());
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(PlayerPrefs::GetInt("MobileScreenshotBrowerButton_ElementCount", -1), 0);
    EXPECT_EQ(m->dataList.size(), 2u) << "the gallery drops them when it next opens";
    // Two records against an empty folder: the numbers differ, so opening the gallery lists the
    // folder anew.
    m->Show(0);
    EXPECT_TRUE(m->dataList.empty());
    gallery_test::ShotFolder::WritePicture(dir + "20261217161132.png", Color32(40, 40, 200, 255));
    m->Show(0);
    m->ClearAllScreenshots();
    EXPECT_TRUE(m->dataList.empty()) << "an open gallery empties at once";
}

}  // namespace
