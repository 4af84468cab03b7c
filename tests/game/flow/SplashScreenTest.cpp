// The splash as the first scene: the services it brings up and in which order, the logo
// sequence, the main load held until the load is far enough and the logos are done, the
// first-launch rule, and what follows the logos (the more-games page or an interstitial).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "game/GameFixture.h"
#include "game/flow/SplashScreen.h"
#include "outreach/OutreachManagers.h"
#include "outreach/PromotMoreGamesList.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace game_testing {
namespace {

// What a test may vary about the splash scene. The defaults, as in Open({}), are two logos without
// scaling and no request for an interstitial.
struct SplashSetup {
    int logos = 2;
    bool useScale = false;
    bool showSplashLoadingAd = false;
    std::string firstStartUpScene;

    static SplashSetup Logos(int n, bool scale = false) {
        SplashSetup s;
        s.logos = n;
        s.useScale = scale;
        return s;
    }
    static SplashSetup AskingForAnInterstitial(std::string firstScene = "") {
        SplashSetup s;
        s.showSplashLoadingAd = true;
        s.firstStartUpScene = std::move(firstScene);
        return s;
    }
};

// Builds the splash scene in code and reads the outcome from the active scene, the log and
// PlayerPrefs. Whatever the splash is to find when it starts, such as an earlier launch or
// promoted games, has to be set up before Open.
class Splash : public GameTest {
protected:
    // Scene registrations belong to the SceneManager and not to the fixture, so they are taken
    // back here; otherwise the builders would still be there for the next test.
    ~Splash() override {
        for (const char* name : {"Splash", "Menu", "FirstRun", "Blocker"}) SceneManager::UnregisterScene(name);
    }

    // Opens a splash scene made in code as build scene 0, with "Menu" as build scene 1.
    void Open(const SplashSetup& setup) {
        // These scenes stay empty, since the tests look no further than which of them became
        // active.
        for (const char* name : {"Menu", "FirstRun", "Blocker"}) SceneManager::RegisterScene(name, [](Scene&) { return true; });
        // The setup is captured by value because the builder is stored and may run after Open has
        // returned.
        SceneManager::RegisterScene("Splash", [setup](Scene&) {
            GameObject* root = GameObject::Create("Canvas");
            root->AddComponent<Canvas>();
            RectTransform* logo = RectTransform::Create("Logo", root->transform());
            logo->gameObject()->AddComponent<Image>();
            // The logo is a template. Keeping it inactive lets LogoCopies tell it from the copies
            // the splash makes, one for each entry in splashAnims.
            logo->gameObject()->SetActive(false);
            auto* splash = GameObject::Create("SplashScreen")->AddComponent<SplashScreen>();
            splash->splashImage = logo->gameObject()->GetComponent<Image>();
            splash->splashAnims.resize(static_cast<std::size_t>(setup.logos));
            for (auto& a : splash->splashAnims) a.useScale = setup.useScale;
            splash->showSplashLoadingAd = setup.showSplashLoadingAd;
            splash->firstStartUpScene = setup.firstStartUpScene;
            return true;
        });
        // The position in this list is the build index. "Blocker" is left out because HoldLoads
        // loads it by name.
        SceneManager::SetBuildList({"Splash", "Menu", "FirstRun"});
        ASSERT_NE(SceneManager::LoadSceneImmediate("Splash"), nullptr);
    }

    SplashScreen* Screen() { return FindObjectOfType<SplashScreen>(); }
    // Returns the images whose own object is active, which leaves out the template. The logo test
    // takes their order as the playing order.
    std::vector<Image*> LogoCopies() {
        std::vector<Image*> copies;
        for (Image* i : FindObjectsOfType<Image>())
            if (i->gameObject()->activeSelf()) copies.push_back(i);
        return copies;
    }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }
    void Run(float seconds) { t.StepSeconds(seconds, 1.0f / 30.0f); }
    // Gives the index of the first line that contains the text, or the number of lines when there
    // is none. A missing line therefore compares as later than a present one, so a test of order
    // must also check that the index is below the line count.
    std::size_t LineIndex(const std::string& text) {
        const auto lines = t.log().Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return lines.size();
    }
    // A load ahead of the splash's, held at 0.9, keeps the splash's load from going on.
    std::shared_ptr<AsyncOperation> HoldLoads() {
        // Additive, so that "Blocker" joins the splash scene and does not replace it once
        // released. The caller keeps the returned operation and lets the queue go on by allowing
        // its activation.
        auto ahead = SceneManager::LoadSceneAsync("Blocker", LoadSceneMode::Additive);
        ahead->allowSceneActivation(false);
        return ahead;
    }
    bool AskedForInterstitial() { return t.log().Contains("SDKManager.ShowInterstitialAdByCheckAllAdTypes"); }
    // Has to be called before Open, so that the splash finds the mark of an earlier launch.
    static void SecondLaunch() { PlayerPrefs::SetInt("hasStartUpBefore", 1); }
    // A promotion manager that already holds a promoted game (it never starts, so it asks the
    // promotion service nothing): the more-games page is ready as soon as it looks.
    static void PromotedGamesArrived() {
        // The holder is inactive before the manager is added, which is what keeps it from
        // starting. It is also kept across loads, because Open comes afterwards and replaces the
        // scene.
        GameObject* holder = GameObject::Create("OutreachManagers");
        holder->SetActive(false);
        Object::DontDestroyOnLoad(holder);
        auto* manager = holder->AddComponent<Outreach::OutreachManagers>();
        manager->enablePromot(true);
        auto game = std::make_shared<Outreach::PromotResponseBodyGameInfoAndResource>();
        game->game_id = "1";
        manager->promotGames.push_back(game);
    }
};

