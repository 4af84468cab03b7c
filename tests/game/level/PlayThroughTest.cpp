// The whole road of a level, headless: from the loading scene into the game scene, driven by
// the autopilot along the level's route into its space, graded, won, and the progress kept in
// the game's store across a restart of the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "game/level/Autopilot.h"
#include "game/level/LevelFixture.h"
#include "game/screens/UI_Win.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/GameObject.h"

using namespace platform;

namespace game_testing {
namespace {

class PlayThrough : public LevelTest {
protected:
    // Starts the level the way a level button does and runs until the game scene has its vehicle.
    Car* EnterLevel(int level) {
        Game()->curLevel = level;
        Game()->GotoLoadingScene();
        for (int i = 0; i < 300 && (Driven() == nullptr || SceneManager::GetActiveScene().name() != "LevelAll"); ++i) Steps(1);
        return Driven();
    }

    // Drives the route and answers the win screen once it is up (nullptr after `seconds`).
    UI_Win* DriveToWin(int level, float seconds, bool byTouch = false) {
        Car* car = EnterLevel(level);
        if (car == nullptr) {
            ADD_FAILURE() << "level " << level << " did not start";
            return nullptr;
        }
        auto* pilot = GameObject::Create("Autopilot")->AddComponent<Autopilot>();
        pilot->car = car;
        pilot->legs = LoadRoute(level);
        if (byTouch) pilot->touches = UI_Game::instance;
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            Steps(1);
            if (UI_Win* win = FindObjectOfType<UI_Win>()) return win;
            if (Game()->isLose) break;
        }
        ADD_FAILURE() << "no win on level " << level << ": " << pilot->where() << ", lost " << Game()->isLose;
        return nullptr;
    }
};

// The game's own store on disk, for a run and the run after it.
class StoreFile {
public:
    StoreFile()
        : m_path(std::filesystem::temp_directory_path() / ("level-store-" + std::to_string(::getpid()) + ".sqlite")) {
        Remove();
    }
    ~StoreFile() { Remove(); }
    std::string path() const { return m_path.string(); }

private:
    void Remove() {
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(m_path.string() + suffix, ec);
    }
    std::filesystem::path m_path;
};

TEST_F(PlayThrough, LevelOneIsWonWithTwoStarsOrMoreAndTheNextRunFindsLevelTwoUnlocked) {
    StoreFile file;
    PlayerPrefs::SetStore(KeyValueStore::Open(file.path()));
    SceneManager::LoadBuildList();
    // The main menu writes "level" 1 on the first visit; the win raises it.
    PlayerPrefs::SetInt("level", 1);
    ASSERT_NE(DriveToWin(1, 120.0f), nullptr);
    Steps(60);
    EXPECT_GE(Game()->curLevelGainStarNum, 2);
    PlayerPrefs::SetStore(nullptr);  // the game ends

    auto nextRun = KeyValueStore::Open(file.path());
    EXPECT_EQ(nextRun->GetInt("level"), 2);
    EXPECT_GE(nextRun->GetInt("levelGainStar1"), 2);
}

// No write to the vehicle but the display's own: a finger on the wheel, one on each pedal and
// taps on the selectors.
TEST_F(PlayThrough, LevelOneIsWonByTouchesAlone) {
    SceneManager::LoadBuildList();
    ASSERT_NE(DriveToWin(1, 120.0f, true), nullptr);
    EXPECT_GE(Game()->curLevelGainStarNum, 1);
    // The gas pedal was pressed on the display (in reverse too: the space is backed into).
    EXPECT_TRUE(t.log().Contains("Gas Down"));
}

TEST_F(PlayThrough, LevelTwoIsWon) {
    SceneManager::LoadBuildList();
    ASSERT_NE(DriveToWin(2, 120.0f), nullptr);
    Steps(60);
    EXPECT_GE(PlayerPrefs::GetInt("levelGainStar2"), 1);
}

}  // namespace
}  // namespace game_testing
