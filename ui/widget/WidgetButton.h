#pragma once
// A button that pushes its widget, or pops it when it is already on top, and lights its state
// button while its widget is on top.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "ui/widget/ButtonListener.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/WidgetPushData.h"

namespace platform {
class Button;
}

namespace Pallix::Widget {

class WidgetButton : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(WidgetButton, platform::Behaviour, "Pallix.Widget.WidgetButton")
public:
    bool togglePushAndPopClick = true;
    // Seconds of unscaled time between the click and the action.
    float actionDelayTime = 0.0f;
    platform::Ref<platform::Button> button;
    platform::Ref<ThreeStateButton> widgetStateItem;
    WidgetPushData widgetData{WidgetName::DailyPanel, true, false, false, false, true};

    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPushClick();
    void OnPopClick();
    static bool CheckTopWidget(WidgetName id);

    void Reset() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ButtonListener m_click;
};

}  // namespace Pallix::Widget
