#pragma once
// While nobody touches the screen, steps a paged list one page, or scrolls a scroll view by one
// element, at a fixed interval, and fires an extra event after each step. At an end it jumps
// back to the other end (Restart) or turns round (Yoyo). A touch restarts the wait.

#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/SeqTween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/scroll/IPageStepper.h"

class EmptyTouchAutoActionDeal : public platform::Behaviour {
    PLATFORM_OBJECT(EmptyTouchAutoActionDeal, platform::Behaviour)
public:
    enum class LoopType { Restart = 0, Yoyo = 1 };

    platform::Ref<platform::Text> testInfo;
    bool ignoreTimeScale = true;
    float detectTouchDelay = 0.0f;
    float detectTouchDelayLeft = 0.0f;
    float actionIntervalAfterPointUp = 2.0f;
    float actionIntervalAfterPreAction = 1.0f;
    float nextActionTimeLeft = -1.0f;
    platform::EventList addtionActionAfterAutoAction;
    int moveDirection = 1;
    LoopType moveLoopType = LoopType::Restart;
    // A component that is an IPageStepper (the paged-list selector); optional.
    platform::Ref<platform::Component> pageSelect;
    platform::Ref<platform::ScrollRect> scrollRect;
    int elementOffset = 100;
    float scrollContentTweenDuration = 0.5f;
    bool alwayCaculatePositionRange = false;
    platform::RectTransform::Axis scrollAxis = platform::RectTransform::Axis::Horizontal;
    platform::Vector2 contentPositionRange;
    platform::seq::Tweener preTweener;

    // On a phone the number of touches; with a mouse 0, 1 with the left or the right button, 2
    // with both.
    static int currentScreenTouchCount();
    float deltaTime() const;
    IPageStepper* pageStepper() const;

    void CheckPageSelectOrScrollItemInfo();
    void TriggerAutoAction();
    void CheckTriggePageStepAction();
    void CheckTriggerScrollRectScrollContent();
    void CaculateScrollRectContentPositionRange();
    void CheckTimeValues();
    void FreshTestInfo();

    void Reset() override { CheckPageSelectOrScrollItemInfo(); }
    void Start() override;
    void Update() override { CheckTimeValues(); }

private:
    float WaitAfterTouch() const { return actionIntervalAfterPointUp > 0.0f ? actionIntervalAfterPointUp : actionIntervalAfterPreAction; }
};
