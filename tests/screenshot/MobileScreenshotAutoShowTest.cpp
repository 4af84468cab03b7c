// The preview panel and the gallery button on the shipped template: automatic and manual
// modes, the save flight and the discard slide, the time scale and the capture lock, and the
// badge count kept on the device.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/TimeManager.h"
#include "platform/base/Files.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screenshot/GalleryFixture.h"
#include "screenshot/MobileScreenshotAutoShow.h"
#include "screenshot/MobileScreenshotBrowerButton.h"
#include "screenshot/MobileScreenshotElement.h"

using namespace platform;
using namespace MobileScreenshot;

namespace {

// Follows one shot from capture to badge. Capture goes through the manager, which stops time,
// takes the inProcess lock, disables captureButton and opens the preview. From there a timer or
// SaveCurrentScreenshot starts the flight, and DiscardCurrentScreenshot the slide; closing the
// panel releases the lock, the button and time. The end of a flight raises the static
// elementCount, stored in PlayerPrefs under this key, which a gallery button reads when it starts.
// The game's time stands still meanwhile, so the waits during a preview rely on unscaled time.
const std::string kCount = "MobileScreenshotBrowerButton_ElementCount";

class PreviewTest : public gallery_test::GalleryFixture {
protected:
    MobileScreenshotAutoShow* Preview() { return Manager()->screenshotAutoShow.get(); }
    ScreenshotDataPtr Capture() {
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        return Manager()->GetScreenshot(camera, captureButton);
    }
    // A gallery button with its badge marker and count text, started.
    MobileScreenshotBrowerButton* GalleryButton() {
        RectTransform* rt = RectTransform::Create("Gallery", Manager()->transform());
        rt->sizeDelta(Vector2(110, 110));
        rt->gameObject()->AddComponent<Image>();
        rt->gameObject()->AddComponent<Button>();
        RectTransform* dot = RectTransform::Create("Badge", rt);
        RectTransform* text = RectTransform::Create("Count", dot);
        auto* button = rt->gameObject()->AddComponent<MobileScreenshotBrowerButton>();
        button->dotFlag = dot;
        button->targetElementCountText = text->gameObject()->AddComponent<Text>();
        // The step starts the component, which then writes the stored count into its text, so both
        // references must be set before it.
        t.Step();
        return button;
    }
    // Base class members are built first, so the world already exists when this object is created
    // in it.
    Button* captureButton = GameObject::Create("Capture")->AddComponent<Button>();
};

TEST_F(PreviewTest, AutomaticModeShowsTheShotForFourSecondsThenFliesIt) {
    Preview()->autoHide = true;
    ScreenshotDataPtr shot = Capture();
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(shot));
    EXPECT_TRUE(Preview()->gameObject()->activeSelf());
    EXPECT_TRUE(Manager()->inProcess);
    EXPECT_FALSE(captureButton->enabled());
    EXPECT_TRUE(ScreenshotData::Same(Preview()->showElement->data.get(), shot.get()));
    for (const auto& button : Preview()->buttons) EXPECT_FALSE(button->activeSelf()) << "no Save or Discard in automatic mode";
    // 3.9 of the 4 seconds on show; the next waits reach 4.2, 4.8 and 5.8. At 4.8 the panel has
    // closed and the lock is free, but the picture is still flying and the count is still 0.
    t.StepSeconds(3.9f);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_EQ(Preview()->animationRoot->localScale(), Vector3::one()) << "still on show";
    t.StepSeconds(0.3f);
    EXPECT_LT(Preview()->animationRoot->localScale().x, 1.0f) << "the flight has begun";
    t.StepSeconds(0.6f);
    EXPECT_FALSE(Preview()->gameObject()->activeSelf()) << "the fade closes the panel before the flight ends";
    EXPECT_FALSE(Manager()->inProcess);
    EXPECT_TRUE(captureButton->enabled());
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(kCount), 0);
    t.StepSeconds(1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(kCount), 1) << "the flight's end counts the new shot";
    EXPECT_EQ(Preview()->animationRoot->localScale(), Vector3::one()) << "the picture rests again for the next shot";
    EXPECT_TRUE(t.log().Contains("EndShowAnimation"));
}

TEST_F(PreviewTest, DiscardDeletesTheFileAtOnceAndCountsNothing) {
    ScreenshotDataPtr shot = Capture();
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(shot));
    // Longer than the four seconds of automatic mode, so a timer left running would show.
    t.StepSeconds(5.0f);
    EXPECT_TRUE(Preview()->gameObject()->activeSelf()) << "manual mode waits for a button";
    Preview()->DiscardCurrentScreenshot();
    // Checked without a step in between: the file goes in the call itself, while the panel is
    // given 1.1 seconds to slide out.
    EXPECT_FALSE(Files::FileExists(shot->path));
    for (const auto& button : Preview()->buttons) EXPECT_FALSE(button->activeSelf());
    t.StepSeconds(1.1f);
    EXPECT_FALSE(Preview()->gameObject()->activeSelf());
    EXPECT_FALSE(Manager()->inProcess);
    EXPECT_EQ(PlayerPrefs::GetInt(kCount), 0);
    for (const auto& button : Preview()->buttons) EXPECT_TRUE(button->activeSelf()) << "ready for the next shot";
}

