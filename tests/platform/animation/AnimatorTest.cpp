/*
 * Tests the animator: how states change by trigger or by time, how clip curves write into
 * components, and how controllers and clips load from data files. The fixture builds a small
 * object tree and a two-state controller in code, then steps the world by fixed amounts and
 * compares object values with the curves worked out by hand. The file tests write JSON into
 * temporary assets and load it by path; a broken file must yield no controller and an error that
 * names the faulty place.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/testing/TestWorld.h"
#include "support/MathAssertions.h"
#include "support/TempAssets.h"

namespace platform {

// A component with a colour and a number for clips to drive.
class Glow : public Behaviour {
    PLATFORM_OBJECT(Glow, Behaviour)
public:
    Color color = Color::white();
    float strength = 0.0f;
};

namespace {

using testing::TestWorld;
using testsupport::Near;
using testsupport::TempAssets;

// Clips address components and fields by text, so the names registered here are the ones the
// curves below must use, such as "Glow" with "color.a" or "strength".
void RegisterTestTypes() {
    RegisterAnimationTypes();
    TypeRegistry::Instance().Type<Glow>().Field("color", &Glow::color).Field("strength", &Glow::strength);
}

// The path is relative to the animator's object, and an empty path means that object itself.
AnimationCurveBinding Curve(std::string path, std::string component, std::string property, std::vector<Keyframe> keys) {
    return {std::move(path), std::move(component), std::move(property), AnimationCurve(std::move(keys))};
}

// A day cell: it waits in "Idle"; the trigger "GetCoins" plays "Collect" (1 s: the coin grows,
// its shine switches on, the glow fades), then it goes back to "Idle".
class AnimatorTest : public ::testing::Test {
protected:
    // The world is declared as the first member, so it exists, with the types registered, before
    // the body creates any object.
    AnimatorTest() : t(RegisterTestTypes) {
        cell = GameObject::Create("Day1");
        coin = GameObject::Create("Coin", cell->transform());
        shine = GameObject::Create("Shine", coin->transform());
        shine->SetActive(false);
        glow = cell->AddComponent<Glow>();
        const float inf = std::numeric_limits<float>::infinity();
        // Keys are time, value, incoming slope and outgoing slope. The coin rises from 0 to 1 in
        // half a second with slope 2 at both ends, which is a straight line. Infinite slopes make
        // a step, so the shine flips at 0.25 s with nothing in between. Alpha falls evenly over
        // the second, and strength holds 2, which differs from the component's default of 0.
        collect = AnimationClip::Create(
            {Curve("Coin", "Transform", "localScale.y", {{0, 0, 0, 2}, {0.5f, 1, 2, 0}, {1, 1, 0, 0}}),
             Curve("Coin/Shine", "GameObject", "active", {{0, 0, inf, inf}, {0.25f, 1, inf, inf}}),
             Curve("", "Glow", "color.a", {{0, 1, -1, -1}, {1, 0, -1, -1}}),
             Curve("", "Glow", "strength", {{0, 2, 0, 0}, {1, 2, 0, 0}})},
            1.0f, AnimationWrapMode::Once);
        // States are referred to by index. The first transition needs the trigger and has no exit
        // time, marked by -1; the second has no trigger and leaves once the clip has played
        // through one time.
        controller = AnimatorController::Create({{"Idle", {}, 1.0f}, {"Collect", collect, 1.0f}},
                                                {{0, 1, "GetCoins", -1.0f}, {1, 0, "", 1.0f}}, {"GetCoins"});
        animator = cell->AddComponent<Animator>();
        animator->controller(controller);
    }
    TestWorld t;
    GameObject* cell;
    GameObject* coin;
    GameObject* shine;
    Glow* glow;
    AnimationClip* collect;
    AnimatorController* controller;
    Animator* animator;
};

TEST_F(AnimatorTest, ATriggerMovesTheAnimatorToItsStateOnceAndTheClipPlaysThere) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    t.StepFrames(3, 0.1f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "nothing moves it without its trigger";
    const int entered = animator->stateEnterCount();
    // Set twice before a step, the trigger is still a single flag: it must cause one move, not
    // two.
    animator->SetTrigger("GetCoins");
    animator->SetTrigger("GetCoins");
    t.Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Collect"));
    EXPECT_FALSE(animator->IsTriggerSet("GetCoins")) << "the transition used the trigger up";
    t.StepFrames(4, 0.1f);
    EXPECT_EQ(animator->stateEnterCount(), entered + 1) << "one trigger, one move";
    // This makes eleven steps since the trigger, 1.1 s against a clip of 1 s, so the return to
    // Idle is due even if the summed steps fall slightly short of a full second.
    t.StepFrames(6, 0.1f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "back once the clip has played its length";
    EXPECT_EQ(animator->stateEnterCount(), entered + 2);
}

TEST_F(AnimatorTest, CurvesDriveTransformValuesColoursNumbersAndActiveFlags) {
    // Play enters the state directly without the trigger, and the first values are checked before
    // any step.
    animator->Play("Collect");
    EXPECT_NEAR(coin->transform()->localScale().y, 0.0f, 1e-4f) << "the first values are written at once";
    EXPECT_FALSE(shine->activeSelf());
    // At 0.25 s the coin is halfway up at 2 * 0.25 = 0.5, the shine has just reached its key, and
    // alpha is 1 - 0.25 = 0.75. Red, green and blue keep their white because only alpha has a
    // curve.
    t.Step(0.25f);
    EXPECT_NEAR(coin->transform()->localScale().y, 0.5f, 1e-3f);
    EXPECT_NEAR(coin->transform()->localScale().x, 1.0f, 1e-6f) << "other axes untouched";
    EXPECT_TRUE(shine->activeSelf());
    EXPECT_TRUE(Near(glow->color, Color(1, 1, 1, 0.75f), 1e-3f));
    EXPECT_FLOAT_EQ(glow->strength, 2.0f);
    // At 0.75 s the coin's curve has been flat since 0.5 s, while alpha has gone on falling to
    // 0.25.
    t.StepFrames(2, 0.25f);
    EXPECT_NEAR(coin->transform()->localScale().y, 1.0f, 1e-3f);
    EXPECT_TRUE(Near(glow->color, Color(1, 1, 1, 0.25f), 1e-3f));
}

TEST_F(AnimatorTest, AnUnknownTriggerWarnsAndChangesNothing) {
    animator->SetTrigger("GetCoin");
    // Exactly one warning is allowed, and it must quote the misspelt name so the mistake can be
    // found.
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(t.log().Contains("\"GetCoin\"", LogLevel::Warning));
    t.Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ALoopingClipStartsOverAndTheAnimatorFollowsScaledTime) {
    // A constant slope of 360 turns the coin evenly once a second, so 1.25 s amounts to 450
    // degrees, read back as 90.
    auto* spin = AnimationClip::Create({Curve("Coin", "Transform", "localEulerAngles.z", {{0, 0, 360, 360}, {1, 360, 360, 360}})}, 1.0f,
                                       AnimationWrapMode::Loop);
    // The new controller takes over from the fixture's at once, with its only state as the start,
    // so the steps below count from here.
    animator->controller(AnimatorController::Create({{"Spin", spin, 1.0f}}, {}, {}));
    t.StepFrames(5, 0.25f);  // 1.25 s: a quarter into the second turn
    EXPECT_NEAR(coin->transform()->localEulerAngles().z, 90.0f, 0.5f);
    t.world().time().timeScale = 0.0f;
    t.StepFrames(4, 0.25f);
    EXPECT_NEAR(coin->transform()->localEulerAngles().z, 90.0f, 0.5f);
}

// Neither slopes nor a length are given, so the loader has to supply both: straight lines between
// keys, and a length equal to the last key's time.
constexpr const char* kClip = R"({"curves": [{"path": "Coin", "component": "Transform", "property": "localScale.y", "keys": [[0, 0], [0.5, 1]]}]})";
// The clip is named relative to the controller's own folder. "Any" stands for a transition that
// can start from whichever state is current.
constexpr const char* kController = R"({"defaultState": "Idle", "triggers": ["GetCoins"],
  "states": [{"name": "Idle"}, {"name": "Collect", "clip": "Collect.anim"}],
  "transitions": [{"from": "Any", "to": "Collect", "trigger": "GetCoins"}, {"from": "Collect", "to": "Idle", "exitTime": 1}]})";

TEST(AnimatorFiles, ClipsAndStatesComeFromDataFiles) {
    TestWorld t(RegisterTestTypes);
    TempAssets assets;
    assets.Write("Animations/Collect.anim", kClip);
    assets.Write("Animations/Day.controller", kController);
    // The asset path is given without its extension.
    AnimatorController* c = AnimatorController::Load("Animations/Day");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->states()[static_cast<std::size_t>(c->defaultState())].name, "Idle");
    const AnimationClip* clip = c->states()[1].clip.get();
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f) << "the last key's time";
    EXPECT_NEAR(clip->curves()[0].curve.Evaluate(0.25f), 0.5f, 1e-4f) << "straight between keys without tangents";
    EXPECT_EQ(c->transitions()[0].from, AnimatorTransition::kAnyState);
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u);
}

// A pair of files of which one is wrong, and the piece of error text that must point to the fault.
// The name becomes part of the test's name.
struct BadFile {
    const char* name;
    const char* clip;
    const char* controller;
    const char* place;
};

class AnimatorBadFiles : public ::testing::TestWithParam<BadFile> {};

// Loading must give null and not a partly filled controller, whether the fault lies in the
// controller or in a clip it refers to.
TEST_P(AnimatorBadFiles, OneErrorNamingTheFileAndThePlaceAndNoController) {
    const BadFile& c = GetParam();
    TestWorld t(RegisterTestTypes);
    TempAssets assets;
    assets.Write("Animations/Collect.anim", c.clip);
    assets.Write("Animations/Day.controller", c.controller);
    EXPECT_EQ(AnimatorController::Load("Animations/Day"), nullptr);
    // A bad clip is reported by the clip's loader and again where the controller refers to it.
    ASSERT_GE(t.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(t.log().Contains(c.place, LogLevel::Error)) << ::testing::PrintToString(t.log().Lines());
}

// Cases with a bad controller use the good clip, and cases with a bad clip use the good
// controller, which refers to it, so each has a single cause. Places are written as a path into
// the JSON, counted from 0: for keys at times 1 and 0.5 the error falls on keys[1], the first that
// is earlier than the one before it. Missing.anim is never written, so that reference finds no
// file.
INSTANTIATE_TEST_SUITE_P(
    Files, AnimatorBadFiles,
    ::testing::Values(
        BadFile{"TransitionToNoState", kClip, R"({"states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Gone", "trigger": "T"}], "triggers": ["T"]})",
                "Animations/Day.controller\" is malformed at transitions[0].to"},
        BadFile{"UndeclaredTrigger", kClip, R"({"states": [{"name": "Idle"}, {"name": "B"}], "transitions": [{"from": "Idle", "to": "B", "trigger": "GetCoins"}]})",
                "at transitions[0].trigger"},
        BadFile{"NeitherTriggerNorExitTime", kClip, R"({"states": [{"name": "Idle"}, {"name": "B"}], "transitions": [{"from": "Idle", "to": "B"}]})",
                "at transitions[0]:"},
        BadFile{"PropertyThatCannotBeAnimated", R"({"curves": [{"component": "Transform", "property": "position.x", "keys": [[0, 1]]}]})", kController,
                "Animations/Collect.anim\" is malformed at curves[0].property"},
        BadFile{"KeysOutOfOrder", R"({"curves": [{"component": "Glow", "property": "strength", "keys": [[1, 0], [0.5, 1]]}]})", kController,
                "at curves[0].keys[1]"},
        BadFile{"ClipThatIsNotThere", kClip, R"({"states": [{"name": "Idle", "clip": "Missing.anim"}]})", "at states[0].clip"}),
    [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace platform
