/*
 * Exercises the two advert test screens on top of a running SDKManager: one chooses between a
 * house advert and a network one by a static count, the other shows the wrapper's log lines in a
 * text console. The fixture starts the manager and runs two frames before either screen is made.
 */
#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/ui/InputField.h"
#include "services/AdsTestDemo.h"
#include "services/SDKDemoScene.h"
#include "services/SDKManager.h"
#include "services/ServicesFixture.h"
#include "ui/scroll/ScrollableText.h"

using namespace platform;
using services_testing::ServicesTest;

namespace {

class AdTestScenes : public ServicesTest {
protected:
    AdTestScenes() {
        SDKManager::Instance();
        t.StepFrames(2);
    }
};

TEST_F(AdTestScenes, TheDemoAsksForAHouseInterstitialOnlyWhenItsCountIsOne) {
    promotion->houseInterstitial = true;
    // Set before the component is added, because adding it already asks for an advert. The count
    // is static and outlives the component.
    SDKDemoScene::count = 1;
    auto* demo = GameObject::Create("Demo")->AddComponent<SDKDemoScene>();
    EXPECT_EQ(promotion->Count("ShowInterstitialAds"), 1) << "asked for when it is made, in any scene";
    // With any count but 1 tried here, 2, the request goes to the network although a house advert
    // is available.
    SDKDemoScene::count = 2;
    demo->ShowAd();
    EXPECT_EQ(network().showing(), AdsNetwork::Showing::Interstitial);
}

TEST_F(AdTestScenes, ALevelIndexThatIsNoNumberSetsTheCountToZero) {
    auto* demo = GameObject::Create("Demo")->AddComponent<SDKDemoScene>();
    demo->levelIndexInputField = GameObject::Create("Index")->AddComponent<InputField>();
    demo->levelIndexInputField->text("7");
    demo->LevelIndexChange();
    EXPECT_EQ(SDKDemoScene::count, 7);
    demo->levelIndexInputField->text("seven");
    demo->LevelIndexChange();
    EXPECT_EQ(SDKDemoScene::count, 0);
}

TEST_F(AdTestScenes, TheConsoleHearsTheWrapperFromItsFirstFrameUntilItIsDisabled) {
    auto* demo = GameObject::Create("Console")->AddComponent<AdsTestDemo>();
    demo->console = GameObject::Create("Text")->AddComponent<ScrollableText>();
    t.Step();
    demo->ValidateIntegration();
    ASSERT_FALSE(demo->console->messages.empty()) << "the wrapper's line reached the console";
    const std::size_t lines = demo->console->messages.size();
    // Disabling removes the listener and enabling does not bring it back: a kept or renewed one
    // would add a line and raise the count.
    demo->enabled(false);
    demo->enabled(true);
    t.Step();
    demo->ValidateIntegration();
    EXPECT_EQ(demo->console->messages.size(), lines) << "a re-enabled console adds no second listener";
}

}  // namespace
