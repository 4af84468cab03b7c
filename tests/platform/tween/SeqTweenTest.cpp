// Shortcut tweens of the sequence engine on transforms.

#include <gtest/gtest.h>

#include "support/MathAssertions.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/TweenTypes.h"

namespace platform::seq {
namespace {

using platform::testing::TestWorld;

class SeqTweenTest : public ::testing::Test {
protected:
    // Steps of 0.125 s are exact in binary, so the half-way checks fall on exact times.
    void Run(float seconds) { t.StepSeconds(seconds, 0.125f); }
    static void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_TRUE(testsupport::Near(a, b, 1e-3f)); }

    // Comes first because the world and its types must exist before the object below is created.
    TestWorld t{RegisterTweenTypes};
    GameObject* go = GameObject::Create("box");
    Transform* tr = go->transform();
};

TEST_F(SeqTweenTest, MovesInWorldAndLocalSpaceAndByAnOffset) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->position({10, 0, 0});
    tr->SetParent(parent->transform(), false);
    // World x 12 under a parent at x 10 is local x 2.
    Move(tr, {12, 0, 0}, 1).SetEase(Ease::Linear);
    Run(1);
    ExpectNear(tr->localPosition(), {2, 0, 0});
    // Starts from the local (2, 0, 0) left by the previous move, so half way is (1, 2, 0).
    LocalMove(tr, {0, 4, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectNear(tr->localPosition(), {1, 2, 0});
    Run(0.5f);
    // The offset is added to the world position, which is (10, 4, 0) by now.
    MoveBy(tr, {0, 1, 0}, 0.5f);
    Run(0.5f);
    ExpectNear(tr->position(), {10, 5, 0});
}

TEST_F(SeqTweenTest, DefaultEaseIsOutQuad) {
    // With no ease set, OutQuad covers 0.75 of the 4 units at half time.
    LocalMove(tr, {4, 0, 0}, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 3.0f);
}

TEST_F(SeqTweenTest, ScalesUniformlyOrPerAxis) {
    Scale(tr, 2.0f, 1).SetEase(Ease::Linear);
    Run(1);
    ExpectNear(tr->localScale(), {2, 2, 2});
    // Each axis runs from 2 to its own end value: x shrinks, y grows and z stays.
    Scale(tr, Vector3(1, 3, 2), 1).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectNear(tr->localScale(), {1.5f, 2.5f, 2});
}

// One row of the rotation table. Start, end and atHalf are Euler angles in degrees, and atHalf is
// wrapped as the getter returns it, so -45 is written as 315.
struct RotateCase {
    const char* name;
    Vector3 start;
    Vector3 end;
    RotateMode mode;
    Vector3 atHalf;  // local Euler angles read back half way
};

TEST_F(SeqTweenTest, LocalRotationModes) {
    const RotateCase cases[] = {
        {"fast crosses 360 the short way", {0, 350, 0}, {0, 10, 0}, RotateMode::Fast, {0, 0, 0}},
        {"fast never takes the long way", {0, 0, 0}, {0, 270, 0}, RotateMode::Fast, {0, 315, 0}},
        {"beyond 360 goes as given", {0, 0, 0}, {0, 540, 0}, RotateMode::FastBeyond360, {0, 270, 0}},
        {"half a turn keeps its direction", {0, 0, 0}, {0, -180, 0}, RotateMode::Fast, {0, 270, 0}},
    };
    // Row by row the turns are +20, -90, +540 and -180 degrees. Half of each, added to the start,
    // gives 360 (read as 0), -45 (read as 315), 270 and -90 (read as 270). The last row would read
    // 90 if the half turn went the other way.
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.name);
        tr->localEulerAngles(c.start);
        LocalRotate(tr, c.end, 1, c.mode).SetEase(Ease::Linear);
        Run(0.5f);
        ExpectNear(tr->localEulerAngles(), c.atHalf);
        Run(0.5f);
        // Clears the engine between rows, so that no tween of one row can act on the start angles
        // of the next.
        KillAll();
    }
}

