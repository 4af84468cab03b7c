// Shortcut tweens of the sequence engine on transforms and on interface-like objects.

#include <gtest/gtest.h>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/UiShortcuts.h"

namespace platform::seq {
namespace {

using platform::testing::TestWorld;

// Stand-ins with the accessors of the interface classes the shortcuts are written against.
class FakeRect : public Component {
    PLATFORM_OBJECT(FakeRect, Component)
public:
    const Vector2& anchoredPosition() const { return pos; }
    void anchoredPosition(const Vector2& v) { pos = v; }
    Vector3 anchoredPosition3D() const { return {pos.x, pos.y, z}; }
    void anchoredPosition3D(const Vector3& v) {
        pos = {v.x, v.y};
        z = v.z;
    }
    const Vector2& sizeDelta() const { return size; }
    void sizeDelta(const Vector2& v) { size = v; }
    Vector2 pos;
    float z = 0.0f;
    Vector2 size{100, 100};
};

class FakeImage : public Component {
    PLATFORM_OBJECT(FakeImage, Component)
public:
    const Color& color() const { return c; }
    void color(const Color& v) { c = v; }
    float fillAmount() const { return fill; }
    void fillAmount(float v) { fill = v; }
    Color c = Color::white();
    float fill = 0.0f;
};

class FakeGroup : public Component {
    PLATFORM_OBJECT(FakeGroup, Component)
public:
    float alpha() const { return a; }
    void alpha(float v) { a = v; }
    float a = 1.0f;
};

class SeqTweenTest : public ::testing::Test {
protected:
    void Run(float seconds) { t.StepSeconds(seconds, 0.125f); }
    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    TestWorld t{RegisterTweenTypes};
    GameObject* go = GameObject::Create("box");
    Transform* tr = go->transform();
};

TEST_F(SeqTweenTest, MovesInWorldAndLocalSpaceAndByAnOffset) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->position({10, 0, 0});
    tr->SetParent(parent->transform(), false);
    Move(tr, {12, 0, 0}, 1).SetEase(Ease::Linear);
    Run(1);
    ExpectNear(tr->localPosition(), {2, 0, 0});
    LocalMove(tr, {0, 4, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectNear(tr->localPosition(), {1, 2, 0});
    Run(0.5f);
    MoveBy(tr, {0, 1, 0}, 0.5f);
    Run(0.5f);
    ExpectNear(tr->position(), {10, 5, 0});
}

TEST_F(SeqTweenTest, DefaultEaseIsOutQuad) {
    LocalMove(tr, {4, 0, 0}, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 3.0f);
}

TEST_F(SeqTweenTest, ScalesUniformlyOrPerAxis) {
    Scale(tr, 2.0f, 1).SetEase(Ease::Linear);
    Run(1);
    ExpectNear(tr->localScale(), {2, 2, 2});
    Scale(tr, Vector3(1, 3, 2), 1).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectNear(tr->localScale(), {1.5f, 2.5f, 2});
}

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
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.name);
        tr->localEulerAngles(c.start);
        LocalRotate(tr, c.end, 1, c.mode).SetEase(Ease::Linear);
        Run(0.5f);
        ExpectNear(tr->localEulerAngles(), c.atHalf);
        Run(0.5f);
        KillAll();
    }
}

