// The parameter-object tween engine: properties by name, loops, clocks and kills.

#include <gtest/gtest.h>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/ClassicTween.h"
#include "platform/tween/TweenTypes.h"

namespace platform::classic {
namespace {

using platform::testing::TestWorld;

// A sprite-like component: its colour and a float are registered fields, its size only a
// tween property.
class Tinted : public Component {
    // The macro takes the class and its base. The component holds no logic of its own, so any
    // change to a value below comes from a tween.
    PLATFORM_OBJECT(Tinted, Component)
public:
    Color color = Color::white();
    float glow = 0.0f;
    Vector2 size{1, 1};
};

// Covers both ways a property name is found: color and glow as registered fields, size through the
// getter and setter given to RegisterProperty. Since size is not a field, Prop("size") depends on
// that second registration.
void RegisterTestTypes() {
    RegisterTweenTypes();
    TypeRegistry::Instance().Type<Tinted>().Field("color", &Tinted::color).Field("glow", &Tinted::glow);
    Tweens::RegisterProperty<Tinted, Vector2>(
        "size", [](const Tinted& t) { return t.size; }, [](Tinted& t, Vector2 v) { t.size = v; });
}

class ClassicTweenTest : public ::testing::Test {
protected:
    // Steps of 0.125 s are exact in binary, so 0.5 s is four steps and the checks on exact times
    // gather no rounding error.
    void Run(float seconds) { t.StepSeconds(seconds, 0.125f); }

