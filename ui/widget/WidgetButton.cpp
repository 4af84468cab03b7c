/*
 * Carries a click through ShowHideDelayedCall to a push or pop on the widget manager. Which of the
 * two it is gets decided when the delay ends, not at the click, and Update refreshes the state
 * button from the same top check.
 */
#include "ui/widget/WidgetButton.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/ShowHideProperty.h"
#include "ui/widget/WidgetManager.h"

using namespace platform;

namespace Pallix::Widget {

void WidgetButton::Reset() { button = GetComponent<Button>(); }

void WidgetButton::Start() {
    m_click.Listen(this, button.get(), [this] { OnButtonClickWithDelay(); });
}

void WidgetButton::OnDestroy() {
    m_click.Release();
}

void WidgetButton::OnButtonClickWithDelay() {
    Ref<WidgetButton> self(this);
    // Holds a Ref, not a bare this: the button may be destroyed during the delay, and the click is
    // then dropped.
    ShowHideDelayedCall(*this, actionDelayTime, true, [self] {
        if (WidgetButton* b = self.get()) b->OnButtonClick();
    });
}

void WidgetButton::OnButtonClick() {
    // The check also holds for a composite showing this id as its current page, so the click then
    // pops the whole composite.
    if (togglePushAndPopClick && CheckTopWidget(widgetData.id))
        OnPopClick();
    else
        OnPushClick();
}

void WidgetButton::OnPopClick() {
    WidgetManager* manager = WidgetManager::Instance();
    if (manager != nullptr && manager->nowStackSize() > 0) manager->Pop(true);
}

void WidgetButton::OnPushClick() { widgetData.Push(); }

bool WidgetButton::CheckTopWidget(WidgetName id) {
    WidgetManager* manager = WidgetManager::Instance();
    return manager != nullptr && manager->CheckTopWidget(id);
}

void WidgetButton::Update() {
    if (ThreeStateButton* state = widgetStateItem.get()) state->SetChoosed(CheckTopWidget(widgetData.id));
}

}  // namespace Pallix::Widget
