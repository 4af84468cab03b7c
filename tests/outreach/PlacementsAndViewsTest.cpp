/*
 * Checks the placements (interstitial, banner, custom slots and the publisher link) and the view
 * that displays one game. Most tests use a manager with its start-up switched off and fill its
 * pools by hand, so the downloads seen are the ones the test itself caused; the banner test runs
 * the full start-up instead. Downloads finish in later frames, so a test first checks the
 * immediate result and then steps until the resource has arrived.
 */
#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "outreach/PromotDetailFillItem.h"
#include "outreach/PromotCache.h"
#include "outreach/PromotItem.h"
#include "platform/device/LinkOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace Outreach;
using namespace outreachtest;
using State = PromotResourceInfoLoaderState;

namespace {

class PlacementsTest : public ManagerFixture {
protected:
    // A manager without start-up requests. Promotion is switched on by hand because no reply from
    // the service will do it, and with it off nothing is ever ready.
    OutreachManagers* Idle() {
        auto* m = platform::GameObject::Create("M")->AddComponent<OutreachManagers>();
        m->enabled(false);
        m->enablePromot(true);
        return m;
    }
    // Reads the record from the same JSON the service would send, so its resources can really be
    // downloaded from the loopback server.
    PromotGameRef Record(const std::string& id) {
        auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
        g->Read(Game(*server, {id}));
        return g;
    }
};

TEST_F(PlacementsTest, AReadinessTestStartsDownloadsOnlyForTheHeadOfThePool) {
    OutreachManagers* m = Idle();
    m->promotInterstitialResourceTypes = {PromotResourceType::Icon};
    for (int i = 0; i < 8; ++i) m->promotInterstitialGames.push_back(Record("g" + std::to_string(i)));
    // The first question answers false and has the side effect of starting the downloads.
    EXPECT_FALSE(m->IsPromotInterstitialReady());
    std::size_t loaders = 0;
    for (auto& bucket : m->items) loaders += bucket.loaders.size();
    // Eight games with one icon wanted from each, but loaders for the first five only.
    EXPECT_EQ(loaders, 5u);
    ASSERT_TRUE(StepUntilQuiet());
    // The ready list is brought up to date by asking again, so this call has to come before its
    // size is checked.
    EXPECT_TRUE(m->IsPromotInterstitialReady());
    EXPECT_EQ(m->promotInterstitialResourceReadyGames.size(), 5u);
    // With promotion off nothing is ready, whatever is downloaded.
    m->enablePromot(false);
    EXPECT_FALSE(m->IsPromotInterstitialReady());
}

TEST_F(PlacementsTest, ThePickAvoidsTheGameOnShowUnlessItIsTheOnlyOne) {
    auto a = Record("a"), b = Record("b");
    // The pick is random, hence the repeats: if "a" were as likely as "b", twenty draws without it
    // would happen about once in a million.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(OutreachManagers::GetRandomGamsInfo({a, b}, a), b);
    EXPECT_EQ(OutreachManagers::GetRandomGamsInfo({a}, a), a);
    // An empty pool gives null and does not fall back on the game on show.
    EXPECT_EQ(OutreachManagers::GetRandomGamsInfo({}, a), nullptr);
}

TEST_F(PlacementsTest, CustomSlotsWithTheSameTypesInAnyOrderShareOneGroup) {
    OutreachManagers* m = Idle();
    std::vector<PromotResourceType> first{PromotResourceType::ShortVideo, PromotResourceType::Icon};
    std::vector<PromotResourceType> second{PromotResourceType::Icon, PromotResourceType::ShortVideo};
    PromotResourceReadyInfoRef one, two;
    m->IsPromotResourceReady(one, first);
    m->IsPromotResourceReady(two, second);
    EXPECT_EQ(one, two);
    // The call reorders the caller's own vector, so the two lists, which began in opposite order,
    // end up equal.
    EXPECT_EQ(first, second);
    EXPECT_EQ(m->unSpeicalItemResourceReadyInfoList.size(), 1u);
    std::vector<PromotResourceType> none;
    // An empty list of types is not ready, although no resource is missing.
    EXPECT_FALSE(m->IsPromotResourceReady(one, none));
}

TEST_F(PlacementsTest, BannerLocksHoldItHiddenUntilTheLastHolderLetsGo) {
    Promoted({{"a"}});
    // Must be registered before ShowBannerAd. The view gets no image or video slots, so it has no
    // resources to report.
    platform::Resources::RegisterTemplate("PromotBanner", [] {
        auto* go = platform::GameObject::Create("PromotBanner");
        auto* banner = go->AddComponent<PromotBanner>();
        auto* view = platform::GameObject::Create("View", go->transform())->AddComponent<PromotDetailFillItem>();
        banner->detailItem = view;
        return go;
    });
    OutreachManagers* m = StartManager();
    ASSERT_TRUE(m->IsPromotBannerReady());
    m->ShowBannerAd();
    ASSERT_TRUE(m->currentPromotBannerItem);
    EXPECT_TRUE(OutreachManagers::IsInShowingBanner());
    auto* holder = platform::GameObject::Create("Pause");
    // Locking twice with the same holder counts once, so the single unlock below is enough to
    // bring the banner back.
    OutreachManagers::LockBanner(holder);
    OutreachManagers::LockBanner(holder);
    EXPECT_EQ(m->lockBannerItems.size(), 1u);
    // A locked banner is deactivated, not destroyed, so unlocking can show the same one again.
    EXPECT_FALSE(m->currentPromotBannerItem->gameObject()->activeSelf());
    OutreachManagers::UnLockBanner(holder);
    EXPECT_TRUE(m->currentPromotBannerItem->gameObject()->activeSelf());
    // A holder that goes without unlocking stops counting at the next check.
    auto* gone = platform::GameObject::Create("Gone");
    OutreachManagers::LockBanner(gone);
    platform::Object::DestroyImmediate(gone);
    // The check drops holders that no longer exist; without that, a destroyed holder would keep
    // the banner hidden for good.
    EXPECT_FALSE(m->CheckIsLockBanner());
    m->HideBannerAd();
    EXPECT_FALSE(OutreachManagers::IsInShowingBanner());
    // The banner's view shows no resource, so its impressions carry nothing and are refused.
    EXPECT_TRUE(t().log().Contains("Game a -> Null Promot Event Resource Ids of Game a, "));
}

TEST_F(PlacementsTest, PublisherLinkOpensOnlyWhenTheSwitchGaveOne) {
    OutreachManagers* m = Idle();
    // No publisher address has been received yet, so the call reports false.
    EXPECT_FALSE(m->OpenPromotMoreGames(true));
    m->promotFlag->account_url = "https://store.example/store/apps/dev?id=42";
    EXPECT_TRUE(m->OpenPromotMoreGames(true));
    ASSERT_FALSE(platform::LinkOpener::opened().empty());
    // A publisher id always opens on the web on Android.
    EXPECT_EQ(platform::LinkOpener::opened().back(), "https:///store/apps/dev?id=42");
}

class GameViewTest : public ManagerFixture {
protected:
    // Builds a view with one slot of each kind the tests look at: texts, a rating bar, an image
    // and a short video. The manager stays disabled, so only the view's own downloads run.
    void SetUp() override {
        manager = platform::GameObject::Create("M")->AddComponent<OutreachManagers>();
        manager->enabled(false);
        auto* go = platform::GameObject::Create("View");
        view = go->AddComponent<PromotDetailFillItem>();
        auto text = [&](const char* name) { return platform::GameObject::Create(name, go->transform())->AddComponent<platform::Text>(); };
        view->gameName = text("Name");
        view->price = text("Price");
        view->install = text("Install");
        view->rating_ValueText = text("Rating");
        view->rating_value = platform::GameObject::Create("Bar", go->transform())->AddComponent<platform::Image>();
        PromotDetailFillItem::ImageInfo icon;
        icon.image = platform::GameObject::Create("Icon", go->transform())->AddComponent<platform::Image>();
        view->imageInfos.push_back(icon);
        view->videoInfos.emplace_back();
        view->videoInfos[0].resourceType = PromotResourceType::ShortVideo;
        // Records each path the video slot reports, so the tests can check how often it reported
        // as well as what.
        view->videoInfos[0].stateChangeEvent.AddListener(view, [this](std::string path) { videoPaths.push_back(path); });
        // Two buttons of each kind let a test tell one shown from all shown.
        for (int i = 0; i < 2; ++i) {
            view->payforDownLoadButtons.emplace_back(platform::GameObject::Create("Pay", go->transform()));
            view->freeDownLoadButtons.emplace_back(platform::GameObject::Create("Free", go->transform()));
        }
        for (int i = 0; i < 3; ++i) view->randomShowItems.emplace_back(platform::GameObject::Create("Look", go->transform()));
    }
    // Counts the active objects instead of naming one, since which of the alternatives gets shown
    // is left open.
    static int Active(const std::vector<platform::Ref<platform::GameObject>>& list) {
        int n = 0;
        for (auto& g : list) n += g->activeSelf() ? 1 : 0;
        return n;
    }
    OutreachManagers* manager = nullptr;
    PromotDetailFillItem* view = nullptr;
    std::vector<std::string> videoPaths;
};

TEST_F(GameViewTest, FillingShowsTheGameAndItsPictureOnceDownloaded) {
    auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    game->Read(Game(*server, {"g", {PromotResourceType::Icon}, false, "1.99"}));
    view->FillInfo(game);
    EXPECT_EQ(view->gameName->text(), "Game g");
    EXPECT_EQ(view->install->text(), "(1,000)");
    EXPECT_EQ(view->rating_ValueText->text(), "(4.5)");
    // The bar is a share of five stars: 4.5 / 5 = 0.9.
    EXPECT_FLOAT_EQ(view->rating_value->fillAmount(), 0.9f);
    // The price "1.99" is not empty, so one paid button shows and no free one.
    EXPECT_EQ(Active(view->payforDownLoadButtons), 1);
    EXPECT_EQ(Active(view->freeDownLoadButtons), 0);
    EXPECT_EQ(Active(view->randomShowItems), 1);
    EXPECT_EQ(*view->resource_ids, (std::vector<std::string>{"gr0"}));
    // The download has only just started, so the image slot is still empty.
    EXPECT_EQ(view->imageInfos[0].image->sprite(), nullptr);
    // No video of that game: the slot says so once.
    EXPECT_EQ(videoPaths, (std::vector<std::string>{""}));
    ASSERT_TRUE(StepUntil([&] { return view->imageInfos[0].image->sprite() != nullptr; }));
    // The picture's arrival must not make the video slot report again.
    EXPECT_EQ(videoPaths.size(), 1u);

    game->price.clear();
    // Filling the same record again chooses the buttons anew, so the earlier paid button has to be
    // switched off too.
    view->FillInfo(game);
    EXPECT_EQ(Active(view->payforDownLoadButtons), 0);
    EXPECT_EQ(Active(view->freeDownLoadButtons), 1);
}

TEST_F(GameViewTest, AVideoSlotReportsThePathWhenReadyAndEmptyWhenCleared) {
    auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    game->Read(Game(*server, {"v", {PromotResourceType::ShortVideo}}));
    view->FillInfo(game);
    // Filling reports an empty path at once, and the finished download reports the real one.
    ASSERT_TRUE(StepUntil([&] { return videoPaths.size() == 2; }));
    EXPECT_EQ(videoPaths[0], "");
    EXPECT_EQ(videoPaths[1], PromotCache::CachesDir() + "4_vr0.mp4");
    // Clearing reports the empty path inside the call, which makes the third entry.
    view->ClearInfo();
    EXPECT_EQ(videoPaths.back(), "");
    EXPECT_EQ(videoPaths.size(), 3u);
}

TEST_F(GameViewTest, ARecordWithoutIdAndNameIsRefused) {
    auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    // The new record has neither id nor name, so it is refused with a log entry.
    view->FillInfo(game);
    EXPECT_TRUE(t().log().Contains("Null Game Info"));
    // A name alone is enough, although the id is still empty.
    game->name = "Named";
    view->FillInfo(game);
    EXPECT_EQ(view->gameName->text(), "Named");
}

}  // namespace
