/*
 * Implements shortcut tweens on a transform, free value tweens, delayed calls and group controls
 * as thin calls into the tween core. A shortcut wraps the transform in a getter and setter, lets
 * the factory build the tween, and marks the transform as its target, which both guards the raw
 * pointer and lets the group calls find the tween. Those group calls go straight to the current
 * TweenSystem; no state is kept here.
 */
#include "platform/tween/SeqTween.h"

#include "platform/tween/TweenSystem.h"

namespace platform::seq {

namespace {

// Shortcuts write through raw pointers: the target check in the core keeps them from ever
// running once the transform is gone.
Tweener OnTarget(Tweener t, const Object* target) {
    t.SetTarget(target);
    return t;
}

// Fast and FastBeyond360 tween Euler angles and differ only in `shortWay`: from 350 to 10 degrees
// the first turns 20 forward, the second 340 back. The two add modes tween the quaternion instead,
// and `world` picks the axes the added turn is about.
Tweener RotateImpl(Transform* t, const Vector3& euler, float duration, RotateMode mode, bool local) {
    if (t == nullptr) return {};
    switch (mode) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360: {
            const bool shortWay = mode == RotateMode::Fast;
            if (local)
                return OnTarget(tween::ToEuler([t] { return t->localEulerAngles(); },
                                               [t](Vector3 v) { t->localEulerAngles(v); }, euler, duration, shortWay),
                                t);
            return OnTarget(tween::ToEuler([t] { return t->eulerAngles(); }, [t](Vector3 v) { t->eulerAngles(v); },
                                           euler, duration, shortWay),
                            t);
        }
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: {
            const bool world = mode == RotateMode::WorldAxisAdd;
            if (local)
                return OnTarget(tween::ToAddedRotation([t] { return t->localRotation(); },
                                                       [t](Quaternion q) { t->localRotation(q); }, euler, duration, world),
                                t);
            return OnTarget(tween::ToAddedRotation([t] { return t->rotation(); }, [t](Quaternion q) { t->rotation(q); },
                                                   euler, duration, world),
                            t);
        }
    }
    return {};
}

// Looked up on each call and not kept, so a call reaches the system that is current at that
// moment.
tween::TweenSystem& Sys() { return tween::TweenSystem::Current(); }

}  // namespace

Tweener Move(Transform* t, const Vector3& to, float duration, bool snapping) {
    if (t == nullptr) return {};
    return OnTarget(tween::To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->position(v); }, to, duration), t)
        .SetSnapping(snapping);
}

Tweener LocalMove(Transform* t, const Vector3& to, float duration, bool snapping) {
    if (t == nullptr) return {};
    return OnTarget(tween::To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->localPosition(v); }, to,
                                       duration),
                    t)
        .SetSnapping(snapping);
}

// The offset is passed as if it were the end, and SetRelative makes it count from the start value:
// from (1, 0, 0) by (0, 2, 0) the tween ends at (1, 2, 0).
Tweener MoveBy(Transform* t, const Vector3& by, float duration, bool snapping) {
    return Move(t, by, duration, snapping).SetRelative(true);
}

Tweener LocalMoveBy(Transform* t, const Vector3& by, float duration, bool snapping) {
    return LocalMove(t, by, duration, snapping).SetRelative(true);
}

Tweener Scale(Transform* t, const Vector3& to, float duration) {
    if (t == nullptr) return {};
    return OnTarget(
        tween::To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->localScale(v); }, to, duration), t);
}

Tweener Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }

Tweener Rotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
    return RotateImpl(t, euler, duration, mode, false);
}

Tweener LocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
    return RotateImpl(t, euler, duration, mode, true);
}

Tweener RotateQuaternion(Transform* t, const Quaternion& to, float duration) {
    if (t == nullptr) return {};
    return OnTarget(
        tween::ToRotation([t] { return t->rotation(); }, [t](Quaternion q) { t->rotation(q); }, to, duration), t);
}

Tweener LocalRotateQuaternion(Transform* t, const Quaternion& to, float duration) {
    if (t == nullptr) return {};
    return OnTarget(
        tween::ToRotation([t] { return t->localRotation(); }, [t](Quaternion q) { t->localRotation(q); }, to, duration),
        t);
}

// The start is the fixed `from`, given by a getter that reads nothing else. No target is set, so
// destroying an object does not stop the tween: whatever `onValue` refers to must outlive it or be
// checked there.
Tweener Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!onValue) onValue = [](float) {};
    return tween::To<float>([from] { return from; }, std::move(onValue), to, duration);
}

Sequence NewSequence() { return tween::NewSequence(); }

// A timer whose completion is the call, so killing it without completing drops the call. Like
// Float it sets no target; keep the handle or give it an id to be able to cancel it alone.
Tweener DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    return tween::Timer(delay).SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(fn));
}

int Kill(const Object* target, bool complete) { return Sys().KillTarget(target, complete); }
int KillById(const TweenId& id, bool complete) { return Sys().KillId(id, complete); }
int KillAll(bool complete) { return Sys().KillAll(complete); }
int Complete(const Object* target) { return Sys().CompleteTarget(target); }
int CompleteById(const TweenId& id) { return Sys().CompleteId(id); }
int Pause(const Object* target) { return Sys().PauseTarget(target); }
int Play(const Object* target) { return Sys().PlayTarget(target); }
bool IsTweening(const Object* target) { return Sys().IsTweening(target); }

}  // namespace platform::seq
