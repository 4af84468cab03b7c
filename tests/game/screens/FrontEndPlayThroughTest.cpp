// The game from the player's side, headless, by injected touches and keys only: the splash, the
// daily bonus closed, the main menu, the level select, level 1 driven by the autopilot's fingers
// and won, the win screen's next-level button, level 2; then the back key and the exit dialog's
// yes. The next run of the game, on the same store, shows level 2 open and level 1's stars.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/Autopilot.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"
#include "game/screens/DailyBonusCtrl.h"
#include "game/screens/Level_new01.h"
#include "game/screens/SelectCars.h"
#include "game/screens/UI_Win.h"
#include "platform/base/Application.h"
#include "platform/base/KeyValueStore.h"
#include "platform/device/InputTesting.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ItemInputSystem.h"
#include "platform/sprite2d/TouchCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

using namespace platform;

namespace game_testing {
namespace {

constexpr int kTapFinger = 9;

// One run of the game on a store file that outlives it.
class GameRun {
public:
    explicit GameRun(const std::string& storeFile) : t(RegisterGameTypes) {
        UseGameAssets();
        platform::testing::SetScreenSize(1280, 720);
        PlayerPrefs::SetStore(KeyValueStore::Open(storeFile));
        SceneManager::LoadBuildList();
        SceneManager::LoadSceneImmediate(SceneManager::buildList().front());
    }
    ~GameRun() { PlayerPrefs::SetStore(nullptr); }

    std::string Active() const { return SceneManager::GetActiveScene().name(); }
    void Frames(int n) { t.StepFrames(n, 0.02f); }
    // Runs frames until `done` holds (false after `seconds`).
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool Reach(const std::string& scene, float seconds = 10.0f) {
        return RunUntil([&] { return Active() == scene; }, seconds);
    }

    // A finger on the toolkit item of the object named `name`, where the camera drawn on top
    // shows it, lifted the next frame.
    bool Tap(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        ClickableItem* item = go != nullptr ? go->GetComponent<ClickableItem>() : nullptr;
        if (item == nullptr) return false;
        for (TouchCamera* source : FindObjectsOfType<TouchCamera>()) {
            const Vector3 s = source->camera()->WorldToScreenPoint(go->transform()->position());
            const Vector2 at(s.x, s.y);
            if (ItemInputSystem::Current().HitTest(at) != item) continue;
            TapAt(at);
            return true;
        }
        return false;
    }
    // A finger on an interface button of the overlay canvas.
    bool TapCanvas(Button* button) {
        if (button == nullptr) return false;
        TapAt(RectTransformUtility::WorldToScreenPoint(nullptr, button->transform()->position()));
        return true;
    }
    void TapAt(const Vector2& at) {
        platform::testing::TouchBegin(kTapFinger, at);
        Frames(1);
        platform::testing::TouchEnd(kTapFinger, at);
        Frames(1);
    }
    void BackKey() {
        platform::testing::PressKey(KeyCode::Escape);
        Frames(1);
        platform::testing::ReleaseKey(KeyCode::Escape);
        Frames(1);
    }

