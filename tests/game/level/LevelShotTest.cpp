// Level 1 as a player sees it, drawn through OpenGL on the offscreen driver: the yard behind
// the chase camera with the in-level display over it, the precision bar while the truck
// settles in its space, the win screen with its stars and buttons, and the pause screen. The
// pictures are kept under <build>/screenshots for a person to look at.

#include <gtest/gtest.h>

#include "game/level/LevelFixture.h"
#include "game/level/UI_Game.h"
#include "platform/backend/GlFixture.h"
#include "game/vehicle/PanCtrl.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace game_testing {
namespace {

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

class LevelShot : public platform::testing::GlFixture {
protected:
    LevelShot() : GlFixture(RegisterGameTypes, kShotWidth, kShotHeight) { UseGameAssets(); }
    ~LevelShot() override { SceneManager::SetBuildList({}); }

    Texture2D* Shot(const std::string& name) {
        RenderSystem::Current().backend(&window->backend());
        Texture2D* shot = Frame();
        Keep(*shot, name);
        return shot;
    }
    // Frames between the pictures are not drawn, which keeps the drive quick.
    void Undrawn() { RenderSystem::Current().backend(nullptr); }
    static bool Brighter(const Color& c, float v) { return c.r > v && c.g > v && c.b > v; }
};

TEST_F(LevelShot, LevelOneFromStartToWin) {
    if (!window) return;
    Car* car = EnterLevel(t, 1);
    ASSERT_NE(car, nullptr);
    PhysicsSeconds(t, 1.0f);
    Texture2D* start = Shot("level-1");
    // The sky at the top, the countdown's panel in the upper left with its white digits, the
    // steering wheel in the lower left.
    const Color sky = start->GetPixel(kShotWidth / 2, kShotHeight - 4);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_TRUE(UI_Game::instance->pan);

    Undrawn();
    Autopilot* pilot = StartAutopilot(car, 1);
    // Until the main bar shows: the truck stands in its space.
    Image* bar = UI_Game::instance->progressBar02.get();
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 3000 && !(bar->gameObject()->activeSelf() && bar->fillAmount() > 0.5f); ++i) t.Step(0.02f);
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << pilot->where();
    Shot("level-1-parked");
    Undrawn();

    ASSERT_NE(DriveUntilWin(t, *pilot, 30.0f), nullptr);
    // The stars and the buttons take their time on real time, with play stopped.
    for (int i = 0; i < 90; ++i) t.Step(1.0f / 60.0f);
    Shot("level-1-win");
}

TEST_F(LevelShot, PauseScreenOverLevelOne) {
    if (!window) return;
    ASSERT_NE(EnterLevel(t, 1), nullptr);
    PhysicsSeconds(t, 0.5f);
    UI_Game::instance->PressPauseBtn();
    for (int i = 0; i < 40; ++i) t.Step(1.0f / 60.0f);
    Shot("level-1-pause");
}

TEST_F(LevelShot, LoseScreenOverLevelOne) {
    if (!window) return;
    Car* car = EnterLevel(t, 1);
    ASSERT_NE(car, nullptr);
    PhysicsSeconds(t, 0.5f);
    car->ShowLose();
    for (int i = 0; i < 20; ++i) t.Step(1.0f / 60.0f);
    Shot("level-1-lose");
}

}  // namespace
}  // namespace game_testing
