// The gallery's pager on the shipped template: which shot each page shows, the page text, the
// arrows, the glide and the snap after a drag, looping and the loop clamp, the page objects'
// recycling, the memory window and the re-sync of the list with the folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/TimeManager.h"
#include "platform/base/Files.h"
#include "platform/device/InputTesting.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "screenshot/GalleryFixture.h"
#include "screenshot/MobileScreenshotElement.h"

using namespace platform;
using namespace MobileScreenshot;

namespace {

// Drives the pager through Manager()->Show, PageStep and drags, and checks where its strip comes
// to rest. Show brings the manager's newest-first dataList in line with the folder when the number
// of files differs, then opens the pager on an index. Page p is centred when PagePosition is -p *
// d(), and DataIndex wraps a page number into the list. Without its second argument PageStep only
// sets the target, and the strip and the shown page follow as the world steps. Pager settings are
// changed before Show, which reads and corrects them.
class PagerTest : public gallery_test::GalleryFixture {
protected:
    std::string Text() { return Pager()->pageIndexText->text(); }
    // The shot on the centred page, as an index of the manager's list (newest first).
    int Shown() { return Pager()->DataIndex(Pager()->currentElement()); }
    float d() { return Pager()->pageDistance(); }
    // A tenth of a second beyond the glide, so the strip is at rest when checked.
    void Glide() { t.StepSeconds(Pager()->pageMoveDuration + 0.1f); }
};

TEST_F(PagerTest, TwelveShotsOpenOnTheNewestAndStepLeftToTheOldest) {
    Shots(12);
    Manager()->Show(0);
    t.Step();
    // The page number is padded to the width of the total: 01 of 12, but 1 of 3.
    EXPECT_EQ(Text(), "01 / 12");
    EXPECT_EQ(Files::FileName(Pager()->currentData()->path), Name(11)) << "the newest shot";
    EXPECT_EQ(Shown(), 0);
    // Page -1 wraps to index 11, the last of the newest-first list and the first shot written,
    // Name(0).
    Pager()->PageStep(-1);
    Glide();
    EXPECT_EQ(Text(), "12 / 12");
    EXPECT_EQ(Files::FileName(Pager()->currentData()->path), Name(0)) << "left of the newest lies the oldest";
    EXPECT_EQ(Pager()->currentElement()->image->sprite(), Pager()->currentData()->sprite.get());
    EXPECT_EQ(TimeManager::scale(), 0.0f);
}

TEST_F(PagerTest, WithoutLoopingTheArrowsStopAtBothEnds) {
    Shots(3);
    Pager()->loop = false;
    Manager()->Show(0);
    EXPECT_FALSE(Pager()->leftButton->interactable());
    EXPECT_TRUE(Pager()->rightButton->interactable());
    // No step is taken between these calls, so the second must count from the target of the first,
    // page 1, and reach page 2, the last. The arrows follow the target, not the moving strip.
    Pager()->PageStep(1);
    Pager()->PageStep(1);
    EXPECT_TRUE(Pager()->leftButton->interactable());
    EXPECT_FALSE(Pager()->rightButton->interactable());
}

TEST_F(PagerTest, ASingleShotHidesTheArrowsAndFillsEveryPage) {
    Shots(1);
    Manager()->Show(0);
    t.Step();
    EXPECT_FALSE(Pager()->leftButton->gameObject()->activeSelf());
    EXPECT_FALSE(Pager()->rightButton->gameObject()->activeSelf());
    EXPECT_EQ(Text(), "1 / 1");
    ASSERT_EQ(Pager()->screenshotElementList.size(), 3u);
    for (const auto& page : Pager()->screenshotElementList) EXPECT_TRUE(ScreenshotData::Same(page->data.get(), Manager()->dataList[0].get()));
}

TEST_F(PagerTest, AnIndexAsLargeAsTheListWrapsToTheNewest) {
    Shots(4);
    Manager()->Show(4);
    t.Step();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Text(), "1 / 4");
}

struct SnapCase {
    std::string name;
    float pages;  // how far left of page 0 the strip is let go
    int want;
};

