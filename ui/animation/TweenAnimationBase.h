#pragma once
// What the one-property tween components share: on their first frame they write their start
// value and tween one property of their item to the end value, after a delay, with an ease and a
// loop setting, on unscaled time (they keep moving while the game's time scale is 0). StartTween
// restarts from the start value; EndTween stops where it is; destruction stops the tween.
// Each member says which tweens it stops: its own (by its id) or every tween on its item.

#include <functional>

#include "platform/runtime/Behaviour.h"
#include "platform/tween/SeqTween.h"

class TweenAnimationBase : public platform::Behaviour {
    PLATFORM_OBJECT(TweenAnimationBase, platform::Behaviour)
public:
    float delay = 0.0f;
    float duration = 1.0f;
    platform::tween::Ease easeType = platform::tween::Ease::Linear;
    // -1 loops for ever.
    int loopCount = -1;
    platform::tween::LoopType loopType = platform::tween::LoopType::Restart;

    void StartTween();
    void EndTween() { StopTween(); }

    void Start() override { StartTween(); }
    void OnDestroy() override { StopTween(); }

protected:
    // Writes the start value to the item at once.
    virtual void WriteStartValue() = 0;
    // The tween toward the end value over `duration`; empty without an item.
    virtual platform::seq::Tweener MakeTween() = 0;
    virtual void StopTween() = 0;

    // A tween of one of this component's own numbers, carrying the component as its id and its
    // target (it never steps once the component has gone); `afterStep` shows the new value.
    platform::seq::Tweener OwnValueTween(float* value, float end, std::function<void()> afterStep);
    void StopOwnValueTween() { platform::seq::KillById(this); }
};
