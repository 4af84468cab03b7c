/*
 * Checks an overlay that shows on the first run and goes away when its button is clicked. A stored
 * "Display" value carries the fact that it was shown over to later runs, where the overlay removes
 * itself. Tests place the overlay, step the world and see whether its object still exists.
 */
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/DisplayWidgetsControl.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/GameObject.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

class OverlayTest : public ::testing::Test {
protected:
    platform::testing::TestWorld t{RegisterCoreTypes};
    // A Ref tests false once its object is destroyed, which is how the tests see the overlay go.
    Ref<GameObject> overlay;
    ClickableItem* close = nullptr;

    void Place() {
        GameObject* go = GameObject::Create("HowToPlay");
        // The object stays inactive until its button list is filled, so the control is first
        // enabled with its buttons in place.
        go->SetActive(false);
        close = GameObject::Create("Close", go->transform())->AddComponent<ClickableItem>();
        go->AddComponent<DisplayWidgetsControl>()->buttons = {Ref<ClickableItem>(close)};
        go->SetActive(true);
        overlay = go;
    }
};

TEST_F(OverlayTest, ShownOnTheFirstRunUntilItsButtonIsClicked) {
    Place();
    t.StepFrames(3);
    EXPECT_TRUE(overlay);
    EXPECT_EQ(PlayerPrefs::GetInt("Display", -1), 1) << "marked as soon as it shows";
    close->SimulateClick();
    t.Step();
    EXPECT_FALSE(overlay);
}

TEST_F(OverlayTest, FromTheSecondRunOnItRemovesItself) {
    PlayerPrefs::SetInt("Display", 1);
    Place();
    t.Step();
    EXPECT_FALSE(overlay);
}

TEST_F(OverlayTest, WhileDisabledItsButtonDoesNothing) {
    Place();
    t.Step();
    overlay->GetComponent<DisplayWidgetsControl>()->enabled(false);
    close->SimulateClick();
    t.Step();
    EXPECT_TRUE(overlay);
}

}  // namespace