    // Declared first because members are initialised in order: the world and its types must exist
    // before GameObject::Create runs for the next member. It is also destroyed last.
    TestWorld t{RegisterTestTypes};
    GameObject* go = GameObject::Create("item");
    Transform* tr = go->transform();
};

TEST_F(ClassicTweenTest, EndlessRelativeIncrementalSpinIgnoringTheTimeScale) {
    // Each 0.5 s loop adds another -180 degrees. After 0.75 s that is one and a half loops, -270,
    // which reads back as 90.
    Tweens::To(tr, 0.5f,
               Params()
                   .Prop("localRotation", Vector3(0, 0, -180), true)
                   .Loops(-1, LoopType::Incremental)
                   .Ease(EaseType::Linear)
                   .UpdateMode(UpdateType::TimeScaleIndependentUpdate));
    // With game time frozen before the first step, all progress below comes from unscaled time.
    Time::timeScale(0.0f);
    Run(0.75f);
    EXPECT_NEAR(tr->localEulerAngles().z, 90.0f, 1e-3f) << "three quarters of a turn backwards";
    Run(0.25f);
    // Two loops make -360 degrees. The angle between rotations is compared because an Euler
    // reading near a full turn may come back close to 0 or close to 360.
    EXPECT_NEAR(Quaternion::Angle(tr->localRotation(), Quaternion::identity()), 0.0f, 0.05f);
    EXPECT_TRUE(Tweens::IsTweening(tr));
}

TEST_F(ClassicTweenTest, GameTimeTweensStopWithTheTimeScale) {
    // The true argument makes the value an offset from the current position, so y runs from 0 to
    // 1.
    Tweens::To(tr, 1.0f, Params().Prop("position", Vector3(0, 1, 0), true).Ease(EaseType::Linear));
    Time::timeScale(0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(tr->position().y, 0.0f);
    Time::timeScale(1.0f);
    // Frozen time is not made up afterwards: half a second of running time gives half the way,
    // although a full second of steps has passed.
    Run(0.5f);
    EXPECT_FLOAT_EQ(tr->position().y, 0.5f);
}

TEST_F(ClassicTweenTest, DefaultEaseIsOutQuad) {
    tr->localScale(Vector3(0, 1, 1));
    // No Ease is given. OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear tween would
    // give 0.5.
    Tweens::To(tr, 1.0f, Params().Prop("localScale", Vector3(1, 1, 1)));
    Run(0.5f);
    EXPECT_FLOAT_EQ(tr->localScale().x, 0.75f);
}

TEST_F(ClassicTweenTest, RotationToAnglesTakesTheShortWayByAnglesAsWritten) {
    tr->localEulerAngles(Vector3(0, 270, 0));  // a barrier arm that went up to -90
    // Going from 270 up to 360 covers 90 degrees and passes 315 at half time. Taking the written
    // numbers from 270 down to 0 would pass 135 instead.
    Tweens::To(tr, 2.0f, Params().Prop("localRotation", Vector3(0, 0, 0)).Ease(EaseType::Linear));
    Run(1.0f);
    EXPECT_NEAR(tr->localEulerAngles().y, 315.0f, 1e-3f) << "back down the short way";
    Tweens::Kill(tr);

    tr->localEulerAngles(Vector3::zero());
    // One loop turns 180 degrees and the second adds 180 more, so 1.5 s gives 180 + 90 = 270.
    Tweens::To(tr, 1.0f, Params().Prop("localRotation", Vector3(180, 0, 0)).Ease(EaseType::Linear).Loops(2, LoopType::Incremental));
    Run(1.5f);
    EXPECT_NEAR(tr->localEulerAngles().x, 270.0f, 1e-2f) << "a half turn is not cut short, and loops add up";
    Run(0.5f);
    Tweens::Kill(tr);

    tr->localRotation(Quaternion::identity());
    Tweens::Kill(tr);
    // The same property also accepts a Quaternion as its end value. Half way to 90 degrees about y
    // is 45.
    Tweens::To(tr, 1.0f, Params().Prop("localRotation", Quaternion::Euler(0, 90, 0)).Ease(EaseType::Linear));
    Run(0.5f);
    EXPECT_TRUE(tr->localRotation() == Quaternion::Euler(0, 45, 0));
}

TEST_F(ClassicTweenTest, InverseYoyoPulseComesBackAlongTheEase) {
    tr->localScale(Vector3::one());
    // The forward leg shrinks from 1 to 0.5 in one second. Half way through the return the
    // expected scale is 1 - 0.5 * 0.75 = 0.625. Replaying the forward leg backwards would give 1 -
    // 0.5 * 0.25 = 0.875, so this check tells the inverse yoyo from a plain one.
    Tweens::To(tr, 1.0f,
               Params().Prop("localScale", Vector3(0.5f, 0.5f, 0.5f)).Ease(EaseType::EaseInQuad).Loops(-1, LoopType::YoyoInverse));
    Run(1.5f);
    // Half way back: 1 - InQuad(0.5) of the way from the small end to the large one.
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.0f - 0.5f * 0.75f);
}

TEST_F(ClassicTweenTest, ColourAndFloatFieldsOfAnyRegisteredTypeAndRegisteredProperties) {
    auto* tint = go->AddComponent<Tinted>();
    // One tween drives all three properties on a single clock. At half time alpha has gone from 1
    // to 0.5, glow from 0 to 1 and the width from 1 to 2.
    Tweens::To(tint, 1.0f,
               Params()
                   .Prop("color", Color(1, 1, 1, 0))
                   .Prop("glow", 2.0f)
                   .Prop("size", Vector2(3, 1))
                   .Ease(EaseType::Linear)
                   .Loops(-1, LoopType::Yoyo));
    Run(0.5f);
    EXPECT_FLOAT_EQ(tint->color.a, 0.5f);
    EXPECT_FLOAT_EQ(tint->glow, 1.0f);
    EXPECT_FLOAT_EQ(tint->size.x, 2.0f);
    // At 1.5 s the yoyo is in the middle of its second, backward leg, so alpha is at 0.5 again.
    Run(1.0f);
    EXPECT_FLOAT_EQ(tint->color.a, 0.5f) << "half way back";
    // The count is of tweens, not of properties: three properties, one tween.
    EXPECT_EQ(Tweens::Kill(tint), 1);
    // Killing leaves the value where it was; it neither jumps to the end nor goes back to the
    // start.
    Run(0.25f);
    EXPECT_FLOAT_EQ(tint->color.a, 0.5f);
}

TEST_F(ClassicTweenTest, UnknownOrMismatchedPropertiesAreLoggedAndLeftOut) {
    // The transform has no such property, so the tween would be empty and the returned handle
    // tests false.
    tween::Tween none = Tweens::To(tr, 1.0f, Params().Prop("wobble", 1.0f));
    EXPECT_FALSE(none) << "nothing left to tween: no tween";
    EXPECT_TRUE(t.log().Contains("wobble", LogLevel::Error));

    // A value of the wrong type drops that one property. The position is still valid, so the tween
    // itself is created.
    tween::Tween some = Tweens::To(tr, 1.0f, Params().Prop("localScale", 2.0f).Prop("localPosition", Vector3(1, 0, 0)));
    EXPECT_TRUE(some);
    EXPECT_TRUE(t.log().Contains("localScale", LogLevel::Error)) << "a float is not a scale";
}

TEST_F(ClassicTweenTest, CompletionChainsAndDelay) {
    GameObject* star2 = GameObject::Create("star2");
    tr->localScale(Vector3::zero());
    star2->transform()->localScale(Vector3::zero());
    bool chained = false;
    // The callback starts a second tween from inside the first one's completion. It begins early
    // enough for the next 0.25 s of steps to finish it.
    Tweens::To(tr, 0.25f, Params().Prop("localScale", Vector3::one()).OnComplete([&] {
        chained = true;
        Tweens::To(star2->transform(), 0.25f, Params().Prop("localScale", Vector3::one()));
    }));
    Run(0.25f);
    EXPECT_TRUE(chained);
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(star2->transform()->localScale().x, 1.0f);

    // The delay takes the first 0.5 s, which leaves 0.25 s of a 0.5 s move: half way.
    Tweens::To(tr, 0.5f, Params().Prop("localPosition", Vector3(0, 1, 0)).Delay(0.5f).Ease(EaseType::Linear));
    Run(0.75f);
    EXPECT_FLOAT_EQ(tr->localPosition().y, 0.5f);
}

TEST_F(ClassicTweenTest, FromJumpsThereAndReturns) {
    tr->position(Vector3(2, 0, 0));
    // A relative From starts at the current position plus the offset and ends at the position held
    // before the call. The jump happens in the call itself, so it is checked before any step.
    Tweens::From(tr, 1.0f, Params().Prop("position", Vector3(0, 3, 0), true).Ease(EaseType::Linear));
    EXPECT_FLOAT_EQ(tr->position().y, 3.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(tr->position().y, 0.0f);
    EXPECT_FLOAT_EQ(tr->position().x, 2.0f);
}

TEST_F(ClassicTweenTest, KillAllOfATargetAndById) {
    Tweens::To(tr, 1.0f, Params().Prop("localPosition", Vector3(1, 0, 0)));
    Tweens::To(tr, 1.0f, Params().Prop("localScale", Vector3(2, 2, 2)));
    // The component is a target of its own although it shares the GameObject, so killing by the
    // transform counts two and leaves this one for the id.
    Tweens::To(go->AddComponent<Tinted>(), 1.0f, Params().Prop("glow", 1.0f).Id("blink"));
    EXPECT_EQ(Tweens::Kill(tr), 2);
    EXPECT_EQ(Tweens::Kill(tween::TweenId("blink")), 1);
    EXPECT_FALSE(Tweens::IsTweening(tr));
}

TEST_F(ClassicTweenTest, DestroyedTargetStopsQuietly) {
    bool done = false;
    Tweens::To(tr, 1.0f, Params().Prop("localScale", Vector3(2, 2, 2)).OnComplete([&] { done = true; }));
    Run(0.25f);
    // The object goes a quarter of the way in. The next second of steps passes the tween's planned
    // end, where the completion would have run.
    Object::DestroyImmediate(go);
    Run(1.0f);
    EXPECT_FALSE(done);
}

TEST(ClassicEaseNames, StrongIsQuinticAndNamesConvert) {
    EXPECT_EQ(ToCoreEase(EaseType::EaseOutStrong), tween::Ease::OutQuint);
    EXPECT_EQ(ToCoreEase(EaseType::EaseInOutBack), tween::Ease::InOutBack);
    // Every name of this engine, less "Ease", is the core name where the core has one.
    TestWorld t{RegisterTweenTypes};
    // Both lookups can give null, and they are dereferenced below, hence the ASSERT checks.
    const EnumInfo* mine = TypeRegistry::Instance().FindEnum<EaseType>();
    const EnumInfo* core = TypeRegistry::Instance().FindEnum<tween::Ease>();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(core, nullptr);
    for (const auto& [name, value] : mine->values) {
        std::string stripped = name;
        // Searching backwards from position 0 is a prefix test: EaseInQuad becomes InQuad, while
        // AnimationCurve stays whole.
        if (stripped.rfind("Ease", 0) == 0) stripped = stripped.substr(4);
        const int* coreValue = core->ValueOf(stripped);
        const auto e = static_cast<EaseType>(value);
        // Null means the core has no ease of that name. Just the three Strong eases and
        // AnimationCurve may land here, so a new name without a core match fails the test.
        if (coreValue == nullptr) {
            EXPECT_TRUE(e == EaseType::EaseInStrong || e == EaseType::EaseOutStrong || e == EaseType::EaseInOutStrong ||
                        e == EaseType::AnimationCurve)
                << name;
        } else {
            EXPECT_EQ(static_cast<int>(ToCoreEase(e)), *coreValue) << name;
        }
    }
}

}  // namespace
}  // namespace platform::classic
