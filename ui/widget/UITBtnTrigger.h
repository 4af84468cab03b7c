#pragma once
// Shows or hides named groups of widget tweens when the pointer clicks, releases or presses
// its object.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/EventInterfaces.h"

namespace Pallix::Widget {

class UITBtnTrigger : public platform::Behaviour,
                      public platform::IPointerClickHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerDownHandler {
    PLATFORM_OBJECT_NAMED(UITBtnTrigger, platform::Behaviour, "Pallix.Widget.UITBtnTrigger")
public:
    enum class UITweenButtonEventType { OnClick = 0, OnUp = 1, OnDown = 2 };

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;
    std::vector<std::string> ids{std::string()};

    // Shows (or hides) each named group in turn, pre-state ignored.
    void Trigger();

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
};

}  // namespace Pallix::Widget
