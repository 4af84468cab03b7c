#pragma once
// The widget framework's show/hide animation: one property of its own object moves among three
// configured states (show start, show target, hide). Show plays start to target, hide plays
// target to hide, and three snaps jump to a state. Every enabled tween is listed in a class-wide
// registry, so a whole group that shares a name is shown or hidden by one call. A tween raises
// a start and a finish event, offers a one-shot completion callback to code, switches a root
// object on and off around its animation and can start another named group when it finishes.
// Tweens run on unscaled time unless told otherwise, so panels move while play is stopped.
//
// A new show or hide replaces the one still running on this component, and any show, hide or
// snap that cuts a running tween short drops the completion callback that was waiting for it:
// that completion never comes, and a callback left over would fire on the next tween instead
// (switching off, or destroying, a panel that has just been shown again).

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Color.h"
#include "platform/base/Gradient.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenHandle.h"
#include "ui/ShowHideProperty.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;
}  // namespace platform

namespace Pallix::Widget {

class UITween : public platform::Behaviour, public ShowHideConfig {
    PLATFORM_OBJECT_NAMED(UITween, platform::Behaviour, "Pallix.Widget.UITween")
public:
    enum class UITweenType {
        uiPosition = 0,
        uiScale = 1,
        uiRotate = 2,
        uiRectTransfrom = 3,
        uiColor = 4,
        CanvasGroupAlpha = 5,
        FillAmount = 6,
        uiColorGradient = 7,
    };
    using TweenList = std::vector<platform::Ref<UITween>>;

    UITweenType tweenType = UITweenType::uiPosition;
    bool isHideFromTarget = true;
    float startAlpha = 0.0f, showTargetAlpha = 0.0f, hideAlpha = 0.0f;
    float startFillAmont = 0.0f, showTargetFillAmont = 0.0f, hideFillAmont = 0.0f;
    platform::Gradient colorGradient;
    float currentGradient = 0.0f;
    float showStartColorGradient = 0.0f, showTargetColorGradient = 0.0f, hideColorGradient = 0.0f;
    bool hideActive = false;
    bool showActive = true;
    platform::Ref<platform::GameObject> rootTarget;
    platform::Ref<UITween> m_handler;
    // Called and cleared when the next show or hide tween completes.
    std::function<void()> OverCallBack;
    platform::EventList TweenStartEvent;
    platform::EventList TweenOverEvent;
    platform::tween::Tween waitForDestroyTweener;

    // The enabled tweens, in the order they were enabled, none twice. A walk over it sees the
    // tweens enabled meanwhile; one disabled meanwhile leaves an empty place until the walk ends.
    inline static TweenList totalTweenList;

    // ---- one tween
    void Show();
    void Hide();
    void SetShow();
    void SetTarget();
    void SetHide();
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();
    void SetUIShowByName();
    void SetUITargetByName();
    void SetUIHideByName();
    void TweenOver();
    void ShowOverPlayNextTween();
    void HideOverPlayNextTween();
    void DoTweenStartEvent();
    void DoTweenOverEvent();
    void SetActive();
    void UpdateShowStartValue();
    void UpdateTargetValue();
    void UpdateHideValue();
    void UpdateCurrentGradientColorValue();
    void CheckAndAddCanvasGroup();
    platform::RectTransform* GetRectTrandform();
    platform::Graphic* GetImage();
    platform::Image* GetUIImage();
    platform::Component* GetSpriteRender();
    platform::CanvasGroup* GetCanvasGroup();
    UITween* GetTweenHandler() const { return m_handler.get(); }
    // Plays the hide tween; the callback is not used (nothing calls this).
    void PerformOnHideTweens(std::function<void()> callBack);

