// The widget table and panel templates under assets/, in a scene read from data, driven by
// clicks through the event system.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/Application.h"
#include "platform/device/InputTesting.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TestWorld.h"
#include "ui/InterfaceFixture.h"
#include "ui/widget/WidgetManager.h"

using namespace platform;
using namespace Pallix::Widget;

namespace {

// Paths start at this source file, so the test does not depend on the folder it runs in.
std::filesystem::path Here() { return std::filesystem::path(__FILE__).parent_path(); }

// Loads the scene from its data file for each test and finds the manager in it, rather than
// building objects in code. The world is a member, so it exists before SetUp loads the scene and
// outlives TearDown.
class WidgetScene : public ::testing::Test {
protected:
    platform::testing::TestWorld t{interfacetest::RegisterInterfaceTestTypes};
    WidgetManager* manager = nullptr;

    void SetUp() override {
        ApplicationSettings settings;
        // Three levels up from tests/ui/widget is the root that holds assets.
        settings.dataPath = (Here() / "../../../assets").lexically_normal().string();
        Application::Configure(settings);
        // The click positions below are in pixels of this screen size.
        platform::testing::SetScreenSize(800, 600);
        std::ifstream in(Here() / "data/WidgetScene.json");
        std::stringstream text;
        text << in.rdbuf();
        // The loader keeps its own copy of the text, because it stays registered after SetUp
        // returns.
        SceneManager::RegisterScene("WidgetScene", [file = text.str()](Scene& scene) {
            return SceneFileReader::Build("WidgetScene.json", file, &scene);
        });
        ASSERT_NE(SceneManager::LoadSceneImmediate("WidgetScene"), nullptr);
        manager = WidgetManager::Instance();
        ASSERT_NE(manager, nullptr);
        t.Step(0.05f);
    }
    void TearDown() override { SceneManager::UnregisterScene("WidgetScene"); }
    // Press and release get a step each, so the event system sees them in separate frames, as with
    // a real click.
    void Click(Vector2 at) {
        platform::testing::MoveMouse(at);
        platform::testing::PressMouse(0);
        t.Step(0.05f);
        platform::testing::ReleaseMouse(0);
        t.Step(0.05f);
    }
    void Run(float seconds) { t.StepSeconds(seconds, 0.05f); }
    // Counts switched-off widgets too, so a hidden pooled panel still counts, but not those
    // already waiting to be destroyed.
    std::size_t LiveWidgets() {
        std::size_t n = 0;
        for (Widget* w : FindObjectsOfType<Widget>(true)) n += w->gameObject()->IsDestroyPending() ? 0 : 1;
        return n;
    }
};

const Vector2 kSettingsButton(200, 300), kShopButton(600, 300), kCloseButton(460, 360);

// Opens and closes both panels by clicks alone. In this table ShopPanle is pooled, unlike in the
// widget fixture, so its instance must survive the pop and come back, while SettingPanel must be
// gone after its hide.
TEST_F(WidgetScene, ButtonsPushAndPopPanelsFromTheAssets) {
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u);
    Click(kSettingsButton);
    ASSERT_EQ(manager->nowStackSize(), 1);
    Widget* settings = manager->GetTopWidget();
    EXPECT_EQ(settings->Id(), WidgetName::SettingPanel);
    EXPECT_TRUE(settings->IsDialogWidget());
    EXPECT_EQ(settings->transform()->parent()->gameObject()->name(), "Canvas");
    Run(0.6f);
    EXPECT_FLOAT_EQ(settings->transform()->localScale().x, 1);

    Click(kCloseButton);  // bound in the template's data to pop the stack
    EXPECT_EQ(manager->nowStackSize(), 0);
    Run(0.6f);
    EXPECT_EQ(LiveWidgets(), 0u) << "not pooled: gone after its hide";

    Click(kShopButton);
    // Held as a Ref so that the later check can tell whether the instance was destroyed.
    Ref<Widget> shop = manager->GetTopWidget();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Id(), WidgetName::ShopPanle);
    Run(0.6f);
    Click(kShopButton);  // its own button pops it again
    Run(0.6f);
    EXPECT_EQ(manager->nowStackSize(), 0);
    ASSERT_TRUE(shop) << "pooled";
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    Click(kShopButton);
    EXPECT_EQ(manager->GetTopWidget(), shop.get()) << "the pooled instance comes back";
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u);
}

}  // namespace
