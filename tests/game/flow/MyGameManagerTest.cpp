/*
 * Exercises the one MyGameManager object that lasts for a run: its current level, the tables read
 * through that level, the desktop test and the social buttons. The level tests set curLevel, read
 * back the index and the truck slot, and watch the log for the warning about levels outside 1..24.
 * The platform tests configure the Application before asking, since the first answer is kept until
 * the statics are reset. The button tests put made-up build settings in place, press a button and
 * compare the log and the opened page.
 */
#include <string>
#include <vector>

#include "core/BuildSettings.h"
#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "platform/base/Application.h"
#include "platform/device/LinkOpener.h"

using namespace platform;
using game_testing::GameTest;

namespace {

class RunState : public GameTest {};

TEST_F(RunState, IsOneObjectForTheWholeRun) {
    MyGameManager* gm = MyGameManager::GetInstance();
    gm->curLevel = 9;
    EXPECT_EQ(MyGameManager::GetInstance(), gm);
    EXPECT_EQ(MyGameManager::GetInstance()->curLevel, 9);
}

TEST_F(RunState, TheLevelTableSaysWhichTruckDrivesEachLevel) {
    const int expected[24] = {1, 2, 2, 1, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2};
    MyGameManager* gm = MyGameManager::GetInstance();
    for (int level = 1; level <= 24; ++level) {
        // Levels count from 1 and the table from 0, so level 1 is checked against expected[0] and
        // level 24 against expected[23].
        gm->curLevel = level;
        EXPECT_EQ(gm->CurVehicleSlot(), expected[level - 1]) << "level " << level;
    }
    // A warning would mean that one of the 24 levels had fallen outside the tables and was read
    // from a neighbour.
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 0u);
}

struct IndexCase {
    int level;
    int index;
    bool warns;
};

class LevelIndex : public GameTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(LevelIndex, ALevelOutsideTheTablesReadsTheNearestOneAndSaysSo) {
    MyGameManager* gm = MyGameManager::GetInstance();
    gm->curLevel = GetParam().level;
    EXPECT_EQ(gm->CurLevelIndex(), GetParam().index);
    // The truck slot goes through the same limited index, so level 25 drives the truck of level
    // 24, and levels 0 and -3 that of level 1.
    EXPECT_EQ(gm->CurVehicleSlot(), gm->vedioIndex[GetParam().index]);
    EXPECT_EQ(t.log().Contains("outside 1..24", LogLevel::Warning), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelIndex,
                         ::testing::Values(IndexCase{1, 0, false}, IndexCase{24, 23, false}, IndexCase{25, 23, true},
                                           IndexCase{0, 0, true}, IndexCase{-3, 0, true}),
                         [](const ::testing::TestParamInfo<IndexCase>& info) {
                             const int l = info.param.level;
                             // A minus sign may not stand in a test name, so -3 becomes
                             // "LevelMinus3".
                             return "Level" + (l < 0 ? "Minus" + std::to_string(-l) : std::to_string(l));
                         });

TEST_F(RunState, DesktopTestIsDecidedOnceAndKept) {
    ApplicationSettings s;
    s.platform = RuntimePlatform::WindowsPlayer;
    Application::Configure(s);
    MyGameManager* gm = MyGameManager::GetInstance();
    EXPECT_TRUE(gm->isPC());
    s.platform = RuntimePlatform::Android;
    Application::Configure(s);
    EXPECT_TRUE(gm->isPC()) << "the first answer stays";
}

TEST_F(RunState, OtherPlatformsAreNoDesktop) {
    // LinuxPlayer is in this list too: isPC() answers false for it, although it is a desktop
    // system.
    for (RuntimePlatform p : {RuntimePlatform::LinuxPlayer, RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
        // Without the reset, the answer for the first platform would be repeated for the others,
        // and the loop would test only one.
        MyGameManager::ResetStatics();
        ApplicationSettings s;
        s.platform = p;
        Application::Configure(s);
        EXPECT_FALSE(MyGameManager::GetInstance()->isPC()) << RuntimePlatformName(p);
    }
}

struct LinkCase {
    const char* name;
    // A pointer to the member function lets one test body press each of the buttons.
    void (MyGameManager::*press)();
    const char* pressLine;
    const char* opened;  // the page the press opens
};

class SocialButtons : public GameTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    SocialButtons() {
        BuildSettings settings;
        settings.facebookWebsiteLink = "https://social.example/facebook";
        settings.twitterWebsiteLink = "https://social.example/twitter";
        BuildSettings::UseForTests(settings);
    }
    // The settings are shared by the whole process, so default ones are put back for the tests
    // that follow.
    ~SocialButtons() override { BuildSettings::UseForTests(BuildSettings()); }
};

TEST_P(SocialButtons, SayWhichWasPressedAndOpenTheirPage) {
    (MyGameManager::GetInstance()->*GetParam().press)();
    // The press line has to be the very first one logged, so a line written while the manager is
    // made would fail this.
    EXPECT_EQ(t.log().Lines().front(), GetParam().pressLine);
    EXPECT_EQ(LinkOpener::opened(), std::vector<std::string>{GetParam().opened});
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SocialButtons,
    ::testing::Values(LinkCase{"MoreGames", &MyGameManager::PressMoreGamesBtn, "PressMoreGamesBtn", "market://search?q=pub:Pallix Games"},
                      LinkCase{"Facebook", &MyGameManager::PressFbBtn, "PressFbBtn", "https://social.example/facebook"},
                      LinkCase{"Twitter", &MyGameManager::PressTtBtn, "PressTtBtn", "https://social.example/twitter"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
