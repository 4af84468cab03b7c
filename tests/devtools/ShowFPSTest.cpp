// The frame-rate overlay over a steady frame rate.

#include <gtest/gtest.h>

#include "devtools/DevToolsTypes.h"
#include "devtools/ShowFPS.h"
#include "platform/base/Format.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

// Steps the overlay at a steady rate: the first frame leaves it scaled to nothing, and forty more,
// about two thirds of a second, are enough for one measurement. The expected text is formatted
// from f_Fps itself, so only the rate needs a tolerance.
TEST(ShowFPS, StartsHiddenAndShowsTheRateOfEachHalfSecond) {
    platform::testing::TestWorld t{RegisterDevToolsTypes};
    GameObject* overlay = GameObject::Create("FPS");
    auto* fps = overlay->AddComponent<ShowFPS>();
    fps->fpsText = overlay->AddComponent<TextMesh>();
    t.Step();
    EXPECT_EQ(overlay->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(fps->fpsText->text(), "FPS:0.00") << "before the first measurement";
    t.StepFrames(40);
    EXPECT_NEAR(fps->f_Fps, 60.0f, 2.0f);
    EXPECT_EQ(fps->fpsText->text(), "FPS:" + Format::Composite("{0:f2}", fps->f_Fps));
}
