// The named-argument tween utility: argument tables, completion methods by name, stopping and
// replacement.

#include <gtest/gtest.h>

#include "support/MathAssertions.h"

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/NamedTween.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

namespace platform::named {
namespace {

using platform::testing::TestWorld;

// A menu script whose methods the tweens call by name.
class MenuScript : public Component {
    // The two methods record their calls in public fields: a counter shows how often a completion
    // arrived, and the stored pitch shows which argument came with it. A pitch of 0 stands for no
    // call yet, so the tests pass other values.
    PLATFORM_OBJECT(MenuScript, Component)
public:
    void ShowButton() { ++shown; }
    void PlaySound(float pitch) { lastPitch = pitch; }
    int shown = 0;
    float lastPitch = 0.0f;
};

// Completions look methods up by string, so the names registered here are the ones an "oncomplete"
// entry has to use.
void RegisterTestTypes() {
    RegisterTweenTypes();
    TypeRegistry::Instance().Type<MenuScript>().Method("ShowButton", &MenuScript::ShowButton).Method("PlaySound", &MenuScript::PlaySound);
}

class NamedTweenTest : public ::testing::Test {
protected:
    // Times that are no multiple of 0.125, such as 0.2, are reached on the step after them, so a
    // 0.2 s tween is finished once 0.25 s have run.
    void Run(float seconds) { t.StepSeconds(seconds, 0.125f); }
    static void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_TRUE(testsupport::Near(a, b, 1e-3f)); }

    // Must come before the object: members are initialised in order, and GameObject::Create needs
    // the world and its registered types.
    TestWorld t{RegisterTestTypes};
    GameObject* go = GameObject::Create("button");
    Transform* tr = go->transform();
};

TEST_F(NamedTweenTest, SingleAxesLeaveTheOthersAloneAndTheDefaultsApply) {
    tr->position(Vector3(1, 2, 3));
    MoveTo(go, Hash{{"x", 5}});  // one second, easeOutExpo
    Run(0.5f);
    // OutExpo at half time is 1 - 2^-5 = 0.96875, so x has covered that share of the way from 1 to
    // 5.
    EXPECT_NEAR(tr->position().x, 1 + 4 * 0.96875f, 1e-4f);
    Run(0.5f);
    ExpectNear(tr->position(), {5, 2, 3});

    tr->localScale(Vector3(0, 0, 1));
    // Delay and duration add up to 0.7 s. The scale must still be untouched at 0.5 s, and at 0.75
    // s it must rest exactly on the end value although the ease overshoots on the way.
    ScaleTo(go, Hash{{"x", 1}, {"y", 1}, {"time", 0.2f}, {"delay", 0.5f}, {"easetype", "easeOutBack"}});
    Run(0.5f);
    ExpectNear(tr->localScale(), {0, 0, 1});
    Run(0.25f);
    ExpectNear(tr->localScale(), {1, 1, 1});
}

TEST_F(NamedTweenTest, MovesInLocalSpaceWhenAsked) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->position(Vector3(10, 0, 0));
    tr->SetParent(parent->transform(), false);
    // MakeHash takes keys and values in turn and builds the same kind of table as the brace form.
    MoveTo(go, MakeHash("position", Vector3(0, 1, 0), "islocal", true, "time", 0.5f, "easetype", EaseType::Linear));
    Run(0.5f);
    ExpectNear(tr->localPosition(), {0, 1, 0});
    // Without "islocal" the same vector is a world position. The object moves from world x 10 to
    // 0, which under this parent is local x -10.
    MoveTo(go, MakeHash("position", Vector3(0, 1, 0), "time", 0.5f));
    Run(0.5f);
    ExpectNear(tr->position(), {0, 1, 0});
}

TEST_F(NamedTweenTest, FromFormsJumpNowAndReturn) {
    tr->position(Vector3(1, 1, 7));
    // The given axes jump inside the call, before any step, and then travel back to where they
    // were. The z axis is not named and keeps its 7 throughout.
    MoveFrom(go, Hash{{"x", -4}, {"y", 3}, {"time", 1}});
    ExpectNear(tr->position(), {-4, 3, 7});
    Run(1.0f);
    ExpectNear(tr->position(), {1, 1, 7});

    tr->localScale(Vector3(2, 2, 2));
    ScaleFrom(go, Hash{{"scale", Vector3::zero()}, {"time", 0.5f}});
    ExpectNear(tr->localScale(), {0, 0, 0});
    Run(0.5f);
    ExpectNear(tr->localScale(), {2, 2, 2});
}

