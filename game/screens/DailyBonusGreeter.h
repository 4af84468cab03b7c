#pragma once
// Greets the player with the daily bonus window on the first visit of the menu each day: when
// today's bonus has not been collected it pushes the window onto the widget stack. While the
// window is up, the menu's blocker keeps its buttons from taking the touches meant for the
// window (the menu's buttons and the window are hit-tested apart).

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "ui/widget/Widget.h"

namespace platform {
class BoxCollider;
}

class DailyBonusGreeter : public platform::Behaviour {
    PLATFORM_OBJECT(DailyBonusGreeter, platform::Behaviour)
public:
    platform::Ref<platform::BoxCollider> blocker;

    // The window this visit opened (empty when none or once it is closed).
    Pallix::Widget::Widget* window() const { return m_window.get(); }

    void Start() override;
    void Update() override;

private:
    platform::Ref<Pallix::Widget::Widget> m_window;
};