TEST_F(PreviewTest, SaveFliesIntoAVisibleGalleryButtonAndRaisesItsBadge) {
    // Made before the capture, because the preview must find it as the target of its flight.
    MobileScreenshotBrowerButton* gallery = GalleryButton();
    EXPECT_EQ(gallery->dotFlag->localScale(), Vector3::zero()) << "no new shots: no badge";
    Capture();
    EXPECT_EQ(Preview()->browerButton.get(), gallery);
    Preview()->SaveCurrentScreenshot();
    t.StepSeconds(1.5f);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 1);
    EXPECT_EQ(gallery->targetElementCountText->text(), "1");
    float largest = 0;
    // The overshoot lies somewhere between the steps, so the loop keeps the largest scale it
    // meets; the end value alone would be 1 either way.
    for (int i = 0; i < 40; ++i) {
        t.Step();
        largest = std::max(largest, gallery->dotFlag->localScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "the first badge grows in with an overshoot";
    EXPECT_FLOAT_EQ(gallery->dotFlag->localScale().x, 1.0f);
    MobileScreenshotBrowerButton::AddElementCount(1);
    largest = 0;
    for (int i = 0; i < 30; ++i) {
        t.Step();
        largest = std::max(largest, gallery->dotFlag->localScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.02f) << "a shown badge pulses";
    EXPECT_FLOAT_EQ(gallery->dotFlag->localScale().x, 1.0f);
}

TEST_F(PreviewTest, APanelSwitchedOffOpensNothingAndTheLockGoesAtOnce) {
    Preview()->enableAutoShow = false;
    Capture();
    EXPECT_FALSE(Preview()->gameObject()->activeSelf());
    EXPECT_FALSE(Manager()->inProcess);
    EXPECT_FALSE(Preview()->ShowWithCheck(nullptr));
    Preview()->enableAutoShow = true;
    EXPECT_FALSE(Preview()->ShowWithCheck(std::make_shared<ScreenshotData>()));
}

TEST_F(PreviewTest, ADelayedPanelAppearsOnUnscaledTimeWhileTheGameStandsStill) {
    Preview()->delayShow = 0.5f;
    Capture();
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    // 0.3 seconds fall short of the 0.5 delay and 0.6 pass it. On scaled time the delay would not
    // end, since the scale is already 0.
    t.StepSeconds(0.3f);
    EXPECT_FALSE(Preview()->gameObject()->activeSelf());
    t.StepSeconds(0.3f);
    EXPECT_TRUE(Preview()->gameObject()->activeSelf());
}

TEST_F(PreviewTest, TheBadgeCountIsKeptOnTheDeviceAndNeverNegative) {
    PlayerPrefs::SetInt(kCount, 4);
    // No button has loaded the count yet, so the call must read the stored 4 before adding 1;
    // starting from an unread 0 would overwrite it with 1.
    MobileScreenshotBrowerButton::AddElementCount(1);
    EXPECT_EQ(PlayerPrefs::GetInt(kCount), 5) << "a shot saved before any gallery button started adds to the stored count";
    MobileScreenshotBrowerButton::FreshElementCount(-3);
    EXPECT_EQ(PlayerPrefs::GetInt(kCount), 0);
    MobileScreenshotBrowerButton::FreshElementCount(2);
    MobileScreenshotBrowerButton* gallery = GalleryButton();
    EXPECT_EQ(gallery->targetElementCountText->text(), "2") << "read from the store when the button starts";
}

TEST_F(PreviewTest, TheGalleryButtonOpensOnTheNewestShotThatIsNotNew) {
    Shots(10);
    MobileScreenshotBrowerButton* gallery = GalleryButton();
    MobileScreenshotBrowerButton::FreshElementCount(3);
    // Three new shots fill indices 0 to 2 of the newest-first list, so index 3 is the newest
    // already seen. The count has to be used before opening clears it.
    gallery->ShowScreenshotBrowserWithIndex();
    t.Step();
    EXPECT_TRUE(Pager()->gameObject()->activeSelf());
    EXPECT_EQ(Pager()->DataIndex(Pager()->currentElement()), 3);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 0) << "opening the gallery clears the badge";
    Manager()->Hide();
    gallery->gameObject()->GetComponent<Button>()->onClick.Invoke();
    t.Step();
    EXPECT_EQ(Pager()->DataIndex(Pager()->currentElement()), 0) << "its click opens on the newest";
}

}  // namespace

namespace {

TEST_F(PreviewTest, AShotThatCouldNotBeSavedDoesNotLeaveTheGameStopped) {
    // A folder where the shot's file should go: the write fails.
    std::filesystem::create_directories(MobileScreenshotManager::GetFullFileName("jpg"));
    // The clock is frozen, so the capture builds the very name that the folder has just taken.
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(Capture()));
    EXPECT_FALSE(Preview()->gameObject()->activeSelf());
    EXPECT_FALSE(Manager()->inProcess);
    EXPECT_EQ(TimeManager::scale(), 1.0f) << "camera capture";
    // Starts as a filled record because null also passes IsNullOrEmpty; only a real callback can
    // empty it.
    ScreenshotDataPtr got = std::make_shared<ScreenshotData>("not called");
    Manager()->GetScreenshot(captureButton, [&](const ScreenshotDataPtr& d) { got = d; });
    // A screen capture stops time when asked for, a step before its outcome is known, so the
    // failure has to start it again.
    EXPECT_EQ(TimeManager::scale(), 0.0f) << "stopped for the preview to come";
    t.Step();
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(got)) << "the caller still hears of the failed shot";
    EXPECT_EQ(TimeManager::scale(), 1.0f) << "screen capture";
    EXPECT_TRUE(captureButton->enabled());
}

}  // namespace
