#pragma once
// Making core tweens in the current world. The faces build on these; game code may use them
// for any value it can read and write.

#include <memory>
#include <utility>

#include "platform/tween/TweenHandle.h"
#include "platform/tween/ValueTween.h"

namespace platform::tween {

// Hands a new tween to the current world's system with its duration; it starts playing.
Tween Start(std::unique_ptr<TweenCore> tween, float duration);

// A value read through `get` when the tween starts and written through `set` every step.
template <class T>
Tween To(typename LerpChannel<T>::Getter get, typename LerpChannel<T>::Setter set, T end, float duration) {
    return Start(std::make_unique<ValueTween<LerpChannel<T>>>(std::move(get), std::move(set), end), duration);
}

// Euler angles, each axis the short way round (shortWay) or exactly as given.
Tween ToEuler(EulerChannel::Getter get, EulerChannel::Setter set, Vector3 end, float duration, bool shortWay);
// A rotation along the shorter arc.
Tween ToRotation(SlerpChannel::Getter get, SlerpChannel::Setter set, Quaternion end, float duration);
// A turn added to a rotation, about the axes it is expressed in (world) or its own (local).
Tween ToAddedRotation(AxisAddChannel::Getter get, AxisAddChannel::Setter set, Vector3 euler, float duration,
                      bool worldAxes);
// Writes nothing: completes after `duration` (timers, delayed calls).
Tween Timer(float duration);
// An empty sequence, playing; fill it before the next tween pass.
Sequence NewSequence();

}  // namespace platform::tween
