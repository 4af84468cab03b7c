/*
 * Moves a scaled parent with its anchor component and checks that nothing below it shifts in world
 * space. The whole hierarchy is placed through world positions, so the values set at the start are
 * the very ones expected after the move.
 */
#include <gtest/gtest.h>

#include "core/AnchorLocalPosition.h"
#include "core/CoreTypes.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "support/MathAssertions.h"

using namespace platform;
using testsupport::Near;

namespace {

TEST(AnchorLocalPosition, TheObjectMovesAndItsWholeSubtreeStaysPut) {
    platform::testing::TestWorld t(RegisterCoreTypes);
    GameObject* group = GameObject::Create("Group");
    group->transform()->position(Vector3(10, 0, 0));
    group->transform()->localScale(Vector3(2, 2, 2));
    GameObject* a = GameObject::Create("A", group->transform());
    a->transform()->position(Vector3(12, 1, 0));
    GameObject* b = GameObject::Create("B", group->transform());
    b->transform()->position(Vector3(8, -3, 4));
    GameObject* grandchild = GameObject::Create("C", a->transform());
    grandchild->transform()->position(Vector3(13, 5, 5));

    auto* mover = group->AddComponent<AnchorLocalPosition>();
    // The group stands at (10, 0, 0) and the target is the origin. A's local position begins as
    // (1, 0.5, 0) because the parent scale of 2 halves the offset; left uncorrected, A would land
    // at (2, 1, 0).
    mover->anchorValue = Vector3(0, 1, 1);
    mover->SetToAnchorPositionWithoutChangeChildren();
    EXPECT_TRUE(Near(mover->targetPosition, Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(group->transform()->position(), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(a->transform()->position(), Vector3(12, 1, 0)));
    EXPECT_TRUE(Near(b->transform()->position(), Vector3(8, -3, 4)));
    EXPECT_TRUE(Near(grandchild->transform()->position(), Vector3(13, 5, 5)));
}

}  // namespace
