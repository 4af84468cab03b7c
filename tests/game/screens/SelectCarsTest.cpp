// The level-select carousel: its opening page, its swipes and page markers, and the level count
// it tells the rest of the game.

#include <gtest/gtest.h>

#include <string>

#include "game/flow/MyGameManager.h"
#include "game/screens/LevelSelectFixture.h"
#include "platform/base/KeyValueStore.h"
#include "platform/testing/RecordingAudioBackend.h"

using namespace platform;

namespace game_testing {
namespace {

// One row of the opening test: the level that is current when the carousel starts, and the page,
// counted from 1, that it should open on.
struct Opening {
    const char* name;
    int level;
    int page;
};

class CarouselOpening : public LevelSelectTest, public ::testing::WithParamInterface<Opening> {};

// With 24 levels at eight to a page, levels 1 to 8 are on page 1, 9 to 16 on page 2 and 17 to 24
// on page 3. Level 25 would fall on page 4 and level 0 before the first page; both are pulled back
// to the nearest page there is.
TEST_P(CarouselOpening, IsThePageThatHoldsTheCurrentLevel) {
    // Set before the carousel is made, so the level is in place for whichever start-up step reads
    // it.
    MyGameManager::GetInstance()->curLevel = GetParam().level;
    SelectCars* cars = MakeCarousel();
    t.Step();
    EXPECT_EQ(cars->curPage, GetParam().page);
    // The strip slides left by 12.8 units a page: page 1 rests at x = 0, page 2 at -12.8 and page
    // 3 at -25.6.
    EXPECT_NEAR(cars->transform()->position().x, (GetParam().page - 1) * -12.8f, 1e-4f);
    EXPECT_NEAR(cars->transform()->position().y, 0.47f, 1e-6f);
    EXPECT_EQ(cars->dot->transform()->position(), cars->dots[static_cast<std::size_t>(GetParam().page - 1)]->transform()->position());
}

INSTANTIATE_TEST_SUITE_P(Levels, CarouselOpening,
                         ::testing::Values(Opening{"One", 1, 1}, Opening{"Eight", 8, 1}, Opening{"Nine", 9, 2},
                                           Opening{"Sixteen", 16, 2}, Opening{"TwentyFour", 24, 3},
                                           Opening{"BeyondTheLast", 25, 3}, Opening{"Zero", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 9 at eight to a page belongs on page 2, but with one page, or even none, the answer is
// page 1. Zero levels to a page also gives page 1 instead of a division by zero.
TEST(CarouselPage, StaysWithinThePagesThereAre) {
    EXPECT_EQ(SelectCars::PageOfLevel(9, 8, 1), 1);
    EXPECT_EQ(SelectCars::PageOfLevel(9, 8, 0), 1);
    EXPECT_EQ(SelectCars::PageOfLevel(9, 0, 3), 1);
    EXPECT_EQ(SelectCars::PageOfLevel(-4, 8, 3), 1);
}

class Carousel : public LevelSelectTest {
protected:
    Carousel() : audio(platform::testing::RecordingAudioBackend::Install()) {}
    platform::testing::RecordingAudioBackend& audio;

    // A drag of the primary pointer from x = 512 pixels (world 0) by `pixels`, held down.
    void Drag(float pixels) {
        // The press gets a frame of its own before the pointer moves. Without that step, press and
        // move would arrive in the same frame and the drag would have no starting point at 512.
        platform::testing::MoveMouse(Vector2(512, 512));
        platform::testing::PressMouse(0);
        t.Step();
        platform::testing::MoveMouse(Vector2(512 + pixels, 512));
        t.Step();
    }
    void Lift() {
        platform::testing::ReleaseMouse(0);
        t.Step();
    }
};

struct Swipe {
    const char* name;
    int fromLevel;
    float pixels;  // 64 pixels are half a unit
    int page;
};

class CarouselSwipe : public Carousel, public ::testing::WithParamInterface<Swipe> {};

// The page number changes during the drag, before the finger lifts, while the strip takes many
// frames to arrive. So the number, isMove and the sound are checked first, and the resting
// position only after the wait.
TEST_P(CarouselSwipe, TurnsOnlyPastHalfAUnitAndOnlyWhereThereIsAPage) {
    MyGameManager::GetInstance()->curLevel = GetParam().fromLevel;
    SelectCars* cars = MakeCarousel();
    t.Step();
    const int before = cars->curPage;
    Drag(GetParam().pixels);
    EXPECT_EQ(cars->curPage, GetParam().page);
    const bool turned = GetParam().page != before;
    EXPECT_EQ(cars->isMove, turned);
    EXPECT_EQ(audio.StartCount("fanYe"), turned ? 1 : 0);
    Lift();
    // This wait must outlast the page move, since the checks below need the strip at rest.
    t.StepSeconds(1.1f, 0.05f);
    EXPECT_FALSE(cars->isMove);
    EXPECT_NEAR(cars->transform()->position().x, (GetParam().page - 1) * -12.8f, 1e-3f);
    EXPECT_EQ(cars->dot->transform()->position(), cars->dots[static_cast<std::size_t>(GetParam().page - 1)]->transform()->position());
}

// At 128 pixels to a unit, 64 pixels is exactly 0.5 and does not turn, while 66 is about 0.52 and
// does. Levels 1, 9 and 24 open pages 1, 2 and 3; on the end pages even 200 pixels outward changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Drags, CarouselSwipe,
                         ::testing::Values(Swipe{"LeftExactlyHalfAUnit", 1, -64, 1}, Swipe{"LeftJustPastHalfAUnit", 1, -66, 2},
                                           Swipe{"RightExactlyHalfAUnit", 9, 64, 2}, Swipe{"RightJustPastHalfAUnit", 9, 66, 1},
                                           Swipe{"RightOnTheFirstPage", 1, 200, 1}, Swipe{"LeftOnTheLastPage", 24, -200, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Carousel, TurnsAsSoonAsTheDragPassesHalfAUnitWhileTheFingerIsStillDown) {
    SelectCars* cars = MakeCarousel();
    t.Step();
    Drag(-40);
    EXPECT_EQ(cars->curPage, 1);
    // The distance counts from where the press began: 70 pixels is about 0.55 units, past the
    // limit, though this last move alone adds only 30.
    platform::testing::MoveMouse(Vector2(512 - 70, 512));
    t.Step();
    EXPECT_EQ(cars->curPage, 2);
    EXPECT_TRUE(t.log().Contains("left----2"));
}

TEST_F(Carousel, IgnoresASecondSwipeDuringThePageMove) {
    SelectCars* cars = MakeCarousel();
    t.Step();
    Drag(-100);
    Lift();
    ASSERT_EQ(cars->curPage, 2);
    Drag(-100);
    Lift();
    EXPECT_EQ(cars->curPage, 2);
    t.StepSeconds(1.0f, 0.05f);
    Drag(-100);
    EXPECT_EQ(cars->curPage, 3) << "after the move the next swipe turns again";
}

TEST_F(Carousel, RefreshesEveryButtonWhenItStarts) {
    PlayerPrefs::SetInt("level", 10);
    SelectCars* cars = MakeCarousel();
    t.Step();
    EXPECT_TRUE(cars->levels[9]->isHaveBtnEvent);
    EXPECT_FALSE(cars->levels[10]->isHaveBtnEvent);
}

TEST_F(Carousel, TellsTheLevelCountOnceMadeAndTwentyFourBefore) {
    EXPECT_EQ(SelectCars::totalLevelCount, 24);
    GameObject* go = GameObject::Create("Small");
    // Kept inactive so the component does not wake before its buttons are in the list; activating
    // it then publishes the count at once, with no frame needed.
    go->SetActive(false);
    auto* small = go->AddComponent<SelectCars>();
    for (int i = 1; i <= 5; ++i) small->levels.emplace_back(Button(LevelName(i), go->transform()));
    go->SetActive(true);
    EXPECT_EQ(SelectCars::totalLevelCount, 5);
    EXPECT_EQ(SelectCars::instance.get(), small);
}

TEST_F(Carousel, GetItemsCollectsTheActiveButtonsBelowIt) {
    SelectCars* cars = MakeCarousel();
    t.Step();
    cars->levels[3]->gameObject()->SetActive(false);
    cars->GetItems();
    // GetItems replaces the list: 24 buttons less the inactive one leave 23, where appending would
    // give 47.
    EXPECT_EQ(cars->levels.size(), 23u);
}

}  // namespace
}  // namespace game_testing
