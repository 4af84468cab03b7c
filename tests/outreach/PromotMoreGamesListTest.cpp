/*
 * Checks when the more-games page appears, when it gives up, and which callback it runs. The page
 * is built from a registered template, and a disabled manager supplies the game list, so a test
 * decides when the page becomes ready. A test initialises the page with a timeout, asks it to
 * show, steps time or adds games, and reads the success and failure counters.
 */
#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "core/TimeFreezer.h"
#include "core/TimeManager.h"
#include "outreach/PromotMoreGamesList.h"

using namespace Outreach;
using namespace outreachtest;

namespace {

class MoreGamesPage : public ManagerFixture {
protected:
    void SetUp() override {
        platform::Resources::RegisterTemplate("PromotMoreGamesList", [] {
            auto* go = platform::GameObject::Create("Page");
            auto* page = go->AddComponent<PromotMoreGamesList>();
            auto* root = platform::GameObject::Create("Root", go->transform());
            // The freezer sits on the root, which starts inactive, so building the page does not
            // stop the game; the freeze is expected only once the page is shown.
            root->AddComponent<TimeFreezer>()->alwaysFreeze = true;
            root->SetActive(false);
            page->rootItem = root;
            page->timeFreezer = root->GetComponent<TimeFreezer>();
            return go;
        });
        holder = platform::GameObject::Create("OutreachManagers");
        manager = holder->AddComponent<OutreachManagers>();
        manager->enabled(false);  // never starts: the lists are the test's
    }
    // Turns promotion on and appends games to the manager's list. Ids restart at g0 on each call,
    // so a second call in one test would add duplicates.
    void PromotedGames(int count) {
        manager->enablePromot(true);
        for (int i = 0; i < count; ++i) {
            auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
            g->Read(Game(*server, {"g" + std::to_string(i)}));
            manager->promotGames.push_back(g);
        }
    }
    PromotMoreGamesList* Page() { return PromotMoreGamesList::Instance(); }

    platform::GameObject* holder = nullptr;
    OutreachManagers* manager = nullptr;
    int successes = 0, failures = 0;
    PromotMoreGamesList::Callback Success() {
        return [this] { ++successes; };
    }
    PromotMoreGamesList::Callback Failure() {
        return [this] { ++failures; };
    }
};

TEST_F(MoreGamesPage, WithoutAWaitANotReadyPageFailsAtOnce) {
    PromotMoreGamesList* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->gameObject()->name(), "PromotMoreGamesList");
    page->InitWithCheckTimeout(0.0f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // No time is stepped after this call, so the failure must be reported inside it.
    page->ShowAndCheckAfterTimeout(Success(), Failure());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(page->InShowingPromotMoregameList());
}

TEST_F(MoreGamesPage, AWaitShowsThePageOnceTheListArrivesAndClosingReportsThenHides) {
    PromotMoreGamesList* page = Page();
    page->InitWithCheckTimeout(10.0f);
    page->ShowAndCheckAfterTimeout(Success(), Failure());
    t().StepSeconds(3.0f);
    EXPECT_FALSE(page->InShowingPromotMoregameList());
    PromotedGames(1);
    t().StepFrames(2);
    ASSERT_TRUE(page->InShowingPromotMoregameList());
    EXPECT_EQ(TimeManager::scale(), 0.0f) << "the shown page holds a freeze lock";
    // The Ref turns false when the page is destroyed, which a raw pointer could not show. After
    // 0.4 s the page is still there; after 0.6 s, past the half second, it is gone.
    platform::Ref<PromotMoreGamesList> kept(page);
    page->CloseGameList();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    t().StepSeconds(0.4f);
    EXPECT_TRUE(kept) << "hidden half a second of real time after the close";
    t().StepSeconds(0.2f);
    EXPECT_FALSE(kept);
    // A new page is made on the next request, ready at once: it was ready before.
    manager->promotGames.resize(1);
    PromotMoreGamesList* next = Page();
    ASSERT_NE(next, nullptr);
    // The flag is static, so it outlives the destroyed page and is there for the next one.
    EXPECT_TRUE(PromotMoreGamesList::cachePreReadyToShow);
}

TEST_F(MoreGamesPage, ARightNowRequestEndsTheWaitAndFailsInTheSameCall) {
    PromotMoreGamesList* page = Page();
    page->InitWithCheckTimeout(10.0f);
    // The step of 100 marks this callback: had it run as well, the counter would read 101 instead
    // of 1.
    page->ShowAndCheckAfterTimeout(Success(), [this] { failures += 100; });
    page->ShowAndCheckRightNow(Success(), Failure());
    EXPECT_EQ(failures, 1) << "only the last pair of callbacks is kept";
    EXPECT_FALSE(page->inCheckShowTimeoutCondition);
}

TEST_F(MoreGamesPage, TheWaitRunsOutAfterItsTimeOut) {
    PromotMoreGamesList* page = Page();
    page->InitWithCheckTimeout(10.0f);
    page->ShowAndCheckAfterTimeout(Success(), Failure());
    // With a 10 s limit, 9.5 s must not fail yet and 10.5 s must have failed exactly once.
    t().StepSeconds(9.5f);
    EXPECT_EQ(failures, 0);
    t().StepSeconds(1.0f);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(page->gameObject()->activeSelf()) << "hidden, not destroyed";
}

TEST_F(MoreGamesPage, TheResourceConditionChecksOnlyTheGamesThereAre) {
    PromotedGames(2);
    PromotMoreGamesList* page = Page();
    page->requireResourceReady = true;
    // Three games are asked to have their icon ready although only two exist, so the condition
    // must stop at the end of the list. Both orientations get the same rule, which keeps the
    // result independent of the screen.
    page->portraitResourceReadyConfig = {{3, {PromotResourceType::Icon}}};
    page->landscapeResourceReadyConfig = page->portraitResourceReadyConfig;
    auto loaders = [&] {
        std::size_t n = 0;
        for (auto& bucket : manager->items) n += bucket.loaders.size();
        return n;
    };
    EXPECT_FALSE(page->CheckGameResouceReadyCondition());
    EXPECT_EQ(loaders(), 1u) << "a game that is not ready holds back the downloads of those behind it";
    // The check also starts downloads, so polling it is what moves things on: once the first icon
    // is ready, a later call requests the second.
    ASSERT_TRUE(StepUntil([&] { return page->CheckGameResouceReadyCondition(); }));
    EXPECT_EQ(loaders(), 2u);
}

}  // namespace
