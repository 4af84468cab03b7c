#pragma once
// A control that does something when clicked: the click list runs when the pointer goes
// down and up on it with the left button (or a finger) while it is interactable.

#include "platform/ui/Selectable.h"
#include "platform/runtime/EventList.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    PLATFORM_OBJECT(Button, Selectable)
public:
    EventList onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace platform
