/*
 * Tests the house advert panel, its capped items and the old house banner with the SDK manager
 * already running. Panel() fills a panel and steps one frame, so each panel test starts with one
 * whose first frame has passed. Created() builds and destroys a single item per call, which leaves
 * the stored preferences as the only thing that carries a schedule from one creation to the next.
 */
#include "services/InterstitalHouseAdPanel.h"

#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/device/LinkOpener.h"
#include "services/SDKManager.h"
#include "services/ServicesFixture.h"

using namespace platform;
using services_testing::ServicesTest;

namespace {

class HouseAdPanel : public ServicesTest {
protected:
    HouseAdPanel() {
        SDKManager::Instance();
        PastHoldBack();
    }
    InterstitalHouseAdPanel* Panel(const std::string& name) {
        auto* panel = GameObject::Create(name)->AddComponent<InterstitalHouseAdPanel>();
        panel->itemRoot = GameObject::Create(name + "Root");
        panel->newGameReadyItems = {GameObject::Create("Ready")};
        panel->newGameNoReadyItems = {GameObject::Create("NotReady")};
        t.Step();
        return panel;
    }
    // One creation of a capped item; true when it shows.
    bool Created(std::vector<int> schedule, float chance = 1.0f) {
        GameObject* go = GameObject::Create("Badge");
        // Set up while switched off, so that switching it on runs the item with its schedule and
        // chance already in place.
        go->SetActive(false);
        auto* cap = go->AddComponent<VelmoraItemShowCtrl>();
        cap->showCount = std::move(schedule);
        cap->showChangce = chance;
        go->SetActive(true);
        // A held-back item is scaled to zero, so the scale tells whether it shows.
        const bool shown = go->transform()->localScale() != Vector3::zero();
        Object::DestroyImmediate(go);
        return shown;
    }
};

TEST_F(HouseAdPanel, WithoutTheMoreGamesHandOverThePanelOpensInItsNotReadyLook) {
    InterstitalHouseAdPanel* panel = Panel("Panel");
    EXPECT_FALSE(panel->itemRoot->activeSelf()) << "hidden on its first frame";
    InterstitalHouseAdPanel::Show("Menu", nullptr, false, false);
    EXPECT_TRUE(panel->itemRoot->activeSelf());
    EXPECT_TRUE(panel->newGameNoReadyItems[0]->activeSelf());
    EXPECT_FALSE(panel->newGameReadyItems[0]->activeSelf());
    EXPECT_EQ(Sent(), std::vector<std::string>{"HouseAdNewsPanel_Menuready:FalseGameLink:_Clicked"});
    int closed = 0;
    panel->onCloseCallback = [&] { ++closed; };
    panel->CloseNewGamesPanel();
    EXPECT_FALSE(panel->itemRoot->activeSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(HouseAdPanel, TheNewestPanelIsAddressedAndByDefaultThePublishersPageOpens) {
    InterstitalHouseAdPanel* first = Panel("First");
    InterstitalHouseAdPanel* second = Panel("Second");
    InterstitalHouseAdPanel::Show("News", nullptr, false, false);
    EXPECT_FALSE(first->itemRoot->activeSelf());
    EXPECT_TRUE(second->itemRoot->activeSelf());
    // With the third argument true the call ends in a store link, here the search for the
    // publisher's name.
    InterstitalHouseAdPanel::Show("", nullptr, true, false);
    EXPECT_EQ(LinkOpener::opened(), std::vector<std::string>{"market://search?q=pub:Pallix Games"});
}

TEST_F(HouseAdPanel, WithoutAPanelShowOnlyLogs) {
    InterstitalHouseAdPanel::Show("Menu", nullptr, true, false);
    EXPECT_TRUE(t.log().Contains("Null InterstitalHouseAdPanel"));
    EXPECT_TRUE(LinkOpener::opened().empty());
}

TEST_F(HouseAdPanel, AScheduleShowsTheItemOnEveryNthCreationCountedAcrossRuns) {
    std::string seen;
    // An entry of 2 holds back two creations and shows the next, so the item appears on the 3rd,
    // 6th and 9th.
    for (int i = 0; i < 9; ++i) seen += Created({2}) ? 'S' : '-';
    EXPECT_EQ(seen, "--S--S--S");
    seen.clear();
    // Clears the stored position and count, so the next schedule starts at its first entry.
    PlayerPrefs::DeleteAll();
    // Entry 2 shows the 3rd creation, entry 5 then holds back five and shows the 9th, and the last
    // entry repeats, which gives the 15th.
    for (int i = 0; i < 15; ++i) seen += Created({2, 5}) ? 'S' : '-';
    EXPECT_EQ(seen, "--S-----S-----S");
}

TEST_F(HouseAdPanel, AChanceHidesTheItemWithoutTouchingTheSchedule) {
    // A fixed seed makes the run repeatable; 400 creations at 0.25 give about 100 shown.
    Random::InitState(7);
    int shown = 0;
    for (int i = 0; i < 400; ++i) shown += Created({}, 0.25f);
    EXPECT_NEAR(shown, 100, 30);
    EXPECT_FALSE(PlayerPrefs::HasKey("AdTimse"));
}

TEST_F(HouseAdPanel, AnEntryBeyondAShortenedScheduleReadsAsItsLast) {
    // Index 5 lies past the two entries, so the last one, 3, applies: three hidden, then one
    // shown.
    PlayerPrefs::SetInt("AdIndex", 5);
    std::string seen;
    for (int i = 0; i < 4; ++i) seen += Created({1, 3}) ? 'S' : '-';
    EXPECT_EQ(seen, "---S");
}

TEST_F(HouseAdPanel, TheOldHouseBannerSwitchesItselfOff) {
    GameObject* banner = GameObject::Create("OldBanner");
    banner->AddComponent<houseadnew>();
    // No frame is stepped here: adding the component is enough to switch the banner off.
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_TRUE(t.log().Contains("OldBanner should be delete :"));
}

}  // namespace
