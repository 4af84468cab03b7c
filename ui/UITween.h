#pragma once
// The older, smaller show/hide tween: one property of its own object moves between a show-start,
// a show-target and a hide state. Five kinds, no registry (every call by name searches the
// loaded scenes), no events. The win screen's buttons use it as the group "winOverButton".
// Tweens run on unscaled time unless told otherwise.
//
// A new show or hide replaces the one still running on this component, so the two never fight
// over the property and only the last one finishes (and starts what follows it).

#include <span>
#include <string>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenHandle.h"
#include "ui/ShowHideProperty.h"

namespace platform {
class Graphic;
class RectTransform;
}  // namespace platform

class UITween : public platform::Behaviour, public ShowHideConfig {
    PLATFORM_OBJECT(UITween, platform::Behaviour)
public:
    enum class UITweenType { uiPosition = 0, uiScale = 1, uiRotate = 2, uiRectTransfrom = 3, uiColor = 4 };

    UITweenType tweenType = UITweenType::uiPosition;

    void Show();
    void Hide();
    void SetShow();
    void SetTarget();
    void SetHide();
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();
    void TweenOver();
    void ShowOverPlayNextTween();
    void HideOverPlayNextTween();
    platform::RectTransform* GetRectTrandform();
    platform::Graphic* GetImage();
    platform::Component* GetSpriteRender() const;

    // Every tween of that name on an active object in the loaded scenes.
    static void ShowTween(const std::string& tweenId);
    static void HideTween(const std::string& tweenId);
    static void SetTweenShow(const std::string& tweenId);
    static void SetTweenTarget(const std::string& tweenId);
    static void SetTweenHide(const std::string& tweenId);
    static bool GetIsTweening(const std::string& tweenId);
    // The same over the given tweens: those of that name, or all of them when ignoreName.
    static void ShowTween(const std::string& tweenId, std::span<const platform::Ref<UITween>> list, bool ignoreName);
    static void HideTween(const std::string& tweenId, std::span<const platform::Ref<UITween>> list, bool ignoreName);
    static void SetTweenShow(const std::string& tweenId, std::span<const platform::Ref<UITween>> list, bool ignoreName);
    static void SetTweenTarget(const std::string& tweenId, std::span<const platform::Ref<UITween>> list, bool ignoreName);
    static void SetTweenHide(const std::string& tweenId, std::span<const platform::Ref<UITween>> list, bool ignoreName);
    static bool GetIsTweening(const std::string& tweenId, std::span<const platform::Ref<UITween>> list, bool ignoreName);

    void Awake() override;
    void Start() override;

private:
    ShowHideKind Kind() const { return static_cast<ShowHideKind>(tweenType); }
    ShowHideProperty Property();
    void Play(bool show);
    void Snap(ShowHideState state);

    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::Graphic> image;
    platform::tween::Tween m_running;
};

// Holds a reference to a tween for scenes to fill; nothing reads it.
class TweenSaver : public platform::Behaviour {
    PLATFORM_OBJECT(TweenSaver, platform::Behaviour)
public:
    platform::Ref<UITween> tween;
};