TEST_F(SeqTweenTest, AxisAddModesTurnAboutWorldOrOwnAxes) {
    // The start is tilted by 90 degrees so that turning about the object's own z axis and about
    // the outer one end in different rotations. From an untilted start both modes would give the
    // same result.
    const Quaternion start = Quaternion::Euler(90, 0, 0);
    tr->localRotation(start);
    // An own-axis turn multiplies on the right of the start rotation; the world-axis turn further
    // down multiplies on the left.
    LocalRotate(tr, {0, 0, 90}, 1, RotateMode::LocalAxisAdd);
    Run(1);
    EXPECT_TRUE(tr->localRotation() == start * Quaternion::Euler(0, 0, 90));

    tr->localRotation(start);
    LocalRotate(tr, {0, 0, 90}, 1, RotateMode::WorldAxisAdd);
    Run(1);
    EXPECT_TRUE(tr->localRotation() == Quaternion::Euler(0, 0, 90) * start);

    // Added turns may go round more than once.
    tr->localRotation(Quaternion::identity());
    // 0.375 of 720 degrees is 270. Blending between start and end rotations would show no
    // movement, since 720 degrees ends where it began.
    LocalRotate(tr, {0, 0, 720}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Run(0.375f);
    EXPECT_TRUE(tr->localRotation() == Quaternion::Euler(0, 0, 270));
}

TEST_F(SeqTweenTest, WorldRotationUnderARotatedParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->eulerAngles({0, 90, 0});
    tr->SetParent(parent->transform(), false);
    // A world yaw of 180 under a parent turned by 90 leaves a local yaw of 90.
    Rotate(tr, {0, 180, 0}, 1);
    Run(1);
    ExpectNear(tr->eulerAngles(), {0, 180, 0});
    ExpectNear(tr->localEulerAngles(), {0, 90, 0});
    // The world target now equals the parent's own rotation, so the local rotation becomes
    // identity.
    RotateQuaternion(tr, Quaternion::Euler(0, 90, 0), 1);
    Run(1);
    EXPECT_TRUE(tr->localRotation() == Quaternion::identity());
}

TEST_F(SeqTweenTest, KillAndCompleteByTargetReachOnlyThatObject) {
    GameObject* other = GameObject::Create("other");
    LocalMove(tr, {1, 0, 0}, 1);
    Scale(tr, 2.0f, 1);
    LocalMove(other->transform(), {1, 0, 0}, 1);
    EXPECT_TRUE(IsTweening(tr));
    // Counts the move and the scale of this transform. The other object's move is not included and
    // keeps running.
    EXPECT_EQ(Kill(tr), 2);
    EXPECT_FALSE(IsTweening(tr));
    Run(0.5f);
    ExpectNear(tr->localPosition(), {0, 0, 0});
    EXPECT_GT(other->transform()->localPosition().x, 0.0f);
    // Jumps to the end inside the call; no step is needed before the position is read.
    EXPECT_EQ(Complete(other->transform()), 1);
    ExpectNear(other->transform()->localPosition(), {1, 0, 0});
}

TEST_F(SeqTweenTest, PauseAndPlayByTarget) {
    LocalMove(tr, {1, 0, 0}, 1).SetEase(Ease::Linear);
    Run(0.25f);
    Pause(tr);
    // Half a second passes while paused. On resuming, the tween goes on from 0.25, so another 0.25
    // s brings it to 0.5 and not to its end.
    Run(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.25f);
    Play(tr);
    Run(0.25f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.5f);
}

TEST_F(SeqTweenTest, DestroyedObjectStopsItsTweens) {
    Tweener tw = LocalMove(tr, {1, 0, 0}, 1);
    Run(0.25f);
    Object::DestroyImmediate(go);
    Run(1);
    // Once its target is gone the tween is dropped, and the handle still held here tests false.
    EXPECT_FALSE(tw);
}

TEST_F(SeqTweenTest, IdsGroupTweensAcrossTargets) {
    GameObject* other = GameObject::Create("other");
    LocalMove(tr, {1, 0, 0}, 1).SetId("panel");
    Scale(other->transform(), 2.0f, 1).SetId("panel");
    // Has no id, so it outlives KillById and is the one tween KillAll finds.
    LocalMove(other->transform(), {1, 0, 0}, 1);
    EXPECT_EQ(KillById("panel"), 2);
    EXPECT_EQ(KillAll(), 1);
}

TEST_F(SeqTweenTest, FloatHandsEachStepToItsCallback) {
    // Lies outside the 2 to 4 range, so a callback that was not called could not pass for a
    // result.
    float last = -1;
    Float(2, 4, 1, [&](float v) { last = v; }).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(last, 3.0f);
}

}  // namespace
}  // namespace platform::seq
