// Sequence-engine shortcuts on the interface classes.

#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

namespace platform::seq {
namespace {

using platform::testing::TestWorld;

// TestWorld takes one registration function, and these tests need both the tween and the interface
// types.
void RegisterTypes() {
    RegisterTweenTypes();
    RegisterUiTypes();
}

class UiShortcutsTest : public ::testing::Test {
protected:
    void Run(float seconds) { t.StepSeconds(seconds, 0.125f); }

    // Must stay above `rect`: members are built in this order, and creating the panel needs a
    // running world.
    TestWorld t{RegisterTypes};
    RectTransform* rect = RectTransform::Create("panel");
};

TEST_F(UiShortcutsTest, AnchoredPositionOneAxisAndSize) {
    rect->anchoredPosition({0, 0});
    rect->sizeDelta({100, 100});
    AnchorPos(rect, {10, 20}, 1).SetEase(Ease::Linear);
    SizeDelta(rect, {200, 50}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 10);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 150);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 75);
    Run(0.5f);

    // Starts from where the first pair ended, (10, 20), so x stays put and this tween keeps
    // writing 20 to y.
    AnchorPos3D(rect, {10, 20, 3.3f}, 1, true).SetEase(Ease::Linear);
    // Made second, so within each pass it writes y last and its value wins.
    AnchorPosY(rect, 0, 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0) << "the one-axis tween wrote after the 3D one";
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, 3) << "snapping rounds";
}

TEST_F(UiShortcutsTest, TheRectIsTheTargetAndStopsWithItsObject) {
    AnchorPosX(rect, 40, 1).SetUpdate(true);
    Time::timeScale(0.0f);
    Run(0.25f);
    EXPECT_GT(rect->anchoredPosition().x, 0.0f) << "interface tweens may run while the game is stopped";
    // The shortcut was given no SetTarget, so a count of 1 shows that it made the rect its target
    // by itself.
    EXPECT_EQ(Kill(rect), 1);

    Tweener tw = SizeDelta(rect, {0, 0}, 1).SetUpdate(true);
    Object::DestroyImmediate(rect->gameObject());
    Run(0.25f);
    EXPECT_FALSE(tw);
}

TEST_F(UiShortcutsTest, ImageColourFadeAndFill) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color(Color::white());
    image->fillAmount(0);
    // The end colour has alpha 1, so this tween holds alpha at 1 and the 0.5 below can come only
    // from the fade.
    ColorTo(image, Color(0, 0, 0, 1), 1).SetEase(Ease::Linear);
    Fade(image, 0, 1).SetEase(Ease::Linear);
    FillAmount(image, 3, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(image->color().r, 0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f) << "the fade wrote alpha after the colour tween";
    // With the end cut from 3 to 1 first, half way is 0.5. Cutting the written value instead would
    // give 1.5, held at 1.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f) << "the fill end is kept within 0..1";
    EXPECT_EQ(Kill(image), 3);
}

TEST_F(UiShortcutsTest, CanvasGroupAlphaStaysWithinRange) {
    auto* group = rect->gameObject()->AddComponent<CanvasGroup>();
    group->alpha(0);
    Fade(group, 1, 1).SetEase(Ease::OutBack);
    // OutBack reaches about 1.06 at this point, so the 1.0 below comes from limiting the alpha.
    Run(0.75f);  // the ease is above 1 here
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
}  // namespace platform::seq
