#include "game/flow/ServiceLinks.h"

#include <memory>

#include "game/flow/ExitGame.h"
#include "game/flow/MyGameManager.h"
#include "game/flow/SceneLoading.h"
#include "game/screens/SelectCars.h"
#include "outreach/OutreachManagers.h"
#include "outreach/PromotMoreGamesList.h"
#include "services/GameLink.h"
#include "services/PromotionLink.h"

namespace {

// The cross-promotion manager and its more-games page as they stand: the promotion switch and
// the game list, the page's readiness and its show requests. Everything else the manager does
// not offer yet keeps the switched-off answers of the base.
class OutreachLink : public PromotionLink {
public:
    void BringUp() override { Outreach::OutreachManagers::Instance(); }
    bool enablePromot() override { return Outreach::OutreachManagers::Instance()->enablePromot(); }
    bool hasLoadPromotGameList() override { return Outreach::OutreachManagers::Instance()->hasLoadPromotGameList(); }
    bool MoreGamesPageReady() override { return Outreach::PromotMoreGamesList::Instance()->readyToShow(); }
    void ShowMoreGamesPageRightNow() override { Outreach::PromotMoreGamesList::Instance()->ShowAndCheckRightNow(nullptr, nullptr); }
    void ShowMoreGamesPage(Callback success, Callback fail, bool forceTimeOut) override {
        Outreach::PromotMoreGamesList::Instance()->ShowAndCheck(std::move(success), std::move(fail), forceTimeOut);
    }
};

}  // namespace

void InstallServiceLinks() {
    GameLink& link = GameLink::Current();
    link.curLevel = [] { return MyGameManager::GetInstance()->curLevel; };
    link.setCurLevel = [](int level) { MyGameManager::GetInstance()->curLevel = level; };
    link.levelCount = [] { return SelectCars::totalLevelCount; };
    link.gotoLoadingScene = [] { MyGameManager::GetInstance()->GotoLoadingScene(); };
    link.gotoLoadingLevelSelect = [] { MyGameManager::GetInstance()->GotoLoadingLevelSelect(); };
    link.currentSceneName = [] { return SceneLoading::GetCurrentSceneName(); };
    link.quitGame = [] { ExitGame::QuitGame(); };
    PromotionLink::Use(std::make_unique<OutreachLink>());
}
