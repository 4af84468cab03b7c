// The more-games page as a player sees it: the game's own page template, filled from the
// loopback promotion service with pictures we draw, drawn through OpenGL offscreen and kept as
// <build>/screenshots/more-games-page.png.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "PromotionCatalog.h"
#include "tools/promoserver/Catalog.h"
#include "core/BuildSettings.h"
#include "outreach/OutreachManagers.h"
#include "outreach/OutreachTypes.h"
#include "outreach/PromotItem.h"
#include "outreach/PromotMoreGamesList.h"
#include "platform/backend/GlFixture.h"
#include "platform/base/Application.h"
#include "platform/device/InputTesting.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Assets.h"
#include "platform/ui/Button.h"

using namespace Outreach;
using namespace outreachtest;

namespace {

// Draws promotion pages offscreen at 640 by 360, checks a few sampled pixels and saves the
// pictures for people to look at. The fixture first brings up the loopback service, the settings
// that point at it and its default replies. A test then replaces the game list reply before it
// touches the page or the manager, so that the first request already meets it. StepUntil moves the
// network and the frames together until the placement is ready, after which the frame is captured.
// The settings changed here are shared by the whole process, so the destructor puts them back.
void RegisterShotTypes() {
    platform::RegisterRenderTypes();
    RegisterOutreachTypes();
}

// Repeats the loopback arrangement of OutreachFixture on top of the OpenGL fixture. The
// application identifier stays as it was, and no promotion secret is set.
class MoreGamesPageShot : public platform::testing::GlFixture {
protected:
    MoreGamesPageShot() : GlFixture(RegisterShotTypes, 640, 360) {
        static int counter = 0;
        // The process id separates test programs running at the same time, and the counter
        // separates fixtures within one program, so the second fixture's folder ends in "-2".
        root = std::filesystem::temp_directory_path() / ("more-games-shot-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root);
        server = std::make_unique<promoserver::PromotionServer>(root.string());
        // Copied before Configure changes anything, because the destructor restores from this
        // copy.
        saved = platform::Application::settings();
        platform::ApplicationSettings s = saved;
        // The real asset folder supplies the game's own page templates; the other path stays
        // inside the temporary folder.
        s.dataPath = GAME_ASSETS_DIR;
        s.streamingAssetsPath = (root / "packaged").string();
        platform::Application::Configure(s);
        // Matches the size given to GlFixture, so that layout and the pixel positions sampled in
        // the tests agree.
        platform::testing::SetScreenSize(640, 360);
        BuildSettings settings;
        settings.promotionHost = "127.0.0.1";
        // The port is known once the server exists, so the server has to be made before these
        // settings.
        settings.promotionPort = server->port();
        BuildSettings::UseForTests(settings);
        platform::WebRequestSystem::TrustCertificateFile(server->certificateFile());
        DefaultReplies(*server);
    }
    ~MoreGamesPageShot() override {
        platform::WebRequestSystem::TrustCertificateFile("");
        BuildSettings::UseForTests(BuildSettings{});
        platform::Application::Configure(saved);
        // The error code form keeps a failed delete from throwing out of the destructor. The
        // server member still exists at this point, since members are destroyed after the body.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Publishes a drawn icon on the server and returns the game record that refers to it. Size and
    // digest are computed from the very bytes being served, so the record and the download agree.
    // For "dig" the file is dig.png and the resource id is "digi". An empty price makes the game a
    // free one.
    nlohmann::json Card(const std::string& id, const std::string& name, const platform::Color& top, const platform::Color& bottom,
                        const std::string& price, double rating) {
        const auto bytes = promoserver::GameIcon(top, bottom);
        server->AddResource(id + ".png", bytes);
        return {{"name", name}, {"game_id", id}, {"price", price}, {"url", "https://store.example/details?id=com.maker." + id},
                {"install", "100,000 - 500,000"}, {"rating_value", rating}, {"rating_count", "2400"},
                {"resources", {{{"resource_id", id + "i"}, {"resource_type", 0}, {"name", id + ".png"}, {"size", std::to_string(bytes.size())},
                                {"md5", Md5Of(bytes)}, {"url", server->ResourceUrl(id + ".png")}}}}};
    }
    // Polls the network before stepping, so a reply that has arrived can be used in the same
    // round. The condition is tested before the clock, so a condition that already holds succeeds
    // however late it is. After ten seconds of wall time it gives up and returns false.
    bool StepUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            platform::WebRequestSystem::Current().Poll(20);
            t.Step(1.0f / 30.0f);
        }
        return true;
    }

