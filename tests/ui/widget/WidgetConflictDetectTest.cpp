/*
 * Checks how a WidgetConflictDetect switches, scales and moves its items as widgets come and go on
 * the manager's stack. The fixture gives one component a normal item, an inverse item and a
 * RectTransform, with ShopPanle as the only conflicting id. Tests push and pop through the manager
 * and then step the world before looking at the items; only CheckAvailable is asked directly.
 */
#include "ui/widget/WidgetConflictDetect.h"

#include <gtest/gtest.h>

#include "support/MathAssertions.h"
#include "ui/widget/WidgetFixture.h"

using namespace platform;
using namespace interfacetest;
using namespace Pallix::Widget;
using testsupport::Near;

namespace {

class ConflictDetect : public WidgetFixture {
protected:
    WidgetConflictDetect* detect = nullptr;
    GameObject* hud = nullptr;
    GameObject* shownWhenBlocked = nullptr;
    RectTransform* moved = nullptr;

    void SetUp() override {
        WidgetFixture::SetUp();
        detect = GameObject::Create("Detect")->AddComponent<WidgetConflictDetect>();
        hud = GameObject::Create("Hud");
        shownWhenBlocked = GameObject::Create("Blocked");
        moved = Element("Moved");
        // The lists are filled before the first step, so that step already works with them.
        detect->setActiveItems = {hud};
        detect->setInverseActiveItems = {shownWhenBlocked};
        detect->scaleItems = {moved};
        detect->positionItems = {moved};
        detect->unAvailableStateScale = Vector3(0.5f, 0.5f, 1);
        detect->unAvailableStatePosition = Vector3(0, -100, 0);
        detect->conflictWidgets = {WidgetName::ShopPanle};
    }
};

TEST_F(ConflictDetect, ItemsFollowWhetherAConflictingWidgetIsOpen) {
    t.Step(0.05f);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(shownWhenBlocked->activeSelf());
    Push(WidgetName::ShopPanle);
    t.Step(0.05f);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(shownWhenBlocked->activeSelf());
    EXPECT_TRUE(Near(moved->localScale(), Vector3(0.5f, 0.5f, 1)));
    EXPECT_TRUE(Near(moved->anchoredPosition3D(), Vector3(0, -100, 0)));
    manager->Pop(false);
    t.Step(0.05f);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(Near(moved->localScale(), Vector3(1, 1, 1)));
}

// TopBar is pushed with the widget below kept, so ShopPanle stays stacked in second place. That is
// no conflict while the top is required, and is one otherwise.
TEST_F(ConflictDetect, BelowTheTopItCountsOnlyWhenTheTopIsNotRequired) {
    Push(WidgetName::ShopPanle);
    Push(WidgetName::TopBar, true);
    for (bool requireTop : {true, false}) {
        detect->requireTopWidget = requireTop;
        EXPECT_EQ(detect->CheckAvailable(), requireTop);
    }
}

TEST_F(ConflictDetect, ItemsAreOnlyTouchedWhenTheStateChanges) {
    t.Step(0.05f);
    hud->SetActive(false);  // switched by other code
    t.StepFrames(3, 0.05f);
    EXPECT_FALSE(hud->activeSelf()) << "no change of state, so left alone";
    // Takes the state to blocked and back, as only a change makes the component write to hud
    // again.
    Push(WidgetName::ShopPanle);
    manager->Pop(false);
    Push(WidgetName::ShopPanle);
    t.Step(0.05f);
    manager->Pop(false);
    t.Step(0.05f);
    EXPECT_TRUE(hud->activeSelf());
}

}  // namespace
