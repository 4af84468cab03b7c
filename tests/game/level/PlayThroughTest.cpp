// The whole road of a level, headless: from the loading scene into the game scene, driven by
// the autopilot along the level's route into its spaces stage by stage (the machines doing
// their part between), graded, won, and the progress kept in the game's store across a
// restart of the game. Every level is played to its win.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "game/level/LevelFixture.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/GameObject.h"

using namespace platform;

namespace game_testing {
namespace {

class PlayThrough : public LevelTest {};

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
    ASSERT_NE(DriveToWin(1, 120.0f, true), nullptr);
    EXPECT_GE(Game()->curLevelGainStarNum, 1);
    // The gas pedal was pressed on the display (in reverse too: the space is backed into).
    EXPECT_TRUE(t.log().Contains("Gas Down"));
}

class EveryLevel : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonWithAStarAndTheNextRunFindsTheNextLevelUnlocked) {
    const int level = GetParam();
    StoreFile file;
    PlayerPrefs::SetStore(KeyValueStore::Open(file.path()));
    PlayerPrefs::SetInt("level", level);
    // Within the level's own time limit; the finale of a parking win runs on after it.
    ASSERT_NE(DriveToWin(level, 450.0f), nullptr) << "level " << level;
    EXPECT_GE(Game()->curLevelGainStarNum, 1);
    // Won in the last space, not short of it.
    EXPECT_GE(Game()->targetIndex, Game()->targetCount);
    Steps(60);
    PlayerPrefs::SetStore(nullptr);

    auto nextRun = KeyValueStore::Open(file.path());
    EXPECT_EQ(nextRun->GetInt("level"), level + 1);
    EXPECT_GE(nextRun->GetInt("levelGainStar" + std::to_string(level)), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 25),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace game_testing
