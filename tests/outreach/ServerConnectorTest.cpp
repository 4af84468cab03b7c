/*
 * Checks how requests to the promotion service are signed, sent, answered and reported, and how
 * the reply records turn into display texts and cache file names. Request tests set a canned reply
 * on the loopback server, start the request as a coroutine on the host and step the world until a
 * callback has counted an outcome. The connector keeps one static busy flag across requests, and
 * several tests follow when it is set and cleared. The record tests at the end work on plain
 * objects, without a server reply.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "OutreachFixture.h"
#include "outreach/ServerConnector.h"

using namespace Outreach;
using outreachtest::OutreachFixture;

namespace {

// Tally of what the callbacks of one request reported. Both kinds are kept apart because a single
// request can report a failure and later a success.
struct Outcome {
    int successes = 0;
    std::vector<std::string> failures;
};

class ServerConnectorTest : public OutreachFixture {
protected:
    // The busy flag is static and outlives a test, and one test below ends with it set. Without
    // this reset the next request would report that it has to wait.
    void SetUp() override { ServerConnector::inActioning(false); }

    // Makes a success callback that counts into the outcome and, when asked, keeps the reply. Both
    // are held by reference or pointer, so they must outlive the request; that is why the tests
    // declare them before starting the coroutine.
    template <class T>
    ServerConnector::SuccessCallback<T> Count(Outcome& o, std::shared_ptr<T>* keep = nullptr) {
        return [&o, keep](std::shared_ptr<T> reply) {
            ++o.successes;
            if (keep) *keep = reply;
        };
    }
    static ServerConnector::FailCallback Fail(Outcome& o) {
        return [&o](const std::string& why) { o.failures.push_back(why); };
    }
};

TEST_F(ServerConnectorTest, SignatureIgnoresOrderAndSpacesButNotTabs) {
    const std::string sign = ServerConnector::GetSign("2147483647", R"({"bundle":"a.b","platform":"0"})");
    EXPECT_EQ(sign.size(), 40u);
    // Swapped fields and "b.a" in place of "a.b" leave the same characters in another order, and
    // the signature stays the same: it depends on which characters occur, not on where they stand.
    EXPECT_EQ(ServerConnector::GetSign("2147483647", R"({"platform":"0","bundle":"b.a"})"), sign);
    // Spaces are dropped from the timestamp as well as from the body before signing.
    EXPECT_EQ(ServerConnector::GetSign("21474 83647", R"({"bundle": "a.b", "platform": "0"})"), sign);
    EXPECT_NE(ServerConnector::GetSign("2147483647", "{\"bundle\":\"a.b\",\t\"platform\":\"0\"}"), sign);
    // The secret takes part: another secret signs differently.
    BuildSettings other = BuildSettings::Current();
    other.promotionSecret = "ffffffffffffffffffffffffffffffff";
    BuildSettings::UseForTests(other);
    EXPECT_NE(ServerConnector::GetSign("2147483647", R"({"bundle":"a.b","platform":"0"})"), sign);
}

TEST_F(ServerConnectorTest, RequestIsSignedPostOfCompactBodyAndNeverLogsItsQuery) {
    // Debug output is switched on so that the request writes to the log; the search for secrets at
    // the end needs entries to look through.
    PromotDebug::SetDebug(true);
    server->SetReply(ServerConnector::getUnPromotGameListAPI, {200, R"({"code":"0000","msg":"ok","games":[]})"});
    Outcome o;
    // Page and resource types travel as quoted numbers: page 3 becomes "3", and Icon and
    // ShortVideo become "0" and "4", in the order given here.
    Host()->StartCoroutine(ServerConnector::RequestUnPromotGameList(
        "com.maker.truck", PromotPlatformType::Android, 3, Count<PromotResponseBodyUnPromotGames>(o), Fail(o),
        {PromotResourceType::Icon, PromotResourceType::ShortVideo}));
    // Waiting for either outcome lets a failed request end the wait, so the next check shows which
    // callback ran.
    ASSERT_TRUE(StepUntil([&] { return o.successes + o.failures.size() > 0; }));
    EXPECT_EQ(o.successes, 1);

    auto requests = server->Requests(ServerConnector::getUnPromotGameListAPI);
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    // A page request passed on as its base record still carries its page.
    EXPECT_EQ(r.body, R"({"bundle":"com.maker.truck","platform":"0","resource_type":["0","4"],"page":"3"})");
    EXPECT_EQ(r.rawQuery.rfind("timestamp=", 0), 0u);
    EXPECT_LT(r.rawQuery.find("&sign="), r.rawQuery.find("&appkey="));
    EXPECT_EQ(r.query.at("timestamp"), "2147483647");
    EXPECT_EQ(r.query.at("appkey"), BuildSettings::Current().promotionAppKey);
    // Signing the timestamp and body as they arrived must give the sign that was sent, so the
    // signature covers exactly the bytes the server received.
    EXPECT_EQ(r.query.at("sign"), ServerConnector::GetSign(r.query.at("timestamp"), r.body));

    // The address and path are logged, while the sign, app key and secret must not turn up in any
    // entry.
    EXPECT_TRUE(t().log().Contains("Start Connect:" + ServerConnector::address() + ServerConnector::getUnPromotGameListAPI));
    for (const auto& entry : t().log().entries()) {
        EXPECT_EQ(entry.text.find(r.query.at("sign")), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(BuildSettings::Current().promotionAppKey), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(outreachtest::kSecret), std::string::npos) << entry.text;
    }
}

TEST_F(ServerConnectorTest, SuccessReplyIsRepairedBeforeItArrives) {
    // The reply has three things to mend: escaped ampersands in a name, more than one of them; a
    // null resource list; and no inner_games field at all. Both lists must arrive empty, so
    // callers can loop over them without a check.
    server->SetReply(ServerConnector::getPromotGameListAPI,
                     {200, R"({"code":"0000","msg":"","ext_games":[{"name":"Dig &amp; Dump &amp; Go","game_id":"7","resources":null}]})"});
    Outcome o;
    std::shared_ptr<PromotResponseBodyOnPromotGames> reply;
    Host()->StartCoroutine(ServerConnector::RequestPromotGameList("b", PromotPlatformType::Android,
                                                                  Count<PromotResponseBodyOnPromotGames>(o, &reply), Fail(o), {}));
    ASSERT_TRUE(StepUntil([&] { return o.successes + o.failures.size() > 0; }));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->inner_games.empty());
    ASSERT_EQ(reply->ext_games.size(), 1u);
    EXPECT_EQ(reply->ext_games[0]->name, "Dig & Dump & Go");
    EXPECT_TRUE(reply->ext_games[0]->resources.empty());
}

// One bad reply and the exact failure text it must produce.
struct FailureCase {
    const char* name;
    int status;
    std::string body;
    std::string expected;  // the failure text
};

class ServerConnectorFailureTest : public ServerConnectorTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ServerConnectorFailureTest, OnlyTheFailureCallbackHearsOfIt) {
    const FailureCase& c = GetParam();
    server->SetReply(ServerConnector::getGamePromotFlagAPI, {c.status, c.body});
    Outcome o;
    Host()->StartCoroutine(ServerConnector::RequestGamePromotFlag("b", PromotPlatformType::Android,
                                                                  Count<PromotResponseBodyPromotFlag>(o), Fail(o)));
    ASSERT_TRUE(StepUntil([&] { return o.successes + o.failures.size() > 0; }));
    EXPECT_EQ(o.successes, 0);
    ASSERT_EQ(o.failures.size(), 1u);
    EXPECT_EQ(o.failures[0], c.expected);
    // A failure has to release the busy flag just as a success does, or later requests would be
    // told to wait.
    EXPECT_FALSE(ServerConnector::inActioning());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ServerConnectorFailureTest,
    ::testing::Values(
        FailureCase{"RefusalCode", 200, R"({"code":"2001","msg":"off"})", R"( www.Text {"code":"2001","msg":"off"})"},
        FailureCase{"Unreadable", 200, "<html>", " www.Text <html>"},
        FailureCase{"Empty", 200, "", " www.Text "},
        FailureCase{"WrongKindOfValue", 200, R"({"code":"0000","enable_promote_other":"yes"})",
                    R"( www.Text {"code":"0000","enable_promote_other":"yes"})"},
        FailureCase{"ErrorStatus", 500, "down", "www.Error:HTTP/1.1 500 Internal Server Error www.Text down"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerConnectorTest, BusyRequestReportsAtOnceAndIsStillAnswered) {
    server->SetReply(ServerConnector::getGamePromotFlagAPI, {200, R"({"code":"0000","enable_promote_other":true})"});
    server->SetReply(ServerConnector::getUnPromotGameListAPI, {200, R"({"code":"0000","games":[]})"});
    // Holding the first reply keeps that request in flight while the second one starts.
    server->Hold(ServerConnector::getGamePromotFlagAPI);
    Outcome flag, page;
    Host()->StartCoroutine(ServerConnector::RequestGamePromotFlag("b", PromotPlatformType::Android,
                                                                  Count<PromotResponseBodyPromotFlag>(flag), Fail(flag)));
    // No step has run yet, so the flag is set during StartCoroutine, before the routine first
    // waits.
    EXPECT_TRUE(ServerConnector::inActioning());
    Host()->StartCoroutine(ServerConnector::RequestUnPromotGameList("b", PromotPlatformType::Android, 1,
                                                                    Count<PromotResponseBodyUnPromotGames>(page), Fail(page), {}));
    // The failure arrives inside the call, again without a step. It is a notice and not a refusal:
    // the request still goes out and its success callback runs later, so a caller must cope with
    // hearing both.
    ASSERT_EQ(page.failures.size(), 1u);
    EXPECT_EQ(page.failures[0], "Wait For Last One Request");
    ASSERT_TRUE(StepUntil([&] { return page.successes == 1; }));
    EXPECT_EQ(server->Count(ServerConnector::getUnPromotGameListAPI), 1u);
    // The first busy request to finish clears the flag, whoever else is still out.
    EXPECT_FALSE(ServerConnector::inActioning());
    // The held request still completes normally although the other one has already cleared the
    // flag.
    server->Release(ServerConnector::getGamePromotFlagAPI);
    ASSERT_TRUE(StepUntil([&] { return flag.successes == 1; }));
    EXPECT_TRUE(flag.failures.empty());
}

TEST_F(ServerConnectorTest, ThrowingSuccessCallbackIsLoggedAndClearsTheBusyFlag) {
    // A reply with nothing but its code still counts as a success; the missing switch field does
    // not make it fail.
    server->SetReply(ServerConnector::getGamePromotFlagAPI, {200, R"({"code":"0000"})"});
    Outcome o;
    bool called = false;
    Host()->StartCoroutine(ServerConnector::RequestGamePromotFlag(
        "b", PromotPlatformType::Android,
        [&](std::shared_ptr<PromotResponseBodyPromotFlag>) {
            called = true;
            throw std::runtime_error("view gone");
        },
        Fail(o)));
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_FALSE(ServerConnector::inActioning());
    // An exception from the success callback ends up in the log with its text and is not passed on
    // to the failure callback.
    EXPECT_TRUE(o.failures.empty());
    EXPECT_TRUE(t().log().Contains("End Connect:" + ServerConnector::address() + "/game/promote/enable success callback Error:view gone"));
}

TEST_F(ServerConnectorTest, StoppedRoutineCallsNothingAndLeavesTheBusyFlagSet) {
    server->SetReply(ServerConnector::getGamePromotFlagAPI, {200, R"({"code":"0000"})"});
    server->Hold(ServerConnector::getGamePromotFlagAPI);
    Outcome o;
    Host()->StartCoroutine(ServerConnector::RequestGamePromotFlag("b", PromotPlatformType::Android,
                                                                  Count<PromotResponseBodyPromotFlag>(o), Fail(o)));
    // Stopping only once the server holds the request makes sure the routine is cut off in
    // mid-flight and not before it was sent.
    ASSERT_TRUE(StepUntil([&] { return server->Waiting(ServerConnector::getGamePromotFlagAPI) == 1; }));
    Host()->StopAllCoroutines();
    server->Release(ServerConnector::getGamePromotFlagAPI);
    t().StepFrames(3);
    EXPECT_EQ(o.successes, 0);
    EXPECT_TRUE(o.failures.empty());
    // Clearing the flag is part of the routine, so a stopped one never gets to it. Code that stops
    // requests has to reset the flag itself, as SetUp does.
    EXPECT_TRUE(ServerConnector::inActioning());
}

TEST(PromotRecordsTest, DisplayTextsOfAGame) {
    PromotResponseBodyGameInfo game;
    struct Install {
        std::string install, shown;
    };
    // A range shows its lower bound, so "10,000 - 50,000" becomes "(10,000)". A single number is
    // shown whole, and an empty text stays empty without brackets.
    for (const Install& c : {Install{"10,000 - 50,000", "(10,000)"}, Install{"500", "(500)"}, Install{"", ""}}) {
        game.install = c.install;
        EXPECT_EQ(game.GetInstallCountShowString(), c.shown) << c.install;
    }
    // Ratings are rounded to one decimal, so 4.46 shows as 4.5.
    game.rating_value = 4.46;
    EXPECT_EQ(game.GetRatingValueShowString(), "(4.5)");
    EXPECT_EQ(game.GetRatingCountShowString(), "");
    game.rating_count = "1200";
    EXPECT_EQ(game.GetRatingCountShowString(), "(1200)");
    EXPECT_TRUE(game.IsFreeDownload());
}

TEST(PromotRecordsTest, CacheFileNamesStayInsideTheCacheFolder) {
    struct Case {
        std::string id, name, file;
    };
    PromotResponseBodyResourceInfo r;
    r.resource_type = PromotResourceType::ShortVideo;
    // A name is the type number, an underscore, the id and whatever follows from the last dot of
    // the resource name: type 4, id 77 and "a.b.png" give "4_77.png". Without a dot the whole name
    // is appended. For "../../etc" the part from the last dot is "./etc", which holds a slash, so
    // the result is empty. An empty id or one with a slash also gives an empty name.
    for (const Case& c : {Case{"77", "clip.mp4", "4_77.mp4"}, Case{"77", "banner", "4_77banner"}, Case{"77", "a.b.png", "4_77.png"},
                          Case{"../77", "clip.mp4", ""}, Case{"77", "x/../../etc.mp4", "4_77.mp4"}, Case{"77", "../../etc", ""},
                          Case{"7/7", "a.png", ""}, Case{"", "a.png", ""}}) {
        r.resource_id = c.id;
        r.name = c.name;
        EXPECT_EQ(r.GetCacheFileName(), c.file) << c.id << " " << c.name;
    }
}

TEST_F(ServerConnectorTest, EmptyResourceListIsAlwaysLoggedMissingTypeOnlyWhenAsked) {
    PromotResponseBodyGameInfoAndResource game;
    game.name = "Crane";
    EXPECT_EQ(game.GetResource(PromotResourceType::Icon, false), nullptr);
    EXPECT_TRUE(t().log().Contains("Crane Empty Resource List, Require Icon"));
    auto icon = std::make_shared<PromotResponseBodyResourceInfo>();
    // The resource keeps its default type, which the next check finds as Icon.
    game.resources.push_back(icon);
    EXPECT_EQ(game.GetResource(PromotResourceType::Icon, false), icon);
    EXPECT_EQ(game.GetResource(PromotResourceType::ShortVideo, false), nullptr);
    // The log only grows, so the absence of this message has to be checked before the call below
    // that asks for it.
    EXPECT_FALSE(t().log().Contains("Crane Not Find Target Resource type ShortVideo"));
    EXPECT_EQ(game.GetResource(PromotResourceType::ShortVideo, true), nullptr);
    EXPECT_TRUE(t().log().Contains("Crane Not Find Target Resource type ShortVideo"));
}

}  // namespace
