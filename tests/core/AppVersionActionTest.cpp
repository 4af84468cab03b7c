/*
 * Checks that version-bound actions run at most once per store, even when the store is closed and
 * opened again or when an action throws. The fixture points the process-wide PlayerPrefs at a file
 * in a folder of its own, and Restart stands for the next start of the game by reopening that
 * file. What happened is read from counters captured by the actions, from the world's log and from
 * the stored key.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/AppVersionAction.h"
#include "core/CoreTypes.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;
using VersionAction = AppVersionAction::VersionAction;

namespace {

// Each test keeps its store in a file of its own, so that a second "start" can open it again.
class VersionActionTest : public ::testing::Test {
protected:
    TestWorld t{RegisterCoreTypes};
    std::filesystem::path folder;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep test processes that run side by side out
        // of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("version-actions-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Restart();
    }
    void TearDown() override {
        // The file store is replaced before its folder is removed, so PlayerPrefs no longer points
        // at a file that is about to be deleted.
        PlayerPrefs::SetStore(KeyValueStore::InMemory());
        std::filesystem::remove_all(folder);
    }
    // As a new run of the game: the store is opened from its file again.
    void Restart() { PlayerPrefs::SetStore(KeyValueStore::Open((folder / "prefs.sqlite").string())); }
    std::size_t LinesWith(const std::string& text) {
        std::size_t n = 0;
        // The comparison adds 0 or 1, so a line that holds the text twice still counts once.
        for (const auto& line : t.log().Lines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(VersionActionTest, KeyNamesTheVersion) { EXPECT_EQ(VersionAction("1.2", "7", nullptr).prefsKey(), "VersionAction (1.2:7)"); }

TEST_F(VersionActionTest, EachActionRunsOnceAcrossTwoRunsOfTheStore) {
    int moved = 0;
    const std::vector<VersionAction> actions{{"1.2", "7", [&] { ++moved; }}};
    VersionAction::CheckAndInvoke(actions);
    EXPECT_EQ(moved, 1);
    EXPECT_TRUE(t.log().Contains("VersionAction (1.2:7) begin Invoke Addition Action"));
    EXPECT_TRUE(t.log().Contains("VersionAction (1.2:7) end Invoke Addition Action"));
    // The same vector and counter are used again, so only what the reopened file holds can keep
    // moved at 1.
    Restart();
    VersionAction::CheckAndInvoke(actions);
    EXPECT_EQ(moved, 1);
    EXPECT_TRUE(t.log().Contains("VersionAction (1.2:7) Has Been Invoke Addition Action"));
    EXPECT_EQ(PlayerPrefs::GetInt("VersionAction (1.2:7)"), 1);
}

TEST_F(VersionActionTest, AFailingActionIsLoggedNeverRetriedAndTheOthersRun) {
    int later = 0;
    const std::vector<VersionAction> actions{{"1.3", "8", [] { throw std::runtime_error("disk full"); }},
                                             {"1.3", "9", nullptr},
                                             {"1.4", "10", [&] { ++later; }}};
    VersionAction::CheckAndInvoke(actions);
    EXPECT_TRUE(t.log().Contains("VersionAction (1.3:8) exception Invoke Addition Action : disk full", LogLevel::Error));
    // The expected text stops at the colon: a null action must be reported as an exception, but
    // the wording of its message is left open.
    EXPECT_TRUE(t.log().Contains("VersionAction (1.3:9) exception Invoke Addition Action : ", LogLevel::Error));
    EXPECT_EQ(later, 1);
    Restart();
    // Without this the two errors of the first run would still be counted below.
    t.log().Clear();
    VersionAction::CheckAndInvoke(actions);
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u);
    // All three actions count as done, including the two that failed, so a failure uses up the
    // action's single run.
    EXPECT_EQ(LinesWith("Has Been Invoke Addition Action"), 3u);
}

TEST_F(VersionActionTest, ThisBuildsEmptyListOnlySaysItIsDone) {
    GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
    t.Step();
    // Comparing the whole log also proves that no action wrote a begin, end or exception line.
    EXPECT_EQ(t.log().Lines(), std::vector<std::string>{"End VersionAction Checker"});
}

}  // namespace
