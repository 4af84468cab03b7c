#pragma once
// The tabbed more-games window the manager opens from its stored template. Each tab pairs a
// button with a window (usually a scroll list of games); changing tabs slides the old window
// out to one side and the new one in from the other, on tweens that ignore the time scale.

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/SeqTween.h"

namespace platform {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform

namespace Outreach {

class PromotScrollList;
class PromotMoregameTapButton;
using PromotMoregameTapButtonEvent = platform::EventListOf<PromotMoregameTapButton*>;

class PromotMoregameTapButton : public platform::Behaviour {
    PLATFORM_OBJECT(PromotMoregameTapButton, platform::Behaviour)
public:
    PromotMoregameTapButtonEvent onClickEvent;
    platform::Ref<platform::Image> stateImage;
    platform::Ref<platform::Sprite> onStateSprite;
    platform::Ref<platform::Sprite> offStateSprite;
    platform::Ref<platform::Text> stateLable;
    platform::Color onStateLableColor = platform::Color::white();
    platform::Color offStateLableColor = platform::Color::white();

    void InvokeClickEvent() { onClickEvent.Invoke(this); }
    void SetButtonStateView(bool flag);
};

struct PromotMoregamesTap {
    int tapIndex = -1;
    bool disactiveInHide = true;
    platform::Ref<PromotMoregameTapButton> tapButton;
    platform::Ref<platform::RectTransform> tapWindow;
    platform::Ref<PromotScrollList> scrollList;

    void SetButtonStateView(bool flag) const;
    void CaculateScrollContentSize() const;
    static PromotMoregamesTap* GetTapByButton(std::vector<PromotMoregamesTap>& taps, const PromotMoregameTapButton* tapButton);
};

class PromotMoregames : public platform::Behaviour {
    PLATFORM_OBJECT(PromotMoregames, platform::Behaviour)
public:
    static constexpr const char* TemplateName = "PromotMoregames";

    bool destroyToClose = true;
    platform::tween::Ease hideTweenType = platform::tween::Ease::OutQuad;
    platform::tween::Ease showTweenType = platform::tween::Ease::OutQuad;
    float tweenDuration = 0.3f;
    platform::Ref<platform::RectTransform> leftSideHideTransform;
    platform::Ref<platform::RectTransform> centerShowTransform;
    platform::Ref<platform::RectTransform> rightSideHideTransform;
    std::vector<platform::seq::Tweener> inTweeningTweens;
    // The tab on show (-1: none); a template may name the start tab by its button.
    int currentTap = -1;
    platform::Ref<PromotMoregameTapButton> startTapButton;
    std::vector<PromotMoregamesTap> taps;

    platform::Vector2 leftSideHidePosition() const;
    platform::Vector2 centerShowPosition() const;
    platform::Vector2 rightSideHidePosition() const;
    void InitTapWindows();
    void InitTapWindows(PromotMoregamesTap* initTap);
    void OnTapClick(PromotMoregameTapButton* evt);
    void ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween);
    void FinishWindowTweening();
    void TweenTap(std::vector<platform::seq::Tweener>& tweenList, const PromotMoregamesTap* tap, const platform::Vector2& initValue,
                  const platform::Vector2& endValue, float duration, platform::tween::Ease tweenType, bool disactiveInComplete);
    void CaculateScrollContentSize();
    void Close();

    void Start() override { InitTapWindows(); }

private:
    PromotMoregamesTap* Current();
};

}  // namespace Outreach