    platform::testing::TestWorld t;
};

class StoreFile {
public:
    StoreFile() : m_path(std::filesystem::temp_directory_path() / ("front-store-" + std::to_string(::getpid()) + ".sqlite")) { Remove(); }
    ~StoreFile() { Remove(); }
    std::string path() const { return m_path.string(); }

private:
    void Remove() {
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(m_path.string() + suffix, ec);
    }
    std::filesystem::path m_path;
};

Level_new01* LevelButton(int level) {
    for (const Ref<Level_new01>& b : SelectCars::instance ? SelectCars::instance->levels : std::vector<Ref<Level_new01>>{})
        if (b && b->levelIndex == level) return b.get();
    return nullptr;
}

TEST(FrontEndPlayThrough, FromTheSplashToLevelTwoAndBackAgainInTheNextRun) {
    StoreFile store;
    int starsOfLevelOne = 0;
    {
        GameRun run(store.path());
        ASSERT_EQ(run.Active(), "Splash");
        ASSERT_TRUE(run.Reach("Conver")) << "the splash goes on to the main menu";

        // The first visit of the day greets with the daily bonus; once it is on screen and has
        // played today's cell, it closes with its button.
        DailyBonusCtrl* daily = nullptr;
        ASSERT_TRUE(run.RunUntil(
            [&] {
                daily = FindObjectOfType<DailyBonusCtrl>();
                return daily != nullptr && daily->transform()->localPosition() == Vector3::zero() && daily->closeButton->activeSelf();
            },
            5.0f));
        EXPECT_FALSE(run.Tap("PLAY")) << "the window keeps the menu's buttons from taking touches";
        ASSERT_TRUE(run.TapCanvas(daily->closeButton->GetComponent<Button>()));
        run.Frames(2);
        EXPECT_EQ(FindObjectOfType<DailyBonusCtrl>(), nullptr);

        ASSERT_TRUE(run.Tap("PLAY"));
        ASSERT_TRUE(run.Reach("LevelSelect"));
        run.Frames(2);
        ASSERT_TRUE(run.Tap("Level01"));
        ASSERT_TRUE(run.RunUntil([] { return SceneManager::GetActiveScene().name() == "LevelAll" && UI_Game::instance && UI_Game::instance->carTarget; },
                                 10.0f));
        EXPECT_EQ(MyGameManager::GetInstance()->curLevel, 1);

        // The autopilot's fingers on the display drive level 1 into its bay.
        auto* pilot = GameObject::Create("Autopilot")->AddComponent<Autopilot>();
        pilot->car = UI_Game::instance->carTarget;
        pilot->legs = LoadRoute(1);
        pilot->touches = UI_Game::instance;
        ASSERT_TRUE(run.RunUntil([] { return FindObjectOfType<UI_Win>() != nullptr || MyGameManager::GetInstance()->isLose; }, 120.0f));
        ASSERT_NE(FindObjectOfType<UI_Win>(), nullptr) << pilot->where();
        Object::Destroy(pilot->gameObject());
        starsOfLevelOne = MyGameManager::GetInstance()->curLevelGainStarNum;

        // The win screen's buttons come once its stars have played.
        ASSERT_TRUE(run.RunUntil([&] { return run.Tap("NEXT"); }, 6.0f));
        ASSERT_TRUE(run.RunUntil([] { return SceneManager::GetActiveScene().name() == "LevelAll" && MyGameManager::GetInstance()->curLevel == 2 &&
                                             UI_Game::instance && UI_Game::instance->carTarget; },
                                 10.0f));
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("levelGainStar1"), starsOfLevelOne);
        EXPECT_GE(starsOfLevelOne, 1);

        // The back key opens the exit dialog over the level; its yes quits the game.
        run.BackKey();
        run.Frames(2);
        ASSERT_TRUE(run.Tap("YES"));
        EXPECT_TRUE(Application::quitRequested());
    }

    GameRun next(store.path());
    // A later launch offers the more-games page, which waits up to 10 s for the promotion service.
    ASSERT_TRUE(next.Reach("Conver", 15.0f));
    next.Frames(90);
    EXPECT_EQ(FindObjectOfType<DailyBonusCtrl>(), nullptr) << "today's bonus was collected in the last run";
    ASSERT_TRUE(next.Tap("PLAY"));
    ASSERT_TRUE(next.Reach("LevelSelect"));
    next.Frames(2);
    Level_new01* one = LevelButton(1);
    Level_new01* two = LevelButton(2);
    Level_new01* three = LevelButton(3);
    ASSERT_TRUE(one && two && three);
    EXPECT_TRUE(two->isHaveBtnEvent);
    EXPECT_EQ(two->lockObj->transform()->localScale(), Vector3::zero()) << "level 2 shows open";
    EXPECT_FALSE(three->isHaveBtnEvent);
    int shown = 0;
    for (const auto& s : one->gainStars) shown += s->transform()->localScale().x > 0.0f;
    EXPECT_EQ(shown, starsOfLevelOne) << "level 1 shows its stars";
}

}  // namespace
}  // namespace game_testing