    // ---- the property's current value, on the component the kind uses
    platform::Vector3 GetPositionValue();
    void GetPositionValue(const platform::Vector3& v);
    platform::Vector3 GetRotationValue();
    void GetRotationValue(const platform::Vector3& v);
    platform::Vector3 GetScaleValue();
    void GetScaleValue(const platform::Vector3& v);
    platform::Vector2 GetUiRectSizeValue();
    void GetUiRectSizeValue(const platform::Vector2& v);
    platform::Color GetColorValue();
    void GetColorValue(const platform::Color& c);
    platform::Color uIComponentColor() { return GetColorValue(); }
    void uIComponentColor(const platform::Color& c) { GetColorValue(c); }
    float AlphaValue();
    void AlphaValue(float a);
    float FillAmountValue();
    void FillAmountValue(float f);
    // Sets currentGradient and writes the gradient's colour there.
    void GradientValue(float position);

    // ---- groups. By name: every registered tween of that name (nothing for an empty name).
    static void ShowTween(const std::string& tweenId, bool ingorePreState);
    static void ShowTween(UITween* item, bool ingorePreState);
    static void ShowTween(const std::vector<std::string>& tweenIds, bool ingorePreState);
    static void ShowTween(bool ingorePreState, std::span<const std::string> tweenIds);
    static void ShowTween(const TweenList& items, bool ingorePreState);
    static void ShowTween(bool ingorePreState, std::span<const platform::Ref<UITween>> items);
    static void HideTween(const std::string& tweenId, bool ingorePreState);
    static void HideTween(UITween* item, bool ingorePreState);
    static void HideTween(const std::vector<std::string>& tweenIds, bool ingorePreState);
    static void HideTween(bool ingorePreState, std::span<const std::string> tweenIds);
    static void HideTween(const TweenList& items, bool ingorePreState);
    static void HideTween(bool ingorePreState, std::span<const platform::Ref<UITween>> items);
    static void SetTweenShow(const std::string& tweenId);
    static void SetTweenShow(UITween* item);
    static void SetTweenShow(const std::vector<std::string>& tweenIds);
    static void SetTweenShow(std::span<const platform::Ref<UITween>> items);
    static void SetTweenTarget(const std::string& tweenId);
    static void SetTweenTarget(UITween* item);
    static void SetTweenTarget(const std::vector<std::string>& tweenIds);
    static void SetTweenTarget(std::span<const platform::Ref<UITween>> items);
    static void SetTweenHide(const std::string& tweenId);
    static void SetTweenHide(UITween* item);
    static void SetTweenHide(const std::vector<std::string>& tweenIds);
    static void SetTweenHide(std::span<const platform::Ref<UITween>> items);

    // showFlag with withoutTween snaps to the show target, showFlag alone shows, withoutTween
    // alone snaps to hide, neither hides.
    static void ToggleToState(const std::string& tweenName, bool showFlag, bool ingorePreState, bool withoutTween);
    static void ToggleToState(const TweenList& items, bool showFlag, bool ingorePreState, bool withoutTween);
    static void ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween, std::span<const platform::Ref<UITween>> items);

    static bool GetIsTweening(const std::string& tweenId);
    static void UpdateShowStartValue(const TweenList& items);
    static void UpdateTargetValue(const TweenList& items);
    static void UpdateHideValue(const TweenList& items);
    static void UpdateCurrentGradientColorValue(const TweenList& items);

    // Copies the template's configuration onto the target (see the source for what is copied).
    static void PaterConfigureFromPrefabTween(UITween* target, const UITween* prefab);

    static void AddTweenToList(UITween* item);
    static void RemoveTweenFromList(UITween* item);
    static void ResetStatics();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    ShowHideKind Kind() const { return static_cast<ShowHideKind>(tweenType); }
    ShowHideProperty Property();
    // Stops the show or hide still running on this component, dropping its callback.
    void CutRunningTween();
    void Play(bool show);
    void Snap(ShowHideState state);
    void Capture(ShowHideState state);
    // Every registered tween of the name (or, outside play mode, every tween in the loaded scenes).
    template <class Fn>
    static void ForEachNamed(const std::string& tweenId, Fn&& fn);

    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::Graphic> image;
    platform::Ref<platform::Image> _uiImage;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Component> spriteRenderer;
    inline static int s_walking = 0;
    inline static bool s_holes = false;
};

}  // namespace Pallix::Widget
