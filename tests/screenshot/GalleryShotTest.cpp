// The gallery as a player sees it, drawn through OpenGL on the offscreen driver at 1280 x 720:
// a known scene captured by its camera and by the screen and read back from the saved file,
// the gallery's pages, arrows and page text, the empty gallery, and the preview with its
// buttons and its flight into the gallery button. Pictures are kept under
// <build>/screenshots for a person to look at.

#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "platform/backend/GlFixture.h"
#include "platform/base/Files.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/LocalTime.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Text.h"
#include "screenshot/MobileScreenshotAutoShow.h"
#include "screenshot/MobileScreenshotBrowerButton.h"
#include "screenshot/MobileScreenshotDemo.h"
#include "screenshot/MobileScreenshotManager.h"
#include "screenshot/MobileScreenshotScrollView.h"
#include "screenshot/ScreenshotTypes.h"
#include "screenshot/ShotFolder.h"

using namespace platform;
using namespace MobileScreenshot;

namespace {

// Draws real frames and judges them by their pixels. GalleryShot opens the drawing world with a
// frozen clock and a red camera background, so file names and colours can be foretold;
// GalleryPages adds a folder of coloured shots. A test captures or opens the gallery, lets Run
// advance the world, then reads a picture back, either from the saved file through Decode or from
// the screen through Frame, and Keep stores it. Time must run between an action and its picture,
// since glides and flights take many steps. Where there is no window, a test returns at once and
// counts as passed.
constexpr int kW = 1280, kH = 720;

class GalleryShot : public platform::testing::GlFixture {
protected:
    GalleryShot() : GlFixture(RegisterScreenshotTypes, kW, kH) {
        LocalTime::SetClock([] { return LocalDateTime{2026, 12, 17, 16, 11, 30}; });
        camera->backgroundColor = Color(0.9f, 0.1f, 0.1f);
    }
    // The clock is static and would stay frozen for later tests if it were not cleared here.
    ~GalleryShot() override { LocalTime::SetClock(nullptr); }

    // The 2 x 2 texture is only a holder that LoadImage refills with the file's own size. Null
    // means the file could not be read or not decoded, so callers assert on it first.
    static Texture2D* Decode(const std::string& path) {
        auto bytes = Files::ReadAllBytes(path);
        Texture2D* tex = Texture2D::Create(2, 2);
        if (!bytes || !tex->LoadImage(*bytes)) return nullptr;
        return tex;
    }
    // A pixel counted from the top-left corner, as a person reads a picture.
    static Color Pixel(const Texture2D& tex, int x, int yFromTop) { return tex.GetPixel(x, tex.height() - 1 - yFromTop); }
    // Steps of a thirtieth of a second, so Run(0.2f) is about six steps.
    void Run(float seconds) { t.StepSeconds(seconds, 1.0f / 30.0f); }

    gallery_test::ShotFolder folder;
};

TEST_F(GalleryShot, ACameraShotIsSavedAtTheFittedSizeWithTheLogoInItsLowerRightCorner) {
    if (!window) return;
    MobileScreenshotManager* m = MobileScreenshotManager::Instance();
    ASSERT_NE(m, nullptr);
    // PNG keeps colours exactly, so the pixel checks below need no allowance for compression.
    m->pictureFormat = "png";
    // The same 16:9 shape as the screen, so fitting leaves the size at 640 x 360.
    m->screenshotTargetSize = Vector2(640, 360);
    m->screenshotAutoShow->enableAutoShow = false;
    ScreenshotDataPtr shot = m->GetScreenshot(camera, nullptr);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(shot));
    EXPECT_EQ(Files::FileName(shot->path), "20261217161130.png");
    EXPECT_EQ(camera->targetTexture.get(), nullptr) << "the camera draws to the screen again";
    Texture2D* saved = Decode(shot->path);
    ASSERT_NE(saved, nullptr);
    Keep(*saved, "gallery-camera-capture");
    EXPECT_EQ(saved->width(), 640);
    EXPECT_EQ(saved->height(), 360);
    EXPECT_TRUE(Near(Pixel(*saved, 100, 100), Color(0.9f, 0.1f, 0.1f))) << "the camera's clear colour";
    EXPECT_EQ(Pixel(*saved, 100, 100).a, 1.0f) << "no alpha reaches the file";
    // The logo is 160 x 96, flush with the bottom-right corner: its dark tile lies there.
    const Color logo = Pixel(*saved, 640 - 80, 360 - 85);
    // The sample lies at x 560, 275 from the top. The logo covers x 480 to 639 and rows 264 to
    // 359, so this is its middle column, 11 rows below its upper edge.
    EXPECT_LT(logo.r, 0.4f) << "the logo's dark tile";
    EXPECT_TRUE(Near(Pixel(*saved, 640 - 170, 360 - 50), Color(0.9f, 0.1f, 0.1f))) << "left of the logo the scene shows";
}