TEST_F(Splash, BringsUpThePageThenTheAdFacadeThenTheTimeManagerWhenItStarts) {
    Open({});
    t.Step();
    const std::size_t page = LineIndex("PromotMoreGamesList: made");
    const std::size_t wait = LineIndex("PromotMoreGamesList.InitWithCheckTimeout -> 10");
    const std::size_t facade = LineIndex("SDKManager: made");
    const std::size_t promotion = LineIndex("OutreachManagers: made");
    const std::size_t lines = t.log().Lines().size();
    // A missing line would get the line count as its index. The two assertions rule that out for
    // the facade and the promotion manager, and the order checks below then cover the page and its
    // wait, as both must come earlier still.
    ASSERT_LT(facade, lines);
    ASSERT_LT(promotion, lines);
    EXPECT_LT(page, wait);
    EXPECT_LT(wait, promotion) << "the page's readiness wait brings up the promotion manager";
    EXPECT_LT(promotion, facade);
    ASSERT_NE(TimeManager::UnSafeInstance(), nullptr);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_EQ(Screen()->loading(), nullptr) << "the load starts a moment later";
}

// The number of logos and the seconds from the splash's start until its load begins.
struct LoadStart {
    const char* name;
    int logos;
    float startsAfter;
};

class SplashLoadStart : public Splash, public ::testing::WithParamInterface<LoadStart> {};

TEST_P(SplashLoadStart, ComesAfterASecondForOneLogoAndAfterATenthForMore) {
    Open(SplashSetup::Logos(GetParam().logos));
    // A step of zero length lets the components start without using up time, so the delay below is
    // measured from 0.
    t.Step(0.0f);
    // The start is caught between two looks, 0.02 s before and 0.02 s after it is due. For a delay
    // of 0.1 s these fall at 0.08 s and 0.12 s. The sign that the load has begun is the display
    // counter in PlayerPrefs.
    t.StepSeconds(GetParam().startsAfter - 0.02f, 0.01f);
    EXPECT_FALSE((PlayerPrefs::GetInt("splashscreen display times {0}") > 0));
    t.StepSeconds(0.04f, 0.01f);
    EXPECT_TRUE((PlayerPrefs::GetInt("splashscreen display times {0}") > 0));
}

