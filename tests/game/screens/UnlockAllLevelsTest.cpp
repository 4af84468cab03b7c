// The level select's unlock-all panel: shown while a level of the carousel is locked, and after
// a successful unlock every level opens on screen.

#include <gtest/gtest.h>

#include "game/screens/LevelSelectFixture.h"
#include "game/screens/UnlockAllItems_Levels.h"
#include "platform/base/KeyValueStore.h"

using namespace platform;

namespace game_testing {
namespace {

class UnlockAll : public LevelSelectTest {
protected:
    // The level select with its unlock-all panel, opened with "level" at `open`.
    void Open(int open) {
        PlayerPrefs::SetInt("level", open);
        Blockers();
        options = GameObject::Create("UnlockTypePanel")->AddComponent<UnlockTypePanel>();
        panel = GameObject::Create("UnlockAllLevels")->AddComponent<UnlockAllItems_Levels>();
        panel->unlockTypePanel = options;
        panel->analyticsKeyWord = "Levels";
        cars = MakeCarousel();
        cars->unlockAllLevels = panel;
        t.Step();
    }
    bool AllOpen() const {
        for (const auto& level : cars->levels)
            if (!level->isHaveBtnEvent || Scale(level->lockObj) != 0.0f) return false;
        return true;
    }

    UnlockTypePanel* options = nullptr;
    UnlockAllItems_Levels* panel = nullptr;
    SelectCars* cars = nullptr;
};

TEST_F(UnlockAll, IsHiddenFromTheStartWhenEveryLevelIsOpen) {
    Open(24);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(UnlockAll, ASuccessfulUnlockOpensEveryLevelOnScreenAndHidesThePanel) {
    Open(3);
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_FALSE(AllOpen());
    options->UnlockSuccess();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 24);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(AllOpen()) << "without reloading the scene";
    EXPECT_EQ(options->analyticsKeyWord, "Levels");
}

TEST_F(UnlockAll, AnUnlockNeverLowersTheOpenLevel) {
    Open(30);
    panel->UnlockAllSuccess();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 30);
    EXPECT_FALSE(UnlockAllItems_Levels::HasLockItems(cars->levels));
}

}  // namespace
}  // namespace game_testing
