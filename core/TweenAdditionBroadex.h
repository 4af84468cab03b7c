#pragma once
// Settings of the older parameter-object tween engine applied to a tween of the sequence
// engine, so screens written against the old engine's options can move to the new one. Each
// converter returns the tween it was given, for chaining.

#include "platform/tween/ClassicParams.h"
#include "platform/tween/TweenHandle.h"

class TweenAdditionBroadex {
public:
    // By the loop mode's name; a mode the sequence engine has no name for loops as yoyo.
    template <class H>
    static H& SetLoopType(H& tween, platform::classic::LoopType loopType, int loops) {
        tween.SetLoops(loops, ConvertLoopType(loopType));
        return tween;
    }
    // By the ease's name with "Ease" taken out ("EaseInSine" is "InSine"); no counterpart: linear.
    template <class H>
    static H& SetEaseType(H& tween, platform::classic::EaseType easeType) {
        tween.SetEase(ConvertEase(easeType));
        return tween;
    }
    // Normal, late and fixed map one to one; the time-scale independent mode ignores the time scale.
    template <class H>
    static H& SetUpdateType(H& tween, platform::classic::UpdateType updateType) {
        if (updateType == platform::classic::UpdateType::TimeScaleIndependentUpdate)
            tween.SetUpdate(true);
        else
            tween.SetUpdate(ConvertUpdateType(updateType), false);
        return tween;
    }

    static platform::tween::LoopType ConvertLoopType(platform::classic::LoopType loopType);
    static platform::tween::Ease ConvertEase(platform::classic::EaseType easeType);
    static platform::tween::UpdateType ConvertUpdateType(platform::classic::UpdateType updateType);
};
