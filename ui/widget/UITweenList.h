#pragma once
// Plays ordered groups of widget tweens with staggered starts: group n starts interval × n
// seconds after the first, plus the extra delays of the groups up to it. Groups whose tweens all
// sit on inactive objects can be left out of the count, so the next group moves up into their
// slot. Hiding runs the groups in reverse show order unless told otherwise.

#include <functional>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "ui/widget/UITween.h"

namespace Pallix::Widget {

class UITweenList : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(UITweenList, platform::Behaviour, "Pallix.Widget.UITweenList")
public:
    struct TweenElement {
        float delayTime = 0.0f;
        UITween::TweenList items;
        // Some tween of the group is on an object active in the hierarchy.
        bool CheckIfActiveItems() const;
    };
    // A group show or hide over a list of tweens with its pre-state flag, or a group snap.
    using TweenEventMethod = std::function<void(const UITween::TweenList&, bool)>;
    using TweenStateMethod = std::function<void(const UITween::TweenList&)>;

    bool isAutoPlay = false;
    bool ignoreInactiveItemDelay = true;
    bool ignoreTimeScale = true;
    float showInterval = 0.3f;
    float hideInterval = 0.3f;
    bool hideElemntWithReverOrder = true;
    std::vector<TweenElement> elementList;
    std::vector<TweenElement> elementHideList;
    bool delayToShow = false;
    bool delayToHide = false;
    float delayLeft = -1.0f;

    // Start at once; the result is the stagger's length in seconds.
    float ShowTweens();
    float HideTweens();
    // The same, for event lists.
    void StartShowTweens() { ShowTweens(); }
    void StartHideTweens() { HideTweens(); }
    // After `delay` seconds of unscaled time; a later request replaces a pending one.
    void ShowTweens(float delay);
    void HideTweens(float delay);
    void SetTweensInitShow();
    void SetTweenInitHide();
    void CheckElementHideList();

    // Staggers `method` over the groups; the delayed starts belong to `owner` and die with it.
    static float StartTweens(const platform::Behaviour& owner, const TweenEventMethod& method,
                             const std::vector<TweenElement>& groups, float interval, bool ignoreInactiveItemDelay,
                             bool ignoreTimeScale);
    static void SetTweenState(const TweenStateMethod& method, const std::vector<TweenElement>& groups);

    void Start() override;
    void Update() override;
};

}  // namespace Pallix::Widget
