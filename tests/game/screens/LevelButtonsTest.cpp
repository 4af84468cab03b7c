// The level buttons of both designs and the vehicle pictures: numbers read from object names,
// locks and stars from the store, and what a press does.

#include <gtest/gtest.h>

#include <string>

#include "game/flow/MyGameManager.h"
#include "game/screens/Level.h"
#include "game/screens/LevelProgress.h"
#include "game/screens/LevelSelectFixture.h"
#include "game/screens/Select.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/Find.h"
#include "platform/sprite2d/SimpleSprite.h"

using namespace platform;

namespace game_testing {
namespace {

// Builds the buttons and pictures in code, puts progress in the store or the run state, and checks
// what they show and where a press leads. Progress is normally stored before the objects wake or
// reload, because they take it from there. A press changes the run state at once, but the scene
// changes only when a frame is stepped, so the tests step before they ask for the active scene.
// The paged design uses the shared fixture's buttons and carousel, while the first design builds
// its own below, and both leave through the scene "Loading".
struct NameCase {
    // Names the test case. gtest takes only letters, digits and underscores there, so the object
    // name itself, such as "Level 7", can't serve.
    const char* label;
    const char* name;
    int paged;  // the paged design, the pictures: the last two characters
    int first;  // the first design: by the name's length
};

class LevelNames : public GameTest, public ::testing::WithParamInterface<NameCase> {};

// The two readers differ on longer names: "Level 123" gives 23 from its last two characters, but 0
// by length, because nine characters fit neither form the first design knows.
TEST_P(LevelNames, GiveTheLevelNumberOrZeroWithALogLine) {
    const NameCase& c = GetParam();
    EXPECT_EQ(LevelProgress::NumberAtEnd(c.name, 2, nullptr), c.paged);
    EXPECT_EQ(Level::NumberFromName(c.name, nullptr), c.first);
    // Zero means unreadable, and one reader giving it is enough for a warning. "Level 123" (23 and
    // 0) must therefore be logged, while "Level-1" gives -1 from both and must not be.
    const bool unreadable = c.paged == 0 || c.first == 0;
    EXPECT_EQ(t.log().Contains("reads level 0", LogLevel::Warning), unreadable);
}

INSTANTIATE_TEST_SUITE_P(Names, LevelNames,
                         ::testing::Values(NameCase{"PagedTwoDigits", "Level07", 7, 7}, NameCase{"PagedTwenty", "Level24", 24, 24},
                                           NameCase{"SpaceAndOneDigit", "Level 7", 7, 7},
                                           NameCase{"SpaceAndTwoDigits", "Level 12", 12, 12},
                                           NameCase{"NineCharacters", "Level 123", 23, 0},
                                           NameCase{"NoNumber", "LevelAB", 0, 0}, NameCase{"TooShort", "7", 0, 0},
                                           NameCase{"Signed", "Level-1", -1, -1}),
                         [](const auto& info) { return std::string(info.param.label); });

struct Progress {
    const char* name;
    int storedLevel;  // -1: never stored
    int button;
    int stars;
    bool open;
    // Differs from `stars` when the store holds more than the three star objects can show: 5
    // stored, 3 shown.
    int starsShown;
};

class PagedButton : public LevelSelectTest, public ::testing::WithParamInterface<Progress> {};

TEST_P(PagedButton, ShowsItsLockOrItsNumberAndItsBestStars) {
    const Progress& c = GetParam();
    // With -1 the key stays missing, so the button has to fall back by itself: level 1 is open and
    // level 2 locked.
    if (c.storedLevel >= 0) PlayerPrefs::SetInt("level", c.storedLevel);
    PlayerPrefs::SetInt("levelGainStar" + std::to_string(c.button), c.stars);
    Level_new01* b = Button(LevelName(c.button));
    // Called directly, as this test steps no frame.
    b->LoadLevelData();
    EXPECT_EQ(b->levelIndex, c.button);
    EXPECT_EQ(b->levelIndexText->text(), std::to_string(c.button));
    EXPECT_EQ(b->isHaveBtnEvent, c.open);
    // Lock and number share the place and are switched by scale, so exactly one of them stands at
    // 1.
    EXPECT_EQ(Scale(b->lockObj), c.open ? 0.0f : 1.0f);
    EXPECT_EQ(Scale(b->levelIndexText.get()), c.open ? 1.0f : 0.0f);
    int shown = 0;
    for (const auto& s : b->gainStars) shown += Scale(s) > 0.0f;
    EXPECT_EQ(shown, c.starsShown);
}

// The limit is inclusive: with 6 stored, level 6 is open and level 7 is locked.
INSTANTIATE_TEST_SUITE_P(Store, PagedButton,
                         ::testing::Values(Progress{"LevelOneBeforeAnythingIsStored", -1, 1, 0, true, 0},
                                           Progress{"LevelTwoBeforeAnythingIsStored", -1, 2, 0, false, 0},
                                           Progress{"TheHighestOpenLevel", 6, 6, 0, true, 0},
                                           Progress{"OneBeyond", 6, 7, 0, false, 0}, Progress{"OneStar", 6, 3, 1, true, 1},
                                           Progress{"TwoStars", 6, 3, 2, true, 2}, Progress{"ThreeStars", 6, 3, 3, true, 3},
                                           Progress{"MoreThanThreeStars", 6, 3, 5, true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class PagedPress : public LevelSelectTest {};

// Everything up to the step is checked in the same frame as the press, because a second touch
// could arrive before the scene changes.
TEST_F(PagedPress, AnOpenLevelStartsThroughTheLoadingSceneAndBlocksTheScreen) {
    Blockers();
    SelectCars* cars = MakeCarousel();
    t.Step();
    // The carousel lists its levels in order from "Level01", so index 2 is level 3.
    Level_new01* three = cars->levels[2].get();
    PlayerPrefs::SetInt("level", 3);
    // The level was stored after the carousel's first frame, so the button must read the store
    // again before it counts as open.
    three->LoadLevelData();
    three->item->SimulateClick();
    EXPECT_EQ(MyGameManager::GetInstance()->curLevel, 3);
    EXPECT_FALSE(three->item->enabled());
    EXPECT_TRUE(cars->isMove) << "the carousel takes no more swipes";
    // Blockers() makes this object at scale zero and "bg" with its collider off, so both being on
    // is the work of the press.
    EXPECT_EQ(GameObject::FindWithTag("notTouch")->transform()->localScale(), Vector3::one());
    EXPECT_TRUE(three->bg->enabled());
    // The level's scene is only noted here for later; the scene that becomes active next is
    // "Loading".
    EXPECT_EQ(MyGameManager::GetInstance()->loadingSceneName, "LevelAll");
    t.Step();
    EXPECT_EQ(Active(), "Loading");
}

// Nothing is stored, so only level 1 is open. The run state must keep its starting level 1, and
// neither the item nor the carousel may be disabled by the press.
TEST_F(PagedPress, ALockedLevelIgnoresThePress) {
    Blockers();
    SelectCars* cars = MakeCarousel();
    t.Step();
    Level_new01* five = cars->levels[4].get();
    five->item->SimulateClick();
    EXPECT_EQ(MyGameManager::GetInstance()->curLevel, 1);
    EXPECT_TRUE(five->item->enabled());
    EXPECT_FALSE(cars->isMove);
    t.Step();
    EXPECT_NE(Active(), "Loading");
}

// Neither Blockers() nor MakeCarousel() is called. Each lookup that finds nothing must leave a log
// line and let the load go on.
TEST_F(PagedPress, WithoutBlockersOrCarouselTheLevelStillStartsAndTheMissingOnesAreLogged) {
    Level_new01* one = Button("Level01");
    t.Step();
    one->LoadLevelData();
    one->PressLevelBtn();
    t.Step();
    EXPECT_EQ(Active(), "Loading");
    EXPECT_TRUE(t.log().Contains("No object tagged \"notTouch\""));
    EXPECT_TRUE(t.log().Contains("No level carousel"));
}

// The first design: five vehicle pictures in the run state, the stored one shown.
class FirstDesign : public LevelSelectTest {
protected:
    // The sprites in the order of the pictures, so that tests can read their alpha: picture 1 is
    // at index 0.
    std::vector<Ref<SimpleSprite>> pictures;

    // `shown` counts from 1 and is stored before the objects wake, since Select takes the shown
    // picture from the store.
    void Pictures(int shown) {
        PlayerPrefs::SetInt("fiveCar", shown);
        GameObject* go = GameObject::Create("Select01");
        // Kept asleep until the list is filled, so that Select wakes with all five pictures in
        // place.
        go->SetActive(false);
        go->AddComponent<SimpleSprite>();
        auto* select = go->AddComponent<Select>();
        for (int i = 0; i < 5; ++i) {
            GameObject* p = GameObject::Create("Picture" + std::to_string(i + 1));
            pictures.emplace_back(p->AddComponent<SimpleSprite>());
            select->fiveCars.emplace_back(p);
        }
        go->SetActive(true);
    }
    // Hides the fixture's Button inside this class, so here a name gives a first-design Level.
    // Store "level" before the next step, or the button will start from the old progress.
    Level* Button(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<ClickableItem>();
        auto* b = go->AddComponent<Level>();
        b->lockSp = GameObject::Create("Lock", go->transform());
        for (int s = 0; s < 3; ++s) b->stars.emplace_back(GameObject::Create("Star", go->transform()));
        go->SetActive(true);
        return b;
    }
};

TEST_F(FirstDesign, OnlyAnOpenLevelTakesPresses) {
    PlayerPrefs::SetInt("level", 2);
    Level* two = Button("Level 2");
    Level* three = Button("Level 3");
    t.Step();
    EXPECT_TRUE(two->isHaveBtnEvent);
    EXPECT_FALSE(three->isHaveBtnEvent);
    EXPECT_EQ(Scale(two->lockSp), 0.0f);
    EXPECT_EQ(Scale(three->lockSp), 1.0f);
    three->item->SimulateClick();
    EXPECT_TRUE(three->item->enabled()) << "no handler on a locked level";
}

// The choice is stored at once, but the load waits for two fades of about a second each: picture 1
// out, then picture 4 in.
TEST_F(FirstDesign, AnotherLevelsPictureFadesOutAndInBeforeTheLevelLoads) {
    Blockers();
    MakeCarousel();
    Pictures(1);
    PlayerPrefs::SetInt("level", 5);
    Level* four = Button("Level 4");
    t.Step();
    // The fade starts from the picture the run state names, so the timing below means nothing
    // unless that is 1.
    ASSERT_EQ(MyGameManager::GetInstance()->curFiveCarIndex, 1);
    four->item->SimulateClick();
    EXPECT_EQ(PlayerPrefs::GetInt("fiveCar"), 4);
    t.StepSeconds(1.0f, 0.05f);
    EXPECT_NEAR(pictures[0]->color().a, 0.0f, 1e-3f) << "the shown picture faded out";
    EXPECT_NE(Active(), "Loading");
    // 1.9 s after the press, still inside the second fade; the next 0.2 s bring it to 2.1 s, past
    // the end.
    t.StepSeconds(0.9f, 0.05f);
    EXPECT_NE(Active(), "Loading") << "the level's picture is still fading in";
    t.StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(Active(), "Loading");
}

// Level 3 asks for picture 3, which is already up, so there is nothing to fade and a single step
// is enough.
TEST_F(FirstDesign, TheLevelWhosePictureIsShownLoadsAtOnce) {
    Blockers();
    MakeCarousel();
    Pictures(3);
    PlayerPrefs::SetInt("level", 5);
    Level* three = Button("Level 3");
    t.Step();
    three->item->SimulateClick();
    t.Step();
    EXPECT_EQ(Active(), "Loading");
}

TEST_F(FirstDesign, WithoutThePicturesTheLevelLoadsAtOnceAndTheMissingPictureIsLogged) {
    Blockers();
    MakeCarousel();
    // Set by hand to differ from level 1, so that a fade is due although the list of pictures is
    // empty.
    MyGameManager::GetInstance()->curFiveCarIndex = 2;
    Level* one = Button("Level 1");
    t.Step();
    one->item->SimulateClick();
    t.Step();
    EXPECT_EQ(Active(), "Loading");
    EXPECT_TRUE(t.log().Contains("No vehicle picture 2 to fade"));
}

// The objects differ only in name. With level 6 stored, groups 1 (levels 1 to 5) and 2 (6 to 10)
// are lit, while group 3 starts at level 11 and stays dim.
TEST_F(FirstDesign, APictureIsLitOnceItsGroupOfFiveLevelsHasAnOpenLevel) {
    PlayerPrefs::SetInt("level", 6);
    std::vector<Ref<SimpleSprite>> groups;
    for (int n = 1; n <= 3; ++n) {
        GameObject* go = GameObject::Create("Select0" + std::to_string(n));
        go->SetActive(false);
        groups.emplace_back(go->AddComponent<SimpleSprite>());
        go->AddComponent<Select>();
        go->SetActive(true);
    }
    t.Step();
    EXPECT_EQ(groups[0]->color(), Color::white());
    EXPECT_EQ(groups[1]->color(), Color::white());
    EXPECT_EQ(groups[2]->color(), Color(0.23f, 0.23f, 0.23f, 0.65f));
}

TEST_F(FirstDesign, ThePicturesShowTheStoredOneWhichIsOneWhenNothingIsStored) {
    GameObject* go = GameObject::Create("Select01");
    go->SetActive(false);
    auto* select = go->AddComponent<Select>();
    for (int i = 0; i < 5; ++i) {
        GameObject* p = GameObject::Create("Picture");
        pictures.emplace_back(p->AddComponent<SimpleSprite>());
        select->fiveCars.emplace_back(p);
    }
    go->SetActive(true);
    t.Step();
    // The default is written back to the store as well as to the run state.
    EXPECT_EQ(PlayerPrefs::GetInt("fiveCar"), 1);
    EXPECT_EQ(MyGameManager::GetInstance()->curFiveCarIndex, 1);
    EXPECT_EQ(MyGameManager::GetInstance()->fiveCars.size(), 5u);
    EXPECT_EQ(pictures[0]->color().a, 1.0f);
    // These pictures are hidden by alpha, unlike those of the strip below, which are hidden by
    // scale.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(pictures[static_cast<std::size_t>(i)]->color().a, 0.0f);
}

TEST_F(FirstDesign, TheStripPlacesThePicturesSideBySideAndShowsOnlyTheStoredOne) {
    PlayerPrefs::SetInt("fiveCar", 2);
    GameObject* go = GameObject::Create("Strip");
    go->SetActive(false);
    auto* strip = go->AddComponent<Select02>();
    for (int i = 0; i < 3; ++i) strip->fiveCars.emplace_back(GameObject::Create("Picture"));
    go->SetActive(true);
    t.Step();
    EXPECT_EQ(strip->fiveCarCount, 3);
    EXPECT_EQ(strip->curFiveCarIndex, 2);
    // Pictures stand 12.8 units apart, so index 2 is at 2 x 12.8 = 25.6. The current index counts
    // from 1, which makes the shown picture the one at index 1.
    EXPECT_EQ(strip->fiveCars[2]->transform()->position(), Vector3(25.6f, 0, 0));
    EXPECT_EQ(Scale(strip->fiveCars[0]), 0.0f);
    EXPECT_EQ(Scale(strip->fiveCars[1]), 1.0f);
    // One move shifts the whole strip by one picture width, and is over within 1.1 s.
    strip->MoveLeft();
    t.StepSeconds(1.1f, 0.05f);
    EXPECT_NEAR(go->transform()->position().x, -12.8f, 1e-3f);
}

}  // namespace
}  // namespace game_testing