    std::filesystem::path root;
    std::unique_ptr<promoserver::PromotionServer> server;
    platform::ApplicationSettings saved;
};

TEST_F(MoreGamesPageShot, ShowsThePromotedGamesWithTheirPictures) {
    server->SetReply(ServerConnector::getPromotGameListAPI,
                     {200, Ok({{"inner_games",
                                {Card("dig", "Digger Rush", {0.95f, 0.6f, 0.15f, 1}, {0.75f, 0.3f, 0.05f, 1}, "", 4.6),
                                 Card("crane", "Crane City", {0.3f, 0.7f, 0.95f, 1}, {0.1f, 0.3f, 0.7f, 1}, "1.99", 4.1),
                                 Card("farm", "Tractor Farm", {0.45f, 0.85f, 0.35f, 1}, {0.15f, 0.5f, 0.15f, 1}, "", 3.8)}}})});
    PromotMoreGamesList* page = PromotMoreGamesList::Instance();
    ASSERT_NE(page, nullptr);
    page->InitWithCheckTimeout(10.0f);
    page->ShowAndCheckAfterTimeout(nullptr, nullptr);
    ASSERT_TRUE(StepUntil([&] { return page->InShowingPromotMoregameList(); }));
    // The page can count as showing while its pictures are still being fetched, so the capture
    // waits for the transfers too.
    ASSERT_TRUE(StepUntil([] { return platform::WebRequestSystem::Current().activeCount() == 0; }));
    // Twenty frames of 1/30 s give the page about two thirds of a second to settle after the last
    // transfer.
    t.StepFrames(20, 1.0f / 30.0f);
    platform::Texture2D* shot = Frame();
    // Saved before the pixel checks, so a failing run still leaves a picture to look at.
    Keep(*shot, "more-games-page");
    // The header's blue across the top, and the first card's icon (orange) under it.
    EXPECT_TRUE(Near(shot->GetPixel(320, 350), platform::Color(0.16f, 0.36f, 0.7f, 1.0f), 0.05f));
    // Searches a grid of every fourth pixel and stops at the first match, so the test does not
    // depend on the card's exact place.
    bool orange = false;
    for (int x = 0; x < 640 && !orange; x += 4)
        for (int y = 120; y < 300 && !orange; y += 4) {
            const platform::Color c = shot->GetPixel(x, y);
            // Both ends of the first icon's gradient pass, (0.95, 0.6, 0.15) and (0.75, 0.3,
            // 0.05). The other two icons have at most 0.45 red and cannot match.
            orange = c.r > 0.7f && c.g > 0.25f && c.g < 0.7f && c.b < 0.3f;
        }
    EXPECT_TRUE(orange) << "the first game's picture is on the page";
}

}  // namespace

namespace {

TEST_F(MoreGamesPageShot, TheHouseBannerShowsAGameAtTheTopOfTheScreen) {
    server->SetReply(ServerConnector::getPromotGameListAPI,
                     {200, Ok({{"inner_games", {Card("dig", "Digger Rush", {0.95f, 0.6f, 0.15f, 1}, {0.75f, 0.3f, 0.05f, 1}, "", 4.6)}}})});
    OutreachManagers* manager = OutreachManagers::Instance();
    ASSERT_NE(manager, nullptr);
    // Showing comes after readiness, since the list and the banner's picture must be downloaded
    // first.
    ASSERT_TRUE(StepUntil([&] { return manager->IsPromotBannerReady(); }));
    manager->ShowBannerAd(PromotBannerShowOptions(PromotBannerPosition::Top, PromotBannerType::Banner));
    ASSERT_TRUE(OutreachManagers::IsInShowingBanner());
    t.StepFrames(5, 1.0f / 30.0f);
    platform::Texture2D* shot = Frame();
    Keep(*shot, "house-banner");
    // Rows count upward from the bottom, so 340 of 360 lies twenty rows under the top edge, inside
    // the strip.
    EXPECT_TRUE(Near(shot->GetPixel(320, 340), platform::Color(0.95f, 0.96f, 1.0f, 1.0f), 0.05f)) << "the strip at the top";
    EXPECT_TRUE(Near(shot->GetPixel(320, 100), platform::Color(0, 0, 0, 1), 0.05f)) << "nothing below it";
}

}  // namespace

namespace {

TEST_F(MoreGamesPageShot, TheHouseInterstitialShowsAGameAndItsCloseButtonHidesIt) {
    server->SetReply(ServerConnector::getPromotGameListAPI,
                     {200, Ok({{"inner_games", {Card("crane", "Crane City", {0.3f, 0.7f, 0.95f, 1}, {0.1f, 0.3f, 0.7f, 1}, "1.99", 4.1)}}})});
    OutreachManagers* manager = OutreachManagers::Instance();
    ASSERT_NE(manager, nullptr);
    // Exactly one game makes the pick certain: the interstitial must show the paid "Crane City".
    ASSERT_TRUE(StepUntil([&] { return manager->enablePromot() && manager->promotGamesCount() == 1; }));
    // The question is asked again every round because a readiness test also starts the downloads
    // it needs.
    ASSERT_TRUE(StepUntil([&] { return manager->IsPromotInterstitialReady(); }));
    manager->ShowInterstitialAds();
    ASSERT_TRUE(manager->InShowingInterstitalTypePromotItem());
    ASSERT_TRUE(StepUntil([] { return platform::WebRequestSystem::Current().activeCount() == 0; }));
    t.StepFrames(5, 1.0f / 30.0f);
    platform::Texture2D* shot = Frame();
    Keep(*shot, "house-interstitial");
    EXPECT_TRUE(Near(shot->GetPixel(340, 65), platform::Color(0.25f, 0.5f, 0.9f, 1.0f), 0.06f)) << "the BUY button of a paid game";
    // The close button hides the placement.
    for (auto* button : manager->currentPromotInterstital->gameObject()->GetComponentsInChildren<platform::Button>())
        if (button->gameObject()->name() == "Close") button->onClick.Invoke();
    // Also fails when no button named "Close" exists, because the loop then invokes nothing and
    // the placement stays up.
    EXPECT_FALSE(manager->InShowingInterstitalTypePromotItem());
}

}  // namespace