TEST_F(NamedTweenTest, RotateToTurnsEachAngleTheShortWay) {
    tr->localEulerAngles(Vector3(90, 350, 0));
    // Each angle is wrapped separately: x goes 90 down to 0, and y goes 350 up through 360 to 10.
    // Half way that is 45 and 360, which reads as 0.
    RotateTo(go, Hash{{"rotation", Vector3(0, 10, 0)}, {"islocal", true}, {"time", 1}, {"easetype", "linear"}});
    Run(0.5f);
    ExpectNear(tr->localEulerAngles(), {45, 0, 0});
    Run(0.5f);
    ExpectNear(tr->localEulerAngles(), {0, 10, 0});
}

TEST_F(NamedTweenTest, ByAndAddFormsAddToOtherMotion) {
    tr->localEulerAngles(Vector3(0, 90, 0));
    MoveBy(go, Hash{{"amount", Vector3(0, 0, 2)}, {"time", 1}, {"easetype", "linear"}});  // own axes: forward is +x
    Run(0.5f);
    // The By tween adds its share of movement each step instead of writing an absolute position,
    // so these 5 units survive. A tween that wrote start plus progress would wipe them out.
    tr->Translate(Vector3(0, 5, 0), Space::World);  // someone else moves it meanwhile
    Run(0.5f);
    ExpectNear(tr->position(), {2, 5, 0});

    // The object is still turned 90 degrees about y, yet the amount lands on world z, unlike
    // MoveBy above.
    MoveAdd(go, Hash{{"amount", Vector3(0, 0, 2)}, {"time", 0.5f}});  // world axes
    Run(0.5f);
    ExpectNear(tr->position(), {2, 5, 2});

    tr->localRotation(Quaternion::identity());
    // RotateBy counts in full turns, so 0.25 is 90 degrees. RotateAdd below takes degrees and
    // undoes it with -90.
    RotateBy(go, Hash{{"z", 0.25f}, {"time", 0.5f}});
    Run(0.5f);
    EXPECT_TRUE(tr->localRotation() == Quaternion::Euler(0, 0, 90));
    RotateAdd(go, Hash{{"amount", Vector3(0, 0, -90)}, {"time", 0.5f}});
    Run(0.5f);
    EXPECT_TRUE(tr->localRotation() == Quaternion::identity());

    tr->localScale(Vector3(2, 2, 2));
    // ScaleBy multiplies each axis: 2 * 0.5 = 1, 2 * 2 = 4 and 2 * 1 = 2. ScaleAdd then adds 1 to
    // each.
    ScaleBy(go, Hash{{"amount", Vector3(0.5f, 2, 1)}, {"time", 0.5f}});
    Run(0.5f);
    ExpectNear(tr->localScale(), {1, 4, 2});
    ScaleAdd(go, Hash{{"amount", Vector3(1, 1, 1)}, {"time", 0.5f}});
    Run(0.5f);
    ExpectNear(tr->localScale(), {2, 5, 3});
}

// An object that swaps its plain transform for a rect transform while its tweens run: the
// tweens held the old transform, which is gone, and leave the new one alone.
TEST(NamedTweenTransformSwap, TweensOfASwappedTransformLeaveTheNewOneAlone) {
    // Builds its own world instead of using the fixture because the rect transform needs the UI
    // types registered as well.
    TestWorld world{[] {
        RegisterTweenTypes();
        RegisterUiTypes();
    }};
    GameObject* panel = GameObject::Create("panel");
    MoveTo(panel, Hash{{"x", 5}, {"time", 1}});
    MoveBy(panel, Hash{{"amount", Vector3(0, 2, 0)}, {"time", 1}});
    RotateTo(panel, Hash{{"z", 90}, {"time", 1}});
    // Lets all three tweens get under way, so that the swap happens while they hold the old
    // transform.
    world.StepSeconds(0.25f, 0.125f);
    auto* rect = panel->ReplaceTransform<RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Read after the swap, so the comparison covers just what later steps do to the new transform,
    // not what the swap itself carried over.
    const Vector3 placed = rect->localPosition();
    const Vector3 turned = rect->localEulerAngles();
    // With the 0.25 s already run, this goes past the planned end of all three tweens, so a late
    // final write would show up too.
    world.StepSeconds(1.0f, 0.125f);
    EXPECT_TRUE(testsupport::Near(rect->localPosition(), placed, 1e-4f));
    EXPECT_TRUE(testsupport::Near(rect->localEulerAngles(), turned, 1e-4f));
}

