// The "Loading" scene as a player sees it, drawn through OpenGL on the offscreen driver; the
// picture is kept under <build>/screenshots.

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "platform/backend/GlFixture.h"
#include "platform/render/Camera.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/runtime/Find.h"

using namespace platform;

namespace {

class LoadingSceneShot : public platform::testing::GlFixture {
protected:
    // The picture is 480 by 270 pixels, which the sampled points below must stay within.
    LoadingSceneShot() : GlFixture(RegisterGameTypes, 480, 270) { game_testing::UseGameAssets(); }
};

TEST_F(LoadingSceneShot, ShowsItsSpinnerAndLabelOnItsBackground) {
    // Where no window could be opened the test ends here and passes without drawing.
    if (!window) return;
    ASSERT_TRUE(SceneManager::LoadBuildList());
    ASSERT_NE(SceneManager::LoadSceneImmediate("Loading"), nullptr);
    t.StepFrames(10);
    for (auto* sprite : FindObjectsOfType<SimpleSprite>()) EXPECT_NE(sprite->CurrentSprite(), nullptr) << sprite->name();
    auto* label = FindObjectOfType<TextMesh>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "LOADING");
    Texture2D* shot = Frame();
    Keep(*shot, "loading-scene");
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // A point four pixels from the corner lies clear of the spinner and the label, so it shows the
    // plain background.
    EXPECT_TRUE(Near(shot->GetPixel(4, 4), Color(0.11f, 0.19f, 0.31f), 0.03f)) << "the background";
    // The spinner's place is turned from world to screen, so the sample follows the camera. The
    // background's red is about 0.11, so a value over 0.6 can come only from something drawn on
    // top.
    const Vector3 spinner = cam->WorldToScreenPoint(Vector3(0, 0.6f, 0));
    const Color centre = shot->GetPixel(static_cast<int>(spinner.x), static_cast<int>(spinner.y));
    EXPECT_GT(centre.r, 0.6f) << "the star spinner is drawn over the background";
}

}  // namespace