class DragSnap : public PagerTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(DragSnap, ADragLetGoGlidesToTheNearestPageHalvesTowardZero) {
    Shots(6);
    Manager()->Show(0);
    t.Step();
    Pager()->OnBeginDrag();
    Pager()->PagePosition(-GetParam().pages * d());
    t.Step();
    Pager()->OnEndDrag();
    Glide();
    // CurrentDataIndex is the page number before wrapping, so letting go 0.6 of a page back gives
    // -1 and not 5.
    EXPECT_EQ(Pager()->CurrentDataIndex(), GetParam().want);
    EXPECT_FLOAT_EQ(Pager()->PagePosition(), -static_cast<float>(GetParam().want) * d());
}

INSTANTIATE_TEST_SUITE_P(Releases, DragSnap,
                         ::testing::Values(SnapCase{"OneAndAHalfPages", 1.5f, 1}, SnapCase{"OnePointSixPages", 1.6f, 2},
                                           SnapCase{"ALittleBack", -0.3f, 0}, SnapCase{"HalfAPageBack", -0.5f, 0},
                                           SnapCase{"MoreThanHalfBack", -0.6f, -1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PagerTest, EveryGlideTakesTheSameTimeHoweverFarItGoes) {
    Shots(12);
    Manager()->Show(0);
    const float duration = Pager()->pageMoveDuration;
    for (int step : {1, 10}) {
        const float from = Pager()->PagePosition();
        Pager()->PageStep(step);
        const float to = Pager()->targetPagePosition;
        // Ten steps of a twentieth of the glide. From page 0 to 1 the halfway point is half a
        // page, from 1 to 11 it is page 6, both reached in the same time.
        t.StepSeconds(duration * 0.5f, duration / 20);
        EXPECT_NEAR(Pager()->PagePosition(), (from + to) / 2, d() * 0.01f) << "halfway after half the time, step " << step;
        t.StepSeconds(duration * 0.5f + 0.01f, duration / 20);
        EXPECT_FLOAT_EQ(Pager()->PagePosition(), to);
    }
}

TEST_F(PagerTest, PagingFarOneWayIsCarriedBackByWholeLapsUnseen) {
    Shots(12);
    Manager()->Show(0);
    // The second argument skips the glide: the position is already right before any step. A whole
    // lap is 12 pages and shows the same shots, so 61 - 5 * 12 leaves page 1.
    for (int i = 0; i < 61; ++i) Pager()->PageStep(1, true);
    EXPECT_EQ(Pager()->TargetDataIndex(), 1) << "61 pages on, less five laps of 12";
    EXPECT_FLOAT_EQ(Pager()->PagePosition(), -d());
    t.Step();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Text(), "02 / 12");
}

TEST_F(PagerTest, PageObjectsAreRecycledAroundTheCentre) {
    Shots(12);
    Manager()->Show(0);
    for (int i = 0; i < 7; ++i) {
        Pager()->PageStep(1);
        Glide();
    }
    EXPECT_EQ(Shown(), 7);
    ASSERT_EQ(Pager()->screenshotElementList.size(), 3u);
    std::vector<std::string> names;
    for (const auto& page : Pager()->screenshotElementList) {
        // A page's Position is its place on the strip; adding the strip's own offset gives its
        // distance from the centre. At page 7 the three pages 6, 7 and 8 stand at about -d(), 0
        // and d().
        const float x = page->Position() + Pager()->PagePosition();
        EXPECT_LE(std::fabs(x), 1.25f * d()) << page->gameObject()->name() << " stands within a page and a quarter of the centre";
        names.push_back(page->gameObject()->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Element_0", "Element_1", "Element_2"}));
    // The pages either side show the neighbouring shots.
    EXPECT_EQ(Pager()->DataIndex(Pager()->Element(6)), 6);
    EXPECT_EQ(Pager()->DataIndex(Pager()->Element(8)), 8);
}

TEST_F(PagerTest, TheMemoryWindowFreesShotsFarFromTheShownOne) {
    Shots(8);
    // Two pages on each side need 2 * 2 + 1 = 5 places and the limit is 4, so Show lowers this to
    // 1. The limit itself becomes 5, enough for the shown shot and two neighbours each way.
    Pager()->preLoadCountInSidee = 2;
    Pager()->preLoadDataLimit = 4;
    Manager()->Show(0);
    EXPECT_EQ(Pager()->preLoadCountInSidee, 1) << "the window cannot hold five pages";
    EXPECT_EQ(Pager()->preLoadDataLimit, 5);
    t.Step();
    for (int i = 0; i < 8; ++i) {
        // Shots 0, 1, 2, 6 and 7 keep their textures; 3, 4 and 5 are freed.
        const bool near = i <= 2 || i >= 6;  // within two places of shot 0, round the loop
        EXPECT_EQ(static_cast<bool>(Manager()->dataList[static_cast<std::size_t>(i)]->tex), near) << "shot " << i;
    }
}

struct WindowCase {
    std::string name;
    int shots, limit;
};

class QuietWindow : public PagerTest, public ::testing::WithParamInterface<WindowCase> {};

// A limit of 3 is no more than the three page objects, and then even a list of 8 keeps its
// pictures.
TEST_P(QuietWindow, FreesNothing) {
    Shots(GetParam().shots);
    Pager()->preLoadDataLimit = GetParam().limit;
    Manager()->Show(0);
    t.Step();
    for (const auto& shot : Manager()->dataList) EXPECT_TRUE(shot->tex);
}

INSTANTIATE_TEST_SUITE_P(Windows, QuietWindow,
                         ::testing::Values(WindowCase{"NoLargerThanTheList", 5, 4}, WindowCase{"NoLargerThanThePages", 8, 3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PagerTest, TheListFollowsTheFolderOnlyWhenTheNumberOfFilesChanges) {
    Shots(3);
    Manager()->Show(0);
    const auto kept = Manager()->dataList;
    Manager()->Hide();
    const std::string dir = MobileScreenshotManager::GetScreenshotFolder();
    // Still three files, so the record keeps a path that is gone until the number changes.
    std::filesystem::rename(dir + Name(0), dir + "20200101000000.png");
    Manager()->Show(0);
    EXPECT_EQ(Manager()->dataList, kept) << "same number of files: no re-sync";
    Manager()->Hide();
    gallery_test::ShotFolder::WritePicture(dir + "20261217170000.png", Color32(1, 2, 3, 255), 16, 9);
    Manager()->Show(0);
    ASSERT_EQ(Manager()->dataList.size(), 4u);
    EXPECT_EQ(Files::FileName(Manager()->dataList[0]->path), "20261217170000.png");
    // Records are matched by file and reused: the newest old one only moves from index 0 to 1,
    // behind the new shot.
    EXPECT_EQ(Manager()->dataList[1], kept[0]) << "records still listed keep their decoded pictures";
    EXPECT_EQ(Files::FileName(Manager()->dataList[3]->path), "20200101000000.png");
}

TEST_F(PagerTest, AShotThatCannotBeDecodedShowsTheSpinner) {
    const std::string dir = MobileScreenshotManager::GetScreenshotFolder();
    Files::WriteAllText(dir + "20261217160000.jpg", "not a picture");
    Pager()->rotationSpeed = 90;
    Manager()->Show(0);
    t.Step();
    EXPECT_EQ(Pager()->loadingFlag->localScale(), Vector3::one());
    EXPECT_EQ(Pager()->currentElement()->image->sprite(), nullptr);
}

}  // namespace

namespace {

// The whole road of a drag: the pointer on the gallery's scroll area, the scroll view moving
// the strip, its drag notifications reaching the pager through the scene's bindings, and the
// snap after the release.
TEST_F(PagerTest, AFingerDragThroughTheScrollAreaPagesOnAndSnaps) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Shots(5);
    Manager()->Show(0);
    t.Step();
    platform::testing::MoveMouse(Vector2(1000, 360));
    platform::testing::PressMouse(0);
    t.Step();
    // Thirteen moves of 50 pixels, 650 in all, each with its own step, so the scroll view sees a
    // path and not one jump.
    for (int x = 950; x >= 350; x -= 50) {
        platform::testing::MoveMouse(Vector2(static_cast<float>(x), 360));
        t.Step();
    }
    EXPECT_TRUE(Pager()->onDraging);
    EXPECT_LT(Pager()->PagePosition(), -0.5f * d()) << "the strip follows the finger";
    platform::testing::ReleaseMouse(0);
    t.Step();
    EXPECT_FALSE(Pager()->onDraging);
    Glide();
    EXPECT_EQ(Pager()->CurrentDataIndex(), 1);
    EXPECT_FLOAT_EQ(Pager()->PagePosition(), -d());
    EXPECT_EQ(Text(), "2 / 5");
}

}  // namespace