INSTANTIATE_TEST_SUITE_P(Logos, SplashLoadStart,
                         ::testing::Values(LoadStart{"OneLogo", 1, 1.0f}, LoadStart{"TwoLogos", 2, 0.1f}, LoadStart{"ThreeLogos", 3, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Splash, PlaysTheLogosOneAfterAnotherAndKeepsTheLastOnScreen) {
    Open(SplashSetup::Logos(2, true));
    // With loads held, the next scene cannot replace the splash, and the logo images stay valid to
    // the end of the test.
    auto held = HoldLoads();
    t.Step(0.0f);
    std::vector<Image*> logos = LogoCopies();
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_EQ(logos[0]->color().a, 0.0f);
    Run(1.0f);  // the first has faded in and stays
    EXPECT_NEAR(logos[0]->color().a, 1.0f, 1e-3f);
    EXPECT_NEAR(logos[1]->color().a, 0.0f, 1e-3f);
    Run(0.5f);  // it has faded out; the second has not begun
    EXPECT_NEAR(logos[0]->color().a, 0.0f, 1e-3f);
    EXPECT_NEAR(logos[0]->transform()->localScale().x, 1.1f, 1e-3f) << "grew over its whole step";
    EXPECT_FALSE(Screen()->hasFinishLogo);
    // This brings the total to 2.6 s: two logo steps of about 1.5 s each would need 3 s, but the
    // last one has no fade-out to wait for.
    Run(1.1f);
    EXPECT_TRUE(Screen()->hasFinishLogo);
    EXPECT_NEAR(logos[1]->color().a, 1.0f, 1e-3f) << "the last logo does not fade out";
}

TEST_F(Splash, OnTheFirstLaunchGoesToBuildSceneOneWithoutThePageAndStoresTheLaunch) {
    Open({});
    EXPECT_FALSE(Screen()->hasStartUpBefore());
    Run(1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("hasStartUpBefore"), 1) << "stored once the load has started, before the wait";
    EXPECT_EQ(Active(), "Splash") << "held until the logos are done";
    // Three seconds in all, enough for both logos and for the held load to be let through.
    Run(2.0f);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_FALSE(t.log().Contains("PromotMoreGamesList: shown"));
    EXPECT_FALSE(AskedForInterstitial()) << "the splash is not set to ask";
}

TEST_F(Splash, OnTheFirstLaunchWithAFirstStartUpSceneGoesThereAndAsksForNoInterstitial) {
    Open(SplashSetup::AskingForAnInterstitial("FirstRun"));
    // On a first launch the more-games page is not waited for, so three seconds are enough here,
    // where a later launch may need more than ten.
    Run(3.0f);
    EXPECT_EQ(Active(), "FirstRun");
    EXPECT_TRUE(t.log().Contains("diable showSplashLoadingAd while directly enter FirstRun"));
    EXPECT_FALSE(AskedForInterstitial());
}

TEST_F(Splash, OnALaterLaunchTheFirstStartUpSceneIsPassedBy) {
    SecondLaunch();
    Open(SplashSetup::AskingForAnInterstitial("FirstRun"));
    Run(11.0f);  // the more-games page may take its 10 s to become ready
    EXPECT_EQ(Active(), "Menu");
}

TEST_F(Splash, WhenThePageIsNotReadyTheNextSceneComesAndTheInterstitialIgnoresThePage) {
    SecondLaunch();
    Open(SplashSetup::AskingForAnInterstitial());
    // 9 s lie before the page's limit of 10 s, and 9 + 2 = 11 s lie after it, so the change of
    // scene can be put down to the limit running out.
    Run(9.0f);
    EXPECT_EQ(Active(), "Splash") << "the page has 10 s from the splash's start to become ready";
    Run(2.0f);
    EXPECT_EQ(Active(), "Menu");
    // The first True tells that the page was offered but did not show, so the interstitial need
    // not hold back for it.
    EXPECT_TRUE(t.log().Contains("ShowInterstitialAdByCheckAllAdTypes -> ignoreMoreGameList True -> menu \"splashscreen\" -> reward in place True"));
}

TEST_F(Splash, WithoutThePageOfferTheInterstitialDoesNotIgnoreThePage) {
    Open(SplashSetup::AskingForAnInterstitial());  // first launch: no offer
    Run(3.0f);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_TRUE(t.log().Contains("ShowInterstitialAdByCheckAllAdTypes -> ignoreMoreGameList False -> menu \"splashscreen\""));
}

TEST_F(Splash, AShownPageHoldsTheNextSceneUntilThePlayerClosesIt) {
    SecondLaunch();
    PromotedGamesArrived();
    Open(SplashSetup::AskingForAnInterstitial());
    Run(3.0f);
    // The pointer is used again after the scene has run on, as the page is up the whole time until
    // CloseGameList.
    auto* page = Outreach::PromotMoreGamesList::Instance();
    EXPECT_TRUE(page->InShowingPromotMoregameList());
    EXPECT_EQ(Active(), "Splash");
    Run(5.0f);
    EXPECT_EQ(Active(), "Splash") << "no time-out while the page is up";
    page->CloseGameList();
    Run(0.2f);
    EXPECT_EQ(Active(), "Menu");
    // The page keeps its own popup counter, separate from the splash's display counter.
    EXPECT_TRUE((PlayerPrefs::GetInt("splashscreen house-ad page popup times {0}") > 0));
    EXPECT_FALSE(AskedForInterstitial()) << "the page took the interstitial's place";
}

TEST_F(Splash, TheNextSceneWaitsForItsLoadAsWellAsForTheLogos) {
    Open(SplashSetup::Logos(1));
    auto ahead = HoldLoads();
    Run(4.0f);
    ASSERT_TRUE(Screen()->hasFinishLogo);
    ASSERT_NE(Screen()->loading(), nullptr);
    // 0.9 is the progress at which a load is ready and waits to be activated. The load held ahead
    // keeps the splash's own load below that, so finished logos alone must not open the next
    // scene.
    EXPECT_LT(Screen()->loading()->progress(), 0.9f);
    EXPECT_EQ(Active(), "Splash");
    ahead->allowSceneActivation(true);
    Run(0.5f);
    EXPECT_EQ(Active(), "Menu");
}

TEST_F(Splash, ANextSceneThatCannotLoadIsLoggedAndTheSplashStays) {
    Open({});
    // The list is cut after the splash has opened but before its first frame, so build index 1 is
    // gone by the time the splash wants to load it.
    SceneManager::SetBuildList({"Splash"});
    Run(3.0f);
    EXPECT_EQ(Active(), "Splash");
    EXPECT_TRUE(t.log().Contains("the next scene (build index 1) cannot be loaded", LogLevel::Error));
}

}  // namespace
}  // namespace game_testing
