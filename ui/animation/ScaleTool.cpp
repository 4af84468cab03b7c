/*
 * Builds every tween from the shared settings in Pulse, so the callers differ only in wait,
 * looping and completion. Start launches one tween; Scale02 chains single ones, each completion
 * starting the next.
 */
#include "ui/animation/ScaleTool.h"

#include "platform/base/Random.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

classic::Params ScaleTool::Pulse(float wait) const {
    return classic::Params()
        .Prop("localScale", targetScale)
        .Ease(easeType)
        .Delay(wait)
        .UpdateMode(classic::UpdateType::TimeScaleIndependentUpdate);
}

void ScaleTool::Start() {
    Transform* t = mTransform.get();
    if (t == nullptr) return;
    // isRandom wins over isLoop: it loops for ever even when isLoop is false, and dalayTime is
    // then ignored.
    if (isRandom)
        classic::Tweens::To(t, durationTime, Pulse(Random::Range(1.0f, 3.0f)).Loops(-1, loopType));
    else if (isLoop)
        classic::Tweens::To(t, durationTime, Pulse(dalayTime).Loops(-1, loopType));
    else
        classic::Tweens::To(t, durationTime, Pulse(dalayTime));
}

void ScaleTool::Scale02() {
    Transform* t = mTransform.get();
    if (t == nullptr) return;
    // The tween belongs to the transform, which may outlive this component.
    Ref<ScaleTool> self(this);
    classic::Tweens::To(t, durationTime, Pulse(Random::Range(1.0f, 3.0f)).OnComplete([self] {
        if (ScaleTool* tool = self.get()) tool->Scale02();
    }));
}
