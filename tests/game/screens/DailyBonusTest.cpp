// The daily bonus over a clock the test sets: the streak day by day (first use, five days in a
// row and the sixth, a missed day, the same day twice, the year's end, the same date a year
// later, the day count the game stored before), the window's timing, today's cell, the
// floating reward text, and the two plain panels beside the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/screens/DailyBonusCtrl.h"
#include "game/screens/DayItem.h"
#include "game/screens/GetRewardAnim.h"
#include "game/screens/SettingPanelW.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/LocalTime.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Time.h"
#include "platform/testing/RecordingAudioBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widget/UITween.h"

using namespace platform;

namespace game_testing {
namespace {

// Runs a streak as a chain of visits: Open sets the fixture's date, which the installed clock
// reads, builds a window, refreshes it and reads the outcome back from the labels and images of
// its cells. What one visit leaves for the next travels through PlayerPrefs, since each window is
// destroyed before another is built. The timing tests call Window directly and advance frames
// instead, so that the window's own delayed calls do the work.
struct Date {
    int year, month, day;
};

class DailyBonus : public GameTest {
protected:
    DailyBonus() {
        // The clock reads `today` at each call, so a test changes the date by assigning the field
        // and needs no new clock.
        LocalTime::SetClock([this] {
            LocalDateTime now;
            now.year = today.year;
            now.month = today.month;
            now.day = today.day;
            now.hour = 9;
            return now;
        });
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // The clock captures this fixture, so it has to be taken out before the fixture's memory goes.
    ~DailyBonus() override { LocalTime::SetClock(nullptr); }

    // A window of `cells` day cells over a streak of `days`, asleep until its parts are set.
    DailyBonusCtrl* Window(int cells = 5, int days = 5) {
        RectTransform* root = RectTransform::Create("DailyPanel", canvas->transform());
        // Components added under an inactive root do not wake yet, which leaves time to fill in
        // the fields they read on waking.
        root->gameObject()->SetActive(false);
        auto* w = root->gameObject()->AddComponent<DailyBonusCtrl>();
        w->days = days;
        w->closeButton = RectTransform::Create("Close", root)->gameObject();
        for (int i = 0; i < cells; ++i) {
            RectTransform* cell = RectTransform::Create("Day" + std::to_string(i + 1), root);
            auto* d = cell->gameObject()->AddComponent<DayItem>();
            // Cell i pays 100 * (i + 1), so the first cell's reward text is +100 and the fifth's
            // would be +500.
            d->coins = 100 * (i + 1);
            d->day = RectTransform::Create("Label", cell)->gameObject()->AddComponent<Text>();
            d->day->text("DAY " + std::to_string(i + 1));
            d->day->color(Color(0.2f, 0.2f, 0.2f, 1));
            d->image = RectTransform::Create("Open", cell)->gameObject()->AddComponent<Image>();
            d->hasImage = RectTransform::Create("Got", cell)->gameObject()->AddComponent<Image>();
            d->hasImage->enabled(false);
            d->money = RectTransform::Create("Money", cell)->gameObject()->AddComponent<Text>();
            w->list.emplace_back(d);
        }
        // Wakes the window and its cells together. A field set after this point is missed by
        // Awake, so tests that change a cell later call its Awake again.
        root->gameObject()->SetActive(true);
        return w;
    }

    // Opens a new window on `date` and shows it at once; answers the animated cell (-1: none)
    // and, in `collected`, the cells shown collected.
    int Open(const Date& date, std::string* collected = nullptr, int cells = 5) {
        // The date must be in place before the window is built and refreshed, since both may ask
        // the clock.
        today = date;
        DailyBonusCtrl* w = Window(cells);
        // Called directly, so no frames have to pass for the window's delay.
        w->FreashData();
        int animated = -1;
        std::string got;
        for (std::size_t i = 0; i < w->list.size(); ++i) {
            // The cell being collected today is recognised by its label, which Window first set to
            // DAY 1, DAY 2 and so on. With no such label the answer stays -1.
            if (w->list[i]->day->text() == "TODAY") animated = static_cast<int>(i);
            // Today's cell is left out, so `got` lists just the earlier days. Each index adds one
            // digit: cells 0, 1 and 2 give "012".
            if (w->list[i]->hasImage->enabled() && w->list[i]->day->text() != "TODAY") got += std::to_string(i);
        }
        if (collected != nullptr) *collected = got;
        // Destroyed at once rather than at the end of a frame, so no delayed call of this window
        // can run during a later visit.
        Object::DestroyImmediate(w->gameObject());
        return animated;
    }

    GameObject* canvas = nullptr;
    // The date for tests that call Window without Open. With nothing stored it counts as a first
    // use, so the first cell is today's.
    Date today{2024, 3, 10};
};

// `animated` is a cell index from 0, or -1 when the visit collects nothing.
struct Visit {
    Date date;
    int animated;
};

struct Streak {
    const char* name;
    int storedStreak;  // -2: nothing stored
    // Days since 1970, or 0 for nothing stored. The cases with 277 and 278 hold a day of the year
    // instead: 3 October 2024 is day 277, but read as days since 1970 it lies far in the past, so
    // the streak starts again.
    int storedDay;
    std::vector<Visit> visits;
};

class DailyStreak : public DailyBonus, public ::testing::WithParamInterface<Streak> {};

TEST_P(DailyStreak, AnimatesTheCellOfEachVisit) {
    const Streak& c = GetParam();
    if (c.storedStreak > -2) PlayerPrefs::SetInt("DailyBouns", c.storedStreak);
    if (c.storedDay != 0) PlayerPrefs::SetInt("NowDay", c.storedDay);
    // The visits share one store, so their order matters. In AMissedDay, 10 and 11 March give
    // cells 0 and 1, then 13 March finds the 11th stored, two days back, and gives cell 0.
    for (std::size_t i = 0; i < c.visits.size(); ++i) {
        const Visit& v = c.visits[i];
        EXPECT_EQ(Open(v.date), v.animated) << "visit " << i + 1 << " on " << v.date.year << "-" << v.date.month << "-" << v.date.day;
    }
}

// 20 000 days after 1970-01-01 is 2024-10-04.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyStreak,
    ::testing::Values(
        Streak{"FirstUse", -2, 0, {{{2024, 3, 10}, 0}}},
        Streak{"FirstUseOnTheFirstOfJanuary", -2, 0, {{{2024, 1, 1}, 0}}},
        Streak{"FiveDaysInARowThenTheSixthStartsAgain",
               -2,
               0,
               {{{2024, 3, 10}, 0}, {{2024, 3, 11}, 1}, {{2024, 3, 12}, 2}, {{2024, 3, 13}, 3}, {{2024, 3, 14}, 4}, {{2024, 3, 15}, 0}}},
        Streak{"AMissedDay", -2, 0, {{{2024, 3, 10}, 0}, {{2024, 3, 11}, 1}, {{2024, 3, 13}, 0}}},
        Streak{"TheSameDayTwice", -2, 0, {{{2024, 3, 10}, 0}, {{2024, 3, 10}, -1}, {{2024, 3, 11}, 1}}},
        Streak{"AcrossTheYearsEnd", -2, 0, {{{2023, 12, 30}, 0}, {{2023, 12, 31}, 1}, {{2024, 1, 1}, 2}}},
        Streak{"AcrossALeapDay", -2, 0, {{{2024, 2, 28}, 0}, {{2024, 2, 29}, 1}, {{2024, 3, 1}, 2}}},
        Streak{"TheSameDateAYearLater", -2, 0, {{{2023, 5, 5}, 0}, {{2024, 5, 5}, 0}}},
        Streak{"YesterdayStoredAsADayOfTheYearCountsOnceAsMissed", 2, 277, {{{2024, 10, 4}, 0}, {{2024, 10, 5}, 1}}},
        Streak{"TodayStoredAsADayOfTheYearIsNotToday", 1, 278, {{{2024, 10, 4}, 0}}},
        Streak{"AStoredStreakBeyondTheWindowStartsAgain", 9, 19999, {{{2024, 10, 4}, 0}}},
        Streak{"ABrokenStoredStreakStartsAtTheFirstCell", -7, 19999, {{{2024, 10, 4}, 0}}},
        Streak{"AClockTurnedBackStartsAgain", 1, 20005, {{{2024, 10, 4}, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyBonus, KeepsTheStreakAndTheDayAsDaysSince1970) {
    Open({2024, 10, 4});
    EXPECT_EQ(PlayerPrefs::GetInt("NowDay"), 20000);
    // The stored streak is the index of the collected cell, so the first day is kept as 0 and not
    // 1.
    EXPECT_EQ(PlayerPrefs::GetInt("DailyBouns"), 0);
    EXPECT_TRUE(DailyBonusCtrl::IsGot());
    // This date is day 20365, which a bare month and day, or a day of the year counted without its
    // year, could confuse with the stored one.
    today = {2025, 10, 4};
    EXPECT_FALSE(DailyBonusCtrl::IsGot()) << "the same date a year later";
    today = {2024, 10, 5};
    EXPECT_FALSE(DailyBonusCtrl::IsGot());
}

TEST_F(DailyBonus, ASecondVisitOnTheSameDayShowsTheCollectedCellsAndAnimatesNothing) {
    std::string collected;
    Open({2024, 3, 10});
    Open({2024, 3, 11});
    Open({2024, 3, 12});
    // The repeated visit labels no cell as today's, so the cell collected earlier that day, index
    // 2, now counts among the collected ones.
    EXPECT_EQ(Open({2024, 3, 12}, &collected), -1);
    EXPECT_EQ(collected, "012");
    EXPECT_EQ(Open({2024, 3, 13}, &collected), 3);
    EXPECT_EQ(collected, "012");
}

TEST_F(DailyBonus, AShortCellListIsLoggedAndTheStreakRunsOverTheCellsThereAre) {
    EXPECT_EQ(Open({2024, 3, 10}, nullptr, 3), 0);
    EXPECT_EQ(Open({2024, 3, 11}, nullptr, 3), 1);
    EXPECT_EQ(Open({2024, 3, 12}, nullptr, 3), 2);
    // The streak wraps at the three cells present, not at the five days asked for: the fourth day
    // in a row returns to index 0.
    EXPECT_EQ(Open({2024, 3, 13}, nullptr, 3), 0);
    EXPECT_TRUE(t.log().Contains("3 day cells for a streak of 5", LogLevel::Error));
}

TEST_F(DailyBonus, TheWindowComesAfterASecondAndItsCloseButtonASecondLater) {
    auto& audio = platform::testing::RecordingAudioBackend::Install();
    DailyBonusCtrl* w = Window();
    DayItem* first = w->list[0].get();
    first->gameObject()->SetActive(false);
    first->sound = static_cast<AudioClip*>(Assets::Load("Sounds/dailyBonus.ogg"));
    first->gameObject()->SetActive(true);
    first->Awake();  // takes the clip as a cell made with it does
    t.Step();
    // Until its delay has passed the window is active but parked far below the screen, so its
    // position, not its active state, tells whether it has come.
    EXPECT_EQ(w->transform()->localPosition().y, -10000.0f);
    t.StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(w->transform()->localPosition(), Vector3::zero());
    EXPECT_FALSE(w->closeButton->activeSelf());
    EXPECT_EQ(first->day->text(), "TODAY");
    EXPECT_EQ(first->day->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(first->money->text(), "+100") << "set when the cell was made";
    EXPECT_TRUE(first->image->enabled()) << "collected a second later";
    // One frame of 0.05 more than a second, so that a call due exactly at the second has run
    // despite rounding.
    t.StepSeconds(1.05f, 0.05f);
    EXPECT_TRUE(w->closeButton->activeSelf());
    EXPECT_FALSE(first->image->enabled());
    EXPECT_TRUE(first->hasImage->enabled());
    EXPECT_EQ(audio.StartCount("dailyBonus"), 1);
    // Close destroys the window, after which `w` would dangle; the Ref can still be asked.
    Ref<GameObject> window(w->gameObject());
    w->Close();
    t.Step();
    EXPECT_FALSE(window);
}

TEST_F(DailyBonus, TheWindowsDelayedCallsStopWhilePlayIsStopped) {
    DailyBonusCtrl* w = Window();
    t.Step();
    // The delays count scaled time, so two seconds of frames at scale 0 bring them no nearer.
    Time::timeScale(0.0f);
    t.StepSeconds(2.0f, 0.05f);
    EXPECT_EQ(w->transform()->localPosition().y, -10000.0f);
    // The remaining wait begins to run only now, and one second is enough for the window to
    // arrive.
    Time::timeScale(1.0f);
    t.StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(w->transform()->localPosition(), Vector3::zero());
}

TEST_F(DailyBonus, TodaysCellPlaysTheGetCoinsAnimation) {
    DailyBonusCtrl* w = Window();
    DayItem* first = w->list[0].get();
    first->gameObject()->SetActive(false);
    auto* animator = first->gameObject()->AddComponent<Animator>();
    // The transition leads from any state to index 1, Collect, on GetCoins, so ending there shows
    // that the cell set that parameter.
    animator->controller(AnimatorController::Create({{"Idle", {}, 1.0f}, {"Collect", {}, 1.0f}},
                                                    {{AnimatorTransition::kAnyState, 1, "GetCoins", -1.0f}}, {"GetCoins"}));
    first->gameObject()->SetActive(true);
    // The cell already woke inside Window, before it had an Animator.
    first->Awake();
    // One second for the window to come and one more for the cell to collect, with 0.2 seconds to
    // spare.
    t.StepSeconds(2.2f, 0.05f);
    EXPECT_EQ(animator->currentStateName(), "Collect");
}

TEST_F(DailyBonus, ACellWithItsRewardHiddenStartsWithoutTextAndShowsItWhenCollected) {
    DailyBonusCtrl* w = Window();
    DayItem* first = w->list[0].get();
    // Set after the cell woke with its text showing, hence the second Awake. The text then goes
    // from empty to +100 while collecting and back to empty once collected.
    first->hideMoney = true;
    first->Awake();
    EXPECT_EQ(first->money->text(), "");
    first->PlayGetCoins();
    EXPECT_EQ(first->money->text(), "+100");
    first->SetToHasGet();
    EXPECT_EQ(first->money->text(), "");
}

TEST_F(DailyBonus, TheRewardTextRisesFadesAndGoesInTwoSecondsWhilePlayIsStopped) {
    RectTransform* text = RectTransform::Create("Reward", canvas->transform());
    text->localPosition(Vector3(10, 20, 0));
    text->gameObject()->AddComponent<Text>()->text("+100");
    auto* anim = GameObject::Create("Anim")->AddComponent<GetRewardAnim>();
    anim->targetText = text;
    // The animation must run on unscaled time, as the frames below advance it at scale 0.
    Time::timeScale(0.0f);
    anim->PlayAnim();
    std::vector<Text*> texts = FindObjectsOfType<Text>();
    ASSERT_EQ(texts.size(), 2u);
    // PlayAnim animates a copy, leaving two texts in the scene. The search promises no order, so
    // the copy is whichever one is not the original.
    Ref<Text> copy(texts[0] == text->GetComponent<Text>() ? texts[1] : texts[0]);
    t.StepSeconds(1.5f, 0.02f);
    EXPECT_LT(copy->transform()->localPosition().y, 60.0f);
    EXPECT_EQ(copy->GetComponent<CanvasGroup>(), nullptr) << "not fading yet";
    // At 1.62 seconds the copy has risen 40 units, from y 20 to 60, and has just been given the
    // CanvasGroup that fades it.
    t.StepSeconds(0.12f, 0.02f);
    EXPECT_NEAR(copy->transform()->localPosition().y, 60.0f, 1e-3f);
    CanvasGroup* group = copy->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->alpha(), 0.85f);
    // At 1.82 seconds the fade is under way but not over, and the 0.25 seconds that follow take
    // the total to 2.07, past the copy's end.
    t.StepSeconds(0.2f, 0.02f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 0.6f);
    t.StepSeconds(0.25f, 0.02f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(text->localPosition(), Vector3(10, 20, 0)) << "the text itself stays";
}

TEST_F(DailyBonus, ThePlainPanelsTakeNoTweenOfTheirOwnAndTheSettingsPanelTurnsBlueTwoSecondsAfterAsked) {
    RectTransform* rect = RectTransform::Create("Settings", canvas->transform());
    rect->gameObject()->SetActive(false);
    // A tween is present on the object, so an empty `m_tween` shows that the panel did not look
    // for it, not that there was none to find.
    rect->gameObject()->AddComponent<Pallix::Widget::UITween>();
    auto* settings = rect->gameObject()->AddComponent<SettingPanelW>();
    settings->colorImage = RectTransform::Create("Colour", rect)->gameObject()->AddComponent<Image>();
    rect->gameObject()->SetActive(true);
    EXPECT_FALSE(settings->m_tween) << "the creation step is empty";
    settings->SetColor();
    t.StepSeconds(1.9f, 0.05f);
    EXPECT_EQ(settings->colorImage->color(), Color::white());
    // The checks at 1.9 and 2.1 seconds bracket the two-second delay, and white at the first shows
    // that the colour does not change early.
    t.StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(settings->colorImage->color(), Color(0, 0, 1, 1));
    Ref<GameObject> shop(RectTransform::Create("Shop", canvas->transform())->gameObject());
    shop->AddComponent<Pallix::Widget::UITween>();
    EXPECT_FALSE(shop->AddComponent<ShopW>()->m_tween);
    // Destroy takes effect with the next step, so the Ref is checked after it.
    Object::Destroy(shop.get());
    t.Step();
    EXPECT_FALSE(shop);
}

}  // namespace
}  // namespace game_testing
