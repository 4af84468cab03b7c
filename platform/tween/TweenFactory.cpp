/*
 * Builds tweens around getter and setter pairs, timers and empty sequences, gives each to the
 * current TweenSystem to own, and returns a handle made from what Adopt gives back.
 */
#include "platform/tween/TweenFactory.h"

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenSystem.h"

namespace platform::tween {

// The duration is set first, as ownership leaves this function with the move into Adopt.
Tween Start(std::unique_ptr<TweenCore> tween, float duration) {
    tween->duration(duration);
    return Tween(TweenSystem::Current().Adopt(std::move(tween)));
}

Tween ToEuler(EulerChannel::Getter get, EulerChannel::Setter set, Vector3 end, float duration, bool shortWay) {
    return Start(std::make_unique<ValueTween<EulerChannel>>(std::move(get), std::move(set), end, shortWay), duration);
}

Tween ToRotation(SlerpChannel::Getter get, SlerpChannel::Setter set, Quaternion end, float duration) {
    return Start(std::make_unique<ValueTween<SlerpChannel>>(std::move(get), std::move(set), end), duration);
}

Tween ToAddedRotation(AxisAddChannel::Getter get, AxisAddChannel::Setter set, Vector3 euler, float duration,
                      bool worldAxes) {
    return Start(std::make_unique<ValueTween<AxisAddChannel>>(std::move(get), std::move(set), euler, worldAxes), duration);
}

Tween Timer(float duration) { return Start(std::make_unique<TimerTween>(), duration); }

// Does not use Start, because a sequence has no duration to pass in: it begins at 0 and grows as
// items are placed.
Sequence NewSequence() {
    auto seq = std::make_unique<SequenceCore>();
    return Sequence(TweenSystem::Current().Adopt(std::move(seq)));
}

}  // namespace platform::tween