TEST_F(NamedTweenTest, CompletionCallsTheMethodByNameWithItsArgument) {
    auto* menu = go->AddComponent<MenuScript>();
    GameObject* star = GameObject::Create("star");
    // "oncompletetarget" sends the call to another object than the tweened one. The timer on the
    // next line names no target, and its call goes to the object it was started on.
    ScaleTo(star, Hash{{"scale", Vector3::one()}, {"time", 0.2f}, {"oncomplete", "ShowButton"}, {"oncompletetarget", go}});
    Timer(go, Hash{{"time", 0.5f}, {"oncomplete", "PlaySound"}, {"oncompleteparams", 1.2f}});
    Run(0.25f);
    EXPECT_EQ(menu->shown, 1);
    // The timer is due at 0.5 s, so at 0.25 s the pitch must still be untouched.
    EXPECT_EQ(menu->lastPitch, 0.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(menu->lastPitch, 1.2f);
    // An int argument is converted to what the method takes.
    Timer(go, Hash{{"time", 0.0f}, {"oncomplete", "PlaySound"}, {"oncompleteparams", 2}});
    // One step is enough for a timer of zero length to fire.
    Run(0.125f);
    EXPECT_FLOAT_EQ(menu->lastPitch, 2.0f);
}

TEST_F(NamedTweenTest, AMissingMethodIsLoggedAndNothingElseHappens) {
    go->AddComponent<MenuScript>();
    GameObject* other = GameObject::Create("other");
    // The object does carry a script with registered methods, so the failure is about the name
    // alone.
    Timer(go, Hash{{"time", 0.1f}, {"oncomplete", "NoSuchMethod"}});
    // An unrelated tween due in the same step has to finish in spite of the failed call.
    ScaleTo(other, Hash{{"scale", Vector3(2, 2, 2)}, {"time", 0.1f}});
    Run(0.25f);
    EXPECT_TRUE(t.log().Contains("NoSuchMethod", LogLevel::Error));
    ExpectNear(other->transform()->localScale(), {2, 2, 2});
}

TEST_F(NamedTweenTest, InactiveOrDestroyedReceiversGetNothing) {
    auto* menu = go->AddComponent<MenuScript>();
    GameObject* timerHost = GameObject::Create("host");
    Timer(timerHost, Hash{{"time", 0.1f}, {"oncomplete", "ShowButton"}, {"oncompletetarget", go}});
    // The receiver is switched off before the 0.1 s timer is due; the timer's own host stays
    // active.
    go->SetActive(false);
    Run(0.25f);
    EXPECT_EQ(menu->shown, 0);
    EXPECT_FALSE(t.log().Contains("ShowButton", LogLevel::Error)) << "an inactive object is not a missing method";

    // With the receiver active again, just the loss of the host can keep the second call from
    // arriving.
    go->SetActive(true);
    Timer(timerHost, Hash{{"time", 0.5f}, {"oncomplete", "ShowButton"}, {"oncompletetarget", go}});
    Run(0.25f);
    Object::DestroyImmediate(timerHost);  // the tweened object goes: its timer never fires
    Run(0.5f);
    EXPECT_EQ(menu->shown, 0);
}

TEST_F(NamedTweenTest, StopByObjectKindAndName) {
    // No step runs between creating and stopping, so the position and scale checked at the end
    // must be the starting ones.
    MoveTo(go, Hash{{"x", 3}});
    ScaleTo(go, Hash{{"x", 3}, {"name", "gameovermenu"}});
    Timer(go, Hash{{"time", 2}});
    EXPECT_EQ(Count(go), 3);
    EXPECT_EQ(StopByName("gameovermenu"), 1);
    // The kind filter takes the move and leaves the timer, which the unfiltered Stop then removes.
    EXPECT_EQ(Stop(go, "move"), 1);
    EXPECT_EQ(Count(go), 1);
    EXPECT_EQ(Stop(go), 1);
    Run(0.5f);
    ExpectNear(tr->position(), {0, 0, 0});
    ExpectNear(tr->localScale(), {1, 1, 1});
}

TEST_F(NamedTweenTest, ANewTweenOfTheSameKindReplacesTheRunningOne) {
    auto* menu = go->AddComponent<MenuScript>();
    MoveTo(go, Hash{{"x", 10}, {"time", 1}, {"oncomplete", "ShowButton"}});
    Run(0.25f);
    // Replacement happens when the new tween starts, not when it is created. Its delay ends at 0.5
    // s, so both are counted at 0.375 s and one is left at 0.625 s.
    MoveTo(go, Hash{{"y", 4}, {"time", 0.5f}, {"delay", 0.25f}});
    Run(0.125f);
    EXPECT_EQ(Count(go), 2) << "the new one has not started yet";
    Run(0.25f);
    EXPECT_EQ(Count(go), 1) << "once started it stopped the older move";
    // Read after the older move was stopped, part of the way to 10. The new move names y alone, so
    // x must stay here to the end.
    const float xWhenReplaced = tr->position().x;
    Run(1.0f);
    EXPECT_FLOAT_EQ(tr->position().x, xWhenReplaced);
    EXPECT_FLOAT_EQ(tr->position().y, 4.0f);
    // A replaced tween does not run its completion.
    EXPECT_EQ(menu->shown, 0);

    // With the same arguments the newcomer gives way instead.
    ScaleTo(go, Hash{{"x", 2}, {"time", 1}, {"oncomplete", "ShowButton"}});
    Run(0.25f);
    // Two surviving tweens would both be finished after the next second and would call the method
    // twice. A count of 1 shows that one of the pair reached its end.
    ScaleTo(go, Hash{{"x", 2}, {"time", 1}, {"oncomplete", "ShowButton"}});
    Run(1.0f);
    EXPECT_EQ(menu->shown, 1);
}

TEST_F(NamedTweenTest, LoopTypesAndTheTimeScale) {
    // Both loops last 0.5 s. At 0.75 s the pingPong is half way back at 0.5, while the plain loop
    // has restarted and is half way up again at 1.5.
    MoveTo(go, Hash{{"x", 1}, {"time", 0.5f}, {"looptype", "pingPong"}, {"easetype", "linear"}});
    ScaleTo(go, Hash{{"x", 2}, {"time", 0.5f}, {"looptype", LoopType::Loop}, {"easetype", "linear"},
                     {"ignoretimescale", true}});
    Run(0.75f);
    EXPECT_FLOAT_EQ(tr->position().x, 0.5f);
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.5f);
    Time::timeScale(0.0f);
    // Real time reaches 0.875 s, three quarters into the second loop, so the scale reads 1.75. The
    // move follows game time and stands still.
    Run(0.125f);
    EXPECT_FLOAT_EQ(tr->position().x, 0.5f);
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.75f);
}

TEST_F(NamedTweenTest, UnknownEaseFallsBackWithAWarning) {
    // The warning comes from the call itself, before any step. The tween still runs, with the
    // default ease: 0.96875 at half time, where a linear one would give 0.5.
    MoveTo(go, Hash{{"x", 1}, {"easetype", "wobbly"}});
    EXPECT_TRUE(t.log().Contains("wobbly", LogLevel::Warning));
    Run(0.5f);
    EXPECT_NEAR(tr->position().x, 0.96875f, 1e-4f);
}

TEST_F(NamedTweenTest, HashKeysIgnoreCaseAndCompareByValue) {
    Hash a{{"EaseType", "linear"}, {"Time", 2}};
    EXPECT_EQ(a.GetString("easetype"), "linear");
    // The value was stored as the int 2 and is converted on reading.
    EXPECT_EQ(a.GetFloat("TIME"), 2.0f);
    EXPECT_EQ(a, MakeHash("easetype", "linear", "time", 2));
    // A single differing value is enough to make two tables unequal.
    EXPECT_NE(a, MakeHash("easetype", "linear", "time", 2.5f));
}

}  // namespace
}  // namespace platform::named