TEST_F(GalleryShot, AScreenShotIsTakenAtTheEndOfTheFrameAndHandedToTheCaller) {
    if (!window) return;
    MobileScreenshotManager* m = MobileScreenshotManager::Instance();
    ASSERT_NE(m, nullptr);
    m->addLogo = false;
    m->screenshotAutoShow->enableAutoShow = false;
    ScreenshotDataPtr got;
    m->GetScreenshot(nullptr, [&](const ScreenshotDataPtr& d) { got = d; });
    // The screen can be read only once the frame is drawn, so nothing has come back before the
    // step.
    EXPECT_EQ(got, nullptr);
    t.Step();
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(got));
    EXPECT_EQ(Files::Extension(got->path), ".jpg");
    Texture2D* saved = Decode(got->path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->width(), kW);
    // JPG loses some colour, hence the wider tolerance.
    EXPECT_TRUE(Near(Pixel(*saved, 640, 360), Color(0.9f, 0.1f, 0.1f), 0.05f));
}

class GalleryPages : public GalleryShot {
protected:
    void Shots(int n) {
        const std::string dir = MobileScreenshotManager::GetScreenshotFolder();
        const Color32 colours[] = {Color32(230, 160, 30, 255), Color32(40, 160, 90, 255), Color32(60, 110, 220, 255), Color32(200, 60, 160, 255)};
        // Cutting the first digit from 1000 + i pads the number to three places, so names sort in
        // the order written: i = 2 ends in 002. With three shots the oldest is orange, then green,
        // and the newest blue.
        for (int i = 0; i < n; ++i)
            gallery_test::ShotFolder::WritePicture(dir + "2026121716" + std::to_string(1000 + i).substr(1) + ".png", colours[i % 4], 160, 90);
    }
    std::string PageText(MobileScreenshotManager* m) { return m->scrollViewCanvas->pageIndexText->text(); }
};

TEST_F(GalleryPages, TheGalleryShowsTheNewestShotFirstAndPagesOnToTheNext) {
    if (!window) return;
    Shots(3);
    MobileScreenshotManager* m = MobileScreenshotManager::Instance();
    ASSERT_NE(m, nullptr);
    m->Show(0);
    Run(0.2f);
    EXPECT_EQ(PageText(m), "1 / 3");
    EXPECT_EQ(TimeManager::scale(), 0.0f) << "the game stands still behind the gallery";
    Texture2D* first = Frame();
    Keep(*first, "gallery-three-shots");
    const Color centre = Pixel(*first, 640, 300);
    EXPECT_GT(centre.b, centre.r) << "the newest shot (blue) in the middle";
    m->scrollViewCanvas->PageStep(1);
    // The glide runs on although the time scale is 0; the picture is taken after it has had time
    // to end.
    Run(0.6f);
    EXPECT_EQ(PageText(m), "2 / 3");
    Texture2D* second = Frame();
    Keep(*second, "gallery-second-page");
    const Color next = Pixel(*second, 640, 300);
    EXPECT_GT(next.g, next.r) << "then the green one";
    m->Hide();
    EXPECT_EQ(TimeManager::scale(), 1.0f);
}

TEST_F(GalleryPages, AnEmptyGallerySaysSoAndHidesItsArrows) {
    if (!window) return;
    MobileScreenshotManager* m = MobileScreenshotManager::Instance();
    ASSERT_NE(m, nullptr);
    m->Show(0);
    Run(0.2f);
    EXPECT_EQ(PageText(m), "0 / 0");
    EXPECT_TRUE(m->scrollViewCanvas->emptyListTip->activeSelf());
    EXPECT_FALSE(m->scrollViewCanvas->leftButton->gameObject()->activeSelf());
    Keep(*Frame(), "gallery-empty");
}

TEST_F(GalleryShot, ThePreviewOffersSaveAndDiscardAndSaveFliesIntoTheGalleryButton) {
    if (!window) return;
    // The test scene is not one the game lists: it is opened by its file.
    SceneManager::RegisterScene("MobileScreenshotDemo",
                                [](Scene& scene) { return SceneFileReader::BuildFile("Scenes/MobileScreenshotDemo.json", &scene); });
    ASSERT_NE(SceneManager::LoadSceneImmediate("MobileScreenshotDemo"), nullptr);
    Run(0.2f);
    auto* demo = FindObjectOfType<MobileScreenshotDemo>();
    ASSERT_NE(demo, nullptr);
    demo->GetScreenshotWithSingleCamera(0);
    MobileScreenshotManager* m = MobileScreenshotManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->inProcess) << "the preview holds the lock";
    EXPECT_FALSE(demo->screenshotSingleCameraButton->enabled());
    Run(0.3f);
    Texture2D* preview = Frame();
    Keep(*preview, "gallery-preview");
    EXPECT_LT(Pixel(*preview, 20, 700).r, 0.4f) << "the screen darkens behind the shot";
    m->screenshotAutoShow->SaveCurrentScreenshot();
    // The flight goes on after the panel has closed, and the badge count rises only when it ends.
    // The two runs, 1.9 seconds together, outlast it.
    Run(0.9f);
    Keep(*Frame(), "gallery-preview-flight");
    Run(1.0f);
    EXPECT_FALSE(m->inProcess);
    EXPECT_TRUE(demo->screenshotSingleCameraButton->enabled());
    // The count is static and kept on the device, so exactly 1 also needs a start from zero.
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 1);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    Texture2D* after = Frame();
    Keep(*after, "gallery-demo-badge");
}

}  // namespace
