/*
 * Drives the rating prompt from won levels to the player's answer. Win() completes a level with a
 * continuation that raises a counter; while the prompt is up the continuation is held, so an
 * unchanged counter means the player is being asked. An answer that closes the box lets it run.
 * Restart() replaces the handler but keeps the stored preferences, which separates what lasts for
 * one run from what lasts for good.
 */
#include "services/RatemeLevelHandler.h"

#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/device/LinkOpener.h"
#include "platform/ui/Button.h"
#include "services/SDKManager.h"
#include "services/ServicesFixture.h"
#include "ui/dialog/MessageBox.h"

using namespace platform;
using services_testing::ServicesTest;

namespace {

class Rateme : public ServicesTest {
protected:
    Rateme() {
        SDKManager::Instance();
        handler = RatemeLevelHandler::GetInstance();
        t.Step();
    }
    // Wins a level; true when the prompt came up (the continuation waits for the answer).
    bool Win(int level) {
        const int before = continued;
        handler->CompleteLevel(std::to_string(level), [this] { ++continued; });
        t.Step();
        return continued == before;
    }
    MessageBox* Box() { return MessageBox::_instance.get(); }
    bool BoxShown() { return Box() != nullptr && Box()->gameObject()->activeInHierarchy(); }
    void Answer(const Ref<Button>& button) {
        button->onClick.Invoke();
        t.Step();
    }
    void Restart() {
        // The old object goes first and the statics after it, so GetInstance builds a new handler
        // with fresh counts for the run while PlayerPrefs stays untouched.
        Object::DestroyImmediate(handler->gameObject());
        RatemeLevelHandler::ResetStatics();
        handler = RatemeLevelHandler::GetInstance();
    }

    RatemeLevelHandler* handler = nullptr;
    // Runs on through the whole test and Restart() does not clear it, so the checks compare
    // totals.
    int continued = 0;
};

TEST_F(Rateme, AsksAfterEveryThirdNewLevelAndAtMostTwiceARun) {
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(Win(1));
    EXPECT_FALSE(Win(2));
    EXPECT_TRUE(Win(3));
    EXPECT_TRUE(BoxShown());
    Answer(Box()->noButton);
    EXPECT_EQ(continued, 3) << "the continuation ran once for each level";
    EXPECT_FALSE(BoxShown());
    // Level 3 is already in the stored list, so the next prompt needs three other levels: 4, 5 and
    // 6.
    EXPECT_FALSE(Win(3)) << "a level won again adds nothing";
    EXPECT_FALSE(Win(4));
    EXPECT_FALSE(Win(5));
    EXPECT_TRUE(Win(6));
    Answer(Box()->noButton);
    EXPECT_FALSE(Win(7));
    EXPECT_FALSE(Win(8));
    // Levels 7 to 9 complete a third group of three, but the prompts at 3 and 6 have used up this
    // run's two.
    EXPECT_FALSE(Win(9)) << "no third prompt in the same run";
    EXPECT_EQ(PlayerPrefs::GetString("Rateme_nowLevel"), "1,2,3,4,5,6,7,8,9");
}

TEST_F(Rateme, ARestartResetsTheCountButNotTheLevels) {
    // Uses up both prompts of the first run, at levels 3 and 6, and declines each so the next
    // level can be won.
    for (int level = 1; level <= 6; ++level)
        if (Win(level)) Answer(Box()->noButton);
    Restart();
    EXPECT_FALSE(Win(7));
    EXPECT_FALSE(Win(8));
    EXPECT_TRUE(Win(9));
}

TEST_F(Rateme, TheNeverAnswerStopsThePromptAlsoInLaterRuns) {
    Win(1), Win(2);
    ASSERT_TRUE(Win(3));
    // In the two-step form a yes does not finish the prompt: the same box moves on to the stars,
    // and the continuation keeps waiting.
    Answer(Box()->yesButton);
    ASSERT_NE(Box()->starRoot->GetComponent<StarHandler>(), nullptr);
    Transform* never = Box()->starRoot->transform()->Find("Never");
    ASSERT_NE(never, nullptr);
    never->gameObject()->GetComponent<Button>()->onClick.Invoke();
    t.Step();
    EXPECT_EQ(continued, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ratemeDisabled"), 1);
    Restart();
    // Six new levels in a fresh run would bring two prompts, at 6 and 9, so only the stored flag
    // can keep them away.
    for (int level = 4; level <= 9; ++level) EXPECT_FALSE(Win(level)) << level;
}

TEST_F(Rateme, AnyStarOpensTheRatingPageAndThatStopsThePromptToo) {
    // Events are compared at the end, and tests that read Sent() first move past the hold-back.
    PastHoldBack();
    Win(1), Win(2);
    ASSERT_TRUE(Win(3));
    Answer(Box()->yesButton);
    auto* stars = Box()->starRoot->GetComponent<StarHandler>();
    ASSERT_NE(stars, nullptr);
    ASSERT_TRUE(stars->StarRoot);
    auto* second = stars->StarRoot->transform()->children()[1]->GetComponent<StarButton>();
    ASSERT_NE(second, nullptr);
    // Star ids count from zero in child order, so the second star has id 1.
    EXPECT_EQ(second->ID, 1);
    PointerEventData click(nullptr);
    second->OnPointerClick(click);
    t.Step();
    EXPECT_EQ(continued, 3);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(LinkOpener::opened().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("ratemeDisabled"), 1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"rating_display_times_1", "rating_ok_tap_times_1"}));
}

TEST_F(Rateme, TheOneStepQuestionClosesTheBoxOnEitherAnswer) {
    // With one step only, a yes leads straight to the rating page and no stars come between.
    handler->hasTwoLevel = false;
    Win(1), Win(2);
    ASSERT_TRUE(Win(3));
    EXPECT_EQ(Box()->messageText->text(), "Would you like to rate us?");
    Answer(Box()->yesButton);
    EXPECT_EQ(continued, 3);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(LinkOpener::opened().size(), 1u);
}

TEST_F(Rateme, StoredListsReadBackAsTheirIds) {
    // Starts with a leftover entry to show that reading replaces the list, and that an empty
    // string gives no ids rather than one empty id.
    std::vector<std::string> ids{"x"};
    RatemeLevelHandler::String2List(ids, "");
    EXPECT_TRUE(ids.empty());
    RatemeLevelHandler::String2List(ids, "1,2,3");
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(RatemeLevelHandler::List2String(ids), "1,2,3");
}

}  // namespace
