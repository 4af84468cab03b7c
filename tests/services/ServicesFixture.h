#pragma once
// A fresh world with the services' types, for the services' tests: the ads network and the
// analytics service of that world, and the promotion side replaced by one the test scripts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/KeyValueStore.h"
#include "platform/services/AdsNetwork.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/services/AnalyticsService.h"
#include "platform/testing/TestWorld.h"
#include "services/GameLink.h"
#include "services/PromotionLink.h"
#include "services/ServicesTypes.h"

namespace services_testing {

// The cross-promotion side as a test sets it: readiness flags, and a record of what was asked.
class ScriptedPromotion : public PromotionLink {
public:
    bool promot = true;
    bool gameList = false;
    bool houseInterstitial = false;
    bool fullScreenHouseInterstitial = false;
    bool houseBanner = false;
    bool houseBannerShowing = false;
    bool page = false;
    std::string game_url, account_url;
    std::vector<std::string> asked;

    void BringUp() override { asked.push_back("BringUp"); }
    bool enablePromot() override { return promot; }
    std::string gameUrl() override { return game_url; }
    std::string accountUrl() override { return account_url; }
    bool hasLoadPromotGameList() override { return gameList; }
    bool IsInterstitialHouseAdReady() override { return houseInterstitial; }
    bool IsFullScreenInterstitialHouseAdReady() override { return fullScreenHouseInterstitial; }
    void ShowInterstitialAds() override { asked.push_back("ShowInterstitialAds"); }
    void ShowFullScreenInterstitialAds() override { asked.push_back("ShowFullScreenInterstitialAds"); }
    bool IsPromotBannerReady() override { return houseBanner; }
    bool IsInShowingBanner() override { return houseBannerShowing; }
    void ShowBannerAd() override {
        asked.push_back("ShowBannerAd");
        houseBannerShowing = true;
    }
    void HideBannerAd() override {
        asked.push_back("HideBannerAd");
        houseBannerShowing = false;
    }
    void OpenPromotMoreGames(bool accountPage) override { asked.push_back(accountPage ? "OpenPromotMoreGames True" : "OpenPromotMoreGames False"); }
    bool MoreGamesPageReady() override { return page; }
    void ShowMoreGamesPageRightNow() override { asked.push_back("ShowMoreGamesPageRightNow"); }
    void ShowMoreGamesPage(Callback success, Callback fail, bool forceTimeOut) override {
        asked.push_back("ShowMoreGamesPage");
        if (!page && fail) fail();
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& a : asked) n += a == what;
        return n;
    }
};

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() : t(RegisterServicesTypes) {
        platform::ApplicationSettings settings;
        settings.dataPath = GAME_ASSETS_DIR;
        platform::Application::Configure(settings);
        // Answers on the next frame, so a test steps frames rather than seconds.
        network().fill.loadSeconds = 0.0f;
        network().fill.videoSeconds = 1.0f;
        auto scripted = std::make_unique<ScriptedPromotion>();
        promotion = scripted.get();
        m_previousPromotion = PromotionLink::Use(std::move(scripted));
        m_previousGame = GameLink::Current();
    }
    ~ServicesTest() override {
        PromotionLink::Use(std::move(m_previousPromotion));
        GameLink::Current() = m_previousGame;
    }

    platform::AdsNetwork& network() { return platform::AdsNetwork::Current(); }
    platform::AnalyticsService& analytics() { return platform::AnalyticsService::Current(); }
    std::vector<std::string> Sent() { return analytics().EventLines(); }
    // Past the first seconds after start-up, when events go out at once.
    void PastHoldBack() { t.StepSeconds(10.5f, 0.5f); }
    // Loads an empty scene of that name in place of the loaded ones.
    static void LoadEmptyScene(const std::string& name) {
        platform::SceneManager::RegisterScene(name, [](platform::Scene&) { return true; });
        platform::SceneManager::LoadSceneImmediate(name);
    }

    platform::testing::TestWorld t;
    ScriptedPromotion* promotion = nullptr;

private:
    std::unique_ptr<PromotionLink> m_previousPromotion;
    GameLink m_previousGame;
};

}  // namespace services_testing
