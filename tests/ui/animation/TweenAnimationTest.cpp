/*
 * Runs the animation components one by one and checks the value each writes to its target: colour,
 * text, scale, position or rotation. A tween writes its start value when it starts, which happens
 * on the component's first frame or through StartTween, and then follows the clock. The fixture
 * stops the game's time, so tween tests pass only on unscaled time; the button tilt and the swing
 * set the scale back to 1. Targets must be assigned before the first step.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TimeManager.h"
#include "platform/base/Gradient.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/MathAssertions.h"
#include "ui/PiecesFixture.h"
#include "ui/animation/AnchorPositionAnimation.h"
#include "ui/animation/AutoLan.h"
#include "ui/animation/ButtonDownControl.h"
#include "ui/animation/ColorAniamtion.h"
#include "ui/animation/RotationAnimation.h"
#include "ui/animation/ScaleAnimation.h"
#include "ui/animation/ScaleTool.h"
#include "ui/animation/TextAnimation.h"

using namespace platform;
using testsupport::Near;

namespace pieces_test {
namespace {

// Every tween of these components runs on unscaled time: the game's clock stands still here.
class TweenAnimationTest : public PiecesFixture {
protected:
    void SetUp() override {
        PiecesFixture::SetUp();
        TimeManager::scale(0.0f);
    }
    // Creates an element and hands it back through the reference, with the component already on
    // it. The component's own item stays for the test to set. Linear easing and a single pass make
    // the value equal to the share of the duration that has gone by.
    template <class T>
    T* Make(RectTransform*& item) {
        item = Element("Item", nullptr, {0, 0}, {100, 100});
        auto* c = Add<T>(item);
        c->easeType = tween::Ease::Linear;
        c->loopCount = 1;
        return c;
    }
};

TEST_F(TweenAnimationTest, ColourFollowsTheGradientAndRestartsFromItsStart) {
    RectTransform* rt = nullptr;
    auto* anim = Make<ColorAniamtion>(rt);
    auto* image = Add<Image>(rt);
    anim->item = image;
    // Black to white makes each colour channel equal to the tween's value, so any channel can be
    // compared with currentValue.
    anim->colorGradient.SetKeys({{Color::black(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}});
    anim->delay = 0.2f;
    t.Step();  // first frame: the start value is written at once, the tween waits
    EXPECT_NEAR(image->color().r, 0.0f, 1e-4f);
    t.StepSeconds(0.5f);
    // Of the 0.5 s, 0.2 s are spent waiting, which leaves 0.3 of a one-second tween. The extra
    // 1/60 is for the first frame, stepped earlier.
    EXPECT_NEAR(anim->currentValue, 0.3f + 1.0f / 60, 0.03f) << "half a second after a 0.2 s delay";
    EXPECT_NEAR(image->color().g, anim->currentValue, 1e-4f);

    anim->delay = 0.0f;
    anim->StartTween();
    EXPECT_EQ(anim->currentValue, 0.0f) << "a restart writes the start value at once";
    t.StepSeconds(1.1f);
    EXPECT_NEAR(image->color().b, 1.0f, 1e-4f);

    // An endless loop does not finish by itself, so only EndTween can explain why the value stands
    // still.
    anim->loopCount = -1;
    anim->StartTween();
    t.StepSeconds(0.25f);
    anim->EndTween();
    const float stopped = anim->currentValue;
    t.StepSeconds(0.5f);
    EXPECT_EQ(anim->currentValue, stopped) << "EndTween stops where it is";
}

TEST_F(TweenAnimationTest, TextTypesOutWholeCharacters) {
    RectTransform* rt = nullptr;
    auto* anim = Make<TextAnimation>(rt);
    auto* text = Add<Text>(rt);
    anim->item = text;
    anim->tipInfo = "Hello";
    anim->startValue = 0.0f;
    anim->endValue = 5.0f;
    t.Step();
    EXPECT_EQ(text->text(), "");
    t.StepSeconds(0.5f);
    // At half time the value is 2.5, and the fraction is dropped: two letters.
    EXPECT_EQ(text->text(), "He");
    t.StepSeconds(0.6f);
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_EQ(TextAnimation::Prefix("Hello", 4), "Hell") << "4.99 shows four letters";
    // 16-bit units: an accented letter is one, a character beyond the basic plane two.
    EXPECT_EQ(TextAnimation::Prefix("a\xC3\xA9\xF0\x9F\x9A\x9A" "b", 2), "a\xC3\xA9");
    // Three units would end in the middle of the four-byte character, so it is left out whole. The
    // literal is split before "b" because b is a hex digit and would be read as part of the
    // escape.
    EXPECT_EQ(TextAnimation::Prefix("a\xC3\xA9\xF0\x9F\x9A\x9A" "b", 3), "a\xC3\xA9") << "never half a character";
    EXPECT_EQ(TextAnimation::Prefix("a\xC3\xA9\xF0\x9F\x9A\x9A" "b", 4), "a\xC3\xA9\xF0\x9F\x9A\x9A");
    // A negative length counts as zero.
    EXPECT_EQ(TextAnimation::Prefix("abc", -3), "");
}

TEST_F(TweenAnimationTest, TransformMembersReachTheirEndValues) {
    RectTransform* a = nullptr;
    auto* scale = Make<ScaleAnimation>(a);
    scale->item = a;
    scale->startValue = Vector3(0, 0, 1);
    scale->endValue = Vector3(2, 2, 1);
    RectTransform* b = nullptr;
    auto* move = Make<AnchorPositionAnimation>(b);
    move->item = b;
    move->startValue = Vector3(-100, 0, 0);
    move->endValue = Vector3(100, 50, 5);
    RectTransform* c = nullptr;
    auto* turn = Make<RotationAnimation>(c);
    turn->item = c;
    // Not started by hand like the other two: this one shows that the first frame starts the
    // tween.
    turn->endValue = Vector3(0, 0, 90);
    scale->StartTween();
    move->StartTween();
    // No frame has run yet, so StartTween itself must have written these.
    EXPECT_TRUE(Near(a->localScale(), Vector3(0, 0, 1), 1e-4f)) << "the start value is written at once";
    EXPECT_TRUE(Near(b->anchoredPosition3D(), Vector3(-100, 0, 0), 1e-4f));
    t.StepSeconds(1.2f);
    EXPECT_TRUE(Near(a->localScale(), Vector3(2, 2, 1), 1e-4f));
    EXPECT_TRUE(Near(b->anchoredPosition3D(), Vector3(100, 50, 5), 1e-3f));
    EXPECT_NEAR(c->localEulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TweenAnimationTest, TheLaterTransformMemberOnOneItemStopsTheOther) {
    RectTransform* item = nullptr;
    auto* scale = Make<ScaleAnimation>(item);
    scale->item = item;
    scale->endValue = Vector3(2, 2, 2);
    // Added with Add, since Make would create a second element, and both components must drive the
    // same one.
    auto* turn = Add<RotationAnimation>(item);
    turn->item = item;
    turn->loopCount = 1;
    turn->endValue = Vector3(0, 0, 90);
    turn->delay = 0.0f;
    t.Step();  // both start on their first frame: the rotation, added later, starts last
    // Long enough for the scale to reach 2 if its tween were still running.
    t.StepSeconds(1.1f);
    EXPECT_TRUE(Near(item->localScale(), Vector3::one(), 1e-4f)) << "the scale tween was stopped";
    EXPECT_NEAR(item->localEulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TweenAnimationTest, DestroyingTheComponentStopsItsTween) {
    RectTransform* item = nullptr;
    auto* move = Make<AnchorPositionAnimation>(item);
    move->item = item;
    move->endValue = Vector3(100, 0, 0);
    // The move is under way but not finished, so a tween that outlived its component would carry
    // the item further.
    t.StepSeconds(0.3f);
    Object::DestroyImmediate(move);
    const Vector3 at = item->anchoredPosition3D();
    t.StepSeconds(1.0f);
    EXPECT_TRUE(Near(item->anchoredPosition3D(), at, 1e-5f));
}

TEST_F(TweenAnimationTest, ScaleToolBreathesForEverOnUnscaledTime) {
    RectTransform* item = nullptr;
    item = Element("Button", nullptr, {0, 0}, {100, 100});
    Add<ScaleTool>(item);
    t.Step();
    // One swing takes 0.8 s: wider and flatter at its end, back to the normal size after the next
    // 0.8 s.
    t.StepSeconds(0.8f);
    EXPECT_TRUE(Near(item->localScale(), Vector3(1.05f, 0.95f, 1.0f), 2e-3f));
    t.StepSeconds(0.8f);
    EXPECT_TRUE(Near(item->localScale(), Vector3::one(), 2e-3f));

    RectTransform* once = Element("Once", nullptr, {0, 0}, {100, 100});
    Add<ScaleTool>(once)->isLoop = false;
    t.Step();
    // Without the loop, 2 s is well past the single swing, and the item rests at the stretched
    // size instead of coming back.
    t.StepSeconds(2.0f);
    EXPECT_TRUE(Near(once->localScale(), Vector3(1.05f, 0.95f, 1.0f), 1e-4f));

    RectTransform* late = Element("Late", nullptr, {0, 0}, {100, 100});
    Add<ScaleTool>(late)->isRandom = true;
    t.Step();
    // With the frame before it this is still less than 1 s, the shortest random wait.
    t.StepSeconds(0.95f);
    EXPECT_TRUE(Near(late->localScale(), Vector3::one(), 1e-5f)) << "a random wait of at least a second";
}

TEST_F(TweenAnimationTest, ButtonTiltMovesAtItsSpeedTowardThePressedAngles) {
    TimeManager::scale(1.0f);
    auto* tilt = GameObject::Create("Pedal")->AddComponent<ButtonDownControl>();
    tilt->btnDownRotation = Vector3(20, 0, 0);
    tilt->downRotationSpeed = 10.0f;
    tilt->UpRotationSpeed = 40.0f;
    tilt->buttonDownFlag = true;
    t.StepSeconds(1.0f);
    // 10 degrees a second for one second. The tolerance of 0.2 covers one frame of movement, 10 /
    // 60.
    EXPECT_NEAR(tilt->currentRotation.x, 10.0f, 0.2f);
    // Another 1.5 s would lead to 25 degrees, so this checks that the tilt stops at 20.
    t.StepSeconds(1.5f);
    EXPECT_NEAR(tilt->currentRotation.x, 20.0f, 1e-4f);
    tilt->buttonDownFlag = false;
    t.StepSeconds(0.25f);
    // Release uses the other speed: 20 - 40 * 0.25 = 10, give or take one frame of 0.67.
    EXPECT_NEAR(tilt->currentRotation.x, 10.0f, 0.7f);
    // Would reach -10 without a stop at the rest angle.
    t.StepSeconds(0.5f);
    EXPECT_NEAR(tilt->currentRotation.x, 0.0f, 1e-4f);
    EXPECT_TRUE(Near(tilt->transform()->localEulerAngles(), Vector3::zero(), 1e-3f));
}

TEST_F(TweenAnimationTest, SwingStaysBetweenItsAngles) {
    TimeManager::scale(1.0f);
    auto* swing = GameObject::Create("Flag")->AddComponent<AutoLan>();
    t.Step();
    EXPECT_GE(swing->angle, 220.0f);
    EXPECT_LE(swing->angle, 300.0f);
    swing->speed = 80.0f;
    // Ten seconds at 60 frames a second. At 80 degrees a second the 80-degree range is crossed
    // about ten times, so both turning points are tested.
    for (int i = 0; i < 600; ++i) {
        t.Step();
        const float yaw = swing->transform()->localEulerAngles().y;
        EXPECT_GE(yaw, 219.0f);
        // A frame moves 80 / 60, about 1.33 degrees, so the swing may pass the limit by that much
        // before it turns.
        EXPECT_LE(yaw, 301.5f);
    }
    swing->speed = 0.0f;
    const float still = swing->angle;
    t.StepSeconds(1.0f);
    EXPECT_EQ(swing->angle, still);
}

}  // namespace
}  // namespace pieces_test
