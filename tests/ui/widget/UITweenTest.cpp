/*
 * Runs UITween components through real frames and compares the properties they animate with
 * expected values at the start, half way and end. Panel builds an element carrying the components
 * the kinds write to, a test sets fields and calls Show, Hide or a snap, Run advances the clock,
 * and the result is read back from the component and not from the tween. A table of cases covers
 * each listed kind with the same two test bodies, while the later tests look at one setting or
 * rule at a time. Tests that use names depend on the shared registry of enabled tweens, so
 * creation order and enabled state matter there.
 */
#include "ui/widget/UITween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/InterfaceFixture.h"
#include "support/MathAssertions.h"
#include "platform/base/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace platform;
using namespace interfacetest;
using Pallix::Widget::UITween;
using Kind = UITween::UITweenType;
using testsupport::Near;

namespace {

// Supplies tweens whose settings are complete enough to run at once. Tests that leave showTime and
// hideTime alone expect half progress after 0.25 seconds, so they depend on the component's
// default duration being half a second.
class WidgetTween : public InterfaceFixture {
protected:
    // A panel element with everything the kinds animate.
    UITween* Panel(const std::string& name, Kind kind = Kind::uiScale, const std::string& group = "") {
        RectTransform* rt = Element(name);
        Add<Image>(rt);
        Add<CanvasGroup>(rt);
        Add<TestSprite>(rt);
        auto* tw = Add<UITween>(rt);
        tw->tweenType = kind;
        tw->tweenName = group;
        // Start 0, target 1 and hide 0 make the scale equal to the progress of a linear show: 0.5
        // means half way. A hide reads the other way, from 1 down to 0.
        tw->showStartScale = Vector3(0, 0, 0);
        tw->showTargetScale = Vector3(1, 1, 1);
        tw->hideScale = Vector3(0, 0, 0);
        return tw;
    }
    // One axis is enough because Panel gives all three the same value in every state.
    float Scale(const UITween* tw) { return tw->transform()->localScale().x; }
};

// ---- every kind, on unscaled time while the game's time scale is 0

struct KindCase {
    const char* name;
    Kind kind;
    // Sends a colour kind to the TestSprite instead of the Image; Configure copies it to isSprite.
    bool sprite = false;
    // Makes the position kind move localPosition instead of the anchored position; Configure
    // copies it to isTransfromPosition.
    bool local = false;
    // The last two are the values expected after half of each duration. A show runs from start to
    // target and a hide from target to hide, so alpha 1 hiding to 0.2 passes 0.6.
    ShowHideValue start, target, hide, showMid, hideMid;
    // Reads the live component, so a tween that only updated its own fields would fail.
    std::function<ShowHideValue(UITween&)> read;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

::testing::AssertionResult Same(const ShowHideValue& a, const ShowHideValue& b) {
    // This check comes first because the std::get calls below throw std::bad_variant_access when
    // the two sides hold different alternatives.
    if (a.index() != b.index()) return ::testing::AssertionFailure() << "different kinds of value";
    if (auto* v = std::get_if<Vector3>(&a)) return Near(*v, std::get<Vector3>(b), 1e-3f);
    if (auto* v = std::get_if<Vector2>(&a)) return Near(*v, std::get<Vector2>(b), 1e-3f);
    if (auto* v = std::get_if<Color>(&a)) return Near(*v, std::get<Color>(b), 1e-3f);
    // Reached once the three get_if tests have returned null, which leaves float. A further
    // alternative in ShowHideValue needs its own branch above, or this line throws for it.
    const float x = std::get<float>(a), y = std::get<float>(b);
    // A NaN on either side makes the comparison false and so ends as a failure.
    if (std::fabs(x - y) <= 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << x << " expected " << y;
}

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Each row lists start, target, hide, half-way show and half-way hide, in that order. The anchored
// row hides from (10, 20, 0) to (-10, 0, 0), so its last value is the mean, (0, 10, 0). A new row
// needs midpoints worked out for linear progress, since Configure sets no ease.
std::vector<KindCase> KindCases() {
    auto rect = [](UITween& t) -> ShowHideValue { return t.GetComponent<RectTransform>()->anchoredPosition3D(); };
    auto local = [](UITween& t) -> ShowHideValue { return t.transform()->localPosition(); };
    auto scale = [](UITween& t) -> ShowHideValue { return t.transform()->localScale(); };
    auto euler = [](UITween& t) -> ShowHideValue { return t.transform()->localEulerAngles(); };
    auto size = [](UITween& t) -> ShowHideValue { return t.GetComponent<RectTransform>()->sizeDelta(); };
    // The graphic and sprite readers look at different components of the same panel. A tween that
    // coloured the wrong one would leave the value read here unchanged and fail its row.
    auto graphic = [](UITween& t) -> ShowHideValue { return t.GetComponent<Image>()->color(); };
    auto sprite = [](UITween& t) -> ShowHideValue { return t.GetComponent<TestSprite>()->color(); };
    auto alpha = [](UITween& t) -> ShowHideValue { return t.GetComponent<CanvasGroup>()->alpha(); };
    auto fill = [](UITween& t) -> ShowHideValue { return t.GetComponent<Image>()->fillAmount(); };
    // Purple is the gradient at 0.5 and mostlyBlue at 0.75. The gradient hide goes from position 1
    // to 0.5, so half way it stands at 0.75, which is a quarter red and three quarters blue.
    const Color purple{0.5f, 0, 0.5f, 1}, mostlyBlue{0.25f, 0, 0.75f, 1};
    return {
        {"AnchoredPosition", Kind::uiPosition, false, false, Vector3(0, 0, 0), Vector3(10, 20, 0), Vector3(-10, 0, 0),
         Vector3(5, 10, 0), Vector3(0, 10, 0), rect},
        {"LocalPosition", Kind::uiPosition, false, true, Vector3(0, 0, 0), Vector3(0, 4, 2), Vector3(0, 0, 2), Vector3(0, 2, 1),
         Vector3(0, 2, 2), local},
        {"Scale", Kind::uiScale, false, false, Vector3(0, 0, 0), Vector3(1, 1, 1), Vector3(2, 2, 2), Vector3(0.5f, 0.5f, 0.5f),
         Vector3(1.5f, 1.5f, 1.5f), scale},
        // 90 to 350 turns the short way, through 40, not through 220.
        {"RotationTheShortWay", Kind::uiRotate, false, false, Vector3(0, 0, 0), Vector3(0, 0, 90), Vector3(0, 0, 350),
         Vector3(0, 0, 45), Vector3(0, 0, 40), euler},
        {"RectSize", Kind::uiRectTransfrom, false, false, Vector2(0, 0), Vector2(200, 100), Vector2(100, 0), Vector2(100, 50),
         Vector2(150, 50), size},
        {"GraphicColour", Kind::uiColor, false, false, kRed, kBlue, Color(0, 0, 1, 0), purple, Color(0, 0, 1, 0.5f), graphic},
        {"SpriteColour", Kind::uiColor, true, false, kRed, kBlue, Color(0, 0, 1, 0), purple, Color(0, 0, 1, 0.5f), sprite},
        {"CanvasGroupAlpha", Kind::CanvasGroupAlpha, false, false, 0.0f, 1.0f, 0.2f, 0.5f, 0.6f, alpha},
        {"FillAmount", Kind::FillAmount, false, false, 0.0f, 1.0f, 0.5f, 0.5f, 0.75f, fill},
        // Positions along a red-to-blue gradient; the colour written is what shows.
        {"GradientOnGraphic", Kind::uiColorGradient, false, false, kRed, kBlue, purple, purple, mostlyBlue, graphic},
        {"GradientOnSprite", Kind::uiColorGradient, true, false, kRed, kBlue, purple, purple, mostlyBlue, sprite},
    };
}

// Joins the panel helpers to GetParam, so that one test body runs once for each row of KindCases.
class EveryKind : public WidgetTween, public ::testing::WithParamInterface<KindCase> {};

// The gradient kind tweens a position: its states are 0, 1 and 0.5 along the gradient.
void Configure(UITween& tw, const KindCase& c) {
    // Both flags are set for every kind; they matter only to the colour and position rows that
    // turn them on.
    tw.isSprite = c.sprite;
    tw.isTransfromPosition = c.local;
    // Handled apart because the row holds colours to compare with, while this kind's own states
    // are float positions, so the row's values can't be captured into it.
    if (c.kind == Kind::uiColorGradient) {
        // Position p gives the colour (1 - p, 0, p). Both alpha keys are 1, so alpha stays 1 along
        // the whole gradient.
        tw.colorGradient.SetKeys({{kRed, 0}, {kBlue, 1}}, {{1, 0}, {1, 1}});
        tw.showStartColorGradient = 0;
        tw.showTargetColorGradient = 1;
        tw.hideColorGradient = 0.5f;
        return;
    }
    // The cast goes by number, so the enumerators of UITweenType and ShowHideKind must keep the
    // same values for each kind in the table. Renumbering one enum alone would store the states
    // under another kind.
    const ShowHideKind k = static_cast<ShowHideKind>(c.kind);
    ShowHideCaptureState(tw, k, ShowHideState::ShowStart, c.start);
    ShowHideCaptureState(tw, k, ShowHideState::ShowTarget, c.target);
    ShowHideCaptureState(tw, k, ShowHideState::Hide, c.hide);
}

// Checks the whole round trip on one tween, so the hide begins from the state that the finished
// show left behind.
TEST_P(EveryKind, ShowsFromStartToTargetAndHidesToTheHideState) {
    const KindCase& c = GetParam();
    UITween* tw = Panel("Panel", c.kind);
    Configure(*tw, c);
    // Half a second each way puts Run(0.25f) at exactly half progress, where the table's middle
    // values apply.
    tw->showTime = tw->hideTime = 0.5f;

    tw->Show();
    // Read before any frame has run, so the start value must have been written inside Show itself.
    EXPECT_TRUE(Same(c.read(*tw), c.start)) << "snapped to the show start at once";
    EXPECT_TRUE(tw->isTweening);
    Run(0.25f);
    EXPECT_TRUE(Same(c.read(*tw), c.showMid)) << "half way";
    // Brings the total to 0.55 seconds, a little past the end, so the check does not hang on which
    // frame completes the tween.
    Run(0.3f);
    EXPECT_TRUE(Same(c.read(*tw), c.target));
    EXPECT_FALSE(tw->isTweening);

    tw->Hide();
    Run(0.25f);
    EXPECT_TRUE(Same(c.read(*tw), c.hideMid)) << "half way out";
    Run(0.3f);
    EXPECT_TRUE(Same(c.read(*tw), c.hide));
    EXPECT_TRUE(tw->isHide);
    EXPECT_FALSE(tw->isTweening);
}

// No frame runs between the calls, so each snap has to write its value directly. In every row
// target differs from hide and hide from start, so the second and third snaps can't pass on a
// value left by the one before.
TEST_P(EveryKind, SnapsWriteEachStateAtOnce) {
    const KindCase& c = GetParam();
    UITween* tw = Panel("Panel", c.kind);
    Configure(*tw, c);
    tw->SetTarget();
    EXPECT_TRUE(Same(c.read(*tw), c.target));
    tw->SetHide();
    EXPECT_TRUE(Same(c.read(*tw), c.hide));
    tw->SetShow();
    EXPECT_TRUE(Same(c.read(*tw), c.start));
}

// The row's name becomes part of the test's name, so names have to be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(WidgetTween, EveryKind, ::testing::ValuesIn(KindCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the case where progress can't be found by dividing by the duration: the target must still
// be written and completion reported once.
TEST_F(WidgetTween, AZeroDurationEndsOnTheNextFrameWithTheTargetValue) {
    for (Kind kind : {Kind::uiScale, Kind::CanvasGroupAlpha, Kind::uiColorGradient}) {
        UITween* tw = Panel("Panel", kind);
        // The targets for alpha and gradient are set whatever the kind; a tween reads only those
        // of its own kind, which keeps the loop body the same for all three.
        tw->showTargetAlpha = 1;
        tw->colorGradient.SetKeys({{kRed, 0}, {kBlue, 1}}, {{1, 0}, {1, 1}});
        tw->showTargetColorGradient = 1;
        tw->showTime = 0;
        int over = 0;
        // A counter and not a flag, so that a completion reported twice would be noticed too.
        tw->OverCallBack = [&] { ++over; };
        tw->Show();
        t.Step(0.05f);
        EXPECT_EQ(over, 1);
        EXPECT_FALSE(tw->isTweening);
        // Only the scale kind writes this. For the other two the line checks that the scale was
        // left at 1.
        EXPECT_FLOAT_EQ(tw->transform()->localScale().x, 1);
        if (kind == Kind::CanvasGroupAlpha) {
            EXPECT_FLOAT_EQ(tw->GetComponent<CanvasGroup>()->alpha(), 1);
        }
        if (kind == Kind::uiColorGradient) {
            EXPECT_TRUE(Near(tw->GetComponent<Image>()->color(), kBlue));
        }
        // Destroyed at once, so the next kind starts with no earlier panel or tween still around.
        Object::DestroyImmediate(tw->gameObject());
    }
}

// ---- settings of one tween

TEST_F(WidgetTween, DelaysLoopsEaseAndRelativeMode) {
    // Delay and duration add up: after 0.5 seconds the tween has only finished waiting, and 0.25
    // more brings it half way through its own half second.
    UITween* delayed = Panel("Delayed");
    delayed->showDelayTime = 0.5f;
    delayed->Show();
    Run(0.5f);
    EXPECT_FLOAT_EQ(Scale(delayed), 0) << "still waiting";
    Run(0.25f);
    EXPECT_NEAR(Scale(delayed), 0.5f, 1e-3f);

    UITween* eased = Panel("Eased");
    // InQuad squares the progress, so 0.5 becomes 0.25.
    eased->showEase = tween::Ease::InQuad;
    eased->Show();
    Run(0.25f);
    EXPECT_NEAR(Scale(eased), 0.25f, 1e-3f);

    UITween* curved = Panel("Curved");
    curved->useShowAnmation = true;
    // Half way through the tween the curve is read at time 1 of its 2, giving 0.5. Read at 0.5
    // without stretching it would give 0.25, the same as the InQuad ease set below, so the
    // expected value rules out both mistakes.
    curved->showAnimationCurve = AnimationCurve::Linear(0, 0, 2, 1);  // the curve's own length is stretched to the tween
    curved->showEase = tween::Ease::InQuad;
    curved->Show();
    Run(0.25f);
    EXPECT_NEAR(Scale(curved), 0.5f, 1e-3f) << "the curve, not the ease";

    UITween* yoyo = Panel("Yoyo");
    // Two yoyo loops are one pass out and one back, a second in all. At 0.75 the way back is half
    // done, and the tween ends at its start value, 0, and not at the target.
    yoyo->showLoopTime = 2;
    yoyo->showLoopType = tween::LoopType::Yoyo;
    yoyo->Show();
    Run(0.75f);
    EXPECT_NEAR(Scale(yoyo), 0.5f, 1e-3f) << "on its way back";
    Run(0.3f);
    EXPECT_NEAR(Scale(yoyo), 0, 1e-3f);

    UITween* related = Panel("Related", Kind::uiPosition);
    related->isRelated = true;
    // A start far from the real position, so that any snap to it would show up in the check right
    // after Show.
    related->showStartPosition = Vector3(500, 500, 0);
    related->showTargetPosition = Vector3(10, 0, 0);
    // Must be placed before Show, since a relative tween counts from the position it finds: 100
    // plus a target of 10 ends at 110.
    related->GetComponent<RectTransform>()->anchoredPosition3D(Vector3(100, 0, 0));
    related->Show();
    EXPECT_TRUE(Near(related->GetPositionValue(), Vector3(100, 0, 0))) << "no snap to the start";
    Run(0.55f);
    EXPECT_TRUE(Near(related->GetPositionValue(), Vector3(110, 0, 0))) << "moved by the target from where it was";
}

// The first tween hides from its present 0.5 and is at 0.25 half way. The second keeps the default
// setting and jumps to the show target, 1, before it begins.
TEST_F(WidgetTween, WithoutHideFromTargetAHideStartsWhereThePropertyIs) {
    UITween* tw = Panel("Panel");
    tw->transform()->localScale(Vector3(0.5f, 0.5f, 0.5f));
    tw->isHideFromTarget = false;
    tw->Hide();
    EXPECT_FLOAT_EQ(Scale(tw), 0.5f);
    Run(0.25f);
    EXPECT_NEAR(Scale(tw), 0.25f, 1e-3f);

    UITween* fromTarget = Panel("FromTarget");
    fromTarget->transform()->localScale(Vector3(0.5f, 0.5f, 0.5f));
    fromTarget->Hide();
    EXPECT_FLOAT_EQ(Scale(fromTarget), 1) << "snapped to the show target first";
}

TEST_F(WidgetTween, EndlessLoopsNeverComplete) {
    UITween* tw = Panel("Panel");
    tw->rootTarget = tw->gameObject();
    // A loop count of -1 repeats without end. Three seconds cover about six passes, so a
    // completion after any of the early ones would have been caught.
    tw->showLoopTime = -1;
    bool called = false;
    tw->OverCallBack = [&] { called = true; };
    tw->Show();
    Run(3.0f);
    EXPECT_TRUE(tw->isTweening);
    EXPECT_FALSE(called);
    EXPECT_TRUE(tw->gameObject()->activeSelf());
}

// Separates four signals with different clocks and lifetimes: the start event, the message to the
// object, the over event and the OverCallBack. The counts after each step show which of them a
// show or a hide raises.
TEST_F(WidgetTween, EventsMessagesAndTheOneShotCallback) {
    UITween* tw = Panel("Panel");
    auto* counter = Add<MessageCounter>(tw);
    tw->showDelayTime = 0.2f;
    tw->ignoreTimeScale = false;  // the tween itself would wait for scaled time, which is stopped
    int started = 0, over = 0, calls = 0;
    tw->TweenStartEvent.AddListener([&] { ++started; });
    tw->TweenOverEvent.AddListener([&] { ++over; });
    tw->Show();
    Run(0.25f);
    EXPECT_EQ(started, 1) << "the start event waits on unscaled time whatever the tween's clock";
    EXPECT_EQ(counter->shows, 0) << "the message follows the tween's clock";
    EXPECT_FLOAT_EQ(Scale(tw), 0);

    // Lets scaled time run, which releases the message still pending from the first show.
    Time::timeScale(1.0f);
    tw->ignoreTimeScale = true;
    tw->showDelayTime = 0;
    // Replaces the first show before it could progress. That one never completes, so the over
    // count is 1 after two shows, while both of their messages arrive.
    tw->Show();
    // Assigned after Show, because starting over a running tween drops the callback held at that
    // moment.
    tw->OverCallBack = [&] { ++calls; };
    Run(0.6f);
    EXPECT_EQ(counter->shows, 2) << "both shows' messages, once scaled time runs";
    EXPECT_EQ(over, 1);
    EXPECT_EQ(calls, 1);
    tw->Hide();
    Run(0.6f);
    EXPECT_EQ(counter->hides, 1);
    EXPECT_EQ(over, 2);
    EXPECT_EQ(calls, 1) << "one shot";
    EXPECT_EQ(started, 2) << "hides raise no start event";
}

TEST_F(WidgetTween, RootTargetIsOnWhileTweeningAndFollowsTheFlagsAfter) {
    UITween* tw = Panel("Panel");
    GameObject* root = GameObject::Create("Root");
    tw->rootTarget = root;
    // Switched off first, so that finding it on after Show proves that Show did it.
    root->SetActive(false);
    tw->Show();
    EXPECT_TRUE(root->activeSelf());
    Run(0.6f);
    EXPECT_TRUE(root->activeSelf());
    tw->Hide();
    EXPECT_TRUE(root->activeSelf()) << "on for hiding too";
    Run(0.6f);
    EXPECT_FALSE(root->activeSelf());

    tw->SetTarget();
    EXPECT_TRUE(root->activeSelf());
    // SetTarget and SetShow both belong to showing, yet they leave the root in opposite states,
    // because the start of a show is treated like the hidden end.
    tw->SetShow();
    EXPECT_FALSE(root->activeSelf()) << "the show start counts as hidden";
    // Turns the root on again; otherwise the check after SetHide would pass on the state SetShow
    // left.
    tw->SetTarget();
    tw->SetHide();
    EXPECT_FALSE(root->activeSelf());
}

// Hiding switches off the tween's own object, which disables the tween and removes it from the
// registry that names are looked up in. Such a tween can be shown by name again only after
// something else activates its object.
TEST_F(WidgetTween, ARootOnItsOwnObjectTakesTheTweenOutOfTheRegistry) {
    UITween* tw = Panel("Panel", Kind::uiScale, "g");
    tw->rootTarget = tw->gameObject();
    tw->SetHide();
    EXPECT_FALSE(tw->gameObject()->activeSelf());
    // Passing true skips the pre-state test, so a missing effect can only mean the tween was not
    // found.
    UITween::ShowTween("g", true);
    EXPECT_FALSE(tw->gameObject()->activeSelf()) << "disabled, so no name reaches it";
    tw->gameObject()->SetActive(true);
    UITween::ShowTween("g", true);
    EXPECT_TRUE(tw->isShow);
}

// A missing CanvasGroup or Image is tolerated without a log entry, while a missing RectTransform
// logs an error. In all three cases isTweening stays false, so callers waiting for a completion
// event would wait in vain.
TEST_F(WidgetTween, FadeAndFillWithoutTheirComponentStartNothing) {
    for (Kind kind : {Kind::CanvasGroupAlpha, Kind::FillAmount}) {
        RectTransform* rt = Element("Bare");
        auto* tw = Add<UITween>(rt);
        tw->tweenType = kind;
        int events = 0;
        tw->TweenOverEvent.AddListener([&] { ++events; });
        tw->Show();
        EXPECT_TRUE(tw->isShow);
        EXPECT_FALSE(tw->isTweening);
        Run(0.6f);
        EXPECT_EQ(events, 0) << "no tween, so no completion";
        // Set by hand to see whether the snap touches it: with no component to write to, SetHide
        // raises its event but does not clear the flag.
        tw->isTweening = true;
        tw->SetHide();
        EXPECT_TRUE(tw->isHide);
        EXPECT_EQ(events, 1) << "the snap still raises its event";
        EXPECT_TRUE(tw->isTweening) << "and leaves the flag as it was";
        Object::DestroyImmediate(rt->gameObject());
    }
    // Has to come before the tween without a RectTransform, which logs an error on purpose.
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u);

    auto* misconfigured = Add<UITween>(GameObject::Create("NoRect")->transform());
    misconfigured->Show();  // anchored position without a rect transform
    EXPECT_FALSE(misconfigured->isTweening);
    EXPECT_TRUE(t.log().Contains("UITween has no RectTransform to tween", LogLevel::Error));
}

// Capturing is the reverse of a snap: the present value of the property is stored as one of the
// tween's states.
TEST_F(WidgetTween, CaptureReadsThePropertyIntoAState) {
    UITween* alpha = Panel("Alpha", Kind::CanvasGroupAlpha);
    alpha->GetComponent<CanvasGroup>()->alpha(0.3f);
    alpha->UpdateTargetValue();
    EXPECT_FLOAT_EQ(alpha->showTargetAlpha, 0.3f);

    auto* bare = Add<UITween>(Element("Bare"));
    bare->tweenType = Kind::CanvasGroupAlpha;
    // Capturing alpha has a side effect here: the missing CanvasGroup is added, and its initial
    // alpha of 1 becomes the hide state.
    bare->UpdateHideValue();
    EXPECT_NE(bare->GetComponent<CanvasGroup>(), nullptr) << "alpha capture adds a canvas group";
    EXPECT_FLOAT_EQ(bare->hideAlpha, 1);

    UITween* pos = Panel("Pos", Kind::uiPosition);
    pos->GetComponent<RectTransform>()->anchoredPosition3D(Vector3(3, 4, 5));
    // The null entry checks that a list with gaps is walked without failing.
    UITween::UpdateShowStartValue(UITween::TweenList{pos, nullptr});
    EXPECT_TRUE(Near(pos->showStartPosition, Vector3(3, 4, 5)));
}

// ---- the mended faults

TEST_F(WidgetTween, AShowDuringAHideReplacesItAndDropsTheHidesCallback) {
    UITween* tw = Panel("Panel");
    tw->SetTarget();
    bool hideCallback = false;
    tw->Hide();
    tw->OverCallBack = [&] { hideCallback = true; };  // as the stack does when it pops
    Run(0.25f);
    // Counting starts with the hide already half done, so a late completion of the hide would
    // raise the total to 2.
    int overs = 0;
    tw->TweenOverEvent.AddListener([&] { ++overs; });
    tw->Show();
    Run(1.0f);
    EXPECT_FALSE(hideCallback) << "the hide never completed";
    EXPECT_EQ(overs, 1) << "only the show finished";
    EXPECT_FLOAT_EQ(Scale(tw), 1);
    EXPECT_TRUE(tw->isShow);

    bool snapped = false;
    tw->Hide();
    tw->OverCallBack = [&] { snapped = true; };
    // Stops the hide without finishing it. The Show that follows then runs to its end, where a
    // callback left behind would have fired.
    tw->SetTarget();
    tw->Show();
    Run(1.0f);
    EXPECT_FALSE(snapped) << "a snap that stops the hide drops its callback as well";

    bool kept = false;
    // Assigned while nothing runs, so there is no older tween to drop it with and the next Hide
    // keeps it.
    tw->OverCallBack = [&] { kept = true; };
    tw->Hide();  // nothing running: a callback given beforehand is for this hide
    Run(1.0f);
    EXPECT_TRUE(kept);
}

TEST_F(WidgetTween, ADestroyedTweensPendingCallbacksNeverRun) {
    UITween* tw = Panel("Panel");
    auto* counter = Add<MessageCounter>(tw);
    // With a delay of 0.3 the message, the completion and the chained group are all still ahead
    // when the tween is destroyed at 0.1.
    tw->showDelayTime = 0.3f;
    tw->useTweenOverCall = true;
    tw->ShowOverNextIDToPlayer = "next";
    UITween* next = Panel("Next", Kind::uiScale, "next");
    bool called = false;
    tw->OverCallBack = [&] { called = true; };
    tw->Show();
    Run(0.1f);
    // Removes only the component. The object and its MessageCounter live on, so a message still
    // scheduled would be counted.
    Object::DestroyImmediate(tw);
    Run(1.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(counter->shows, 0);
    EXPECT_FALSE(next->isShow);

    UITween* whole = Panel("Whole");
    bool wholeCalled = false;
    whole->OverCallBack = [&] { wholeCalled = true; };
    whole->Show();
    Run(0.1f);
    // The second case removes the whole object, through Destroy and not DestroyImmediate.
    Object::Destroy(whole->gameObject());
    Run(1.0f);
    EXPECT_FALSE(wholeCalled);
}

// ---- groups by name

TEST_F(WidgetTween, GroupsByNameAndTheirPreStateTest) {
    UITween* a = Panel("A", Kind::uiScale, "g");
    UITween* b = Panel("B", Kind::uiScale, "g");
    UITween* other = Panel("C", Kind::uiScale, "G");
    int shows = 0;
    a->TweenOverEvent.AddListener([&] { ++shows; });

    UITween::ShowTween("g", false);
    Run(0.25f);
    // Asked for again at half progress. A restart would have put the scale back to 0 instead of
    // leaving it at 0.5.
    UITween::ShowTween("g", false);
    EXPECT_NEAR(Scale(a), 0.5f, 1e-3f) << "already shown: not restarted";
    UITween::ShowTween("g", true);
    EXPECT_FLOAT_EQ(Scale(a), 0) << "ignoring the pre-state restarts from the show start";
    EXPECT_TRUE(UITween::GetIsTweening("g"));
    EXPECT_FALSE(UITween::GetIsTweening("G"));
    Run(0.6f);
    EXPECT_EQ(shows, 1) << "the restarted show replaced the first";
    EXPECT_FLOAT_EQ(Scale(b), 1);
    EXPECT_FALSE(other->isShow) << "names match exactly";

    // Disabling takes b out of the registry, so the hide reaches a alone and b keeps its shown
    // state.
    b->enabled(false);
    UITween::HideTween("g", false);
    EXPECT_TRUE(a->isHide);
    EXPECT_TRUE(b->isShow) << "a disabled tween is invisible to names";
    UITween::ShowTween("", true);
    // The cast selects the overload for a single tween. Neither an empty name nor a null tween may
    // crash the call.
    UITween::ShowTween(static_cast<UITween*>(nullptr), true);
    EXPECT_TRUE(t.log().Contains("Target Item is null. --> ", LogLevel::Error));
}

// Showing or hiding a tween can enable or disable others, so the registry may change while a name
// is being walked. The two halves check one removal and one addition; a walk by plain index would
// step over B once A had left.
TEST_F(WidgetTween, AWalkByNameVisitsTweensEnabledOnTheWayAndSkipsNoneDisabledOnTheWay) {
    // A's hide switches its own object off, which takes it out of the registry mid-walk.
    UITween* a = Panel("A", Kind::uiScale, "g");
    a->rootTarget = a->gameObject();
    UITween* b = Panel("B", Kind::uiScale, "g");
    UITween* c = Panel("C", Kind::uiScale, "g");
    UITween::SetTweenHide("g");
    EXPECT_TRUE(b->isHide) << "the entry after the one that left is not skipped";
    EXPECT_TRUE(c->isHide);

    // D's show switches on a root holding E, which joins the registry mid-walk.
    UITween* d = Panel("D", Kind::uiScale, "h");
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    UITween* e = Panel("E", Kind::uiScale, "h");
    // E is enabled when created and leaves the registry here, as its new parent is inactive. It
    // joins again when D's show activates the holder.
    e->transform()->SetParent(holder->transform());
    d->rootTarget = holder;
    UITween::ShowTween("h", false);
    EXPECT_TRUE(e->isShow);
    // B and C remain from the first group, D and E from the second.
    EXPECT_EQ(UITween::totalTweenList.size(), 4u) << "A left, E joined";
}

TEST_F(WidgetTween, OutsidePlayModeNamesSearchTheScenesWithoutThePreStateTest) {
    UITween* tw = Panel("Panel", Kind::uiScale, "g");
    // Disabled, so the registry does not hold it and only a search of the scenes can find it.
    tw->enabled(false);
    Application::isPlaying(false);
    UITween::ShowTween("g", false);
    Run(0.25f);
    // The show stands at about half by now. A second one that was skipped would leave the scale
    // near 0.5, whereas 0 means it started over.
    UITween::ShowTween("g", false);
    // Restored before the checks, so whatever follows runs in play mode again.
    Application::isPlaying(true);
    EXPECT_TRUE(tw->isShow);
    EXPECT_FLOAT_EQ(Scale(tw), 0) << "shown again though already shown";
}

// The first two flags are the inputs to ToggleToState, the last two the expected state right after
// the call.
struct ToggleCase {
    const char* name;
    bool showFlag, withoutTween;
    bool isShow, tweening;
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class ToggleToState : public WidgetTween, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleToState, PicksShowHideOrSnap) {
    const ToggleCase& c = GetParam();
    UITween* byName = Panel("ByName", Kind::uiScale, "g");
    // Has no group name, so only the overload taking a list can reach it; the other tween is
    // reached by name.
    UITween* inList = Panel("InList");
    UITween::ToggleToState("g", c.showFlag, true, c.withoutTween);
    UITween::ToggleToState(UITween::TweenList{inList}, c.showFlag, true, c.withoutTween);
    for (UITween* tw : {byName, inList}) {
        EXPECT_EQ(tw->isShow, c.isShow);
        EXPECT_EQ(tw->isTweening, c.tweening);
    }
}

// All four combinations of the inputs: isShow follows showFlag, and isTweening is the opposite of
// withoutTween.
INSTANTIATE_TEST_SUITE_P(WidgetTween, ToggleToState,
                         ::testing::Values(ToggleCase{"ShowSnapsToTargetWithoutTween", true, true, true, false},
                                           ToggleCase{"ShowPlays", true, false, true, true},
                                           ToggleCase{"HideSnapsWithoutTween", false, true, false, false},
                                           ToggleCase{"HidePlays", false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finished tween can start another group by name, with separate names and delays for the end of
// a show and of a hide.
TEST_F(WidgetTween, AFinishedTweenStartsTheNextGroupAtOnceOrAfterItsDelay) {
    UITween* first = Panel("First", Kind::uiScale, "first");
    first->useTweenOverCall = true;
    first->ShowOverNextIDToPlayer = "second";
    first->HideOverNextIDToPlayer = "second";
    // The hide ends at 0.5 seconds and the delay at about 1.0, so the second group is still
    // untouched at 0.55 and hidden by 1.05.
    first->HideOverNextIDToPlayerDelay = 0.5f;
    first->HideOverIsUseShow = false;
    UITween* second = Panel("Second", Kind::uiScale, "second");
    // Runs inside the first tween's completion, which must have cleared isTweening before it
    // starts the next group.
    second->TweenStartEvent.AddListener([&] { EXPECT_FALSE(first->isTweening) << "chained from the completion"; });

    first->Show();
    Run(0.55f);
    EXPECT_TRUE(second->isShow) << "a delay of exactly 0 starts it within the completion";
    first->Hide();
    Run(0.55f);
    EXPECT_FALSE(second->isHide);
    Run(0.5f);
    EXPECT_TRUE(second->isHide) << "hidden, as HideOverIsUseShow says";
}

// ---- copying a template's configuration

TEST_F(WidgetTween, ConfigureFromATemplateCopiesTheListedFieldsOnly) {
    UITween* prefab = Panel("Prefab", Kind::uiPosition, "from");
    prefab->showTime = 2;
    prefab->showTargetPosition = Vector3(1, 2, 3);
    prefab->showTargetAlpha = 0.7f;
    prefab->showTargetFillAmont = 0.9f;
    prefab->showTargetColorGradient = 0.4f;
    prefab->isHideFromTarget = false;
    prefab->showActive = false;
    bool called = false;
    prefab->OverCallBack = [&] { called = true; };
    auto* counter = Add<MessageCounter>(prefab);
    // A persistent listener is stored as a target and a method name instead of a function;
    // invoking the event calls that method on the MessageCounter.
    PersistentListener bound;
    bound.target = counter;
    bound.method = "QUAVUIShow";
    prefab->TweenStartEvent.AddPersistentListener(bound);

    UITween* target = Panel("Target");
    UITween::PaterConfigureFromPrefabTween(target, prefab);
    EXPECT_EQ(target->tweenType, Kind::uiPosition);
    EXPECT_EQ(target->tweenName, "from");
    EXPECT_FLOAT_EQ(target->showTime, 2);
    EXPECT_TRUE(Near(target->showTargetPosition, Vector3(1, 2, 3)));
    EXPECT_FLOAT_EQ(target->showTargetAlpha, 0.7f);
    EXPECT_FALSE(target->showActive);
    EXPECT_FLOAT_EQ(target->showTargetFillAmont, 0) << "fill states stay";
    EXPECT_FLOAT_EQ(target->showTargetColorGradient, 0) << "gradient positions stay";
    EXPECT_TRUE(target->isHideFromTarget) << "isHideFromTarget stays";
    // Called directly, as no tween has run: the callback assigned to the template was copied along
    // with its settings.
    target->OverCallBack();
    EXPECT_TRUE(called);
    target->DoTweenStartEvent();
    EXPECT_EQ(counter->shows, 1) << "the events the template binds in data";

    EXPECT_FALSE(target->rootTarget) << "no root on the template, none on the target";
    // A root pointing at the template's own object is translated to the target's own object.
    // Copied as it is, the target would switch the template on and off. A root elsewhere is kept
    // unchanged.
    prefab->rootTarget = prefab->gameObject();
    UITween::PaterConfigureFromPrefabTween(target, prefab);
    EXPECT_EQ(target->rootTarget.get(), target->gameObject()) << "the template's own object becomes the target's";
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    prefab->rootTarget = elsewhere;
    UITween::PaterConfigureFromPrefabTween(target, prefab);
    EXPECT_EQ(target->rootTarget.get(), elsewhere);
}

}  // namespace
