/*
 * Checks how a Transform converts between local and world space through its parents, and how
 * reparenting, sibling order, lookups and rotation behave. Each test builds a small tree in a
 * fresh world and compares vectors with Near, since rotations rarely give exact floats. Accessors
 * share one name for both uses: with an argument they write, without one they read.
 */
#include <gtest/gtest.h>

#include "support/MathAssertions.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

using testsupport::Near;

class TransformTest : public ::testing::Test {
protected:
    TestWorld t;
    Transform* Make(const char* name, Transform* parent = nullptr) { return GameObject::Create(name, parent)->transform(); }
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* p = Make("p");
    p->position(Vector3(10, 0, 0));
    p->eulerAngles(Vector3(0, 90, 0));
    p->localScale(Vector3(2, 2, 2));
    Transform* c = Make("c", p);
    c->localPosition(Vector3(0, 0, 1));
    // Left-handed, Y up: yawing 90 degrees turns +Z into +X; the parent's scale doubles the offset.
    EXPECT_TRUE(Near(c->position(), Vector3(12, 0, 0)));
    EXPECT_TRUE(Near(c->forward(), Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(c->lossyScale(), Vector3(2, 2, 2)));
    EXPECT_TRUE(Near(c->InverseTransformPoint(c->position()), Vector3(0, 0, 0)));
    // The way back from world to local: subtracting the position gives (2, 0, 0), undoing the yaw
    // (0, 0, 2), and dividing by the scale (0, 0, 1).
    EXPECT_TRUE(Near(p->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1)));
    // A direction is only rotated, while a vector is rotated and scaled, hence length 1 here and 2
    // on the next line. Neither is moved by the position.
    EXPECT_TRUE(Near(p->TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(p->TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0)));
    EXPECT_TRUE(Near(p->InverseTransformVector(Vector3(2, 0, 0)), Vector3(0, 0, 1)));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOnlyWhenAsked) {
    Transform* p = Make("p");
    p->position(Vector3(5, 0, 0));
    p->localScale(Vector3(2, 1, 1));
    Transform* a = Make("a");
    a->position(Vector3(1, 2, 3));
    // Keeping the world pose rewrites the local one: x becomes (1 - 5) / 2 = -2, and the parent's
    // doubled x scale is cancelled out.
    a->SetParent(p, true);
    EXPECT_TRUE(Near(a->position(), Vector3(1, 2, 3)));
    EXPECT_TRUE(Near(a->localPosition(), Vector3(-2, 2, 3)));
    EXPECT_TRUE(Near(a->lossyScale(), Vector3(1, 1, 1)));

    Transform* b = Make("b");
    b->position(Vector3(1, 2, 3));
    // Here the local values stay and the world pose moves: x becomes 5 + 1 × 2 = 7.
    b->SetParent(p, false);
    EXPECT_TRUE(Near(b->localPosition(), Vector3(1, 2, 3)));
    EXPECT_TRUE(Near(b->position(), Vector3(7, 2, 3)));

    // Without the second argument the world pose is kept, so x stays 7.
    b->SetParent(nullptr);
    EXPECT_TRUE(Near(b->position(), Vector3(7, 2, 3)));
    EXPECT_EQ(b->gameObject()->scene(), &t.world().activeScene());
}

TEST_F(TransformTest, SiblingOrderFollowsIndexChanges) {
    Transform* p = Make("p");
    Transform* a = Make("a", p);
    Make("b", p);
    Transform* c = Make("c", p);
    auto order = [&] {
        std::string s;
        for (std::size_t i = 0; i < p->childCount(); ++i) s += p->GetChild(static_cast<int>(i))->gameObject()->name();
        return s;
    };
    EXPECT_EQ(order(), "abc");
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "cab");
    c->SetAsLastSibling();
    EXPECT_EQ(order(), "abc");
    // The index is the final position: "a" leaves the front of "abc" and ends at 1, giving "bac".
    a->SetSiblingIndex(1);
    EXPECT_EQ(order(), "bac");
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, whereas GetChild with such an index
    // returns null.
    a->SetSiblingIndex(99);
    EXPECT_EQ(order(), "bca");
    EXPECT_EQ(p->GetChild(7), nullptr);
}

TEST_F(TransformTest, HierarchyQueries) {
    Transform* root = Make("Root");
    Transform* a = Make("A", root);
    Transform* b = Make("B", a);
    EXPECT_EQ(b->root(), root);
    EXPECT_TRUE(b->IsChildOf(root));
    // A transform counts as its own child here.
    EXPECT_TRUE(b->IsChildOf(b));
    EXPECT_FALSE(root->IsChildOf(b));
    EXPECT_EQ(root->Find("A/B"), b);
    EXPECT_EQ(root->Find("B"), nullptr) << "only direct children by plain name";
    EXPECT_EQ(GameObject::Find("Root/A/B"), b->gameObject());
    // Unlike Transform::Find, the global lookup finds a plain name at any depth.
    EXPECT_EQ(GameObject::Find("B"), b->gameObject());

    root->SetParent(b);  // would make a loop
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(t.log().Contains("child of itself"));
}

TEST_F(TransformTest, EulerAnglesReadBackAsWrittenWithin360) {
    Transform* a = Make("a");
    struct Case { Vector3 in, out; };
    // Angles read back in the range from 0 up to 360: -90 + 360 = 270 and 450 - 360 = 90. Without
    // a parent, local and world angles agree.
    for (Case c : {Case{{0, -90, 0}, {0, 270, 0}}, Case{{10, 20, 30}, {10, 20, 30}}, Case{{0, 450, 0}, {0, 90, 0}},
                   Case{{-30, 0, 0}, {330, 0, 0}}}) {
        a->localEulerAngles(c.in);
        EXPECT_TRUE(Near(a->localEulerAngles(), c.out));
        EXPECT_TRUE(Near(a->eulerAngles(), c.out));
    }
}

TEST_F(TransformTest, RotateInOwnAndWorldSpace) {
    Transform* a = Make("a");
    a->eulerAngles(Vector3(0, 90, 0));
    a->Rotate(Vector3(90, 0, 0), Space::Self);  // pitch about the object's own right axis (world -Z)
    // The yaw has turned forward to +X, and a positive pitch about the object's own right axis
    // tips it straight down.
    EXPECT_TRUE(Near(a->forward(), Vector3(0, -1, 0)));
    Transform* b = Make("b");
    b->eulerAngles(Vector3(0, 90, 0));
    b->Rotate(Vector3(90, 0, 0), Space::World);  // pitch about world +X: forward (+X) is unaffected
    EXPECT_TRUE(Near(b->forward(), Vector3(1, 0, 0)));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform* a = Make("a");
    a->position(Vector3(1, 1, 1));
    a->LookAt(Vector3(1, 1, 5));
    EXPECT_TRUE(Near(a->forward(), Vector3(0, 0, 1)));
    // The offset to the target is (-4, 0, 0), so forward becomes its unit vector while up stays
    // +Y.
    a->LookAt(Vector3(-3, 1, 1));
    EXPECT_TRUE(Near(a->forward(), Vector3(-1, 0, 0)));
    EXPECT_TRUE(Near(a->up(), Vector3(0, 1, 0)));
}

}  // namespace
