/*
 * Drives UITween through its static group calls and its per-object calls, stepping the world while
 * the game's time scale is 0. Each test sets up one or more named tweens, starts or snaps them,
 * and reads the scale or position and the isShow, isHide and isTweening flags. A show here lasts
 * half a second, so the Run lengths are chosen to land inside a tween or just past its end.
 * Several tests also follow the chain by which a finished tween starts the group named in its
 * next-ID field.
 */
#include "ui/UITween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "support/MathAssertions.h"
#include "ui/InterfaceFixture.h"

using namespace platform;
using namespace interfacetest;
using testsupport::Near;

namespace {

class StandAloneTween : public InterfaceFixture {
protected:
    // Start, target and hidden scales are 0.5, 1 and 0, all different, so a single scale reading
    // tells which state a tween is in.
    UITween* Button(const std::string& name, const std::string& group = "winOverButton") {
        RectTransform* rt = Element(name);
        Add<Image>(rt);
        auto* tw = Add<UITween>(rt);
        tw->tweenType = UITween::UITweenType::uiScale;
        tw->tweenName = group;
        tw->showStartScale = Vector3(0.5f, 0.5f, 0.5f);
        tw->showTargetScale = Vector3::one();
        tw->hideScale = Vector3::zero();
        return tw;
    }
    float Scale(const UITween* tw) { return tw->transform()->localScale().x; }
};

TEST_F(StandAloneTween, TheWinButtonsSnapHiddenThenPlayFromStartToTarget) {
    UITween* a = Button("Next");
    UITween* b = Button("Retry");
    UITween* off = Button("Hidden");
    off->gameObject()->SetActive(false);
    // One letter longer than the group name, so a prefix match would wrongly hide it.
    UITween* other = Button("Other", "winOverButtons");

    UITween::SetTweenHide("winOverButton");
    EXPECT_FLOAT_EQ(Scale(a), 0);
    EXPECT_FLOAT_EQ(Scale(b), 0);
    EXPECT_TRUE(a->isHide);
    EXPECT_FLOAT_EQ(Scale(off), 1) << "inactive objects are not found";
    EXPECT_FLOAT_EQ(Scale(other), 1);

    UITween::ShowTween("winOverButton");
    // Read before any frame has run: ShowTween itself writes the start scale.
    EXPECT_FLOAT_EQ(Scale(a), 0.5f) << "from the show start";
    EXPECT_TRUE(UITween::GetIsTweening("winOverButton"));
    // Set by hand, so the last check would fail if the inactive tween were counted.
    off->isTweening = true;
    // Half of the half-second show: 0.5 + 0.5 * 0.5 = 0.75.
    Run(0.25f);
    EXPECT_NEAR(Scale(a), 0.75f, 1e-3f) << "moving while the game's time scale is 0";
    Run(0.3f);
    EXPECT_FLOAT_EQ(Scale(b), 1);
    EXPECT_FALSE(UITween::GetIsTweening("winOverButton")) << "an inactive tween is not counted";
}

TEST_F(StandAloneTween, SnapsAndFlags) {
    UITween* tw = Button("B");
    tw->SetTarget();
    EXPECT_TRUE(tw->isShow);
    tw->SetShow();
    EXPECT_FLOAT_EQ(Scale(tw), 0.5f);
    EXPECT_TRUE(tw->isShow) << "the show start leaves the flags alone";
    tw->Show();
    tw->SetHide();
    EXPECT_FALSE(tw->isTweening);
    // Longer than a whole show, so a tween that survived SetHide would have brought the scale back
    // to 1.
    Run(0.6f);
    EXPECT_FLOAT_EQ(Scale(tw), 0) << "the snap stopped the show";

    tw->HideAllThisName();
    EXPECT_FALSE(tw->isTweening) << "already hidden";
    tw->ShowAllThisName();
    EXPECT_TRUE(tw->isTweening);
}

TEST_F(StandAloneTween, ChainsStartAtOnceOrLaterAndPingPong) {
    UITween* ping = Button("Ping", "ping");
    UITween* pong = Button("Pong", "pong");
    // Each tween names the other's group as its successor, which closes the ring.
    for (auto [from, to] : {std::pair{ping, "pong"}, std::pair{pong, "ping"}}) {
        from->useTweenOverCall = true;
        from->ShowOverNextIDToPlayer = to;
    }
    // Only the way from pong back to ping waits. A full round is 0.5 s of ping, 0.5 s of pong and
    // the 0.5 s wait, about 1.5 s.
    pong->ShowOverNextIDToPlayerDelay = 0.5f;
    auto* counter = Add<MessageCounter>(ping);
    ping->Show();
    Run(0.55f);
    EXPECT_TRUE(pong->isTweening) << "no delay: started within the completion";
    Run(0.55f);
    EXPECT_FALSE(ping->isTweening) << "pong waits half a second before ping";
    Run(0.5f);
    EXPECT_TRUE(ping->isTweening);
    // Brings the total to 4.8 s, enough for three full rounds of about 1.5 s.
    Run(3.2f);
    EXPECT_GE(counter->shows, 3) << "ping-pong goes on";
}

TEST_F(StandAloneTween, EndlessLoopsStartNothingAfter) {
    UITween* tw = Button("B", "a");
    UITween* next = Button("N", "b");
    tw->useTweenOverCall = true;
    tw->ShowOverNextIDToPlayer = "b";
    // With -1 the show repeats without end, so the completion that would start group "b" does not
    // come.
    tw->showLoopTime = -1;
    tw->Show();
    Run(3.0f);
    EXPECT_TRUE(tw->isTweening);
    EXPECT_FALSE(next->isShow);
}

TEST_F(StandAloneTween, RelativeShowMovesByTheTargetFromWhereItIs) {
    RectTransform* rt = Element("Moving");
    rt->anchoredPosition3D(Vector3(100, 50, 0));
    auto* tw = Add<UITween>(rt);
    tw->isRelated = true;
    // A start far away shows that a relative tween ignores it: the element goes from (100, 50) by
    // (0, 20) to (100, 70).
    tw->showStartPosition = Vector3(999, 999, 0);
    tw->showTargetPosition = Vector3(0, 20, 0);
    tw->Show();
    Run(0.6f);
    EXPECT_TRUE(Near(rt->anchoredPosition3D(), Vector3(100, 70, 0)));
}

TEST_F(StandAloneTween, ANewShowReplacesTheRunningHideSoOnlyTheLastOneChains) {
    UITween* tw = Button("B", "a");
    UITween* afterHide = Button("AfterHide", "h");
    tw->useTweenOverCall = true;
    tw->HideOverNextIDToPlayer = "h";
    tw->SetTarget();
    tw->Hide();
    // Cuts in halfway through the hide. The full second that follows would have been enough for
    // the hide to finish and start "h".
    Run(0.25f);
    tw->Show();
    Run(1.0f);
    EXPECT_FALSE(afterHide->isShow) << "the cut-off hide never finished";
    EXPECT_FLOAT_EQ(Scale(tw), 1);
}

TEST_F(StandAloneTween, GivenListsMatchByNameUnlessToldToIgnoreIt) {
    UITween* a = Button("A", "x");
    UITween* b = Button("B", "y");
    // The null entry must be passed over by all three list calls.
    const std::vector<Ref<UITween>> list{a, b, nullptr};
    UITween::SetTweenHide("x", list, false);
    EXPECT_TRUE(a->isHide);
    EXPECT_FALSE(b->isHide);
    // With true the name "x" is ignored, so b of group "y" is shown too.
    UITween::ShowTween("x", list, true);
    EXPECT_TRUE(b->isShow);
    EXPECT_TRUE(UITween::GetIsTweening("y", list, false));
}

TEST_F(StandAloneTween, ADestroyedTweenNeverCompletes) {
    UITween* tw = Button("B", "a");
    UITween* next = Button("N", "b");
    tw->useTweenOverCall = true;
    tw->ShowOverNextIDToPlayer = "b";
    tw->Show();
    Run(0.1f);
    // Removes only the component, 0.1 s into the show. The tween must end with it, without running
    // its completion.
    Object::DestroyImmediate(tw);
    Run(1.0f);
    EXPECT_FALSE(next->isShow);
}

}  // namespace
