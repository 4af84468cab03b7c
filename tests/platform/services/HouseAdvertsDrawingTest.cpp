// The house test adverts as a player sees them, drawn through OpenGL on the offscreen driver.
// Each test keeps its picture under <build>/screenshots.

#include <gtest/gtest.h>

#include "platform/backend/GlFixture.h"
#include "platform/services/AdsNetwork.h"
#include "platform/ui/UiTypes.h"

using namespace platform;

namespace {

void RegisterTypes() {
    RegisterRenderTypes();
    RegisterUiTypes();
}

class HouseAdvertsDrawing : public platform::testing::GlFixture {
protected:
    HouseAdvertsDrawing() : GlFixture(RegisterTypes, 640, 360) {
        // Stands for the game behind the adverts: where a pixel has this colour, no advert covers
        // it.
        camera->backgroundColor = Color(0.35f, 0.55f, 0.35f, 1);
        n.fill.loadSeconds = 0.0f;
        n.fill.videoSeconds = 2.0f;
        n.Init("key");
        // Lets the answer to Init's rewarded video arrive, since it cannot come inside the call.
        t.Step();
    }
    // Takes the point as shares of the 640 x 360 picture, with y running up from the bottom: (0.5,
    // 0.5) reads pixel (320, 180), and a y of 0.96 lies in a banner docked at the top.
    Color Pixel(Texture2D& shot, float x, float y) { return shot.GetPixel(static_cast<int>(x * 640), static_cast<int>(y * 360)); }
    AdsNetwork& n = AdsNetwork::Current();
};

TEST_F(HouseAdvertsDrawing, TheInterstitialCoversTheScreenWithItsCardAndCloseButton) {
    // Without a window there is nothing to draw on, so the test is skipped and not failed.
    if (!window) GTEST_SKIP();
    n.LoadInterstitial();
    t.Step();
    n.ShowInterstitial();
    Texture2D* shot = Frame();
    Keep(*shot, "house_interstitial");
    // Three samples tell the parts apart: the backdrop near a corner, the card, and the close
    // button at the upper right.
    EXPECT_TRUE(Near(Pixel(*shot, 0.05f, 0.05f), Color(0.08f, 0.12f, 0.26f)));
    EXPECT_TRUE(Near(Pixel(*shot, 0.25f, 0.3f), Color(0.95f, 0.55f, 0.12f)));
    EXPECT_TRUE(Near(Pixel(*shot, 0.89f, 0.95f), Color(0.85f, 0.2f, 0.2f)));
    n.CloseAdvert();
    shot = Frame();
    EXPECT_TRUE(Near(Pixel(*shot, 0.05f, 0.05f), Color(0.35f, 0.55f, 0.35f))) << "closed, the game shows again";
}

TEST_F(HouseAdvertsDrawing, TheRewardedVideosBarFillsAsItRuns) {
    if (!window) GTEST_SKIP();
    n.ShowRewardedVideo();
    // 1 s of the 2 s video fills half the bar, so the samples at 0.2 and 0.8 of the width lie well
    // to either side of its edge.
    t.StepSeconds(1.0f, 0.1f);
    Texture2D* shot = Frame();
    Keep(*shot, "house_rewarded_video");
    EXPECT_TRUE(Near(Pixel(*shot, 0.2f, 0.46f), Color(0.3f, 0.85f, 0.35f))) << "half way: the left of the bar is filled";
    EXPECT_TRUE(Near(Pixel(*shot, 0.8f, 0.46f), Color(0.2f, 0.2f, 0.22f))) << "and the right is not yet";
}

TEST_F(HouseAdvertsDrawing, TheBannerDocksWhereItWasLoadedAtItsSize) {
    if (!window) GTEST_SKIP();
    n.LoadBanner(AdBannerSize::Smart, AdBannerDock::Top);
    t.Step();
    Texture2D* shot = Frame();
    Keep(*shot, "house_banner_top_smart");
    EXPECT_TRUE(Near(Pixel(*shot, 0.15f, 0.96f), Color(0.98f, 0.72f, 0.1f)));
    EXPECT_TRUE(Near(Pixel(*shot, 0.5f, 0.5f), Color(0.35f, 0.55f, 0.35f)));

    // Loaded without destroying the first banner; the last sample below, at the top, shows that
    // the new one replaced it.
    n.LoadBanner(AdBannerSize::Standard, AdBannerDock::Bottom);
    t.Step();
    shot = Frame();
    Keep(*shot, "house_banner_bottom_standard");
    EXPECT_TRUE(Near(Pixel(*shot, 0.64f, 0.04f), Color(0.98f, 0.72f, 0.1f)));
    EXPECT_TRUE(Near(Pixel(*shot, 0.1f, 0.04f), Color(0.35f, 0.55f, 0.35f))) << "the standard size leaves the sides free";
    EXPECT_TRUE(Near(Pixel(*shot, 0.5f, 0.96f), Color(0.35f, 0.55f, 0.35f)));

    n.HideBanner();
    shot = Frame();
    EXPECT_TRUE(Near(Pixel(*shot, 0.6f, 0.04f), Color(0.35f, 0.55f, 0.35f)));
}

}  // namespace
