/*
 * Checks how the tabbed window slides its tabs and how a canvas follows the screen's orientation.
 * The window tests click tab buttons, stop time halfway through a slide, and compare positions
 * with the left, centre and right markers. The canvas tests set the screen orientation first, then
 * create the component, because it reads the screen while being added. Its change event comes
 * later, so a listener added after creation still hears it.
 */
#include <gtest/gtest.h>

#include "OutreachFixture.h"
#include "outreach/PromotCanvasOrientation.h"
#include "outreach/PromotMoregames.h"
#include "platform/device/Screen.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

using namespace Outreach;
using namespace outreachtest;
using platform::RectTransform;
using platform::ScreenOrientation;
using platform::Vector2;

namespace {

class MoregamesWindowTest : public OutreachFixture {
protected:
    void SetUp() override {
        auto* root = RectTransform::Create("Window");
        window = root->gameObject()->AddComponent<PromotMoregames>();
        // Makes a child whose position is an end point for the slides: 1000 units to either side,
        // or 0 for the tab on show.
        auto marker = [&](const char* name, float x) {
            auto* rect = RectTransform::Create(name, root);
            rect->anchoredPosition(Vector2(x, 0.0f));
            return rect;
        };
        window->leftSideHideTransform = marker("Left", -1000.0f);
        window->centerShowTransform = marker("Centre", 0.0f);
        window->rightSideHideTransform = marker("Right", 1000.0f);
        window->tweenDuration = 0.5f;
        for (int i = 0; i < 2; ++i) {
            PromotMoregamesTap tap;
            tap.tapIndex = i;
            tap.tapButton = RectTransform::Create("Button", root)->gameObject()->AddComponent<PromotMoregameTapButton>();
            tap.tapWindow = RectTransform::Create("Tab", root);
            window->taps.push_back(tap);
        }
        // One step lets the window set itself up, after which the first tab is at the centre and
        // the second is hidden.
        t().Step();
    }
    float X(int tab) { return window->taps[static_cast<std::size_t>(tab)].tapWindow->anchoredPosition().x; }
    bool Shown(int tab) { return window->taps[static_cast<std::size_t>(tab)].tapWindow->gameObject()->activeSelf(); }
    PromotMoregames* window = nullptr;
};

TEST_F(MoregamesWindowTest, TabsSlideForwardToTheLeftAndBackToTheRight) {
    EXPECT_EQ(window->currentTap, 0);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_FALSE(Shown(1));
    window->OnTapClick(window->taps[1].tapButton.get());
    // A slide lasts 0.5 s, so 0.25 s catches both tabs midway, where the signs of their positions
    // give the direction. The next 0.3 s takes the total to 0.55 s, past the end.
    t().StepSeconds(0.25f);
    EXPECT_LT(X(0), 0.0f) << "the old tab leaves to the left";
    EXPECT_GT(X(1), 0.0f) << "the new one comes from the right";
    t().StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(X(1), 0.0f);
    EXPECT_FALSE(Shown(0));
    window->OnTapClick(window->taps[0].tapButton.get());
    t().StepSeconds(0.25f);
    EXPECT_GT(X(1), 0.0f) << "going back, the old tab leaves to the right";
    EXPECT_LT(X(0), 0.0f);
    // A click on the tab on show changes nothing; a second change first finishes the slides.
    window->OnTapClick(window->taps[0].tapButton.get());
    // A change of tab needs at most two slides, one for the tab leaving and one for the tab
    // arriving. More would mean that this click had started its own.
    EXPECT_TRUE(window->inTweeningTweens.size() <= 2u);
    window->OnTapClick(window->taps[1].tapButton.get());
    // Rules out both tabs resting at the centre, one on top of the other, after a change made in
    // mid-slide.
    EXPECT_FALSE(Shown(0) && X(0) == 0.0f && X(1) == 0.0f);
    // A null button matches no tab, so the call must log and return without following the pointer.
    window->OnTapClick(nullptr);
    EXPECT_TRUE(t().log().Contains("Cann't Find Target TapWindow"));
}

class CanvasOrientationTest : public OutreachFixture {
protected:
    // The orientation component sits on a child of the object with the scaler, so it has to find
    // the scaler above it. The delay is set to zero so that a single step is enough for the event.
    PromotCanvasOrientation* Canvas(Vector2 reference) {
        auto* root = RectTransform::Create("Canvas");
        scaler = root->gameObject()->AddComponent<platform::CanvasScaler>();
        scaler->referenceResolution = reference;
        auto* orientation = RectTransform::Create("Orientation", root)->gameObject()->AddComponent<PromotCanvasOrientation>();
        orientation->detectCanvasOrientationDelay = 0.0f;
        return orientation;
    }
    platform::CanvasScaler* scaler = nullptr;
};

TEST_F(CanvasOrientationTest, APortraitScreenTurnsTheCanvasAndTellsAFrameEndLater) {
    platform::Screen::orientation(ScreenOrientation::Portrait);
    PromotCanvasOrientation* orientation = Canvas(Vector2(1920.0f, 1080.0f));
    int changes = 0;
    orientation->_canvasOrientationChangeEvent.AddListener(orientation, [&] { ++changes; });
    // The width and height are swapped before a frame has run, from 1920 by 1080 to 1080 by 1920,
    // while the event is still to come.
    EXPECT_EQ(scaler->referenceResolution, Vector2(1080.0f, 1920.0f));
    EXPECT_EQ(changes, 0);
    t().Step();
    EXPECT_EQ(changes, 1);
    t().Step();
    // The flag is checked one step after the event, when the change must be over.
    EXPECT_FALSE(orientation->inChangeCanvasOrientation);
}

TEST(ScreenOrientationFolding, UpsideDownIsPortraitAndRightIsLandscape) {
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation::PortraitUpsideDown), ScreenOrientation::Portrait);
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation::LandscapeRight), ScreenOrientation::LandscapeLeft);
    // AutoRotation names no fixed side, so it passes through unfolded.
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation::AutoRotation), ScreenOrientation::AutoRotation);
}

TEST_F(CanvasOrientationTest, ALandscapeOnlyConfigurationForcesLandscapeThenAutoRotation) {
    platform::Screen::orientation(ScreenOrientation::Portrait);
    PromotCanvasOrientation* orientation = Canvas(Vector2(1080.0f, 1920.0f));
    orientation->setDeviceOrientation = true;
    ScreenOrientationConfig unknown;
    unknown.orientation = ScreenOrientation::Unknown;
    orientation->SetDeviceToScreenOrientation(unknown);
    EXPECT_EQ(platform::Screen::orientation(), ScreenOrientation::Portrait) << "an Unknown configuration changes nothing";
    ScreenOrientationConfig landscape;
    landscape.autorotateToLandscapeLeft = true;
    landscape.autorotateToLandscapeRight = true;
    // Only the landscape flags were set, and the screen is in portrait, outside what they allow.
    // The screen is therefore turned at once, and the flags are handed on to limit later rotation.
    orientation->SetDeviceToScreenOrientation(landscape);
    EXPECT_EQ(PromotCanvasOrientation::screenOrientation(), ScreenOrientation::LandscapeLeft) << "forced into the allowed family";
    EXPECT_FALSE(platform::Screen::autorotateToPortrait());
    EXPECT_TRUE(platform::Screen::autorotateToLandscapeLeft());
}

}  // namespace
