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

// The machines at work where the levels put them: the digger swung over the truck it loads
// (level 4, once it has parked by the pile; on level 3, laid out the other way round, it swings
// left), and the dump truck tipping into the skip (level 5, once the loader has filled it and it
// has backed into the tip).
struct MachineMoment {
    int level;
    int takeovers;  // times the game takes the controls before the picture
    float after;    // seconds after the last of them
    const char* name;
    const char* label;
};

class MachineShot : public LevelShot, public ::testing::WithParamInterface<MachineMoment> {};

TEST_P(MachineShot, ShowsTheMachineAtWork) {
    if (!window) return;
    const MachineMoment m = GetParam();
    Car* car = EnterLevel(t, m.level);
    ASSERT_NE(car, nullptr);
    Undrawn();
    Autopilot* pilot = StartAutopilot(car, m.level);
    int takeovers = m.takeovers;
    bool control = true;
    for (int i = 0; i < 20000 && takeovers > 0; ++i) {
        t.Step(0.02f);
        const bool now = MyGameManager::GetInstance()->isCanControll;
        if (control && !now) --takeovers;
        control = now;
    }
    ASSERT_EQ(takeovers, 0) << pilot->where();
    PhysicsSeconds(t, m.after);
    Shot(m.name);
}

INSTANTIATE_TEST_SUITE_P(Levels, MachineShot,
                         ::testing::Values(MachineMoment{4, 1, 11.0f, "level-4-loading", "DiggerLoadingTheTruck"},
                                           MachineMoment{3, 1, 11.0f, "level-3-loading", "DiggerSwingingLeftToTheTruck"},
                                           MachineMoment{5, 1, 6.0f, "level-5-loaded", "LoaderFillingTheTruck"},
                                           MachineMoment{5, 2, 1.4f, "level-5-tipping", "TruckTippingIntoTheSkip"}),
                         [](const ::testing::TestParamInfo<MachineMoment>& info) { return std::string(info.param.label); });

// Each level as it opens, behind the chase camera of the vehicle that drives first.
class LevelStartShot : public LevelShot, public ::testing::WithParamInterface<int> {};

TEST_P(LevelStartShot, ShowsTheYardFromTheChaseCamera) {
    if (!window) return;
    const int level = GetParam();
    ASSERT_NE(EnterLevel(t, level), nullptr);
    PhysicsSeconds(t, 1.0f);
    Texture2D* start = Shot("level-" + std::to_string(level));
    const Color sky = start->GetPixel(kShotWidth / 2, kShotHeight - 4);
    EXPECT_GT(sky.b, sky.r);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartShot, ::testing::Range(2, 25),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace game_testing
