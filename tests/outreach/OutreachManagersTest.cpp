/*
 * Checks how the manager loads its game lists, swaps out installed games, answers views that ask
 * for games and sends click events in batches. Some tests run the whole start-up against the
 * loopback service through StartManager, so replies and installed packages must be set before that
 * call. Others add a disabled manager by hand, fill its lists directly and call single methods.
 * Results are read from the manager's public lists and from the requests the server recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ManagerFixture.h"
#include "outreach/PromotCache.h"
#include "outreach/PromotDetailFillItem.h"
#include "platform/device/AndroidBridge.h"
#include "platform/base/Files.h"

using namespace Outreach;
using namespace outreachtest;
using Strings = std::vector<std::string>;

namespace {

class OutreachManagersTest : public ManagerFixture {};

TEST_F(OutreachManagersTest, StartUpAsksTheSwitchThenTheListsAndReportsOneGameStart) {
    Promoted({{"a", {PromotResourceType::Icon}, true}, {"b"}}, {{"c"}});
    OtherPages({{{"x"}, {"y"}}});
    // Applied to the new manager before it starts, so the first list request already carries these
    // types, as the "resource_type" of "0" in the body below.
    OutreachManagers* m = StartManager([](OutreachManagers& m) { m.promotListResourceTypes = {PromotResourceType::Icon}; });
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "OutreachManagers");
    EXPECT_TRUE(m->enablePromot());
    // The inner games come first and the external ones after them, each group in the order of the
    // reply.
    EXPECT_EQ(Ids(m->promotGames), (Strings{"a", "b", "c"}));
    // Only "a" may be an interstitial; the pools start from it.
    EXPECT_EQ(Ids(m->promotInterstitialGames), (Strings{"a"}));
    EXPECT_EQ(Ids(m->promotVideoGames), (Strings{"a"}));
    EXPECT_EQ(Ids(m->unPromotGames), (Strings{"x", "y"}));
    // Two is the length of the first page that came in.
    EXPECT_EQ(m->unPromotGamesPageElementCount, 2);
    EXPECT_EQ(server->Count(ServerConnector::sendGameStartEventApi), 1u);
    const auto start = server->Requests(ServerConnector::sendGameStartEventApi)[0];
    // Compared as text, so the order of the fields and the quotes around the platform number
    // matter as well as the values.
    EXPECT_EQ(start.body, R"({"bundle":"com.truckparking.game","platform":"0","device_id":")" +
                              platform::Application::deviceUniqueIdentifier() + R"("})");
    EXPECT_EQ(server->Requests(ServerConnector::getPromotGameListAPI)[0].body,
              R"({"bundle":"com.truckparking.game","platform":"0","resource_type":["0"]})");
    // The banner's icons were fetched by the readiness refresh.
    EXPECT_TRUE(m->IsPromotBannerReady());
    EXPECT_EQ(m->promotGamesCount(), 3);
}

TEST_F(OutreachManagersTest, SwitchedOffPromotionSendsNoListRequest) {
    server->SetReply(ServerConnector::getGamePromotFlagAPI, {200, Ok({{"enable_promote_other", false}})});
    Promoted({{"a"}});
    OutreachManagers* m = StartManager();
    // The start of the game is reported even with promotion switched off.
    EXPECT_EQ(server->Count(ServerConnector::sendGameStartEventApi), 1u);
    // A list reply is waiting on the server, so a count of zero shows that the manager never
    // asked.
    EXPECT_EQ(server->Count(ServerConnector::getPromotGameListAPI), 0u);
    EXPECT_TRUE(t().log().Contains("RequestPromotListFail:Has Disable Promot"));
    EXPECT_FALSE(m->hasLoadPromotGameList());
    EXPECT_EQ(m->promotGamesCount(), 0);
    EXPECT_FALSE(m->IsPromotBannerReady());
    EXPECT_FALSE(m->IsPromotInterstitialReady());
}

// One way the switch request can go wrong, with the number of switch requests expected in all, the
// first one included.
struct SwitchFailure {
    const char* name;
    promoserver::Reply reply;
    std::size_t requests;
};

class SwitchFailureTest : public ManagerFixture, public ::testing::WithParamInterface<SwitchFailure> {};

TEST_P(SwitchFailureTest, IsRetriedOnceUnlessTheServiceRefusesThisGame) {
    server->SetReply(ServerConnector::getGamePromotFlagAPI, GetParam().reply);
    // Waits for quiet, runs a frame and waits again, so a retry begun in between is finished
    // before the count.
    StartManager();
    EXPECT_EQ(server->Count(ServerConnector::getGamePromotFlagAPI), GetParam().requests);
}

// Code 2001 is final and gives one request. Another error code inside an HTTP 200 reply, and a
// plain HTTP 503, each give two: the first try and one retry.
INSTANTIATE_TEST_SUITE_P(Switch, SwitchFailureTest,
                         ::testing::Values(SwitchFailure{"Refused", {200, R"({"code":"2001","msg":"not promoted"})"}, 1},
                                           SwitchFailure{"OtherCode", {200, R"({"code":"5000","msg":"busy"})"}, 2},
                                           SwitchFailure{"ServerDown", {503, "down"}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutreachManagersTest, InstalledPromotedGamesAreReplacedByOtherGamesOnceTheirResourcesArrive) {
    // Set before the start, so that "b" and "c" already count as installed when the promoted list
    // arrives.
    platform::AndroidBridge::SetInstalledPackages({"com.maker.b", "com.maker.c"});
    Promoted({{"a"}, {"b"}, {"c"}});
    OtherPages({{{"x"}, {"y"}, {"z"}}});
    // Two installed games leave two places, so the first two other games, "x" and "y", are asked
    // for. The handler gives "y" a short video only, which does not satisfy the icon the manager
    // wants.
    server->SetHandler(ServerConnector::getGameResourceListAPI, [this](const promoserver::RecordedRequest&) {
        nlohmann::json x = Game(*server, {"x"}), y = Game(*server, {"y", {PromotResourceType::ShortVideo}});
        return promoserver::Reply{200, Ok({{"results", {x, y}}})};
    });
    OutreachManagers* m = StartManager([](OutreachManagers& m) { m.promotListResourceTypes = {PromotResourceType::Icon}; });
    // Both candidates travel in a single request.
    ASSERT_EQ(server->Count(ServerConnector::getGameResourceListAPI), 1u);
    EXPECT_EQ(server->Requests(ServerConnector::getGameResourceListAPI)[0].body,
              R"({"game_ids":[{"game_id":"x","resource_type":["0"]},{"game_id":"y","resource_type":["0"]}]})");
    // "x" came back with an icon and joins; "y" did not and goes back among the other games.
    EXPECT_EQ(Ids(m->promotGames), (Strings{"a", "x"}));
    // "z" was never taken out, so the returning "y" lands behind it.
    EXPECT_EQ(Ids(m->unPromotGames), (Strings{"z", "y"}));
    EXPECT_TRUE(m->promotGames_Addition.empty());
    EXPECT_TRUE(m->promotGames_Installed.empty());
}

TEST_F(OutreachManagersTest, FailedReplacementRequestReturnsTheGamesInOrder) {
    platform::AndroidBridge::SetInstalledPackages({"com.maker.b", "com.maker.c"});
    Promoted({{"a"}, {"b"}, {"c"}});
    OtherPages({{{"x"}, {"y"}, {"z"}}});
    server->SetReply(ServerConnector::getGameResourceListAPI, {500, "down"});
    OutreachManagers* m = StartManager();
    EXPECT_EQ(Ids(m->promotGames), (Strings{"a"}));
    // After a failure the candidates go back to the front, ahead of "z", so the original order is
    // restored. A candidate refused for its resources goes to the end instead.
    EXPECT_EQ(Ids(m->unPromotGames), (Strings{"x", "y", "z"}));
    // Nothing replaced the installed games, so they stay on this list; a successful replacement
    // empties it.
    EXPECT_EQ(m->promotGames_Installed.size(), 2u);
    EXPECT_TRUE(m->promotGames_Addition.empty());
}

TEST_F(OutreachManagersTest, ViewsAreServedWhenTheListsCanAnswerThem) {
    Promoted({{"a"}});
    OtherPages({{{"p1"}, {"p2"}}, {{"p3"}}});
    // Keeps the first page of other games waiting, so the state with only the promoted list loaded
    // can be observed.
    server->Hold(ServerConnector::getUnPromotGameListAPI);
    OutreachManagers* m = Outreach::OutreachManagers::Instance();
    ASSERT_EQ(m, nullptr);  // no template yet
    platform::Resources::RegisterTemplate("OutreachManagers", [] {
        auto* go = platform::GameObject::Create("T");
        go->AddComponent<OutreachManagers>();
        return go;
    });
    // The template was tried once already: the manager is not made any more.
    EXPECT_EQ(Outreach::OutreachManagers::Instance(), nullptr);
    m = platform::GameObject::Create("Mine")->AddComponent<OutreachManagers>();
    EXPECT_EQ(Outreach::OutreachManagers::Instance(), m);
    t().Step();  // its start asks the switch

    auto* view = platform::GameObject::Create("List");
    std::vector<Strings> promoted, others;
    // Copies the ids during the call, because the list behind the pointer may change later. A null
    // pointer is recorded as "null", which keeps it apart from an empty list. The recording vector
    // is captured by reference and must outlive the callbacks.
    auto remember = [](std::vector<Strings>& into) {
        return [&into](const PromotGameList* games) { into.push_back(games ? Ids(*games) : Strings{"null"}); };
    };
    m->GetPromotGameInfos(view, remember(promoted));
    ASSERT_TRUE(StepUntil([&] { return server->Waiting(ServerConnector::getUnPromotGameListAPI) == 1; }));
    // The promoted list is in, but parked views wait for the first page.
    EXPECT_EQ(Ids(m->promotGames), (Strings{"a"}));
    EXPECT_TRUE(promoted.empty());
    server->Release(ServerConnector::getUnPromotGameListAPI);
    ASSERT_TRUE(StepUntil([&] { return !promoted.empty(); }));
    EXPECT_EQ(promoted, (std::vector<Strings>{{"a"}}));

    // Index 0 lies in the page already loaded, so the answer comes inside the call, without a
    // frame.
    m->GetUnPromotGameInfos(view, remember(others), 0);
    EXPECT_EQ(others, (std::vector<Strings>{{"p1", "p2"}}));
    // Index 2 is just past the two loaded games, so this view has to wait for the second page.
    m->GetUnPromotGameInfos(view, remember(others), 2);
    ASSERT_TRUE(StepUntilQuiet());
    // One more frame and wait cover the follow-up request that finds the empty third page.
    t().Step();
    ASSERT_TRUE(StepUntilQuiet());
    // Page 2 is short and page 3 empty: the list ends after p3.
    EXPECT_EQ(others, (std::vector<Strings>{{"p1", "p2"}, {"p3"}, {"null"}}));
    EXPECT_TRUE(m->HasReachUnPromotListEnd());
    // Once the end is reached, asking again is logged as a failure.
    m->RequestUnPromotListFromServer();
    EXPECT_TRUE(t().log().Contains("RequestUnPromotListFail:Has Reach The End"));
}

TEST_F(OutreachManagersTest, OtherGamesFromAnIndexAreCutToThePageAndEndWithNull) {
    auto* m = platform::GameObject::Create("M")->AddComponent<OutreachManagers>();
    // Disabled before the first frame, so that start-up requests do not interfere with the lists
    // filled in by hand.
    m->enabled(false);
    for (int i = 0; i < 25; ++i) {
        auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
        g->game_id = std::to_string(i);
        m->unPromotGames.push_back(g);
    }
    m->unPromotGamesPageElementCount = 10;
    // With this value no further page is waited for: the requests below are answered at once and
    // closed with null.
    m->unPromotGamesCurrentPage = -1;
    auto* view = platform::GameObject::Create("List");
    std::vector<Strings> from20, from25;
    auto remember = [](std::vector<Strings>& into) {
        return [&into](const PromotGameList* games) { into.push_back(games ? Ids(*games) : Strings{"null"}); };
    };
    // Page size 10 from index 20 would reach 29, but there are 25 games, so the view gets 20 to
    // 24.
    m->GetUnPromotGameInfos(view, remember(from20), 20);
    // Index 25 equals the number of games, so the page is empty, yet it is still delivered before
    // the closing null.
    m->GetUnPromotGameInfos(view, remember(from25), 25);
    EXPECT_EQ(from20, (std::vector<Strings>{{"20", "21", "22", "23", "24"}, {"null"}}));
    EXPECT_EQ(from25, (std::vector<Strings>{{}, {"null"}}));
    // A view that is gone is dropped unserved.
    m->unPromotGamesPageElementCount = -1;
    std::vector<Strings> never;
    auto* gone = platform::GameObject::Create("Gone");
    m->GetUnPromotGameInfos(gone, remember(never), 0);
    platform::Object::DestroyImmediate(gone);
    m->unPromotGamesPageElementCount = 10;
    m->InvokeUnPromotGameInfosCallback();
    EXPECT_TRUE(never.empty());
    // The dead view's entry is removed as well as skipped.
    EXPECT_TRUE(m->cacheGetUnPromotGameInfosCallbacks.empty());
}

TEST_F(OutreachManagersTest, ClicksLeaveInBatchesAtMostOnceAMinute) {
    auto* m = platform::GameObject::Create("M")->AddComponent<OutreachManagers>();
    m->enabled(false);
    auto* view = platform::GameObject::Create("View")->AddComponent<PromotDetailFillItem>();
    view->gameInfo = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    view->gameInfo->game_id = "g1";
    view->resource_ids->push_back("r1");
    // The first click comes at 30 seconds, within the first minute, so it is queued and nothing is
    // sent.
    t().StepSeconds(30.0f, 0.5f);
    m->AddClickEvent(view);
    ASSERT_TRUE(StepUntilQuiet());
    EXPECT_EQ(server->Count(ServerConnector::sendResourceClickEventApi), 0u);
    server->SetReply(ServerConnector::sendResourceClickEventApi, {500, "down"});
    // 30 and 40 seconds make 70, so the second click is past the minute and takes the waiting one
    // along.
    t().StepSeconds(40.0f, 0.5f);
    m->AddClickEvent(view);
    ASSERT_TRUE(StepUntilQuiet());
    // Gives the manager a frame to deal with the failed reply before its queues are read.
    t().Step();
    auto sent = server->Requests(ServerConnector::sendResourceClickEventApi);
    ASSERT_EQ(sent.size(), 1u);
    const std::string info = R"({"game_id":"g1","resource_ids":["r1"]})";
    // Two clicks on the same game stay two entries; they are not merged.
    EXPECT_EQ(sent[0].body, R"({"device_id":")" + platform::Application::deviceUniqueIdentifier() + R"(","info":[)" + info + "," + info + "]}");
    // The failed send is queued again and goes with the next batch.
    EXPECT_EQ(m->currentClickEventIds.size(), 2u);
    EXPECT_TRUE(m->inSendingClickEventIds.empty());
    // A view without resources queues nothing.
    view->resource_ids->clear();
    m->AddDisplayedEvent(view, true);
    EXPECT_TRUE(m->currentDisplayedEventIds.empty());
    EXPECT_TRUE(t().log().Contains("Game  -> Null Promot Event Resource Ids of , ") || t().log().Contains("Null Promot Event Resource Ids"));
}

}  // namespace
