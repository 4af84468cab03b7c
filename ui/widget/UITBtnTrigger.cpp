/*
 * Lets just the pointer event chosen by type through to Trigger, which passes the listed names in
 * order to the static group calls of UITween. Groups already in the wanted state play again,
 * because the pre-state is ignored.
 */
#include "ui/widget/UITBtnTrigger.h"

#include "ui/widget/UITween.h"

namespace Pallix::Widget {

void UITBtnTrigger::Trigger() {
    const std::vector<std::string> names = ids;  // a group's callbacks may edit the list
    for (const auto& name : names) {
        if (useShow)
            UITween::ShowTween(name, true);
        else
            UITween::HideTween(name, true);
    }
}

void UITBtnTrigger::OnPointerClick(platform::PointerEventData&) {
    if (type == UITweenButtonEventType::OnClick) Trigger();
}
void UITBtnTrigger::OnPointerUp(platform::PointerEventData&) {
    if (type == UITweenButtonEventType::OnUp) Trigger();
}
void UITBtnTrigger::OnPointerDown(platform::PointerEventData&) {
    if (type == UITweenButtonEventType::OnDown) Trigger();
}

}  // namespace Pallix::Widget
