/*
 * Checks the panel that unlocks content for a watched video, along with its helper that switches
 * lists of objects. The panel tests share a fixture that starts the SDK manager, counts unlocks
 * through the success callback and steps past the time in which analytics events are held back. A
 * click then runs through the ads network of the test world, and the outcome is read from the
 * unlock count, the events sent and the log.
 */
#include "services/UnlockTypePanel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "services/SDKManager.h"
#include "services/ServicesFixture.h"
#include "ui/dialog/InfoWindowsCtrl.h"

using namespace platform;

namespace {

// Counts how often its object is switched on and off.
class Switches : public Behaviour {
    // Registers the type under a name of its own, in the manner of the platform's other objects.
    PLATFORM_OBJECT_NAMED(Switches, Behaviour, "Test.Switches")
public:
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// The list mixes an object that is off, one that was destroyed, one that is on and a null entry,
// so the call has to skip the dead and empty ones and leave the matching one alone.
TEST(UnlockTypePanel, ToggleChangesOnlyTheLiveObjectsInTheOtherState) {
    platform::testing::TestWorld t;
    GameObject* off = GameObject::Create("Off");
    auto* offSwitch = off->AddComponent<Switches>();
    off->SetActive(false);
    GameObject* on = GameObject::Create("On");
    auto* onSwitch = on->AddComponent<Switches>();
    GameObject* gone = GameObject::Create("Gone");
    std::vector<Ref<GameObject>> list{off, gone, on, nullptr};
    Object::DestroyImmediate(gone);

    // The cast picks the pointer overload; a null list must simply do nothing.
    UnlockTypePanel::ToggleOjectActive(static_cast<const std::vector<Ref<GameObject>>*>(nullptr), true);
    UnlockTypePanel::ToggleOjectActive(list, true);
    EXPECT_TRUE(off->activeSelf());
    // One enable came when the component was added to an active object, the second from the
    // toggle.
    EXPECT_EQ(offSwitch->enables, 2);
    EXPECT_EQ(onSwitch->enables, 1) << "already on: not touched";
    EXPECT_EQ(onSwitch->disables, 0);

    // A list of components works as well: the object that carries the component is switched.
    UnlockTypePanel::ToggleOjectActive(std::vector<Ref<Switches>>{onSwitch}, false);
    EXPECT_FALSE(on->activeSelf());
}

using services_testing::ServicesTest;

class UnlockPanel : public ServicesTest {
protected:
    UnlockPanel() {
        SDKManager::Instance();
        panel = GameObject::Create("UnlockPanel")->AddComponent<UnlockTypePanel>();
        panel->SetUnlockSuccessCallback([this] { ++unlocked; });
        t.StepFrames(2);
        // Events sent earlier would be held back, and the tests that compare Sent() would find
        // them missing.
        PastHoldBack();
    }
    void Watch() {
        panel->UnLockByWatchAd();
        // The fixture's video lasts one second, so 1.5 seconds carry the world past its end and
        // the reward.
        t.StepSeconds(1.5f);
    }
    UnlockTypePanel* panel = nullptr;
    int unlocked = 0;
};

struct Price {
    const char* name;
    int coin;
    const char* shown;
};

// Joins the panel fixture with a Price parameter, so each price runs as a test with a fresh panel.
class UnlockPrice : public UnlockPanel, public ::testing::WithParamInterface<Price> {};

TEST_P(UnlockPrice, ShowsTheCoinsWithACommaEveryThreeDigits) {
    panel->coinPriceText = GameObject::Create("Price")->AddComponent<Text>();
    panel->coin = GetParam().coin;
    panel->UpdatePriceTexts();
    EXPECT_EQ(panel->coinPriceText->text(), GetParam().shown);
}

// The third argument names each test after its Price; gtest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Prices, UnlockPrice,
                         ::testing::Values(Price{"Millions", 1234567, "1,234,567"}, Price{"Hundreds", 999, "999"}, Price{"Nothing", 0, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockPanel, AWatchedVideoUnlocksAndSendsTheKeywordsEvents) {
    panel->SetUnlockAnalyticsAction("Levels");
    int extra = 0;
    panel->successAdditionAction.AddListener(panel, [&] { ++extra; });
    Watch();
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(extra, 1);
    // The whole list is compared, so order counts and a further event would fail the test.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Unlock_Levels_ByWatch_Ad_Clicked", "Unlock_Levels_ByWatch_Ad_Success"}));
}

TEST_F(UnlockPanel, AnEmptyKeywordSendsNothing) {
    panel->SetUnlockAnalyticsAction("Levels");
    // The second call has to replace the keyword set just before; the unlock itself does not
    // depend on it.
    panel->SetUnlockAnalyticsAction("");
    Watch();
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(UnlockPanel, WithoutAVideoTheTipOpensAndNothingUnlocks) {
    // The fill goes off before one video is shown and closed, so no new one is there when the
    // panel asks.
    network().fill.rewardedVideo = false;
    network().ShowRewardedVideo();
    network().CloseAdvert();
    t.Step();
    panel->UnLockByWatchAd();
    t.StepSeconds(1.5f);
    EXPECT_EQ(unlocked, 0);
    EXPECT_NE(InfoWindowsCtrl::sington.get(), nullptr);
}

TEST_F(UnlockPanel, ARewardAfterThePanelWentUnlocksNothing) {
    panel->UnLockByWatchAd();
    // The panel goes while the video is still running, so the reward arrives for a target that no
    // longer exists. The counter lives in the fixture and can still be read.
    Object::DestroyImmediate(panel->gameObject());
    t.StepSeconds(1.5f);
    EXPECT_EQ(unlocked, 0);
    EXPECT_TRUE(t.log().Contains("Null Error rewardResultMessTarget"));
}

TEST_F(UnlockPanel, AFailingClickEventAndAMissingCallbackAreLoggedAndTheUnlockGoesOn) {
    // The third action throws, and the log reports it as the click action with the exception's
    // text. Neither this nor the null success callback may stop the additional listener.
    panel->SetUnlockAnalyticsAction([] {}, [] {}, [] { throw std::runtime_error("no counter"); }, nullptr);
    panel->successCallback = nullptr;
    int extra = 0;
    panel->successAdditionAction.AddListener(panel, [&] { ++extra; });
    Watch();
    EXPECT_TRUE(t.log().Contains("Invoke Click Action Error:no counter"));
    EXPECT_TRUE(t.log().Contains("Success Callback is null"));
    EXPECT_EQ(extra, 1);
}

}  // namespace
