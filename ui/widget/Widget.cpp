/*
 * Shows and hides a panel by driving the tween on its own object together with those in
 * uiTweenList, or by snapping both when no animation is wanted. Event handlers run first, then the
 * object and tweens change, and m_isActive follows. An animated hide leaves switching the object
 * off to the completion callback of its own tween.
 */
#include "ui/widget/Widget.h"

#include <span>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/ui/CanvasGroup.h"

using namespace platform;

namespace Pallix::Widget {

void Widget::Awake() { m_tween = GetComponent<UITween>(); }

UITween* Widget::UITweens() {
    if (!m_tween) m_tween = GetComponent<UITween>();
    return m_tween.get();
}

platform::CanvasGroup* Widget::CanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = GetComponent<platform::CanvasGroup>();
    // While the component is missing, each call repeats the lookup, logs again and returns null.
    if (!m_canvasGroup) Log::Info("<color=red>Attach CanvasGroup with Widget GameObject:</color>", this);
    return m_canvasGroup.get();
}

void Widget::Show(bool IsPlayTween) {
    Ref<Widget> self(this);
    OnShow.Invoke();
    // A handler of OnShow may destroy this widget, which leaves self empty, so nothing more is
    // touched.
    if (!self) return;
    gameObject()->SetActive(true);
    if (!self) return;
    Ref<UITween> tween = m_tween;
    if (IsPlayTween) {
        if (tween) tween->Show();
        UITween::ShowTween(uiTweenList, true);
    } else {
        if (tween) tween->SetTarget();
        UITween::SetTweenTarget(std::span(uiTweenList));
    }
    if (!self) return;
    m_isActive = true;
    if (platform::CanvasGroup* group = CanvasGroup()) group->interactable(true);
}

void Widget::Hide(bool IsPlayTween) {
    Ref<Widget> self(this);
    OnHide.Invoke();
    if (!self) return;
    Ref<UITween> tween = m_tween;
    if (IsPlayTween) {
        if (tween) {
            tween->Hide();
            // Given after the hide has started: a hide that cuts a running tween short drops
            // the callback that tween was carrying.
            if (tween)
                tween->OverCallBack = [self] {
                    if (Widget* w = self.get()) w->gameObject()->SetActive(false);
                };
        }
        UITween::HideTween(uiTweenList, true);
    } else {
        if (tween) tween->SetHide();
        UITween::SetTweenHide(std::span(uiTweenList));
        if (self) gameObject()->SetActive(false);
    }
    // Goes false once the hide has started, while the object may still be active and animating.
    if (self) m_isActive = false;
}

void Widget::DestroyWidget() { Object::Destroy(gameObject()); }

}  // namespace Pallix::Widget
