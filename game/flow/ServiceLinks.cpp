/*
 * Two links are set up here: GameLink gets a set of callbacks into the game, and PromotionLink
 * gets an adapter that forwards to the cross-promotion classes. The adapter stores nothing itself;
 * it asks for the manager or the page on each call and passes the answer on. InstallServiceLinks
 * has to run before a service uses either link to reach this code.
 */
#include "game/flow/ServiceLinks.h"

#include <memory>

#include "game/flow/ExitGame.h"
#include "game/flow/MyGameManager.h"
#include "game/flow/SceneLoading.h"
#include "game/screens/SelectCars.h"
#include "outreach/OutreachManagers.h"
#include "outreach/PromotMoreGamesList.h"
#include "outreach/PromotPlatForm.h"
#include "services/GameLink.h"
#include "services/PromotionLink.h"

namespace {

// The services' road to the cross-promotion manager and its more-games page: the promotion
// switch and its links, the house interstitials and banner, the more-games window and page, and
// store links rewritten for the running platform.
class OutreachLink : public PromotionLink {
public:
    // The returned instance is dropped; the call is made for its effect alone.
    void BringUp() override { Outreach::OutreachManagers::Instance(); }
    bool enablePromot() override { return Outreach::OutreachManagers::Instance()->enablePromot(); }
    bool hasLoadPromotGameList() override { return Outreach::OutreachManagers::Instance()->hasLoadPromotGameList(); }
    bool MoreGamesPageReady() override { return Outreach::PromotMoreGamesList::Instance()->readyToShow(); }
    // Null is passed for both callbacks, so the caller gets no word of success or failure, unlike
    // with ShowMoreGamesPage.
    void ShowMoreGamesPageRightNow() override { Outreach::PromotMoreGamesList::Instance()->ShowAndCheckRightNow(nullptr, nullptr); }
    void ShowMoreGamesPage(Callback success, Callback fail, bool forceTimeOut) override {
        Outreach::PromotMoreGamesList::Instance()->ShowAndCheck(std::move(success), std::move(fail), forceTimeOut);
    }

    // Without a promotion flag both addresses are empty strings, so a caller can't tell a missing
    // flag from a flag whose address is empty.
    std::string gameUrl() override { return Flag() ? Flag()->game_url : ""; }
    std::string accountUrl() override { return Flag() ? Flag()->account_url : ""; }

    bool IsInterstitialHouseAdReady() override { return Manager()->IsPromotInterstitialReady(); }
    bool IsFullScreenInterstitialHouseAdReady() override { return Manager()->IsPromotFullScreenInterstitialReady(); }
    void ShowInterstitialAds() override { Manager()->ShowInterstitialAds(); }
    void ShowFullScreenInterstitialAds() override { Manager()->ShowFullScreenInterstitialAds(); }

    bool IsPromotBannerReady() override { return Manager()->IsPromotBannerReady(); }
    bool IsInShowingBanner() override { return Outreach::OutreachManagers::IsInShowingBanner(); }
    // The facade writes its options here; the house banner shows with them.
    void ShowBannerAd() override {
        // The options must be copied into the manager's static options before ShowBannerAd is
        // called, or the banner would be asked for with the earlier ones. Only position and banner
        // type are carried over.
        Outreach::PromotBannerShowOptions options(preBannerShowOptions().Position, preBannerShowOptions().BannerType);
        Outreach::OutreachManagers::CopyShowOptions(Outreach::OutreachManagers::preBannerShowOptions, options);
        Manager()->ShowBannerAd();
    }
    void HideBannerAd() override { Manager()->HideBannerAd(); }

    void OpenPromotMoreGames(bool accountPage) override { Manager()->OpenPromotMoreGames(accountPage); }
    void OpenGameMarketPage(const std::string& url) override {
        // The manager gets the first try and isn't given the url, which is used only when it
        // returns false. The qualified base call avoids virtual dispatch; an unqualified one would
        // call this override again without end.
        if (!Manager()->OpenGameMarketPage()) PromotionLink::OpenGameMarketPage(url);
    }
    // Store links rewritten for the running platform.
    void OpenMarketPage(const std::string& url) override { Outreach::PromotPlatForm::OpenMarketPage(url); }

private:
    static Outreach::OutreachManagers* Manager() { return Outreach::OutreachManagers::Instance(); }
    // A borrowed pointer into the manager's promotFlag, null while there is none. Use it at once
    // and don't keep it, since the manager owns the object.
    static const Outreach::PromotResponseBodyPromotFlag* Flag() { return Manager()->promotFlag.get(); }
};

}  // namespace

// The callbacks are written in place into the current GameLink, so calling this again just
// overwrites them and installs a new adapter.
void InstallServiceLinks() {
    GameLink& link = GameLink::Current();
    // The lambdas capture nothing and look the game manager up when called, so installing the
    // links doesn't itself ask for the manager.
    link.curLevel = [] { return MyGameManager::GetInstance()->curLevel; };
    link.setCurLevel = [](int level) { MyGameManager::GetInstance()->curLevel = level; };
    link.levelCount = [] { return SelectCars::totalLevelCount; };
    link.gotoLoadingScene = [] { MyGameManager::GetInstance()->GotoLoadingScene(); };
    link.gotoLoadingLevelSelect = [] { MyGameManager::GetInstance()->GotoLoadingLevelSelect(); };
    link.currentSceneName = [] { return SceneLoading::GetCurrentSceneName(); };
    link.quitGame = [] { ExitGame::QuitGame(); };
    // Ownership of the adapter passes to PromotionLink.
    PromotionLink::Use(std::make_unique<OutreachLink>());
}
