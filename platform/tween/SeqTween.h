#pragma once
// The sequence engine: shortcut tweens on engine objects, generic value tweens, sequences
// and delayed calls, with chained settings.
//
//   seq::LocalMove(t, {0, 2, 0}, 0.5f).SetEase(seq::Ease::OutBack).SetDelay(0.2f).SetUpdate(true);
//   auto s = seq::NewSequence();
//   s.Append(seq::ColorTo(...)).AppendInterval(1).Join(seq::Scale(t, 1.1f, 2)).OnComplete(done);
//   seq::DelayedCall(1, [] { ... });            // on unscaled time unless told otherwise
//   seq::Kill(transform);                       // every tween on that transform, not completed
//
// Defaults: ease OutQuad for tweens (Linear for sequences), one loop, restart loops, scaled
// game time, auto-kill. Shortcuts take the object they animate as their target: killing by
// that object stops them, and destroying it stops them without touching it. Start values are
// read when the delay is over. Interface shortcuts are in UiShortcuts.h.

#include <functional>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TweenFactory.h"
#include "platform/tween/TweenHandle.h"

namespace platform::seq {

using tween::Ease;
using tween::LoopType;
using tween::Sequence;
using tween::TweenId;
using tween::UpdateType;
using Tweener = tween::Tween;

// How a rotation shortcut reads its Euler angles.
enum class RotateMode {
    Fast = 0,           // to the angles, each axis the short way (never beyond 360)
    FastBeyond360 = 1,  // to the angles exactly as given: 0 to 720 turns twice
    WorldAxisAdd = 2,   // adds the angles as a turn about the axes of the rotation's frame
    LocalAxisAdd = 3,   // adds the angles as a turn about the object's own axes
};

// ---- transforms
Tweener Move(Transform* t, const Vector3& to, float duration, bool snapping = false);
Tweener LocalMove(Transform* t, const Vector3& to, float duration, bool snapping = false);
// The world position moves by an offset from wherever it is when the tween starts.
Tweener MoveBy(Transform* t, const Vector3& by, float duration, bool snapping = false);
Tweener LocalMoveBy(Transform* t, const Vector3& by, float duration, bool snapping = false);
// Local scale, to a vector or uniformly.
Tweener Scale(Transform* t, const Vector3& to, float duration);
Tweener Scale(Transform* t, float to, float duration);
// World and local rotation to Euler angles (degrees) in one of the modes above.
Tweener Rotate(Transform* t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tweener LocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
// World and local rotation to a quaternion, along the shorter arc.
Tweener RotateQuaternion(Transform* t, const Quaternion& to, float duration);
Tweener LocalRotateQuaternion(Transform* t, const Quaternion& to, float duration);

// ---- any value: float, Vector2/3/4 or Color, through a getter and a setter
template <class T>
Tweener To(typename tween::LerpChannel<T>::Getter get, typename tween::LerpChannel<T>::Setter set, T end,
           float duration) {
    return tween::To<T>(std::move(get), std::move(set), end, duration);
}
// A float from one value to another, handed to `onValue` every step.
Tweener Float(float from, float to, float duration, std::function<void(float)> onValue);

// ---- sequences and delayed calls
Sequence NewSequence();
// Calls `fn` after `delay` seconds; unscaled time unless ignoreTimeScale is false.
Tweener DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

// ---- groups; each answers how many tweens it reached
int Kill(const Object* target, bool complete = false);
int KillById(const TweenId& id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const Object* target);
int CompleteById(const TweenId& id);
int Pause(const Object* target);
int Play(const Object* target);
bool IsTweening(const Object* target);

}  // namespace platform::seq