TEST_F(SeqTweenTest, AxisAddModesTurnAboutWorldOrOwnAxes) {
    const Quaternion start = Quaternion::Euler(90, 0, 0);
    tr->localRotation(start);
    LocalRotate(tr, {0, 0, 90}, 1, RotateMode::LocalAxisAdd);
    Run(1);
    EXPECT_TRUE(tr->localRotation() == start * Quaternion::Euler(0, 0, 90));

    tr->localRotation(start);
    LocalRotate(tr, {0, 0, 90}, 1, RotateMode::WorldAxisAdd);
    Run(1);
    EXPECT_TRUE(tr->localRotation() == Quaternion::Euler(0, 0, 90) * start);

    // Added turns may go round more than once.
    tr->localRotation(Quaternion::identity());
    LocalRotate(tr, {0, 0, 720}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Run(0.375f);
    EXPECT_TRUE(tr->localRotation() == Quaternion::Euler(0, 0, 270));
}

TEST_F(SeqTweenTest, WorldRotationUnderARotatedParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->eulerAngles({0, 90, 0});
    tr->SetParent(parent->transform(), false);
    Rotate(tr, {0, 180, 0}, 1);
    Run(1);
    ExpectNear(tr->eulerAngles(), {0, 180, 0});
    ExpectNear(tr->localEulerAngles(), {0, 90, 0});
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
    EXPECT_EQ(Kill(tr), 2);
    EXPECT_FALSE(IsTweening(tr));
    Run(0.5f);
    ExpectNear(tr->localPosition(), {0, 0, 0});
    EXPECT_GT(other->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(Complete(other->transform()), 1);
    ExpectNear(other->transform()->localPosition(), {1, 0, 0});
}

TEST_F(SeqTweenTest, PauseAndPlayByTarget) {
    LocalMove(tr, {1, 0, 0}, 1).SetEase(Ease::Linear);
    Run(0.25f);
    Pause(tr);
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
    EXPECT_FALSE(tw);
}

TEST_F(SeqTweenTest, IdsGroupTweensAcrossTargets) {
    GameObject* other = GameObject::Create("other");
    LocalMove(tr, {1, 0, 0}, 1).SetId("panel");
    Scale(other->transform(), 2.0f, 1).SetId("panel");
    LocalMove(other->transform(), {1, 0, 0}, 1);
    EXPECT_EQ(KillById("panel"), 2);
    EXPECT_EQ(KillAll(), 1);
}

TEST_F(SeqTweenTest, FloatHandsEachStepToItsCallback) {
    float last = -1;
    Float(2, 4, 1, [&](float v) { last = v; }).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(last, 3.0f);
}

TEST_F(SeqTweenTest, RectShortcutsAnchoredPositionAndSize) {
    auto* rect = go->AddComponent<FakeRect>();
    AnchorPos(rect, {10, 20}, 1).SetEase(Ease::Linear);
    SizeDelta(rect, {200, 50}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(rect->pos.x, 5);
    EXPECT_FLOAT_EQ(rect->pos.y, 10);
    EXPECT_FLOAT_EQ(rect->size.x, 150);
    EXPECT_FLOAT_EQ(rect->size.y, 75);
    Run(0.5f);
    AnchorPos3D(rect, {10, 20, 3.3f}, 1, true).SetEase(Ease::Linear);
    AnchorPosX(rect, 0, 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_FLOAT_EQ(rect->pos.x, 0) << "one axis tween wrote x after the 3D one";
    EXPECT_FLOAT_EQ(rect->z, 3) << "snapping rounds";
    EXPECT_EQ(Kill(rect), 0);
    AnchorPosY(rect, 40, 1);
    EXPECT_EQ(Kill(rect), 1);
}

TEST_F(SeqTweenTest, ColourFadeAndFill) {
    auto* image = go->AddComponent<FakeImage>();
    ColorTo(image, Color(0, 0, 0, 1), 1).SetEase(Ease::Linear);
    Fade(image, 0, 1).SetEase(Ease::Linear);
    FillAmount(image, 3, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(image->c.r, 0.5f);
    EXPECT_FLOAT_EQ(image->c.a, 0.5f) << "the fade wrote alpha after the colour tween";
    EXPECT_FLOAT_EQ(image->fill, 0.5f) << "the fill end is kept within 0..1";
}

TEST_F(SeqTweenTest, CanvasGroupAlphaStaysWithinRange) {
    auto* group = go->AddComponent<FakeGroup>();
    group->a = 0;
    Fade(group, 1, 1).SetEase(Ease::OutBack);
    Run(0.75f);  // OutBack is above 1 here
    EXPECT_FLOAT_EQ(group->a, 1.0f);
}

}  // namespace
}  // namespace platform::seq
