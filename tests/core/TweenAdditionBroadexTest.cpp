/*
 * Checks the helpers that translate one tween library's ease, loop and update settings into those
 * of another. Values are matched by name, with a fixed fallback where the target has no
 * counterpart. The last test runs a real tween to see that the update mode takes effect.
 */
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/TweenAdditionBroadex.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/SeqTween.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

TEST(TweenAdditionBroadex, EasesConvertByNameAndFallBackToLinear) {
    TestWorld t(RegisterCoreTypes);
    struct Case { classic::EaseType from; tween::Ease to; };
    // EaseInStrong and AnimationCurve have no equivalent of the same name, so they become Linear.
    for (Case c : {Case{classic::EaseType::Linear, tween::Ease::Linear}, Case{classic::EaseType::EaseInSine, tween::Ease::InSine},
                   Case{classic::EaseType::EaseInOutBounce, tween::Ease::InOutBounce},
                   Case{classic::EaseType::EaseOutBack, tween::Ease::OutBack},
                   Case{classic::EaseType::EaseInStrong, tween::Ease::Linear},
                   Case{classic::EaseType::AnimationCurve, tween::Ease::Linear}}) {
        EXPECT_EQ(TweenAdditionBroadex::ConvertEase(c.from), c.to) << static_cast<int>(c.from);
    }
}

TEST(TweenAdditionBroadex, LoopsConvertByNameAndFallBackToYoyo) {
    TestWorld t(RegisterCoreTypes);
    EXPECT_EQ(TweenAdditionBroadex::ConvertLoopType(classic::LoopType::Restart), tween::LoopType::Restart);
    EXPECT_EQ(TweenAdditionBroadex::ConvertLoopType(classic::LoopType::Incremental), tween::LoopType::Incremental);
    EXPECT_EQ(TweenAdditionBroadex::ConvertLoopType(classic::LoopType::Yoyo), tween::LoopType::Yoyo);
    // YoyoInverse has no counterpart and lands on the fallback, which is Yoyo and not Restart.
    EXPECT_EQ(TweenAdditionBroadex::ConvertLoopType(classic::LoopType::YoyoInverse), tween::LoopType::Yoyo);
}

TEST(TweenAdditionBroadex, TimeScaleIndependentModeRunsWhileTimeIsStopped) {
    TestWorld t(RegisterCoreTypes);
    float value = 0.0f;
    auto tw = seq::Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    TweenAdditionBroadex::SetEaseType(tw, classic::EaseType::Linear);
    TweenAdditionBroadex::SetUpdateType(tw, classic::UpdateType::TimeScaleIndependentUpdate);
    Time::timeScale(0.0f);
    // Half a second of a one-second linear tween from 0 to 1 gives 0.5. The tolerance of 0.06
    // leaves room for one 0.05 step more or less. A tween that obeyed the zero time scale would
    // still be at 0.
    t.StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(value, 0.5f, 0.06f);
}

}  // namespace
