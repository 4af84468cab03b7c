/*
 * Builds a demo panel by hand and checks that its controls reach the running promotion manager.
 * The manager is started first, then the panel gets all its controls, and only then do frames run,
 * so the panel's start-up finds everything in place. The test works the controls directly and
 * looks at the manager, the requests the service recorded and the links opened.
 */
#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "outreach/demo/OutreachDemo.h"
#include "outreach/demo/OutreachDemoTypes.h"
#include "platform/device/LinkOpener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "ui/dropdown/DropDownItem.h"

using namespace Outreach;
using namespace outreachtest;

namespace {

class OutreachDemoTest : public ManagerFixture {
protected:
    void SetUp() override {
        // The demo's types are not part of the fixture's world, so they are added before a
        // component of that kind is made.
        RegisterOutreachDemoTypes();
        m = StartManager();
        auto* root = platform::RectTransform::Create("Panel");
        demo = root->gameObject()->AddComponent<OutreachDemo>();
        auto input = [&](const char* name) { return platform::RectTransform::Create(name, root)->gameObject()->AddComponent<platform::InputField>(); };
        demo->startHead = input("Head");
        demo->targetEmail = input("Email");
        demo->bundleInput = input("Bundle");
        demo->platform = platform::RectTransform::Create("Platform", root)->gameObject()->AddComponent<DropDownItem>();
        demo->bundleDrowDown = platform::RectTransform::Create("Bundles", root)->gameObject()->AddComponent<DropDownItem>();
        // The same bundle as the application identifier set by the fixture, so the list starts
        // with the current game.
        demo->bundleDrowDown->itemList = {"com.truckparking.game"};
        demo->CullInstallFlagToggle = platform::RectTransform::Create("Cull", root)->gameObject()->AddComponent<platform::Toggle>();
        // The first frames the demo gets, after its last control was assigned.
        t().StepSeconds(1.2f);
    }
    OutreachManagers* m = nullptr;
    OutreachDemo* demo = nullptr;
};

TEST_F(OutreachDemoTest, ItsControlsDriveTheManager) {
    ASSERT_EQ(demo->manager.get(), m);
    EXPECT_EQ(demo->platform->Value(), "Android");
    EXPECT_EQ(demo->bundleDrowDown->Value(), "com.truckparking.game");
    EXPECT_TRUE(demo->CullInstallFlagToggle->isOn());
    // No frame runs before the next check, so the change must reach the manager from within the
    // setter.
    demo->CullInstallFlagToggle->isOn(false);
    EXPECT_FALSE(m->cullInstalledGames());

    // A new bundle joins the list once; choosing it starts the lists over for it.
    demo->bundleInput->text("com.maker.other");
    demo->AddBundle();
    demo->AddBundle();
    EXPECT_EQ(demo->bundleDrowDown->itemList.size(), 2u);
    // Start-up has already asked for the switch, so the test compares with this count instead of
    // expecting one request.
    const std::size_t switches = server->Count(ServerConnector::getGamePromotFlagAPI);
    demo->ChangeBundle("com.maker.other");
    ASSERT_TRUE(StepUntilQuiet());
    EXPECT_EQ(server->Count(ServerConnector::getGamePromotFlagAPI), switches + 1);
    // The newest request must name the chosen bundle and not the application's own identifier.
    EXPECT_NE(server->Requests(ServerConnector::getGamePromotFlagAPI).back().body.find("com.maker.other"), std::string::npos);

    demo->startHead->text("mailto:");
    demo->targetEmail->text("studio@example.com");
    demo->SendEmail();
    EXPECT_EQ(platform::LinkOpener::opened().back(), "mailto:studio@example.com");
}

}  // namespace
