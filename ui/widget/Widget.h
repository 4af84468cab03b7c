#pragma once
// Base of every panel the widget stack shows: its id, pool and dialog flags, a main show/hide
// tween (taken from its own object when it is created) with extra tweens beside it, and the
// events raised at the start of every show and hide.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "ui/widget/IWidget.h"
#include "ui/widget/UITween.h"
#include "ui/widget/WidgetName.h"

namespace platform {
class CanvasGroup;
}

namespace Pallix::Widget {

// An event list without arguments that scenes bind to methods.
using WidgetEvent = platform::EventList;

class Widget : public platform::Behaviour, public IWidget {
    PLATFORM_OBJECT_NAMED(Widget, platform::Behaviour, "Pallix.Widget.Widget")
public:
    WidgetName m_id = WidgetName::TopBar;
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    platform::Ref<UITween> m_tween;
    UITween::TweenList uiTweenList;
    WidgetEvent OnShow;
    WidgetEvent OnHide;

    // With IsPlayTween the tweens play; without, they snap to their shown or hidden state.
    void Show(bool IsPlayTween) override;
    // Played: the object goes off when the main tween's hide completes (it stays on when there is
    // no main tween, while the extra tweens play theirs). Snapped: it goes off at once.
    void Hide(bool IsPlayTween) override;
    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }

    // The main tween, looked up on the object again while missing.
    UITween* UITweens();
    void UITweens(UITween* tween) { m_tween = tween; }
    // The object's canvas group; nullptr (and an information line) when it has none.
    platform::CanvasGroup* CanvasGroup();

    WidgetName Id() const override { return m_id; }
    void Id(WidgetName value) override { m_id = value; }
    bool IsActive() const override { return m_isActive; }
    void IsActive(bool value) override { m_isActive = value; }
    bool IsPoolOnLoad() const override { return m_isPool; }
    void IsPoolOnLoad(bool value) override { m_isPool = value; }
    bool IsDialogWidget() const { return m_isDialog; }
    void IsDialogWidget(bool value) { m_isDialog = value; }

    // The creation step takes the main tween from the object; panels may skip that.
    void Awake() override;
    // Runs on every push, also of a reused instance.
    void Init() override {}
    void UpdateWidget() override {}
    // Destroys the widget's object.
    void DestroyWidget() override;

private:
    platform::Ref<platform::CanvasGroup> m_canvasGroup;
};

}  // namespace Pallix::Widget
